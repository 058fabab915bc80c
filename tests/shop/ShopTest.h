#pragma once

#include <fstream>

#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "lobby/TabViewController.h"
#include "progression/RewardsTest.h"
#include "shop/page/UIShopIapNew.h"

namespace pyre {

/// The lobby, with the steps that the shop's tests share. It starts on a Wednesday, with no sale.
class ShopTest : public RewardsTest {
 protected:
  static UIShopIapNew& Shop() { return *Lobby().uiShopIAP; }

  void SetRemote(const std::string& json) {
    std::ofstream(config.dataDir / "remote-config.json") << json;
    ZentorRemoteConfig::RemoteConfigServiceInit(true);
    ZentorRemoteConfig::FetchDataNow();
  }

  void ComeBackAt(const std::string& moment) {
    Restart(moment);
    ClaimCalendars();
    EnterLobby();
  }

  /// Turns to the shop page, with the section of that name in view.
  void VisitSection(std::string_view name) {
    Lobby().GoShopIAP();
    Shop().GetNode()->GetInChildren<ScrollView>()->CenterOn(Shop().GetNode()->Find(name));
    game->Wait(0.6f);
  }

  /// Presses Buy on the pack offer that opens, and closes all that follows.
  void TakeOffer() {
    game->Wait(0.5f);
    game->Tap("btnBuy");
    for (int round = 0; round < 4; ++round) {
      game->Wait(0.5f);
      if (!game->OpenScreens().empty()) game->Back();
    }
  }
};

}  // namespace pyre
