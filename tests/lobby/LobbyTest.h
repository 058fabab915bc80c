#pragma once

#include <fstream>

#include "engine/core/Clock.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "progression/event/EventLoopManager.h"
#include "support/GameTest.h"

namespace pyre {

/// A player who is past the tutorial, has claimed today's gifts and has heard of the modes that are open, so that the
/// lobby and the map open with no popup.
class LobbyTest : public GameTest {
 protected:
  using Save = PlayerDataManager;

  LobbyTest() {
    Restart("2026-03-04 10:00:00");
    for (int step = 0; step <= ToInt(StepTut::Go_Play_Campaign); ++step) {
      Save::SetStateTutorial(static_cast<StepTut>(step), true);
    }
    Save::SetLevelReached(12);
    ClaimCalendars();
    Save::SetNotiUnlockBossMode();
    Save::SetNotiUnlockEndless();
  }

  static void ClaimCalendars() {
    Save::SetTimeLogin(Clock::Now().ToString());
    Save::SetTimeLogin7DayReward(Clock::Now().ToString());
  }

  /// From the next start on, the weekend's offers no longer open with the lobby.
  void PassOverSales() const {
    std::ofstream(config.dataDir / "remote-config.json") << R"({"lvl_show_popup_big_sale": 1000})";
  }

  static std::string Ago(double seconds) { return (Clock::Now() - TimeSpan::FromSeconds(seconds)).ToString(); }

  void EnterLobby(bool mayAnnounceEvent = false) {
    if (!mayAnnounceEvent) FeatherEvent().IsOpenIntro = false;
    game->LoadScene(1);
    game->Wait(0.5f);
  }
};

}  // namespace pyre
