/*
 * Checks that energy refills with time and that the lobby's top bar shows the right numbers. The
 * tests set the energy and the moment it was last counted, then let time pass by reloading,
 * suspending, restarting or waiting.
 */
#include "engine/data/Localization.h"
#include "shop/UITopLobby.h"

#include "foundation/profile/Profile.h"
#include "lobby/LobbyTest.h"

namespace pyre {
namespace {

using EnergyJourney = LobbyTest;

TEST_F(EnergyJourney, EnteringTheLobbyCreditsWhatFellDue) {
  // A point falls due every 180 seconds, so 600 seconds give 3 and 179 give none. Refilling stops
  // at 100 but leaves 130 alone, and a moment in the future takes nothing away.
  const struct {
    int energy;
    double secondsAway;
    int expected;
  } cases[] = {{50, 600, 53}, {50, 179, 50}, {98, 3600, 100}, {130, 3600, 130}, {50, -3600, 50}, {0, 1e9, 100}};
  for (const auto& [energy, secondsAway, expected] : cases) {
    Save::SetEnergy(energy);
    Save::SetTimeEnergy(Ago(secondsAway));
    game->LoadScene(1);
    game->RunFrames(3);
    EXPECT_EQ(Save::GetEnergy(), expected) << energy << " after " << secondsAway;
    EXPECT_TRUE(game->Shows(std::to_string(expected) + "/100"));
  }
}

TEST_F(EnergyJourney, NoPointIsLostToAPauseOrARestart) {
  Save::SetEnergy(10);
  Save::SetTimeEnergy(Ago(60));
  EnterLobby();
  // 60 + 661 = 721 seconds make four whole periods, and the second left over must be kept.
  game->Suspend(661);
  game->RunFrames(2);
  EXPECT_EQ(Save::GetEnergy(), 14);

  // 895 seconds have now passed since the stored moment, five short of the fifth point, which the
  // wait of 6 brings.
  Restart("2026-03-04 10:13:55");
  EnterLobby();
  EXPECT_EQ(Save::GetEnergy(), 14);
  game->Wait(6);
  EXPECT_EQ(Save::GetEnergy(), 15);
}

TEST_F(EnergyJourney, TheFirstPointAfterFullTakesAWholePeriod) {
  Save::SetEnergy(100);
  EnterLobby();
  RunningProfile().AddEnergy(-5);
  // The period starts when energy drops below full: two seconds before its end there is no new
  // point, and one second after it there is one.
  game->Wait(UITopLobby::timeCountDownEnergy - 2);
  EXPECT_EQ(Save::GetEnergy(), 95);
  game->Wait(3);
  EXPECT_EQ(Save::GetEnergy(), 96);
}

TEST_F(EnergyJourney, APassReadsMaxAndFlownCoinsEndOnTheBalance) {
  Save::SetPurchaseSuccess30D(true);
  Save::SetTimeClaimRewardPremium30D(Ago(0));
  EnterLobby();
  EXPECT_TRUE(game->Shows("Max"));

  RunningProfile().AddCoin(4321, "Test", true);
  const std::string balance = ShownNumber(Save::GetCoin());
  // The save already holds the new sum, but the label lags until the flown coins arrive.
  EXPECT_FALSE(game->Shows(balance));
  Save::RunMoveItem(TypeMoveItem::Coin, {0, 0}, Lobby().uiTopLobby->PosIconCoin());
  game->Wait(3);
  EXPECT_TRUE(game->Shows(balance));
}

}  // namespace
}  // namespace pyre
