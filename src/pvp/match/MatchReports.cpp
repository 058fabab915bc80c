#include "pvp/match/MatchReports.h"

#include <algorithm>
#include <cctype>

#include "battle/level/LevelController.h"
#include "engine/data/Json.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/rules/PvpRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "pvp/lobby/PVP_Matching1vs1.h"
#include "pvp/room/ClientRoom.h"

namespace pyre {
namespace {

constexpr std::size_t kLevelsInAMatch = 3;
constexpr int kMostDraws = 200;

}  // namespace

net::CreateRoomPVPRequest MatchStartReport(ClientRoom& room, int rematchCount) {
  const auto& profile = Context::CurrentUserProfile();
  const PlayerInfo& opponent = room.PlayerManager().GetPlayerInfo(1);
  net::CreateRoomPVPRequest report;
  report.RoomId = room.RoomName();
  report.Player1 = profile.ZentorId;
  report.Player2 = opponent.uniqueId;
  report.Player1_Country = PVP_Matching1vs1::ReportedCountry(profile.CountryCode);
  report.Player2_Country = PVP_Matching1vs1::ReportedCountry(opponent.countryCode);
  report.Player1_ELO = PlayerDataManager::GetPvpPoint();
  report.Player2_ELO = opponent.pvpPoint;
  report.RematchCount = rematchCount;
  return report;
}

void ReportMatchStart(ClientRoom& room, int rematchCount) {
  ZentorIO::Instance().SendMessageG(MatchStartReport(room, rematchCount));
}

std::string DrawMatchLevels() {
  // The bag holds more numbers than there are layouts, and a peer refuses a list that names one we lack: such a draw
  // is put back by drawing again. A bag refills itself, so a level always comes within two bags.
  Json::Array levels;
  for (int draws = 0; levels.size() < kLevelsInAMatch && draws < kMostDraws; ++draws) {
    const auto drawn = Helper::GetLevelMode();
    if (!LevelController::Find(Helper::Path_LevelMap + std::to_string(drawn.level))) continue;
    levels.push_back(Json::Object{{"level", drawn.level}, {"mode", static_cast<int>(drawn.mode)}});
  }
  return Json(std::move(levels)).Dump();
}

}  // namespace pyre
