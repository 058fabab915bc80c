/*
 * Forwards the battle's PvP hooks to the room client, the match controller or the match HUD. Each
 * target is looked up at the moment of the call and none is kept, so a call whose target does not
 * exist does nothing and a question gets a neutral answer. Room calls report loading, results and
 * falls, controller calls steer the flow of the match, and HUD calls change what the player sees.
 * InstallPvpMatch registers the one object that does this.
 */
#include "pvp/match/PvpMatch.h"

#include <algorithm>

#include "battle/modes/ModeHooks.h"
#include "foundation/profile/Profile.h"
#include "pvp/match/MatchHud.h"
#include "pvp/match/PvpIngameController.h"
#include "pvp/room/ClientRoom.h"

namespace pyre {
namespace {

/// What a PvP battle asks of its match: the room client, the in-match controller and the match HUD.
struct MatchInBattle final : PvpHooks {
  static ClientRoom* Room() { return ClientRoom::instance(); }
  static PvpIngameController* Match() { return PvpIngameController::Instance(); }
  static PVP_CanvasIngame1vs1* Hud() { return PVP_CanvasIngame1vs1::Current(); }

  bool HasRoom() const override { return Room() != nullptr; }
  bool CheckAllFailOrExitButMe() const override { return Room() && Room()->PlayerManager().CheckAllFailOrExitButMe(); }
  bool IsOpponentBot() const override { return Room() && Room()->PlayerManager().IsBot(1); }
  // Seat 0 is this player and seat 1 the opponent in a two-seat match. Without a room the answer
  // is one life, not zero.
  int OwnLives() const override { return Room() ? Room()->PlayerManager().GetPlayerInfo(0).numberOfLife : 1; }
  int LevelHpBonus() const override {
    ClientRoom* room = Room();
    if (!room) return 1;
    const auto& seats = room->PlayerManager();
    const auto& own = seats.GetPlayerInfo(0).infoSlotsDragon;
    const auto& other = seats.GetPlayerInfo(1).infoSlotsDragon;
    // A seat whose team is not known counts as one with an empty team, so the bonus can be worked
    // out before both teams have arrived.
    return Helper::GetLevelHpBonusPvpMode(own.value_or(InfoSlotsDragon()), other.value_or(InfoSlotsDragon()));
  }
  void SelectMatchLevel(int index) override {
    ClientRoom* room = Room();
    if (!room || room->listLevelModePvP.empty()) return;
    const auto& levels = room->listLevelModePvP;
    // An index outside the list is pulled to its nearest end: with three levels, -2 picks entry 0
    // and 7 picks entry 2. The empty list has to return earlier, because size() - 1 would wrap
    // around to a huge number.
    const auto& chosen =
        levels[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, levels.size() - 1)];
    RunningProfile().CurrentLevelSelect = chosen.level;
    RunningProfile().CurrentModeSelect = static_cast<int>(chosen.mode);
  }
  void SendPlayerLoadingDone() override {
    if (ClientRoom* room = Room()) room->SendPlayerLoadingDone();
  }
  void PvpOnAllEndGame() override {
    // This runs the room's end callback directly. The room's state and scores stay as they are,
    // unlike with EndGame or Fail.
    if (ClientRoom* room = Room(); room && room->PvpOnAllEndGame) room->PvpOnAllEndGame();
  }
  void EndGame(int score) override {
    if (ClientRoom* room = Room()) room->EndGame(score);
  }
  void Fail() override {
    if (ClientRoom* room = Room()) room->Fail();
  }
  void FailBot() override {
    if (ClientRoom* room = Room()) room->FailBot();
  }

  void InitPvpController() override {
    if (PvpIngameController* match = Match()) match->InitPvpController();
  }
  void Back() override {
    if (PvpIngameController* match = Match()) match->Back();
  }
  void onDisconnect() override {
    if (PvpIngameController* match = Match()) match->onDisconnect();
  }
  void OnChangeNumberLife(int number) override {
    if (PvpIngameController* match = Match()) match->OnChangeNumberLife(number);
  }
  void InitTranferLevel() override {
    if (PvpIngameController* match = Match()) match->InitTranferLevel();
  }
  void TranferLevelChangePvp() override {
    if (PvpIngameController* match = Match()) match->TranferLevelChangePvp();
  }

  void InitHud() override {
    if (PVP_CanvasIngame1vs1* hud = Hud()) hud->Init();
  }
  void ActiveNotiWaiting(bool isActive) override {
    if (PVP_CanvasIngame1vs1* hud = Hud()) hud->ActiveNotiWaiting(isActive);
  }
  void ActiveWarning() override {
    if (PVP_CanvasIngame1vs1* hud = Hud()) hud->ActiveWarning();
  }
  void UpdateUiTime(const std::string& clock) override {
    if (PVP_CanvasIngame1vs1* hud = Hud()) hud->UpdateUiTime(clock);
  }
  void UpdateUiTimeWarning(int seconds) override {
    if (PVP_CanvasIngame1vs1* hud = Hud()) hud->UpdateUiTimeWarning(seconds);
  }
  void RunAniWarningTimeUp() override {
    if (PVP_CanvasIngame1vs1* hud = Hud()) hud->RunAniWarningTimeUp();
  }
};

}  // namespace

void InstallPvpMatch() { InstallHooks<PvpHooks>(std::make_unique<MatchInBattle>()); }

}  // namespace pyre
