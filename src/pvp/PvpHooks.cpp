#include "pvp/PvpHooks.h"

#include "foundation/Hooks.h"
#include "foundation/rules/PvpRules.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/room/PvpNetwork.h"

namespace pyre {
namespace {

struct RoomServiceLink final : PvpRoomHooks {
  void SetNickName(const std::string& name) override { PvpNetwork::Get().SetNickName(name); }
  void SetPlayerProperties(const Json& properties) override {
    PvpNetwork::Get().SetLocalProperties(ToRoomProperties(properties));
  }
};

}  // namespace

void InstallPvpHooks() { InstallHooks<PvpRoomHooks>(std::make_unique<RoomServiceLink>()); }

}  // namespace pyre
