#pragma once

#include "engine/ui/UiInspection.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyTest.h"

namespace pyre {

/// The lobby, with the steps that the reward screens' tests share.
class RewardsTest : public LobbyTest {
 protected:
  static std::vector<int>& QuestsInPlay() { return RunningProfile().listIdCurrentQuest; }

  static void CompleteQuest(int id) {
    RunningProfile().UpdateQuest(static_cast<TypeQuest>(id), Tables().dataQuests.listDataQuests.at(id).amount);
  }

  static int BoostersHeld() {
    int held = 0;
    for (int type = 0; type < kBoosterCount; ++type) held += Save::GetBooster(static_cast<TypeAdvancedTech>(type));
    return held;
  }

  /// Whether the player could tap that control, once the screen has come to rest.
  bool Offers(std::string_view control) {
    game->Wait(0.4f);
    const std::optional<UiItem> found = FindReachableControl(control);
    return found && found->usable;
  }

  void WatchVideo(std::string_view offer) {
    game->Tap(offer);
    game->Wait(6);
    game->Tap("btnCollect");
  }

  void CollectReward() {
    game->UntilScreen("PopupReceiveGift", 2);
    game->Back();
  }
};

}  // namespace pyre
