#include "pvp/PvpHooks.h"

#include "foundation/Hooks.h"
#include "foundation/rules/PvpRules.h"
#include "modes/BattleModeHooks.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/room/PvpNetwork.h"
#include "pvp/screens/UISelectBattleMode.h"

namespace pyre {
namespace {

struct RoomServiceLink final : PvpRoomHooks {
  void SetNickName(const std::string& name) override { PvpNetwork::Get().SetNickName(name); }
  void SetPlayerProperties(const Json& properties) override {
    PvpNetwork::Get().SetLocalProperties(ToRoomProperties(properties));
  }
};

/// The lobby's battle button leads to the choice of battle, and PvP's way in to its board.
struct BattleModeChoice final : BattleModeHooks {
  void OpenUiBattleMode() override { pyre::OpenUiBattleMode(); }
  void OpenPopupRankingPvp1vs1() override { PVPControler::Instance()->OpenPopupRankingPvp1vs1(); }
};

}  // namespace

void InstallPvpHooks() {
  InstallHooks<PvpRoomHooks>(std::make_unique<RoomServiceLink>());
  InstallHooks<BattleModeHooks>(std::make_unique<BattleModeChoice>());
}

}  // namespace pyre
