/*
 * Drives the pre-start screens by taps on named nodes and by writes to the save, then compares
 * what is shown with what the save holds. The fixture opens the mode's screen from the lobby, so a
 * test enters the lobby first. After a test changes the save under an open screen, it calls that
 * screen's refresh method before it looks again.
 */
#include "foundation/profile/Profile.h"
#include "lobby/LobbyModeHooks.h"
#include "lobby/LobbyTest.h"
#include "modes/worldscore/PreStartWS.h"

// The world score's screens before a run, offline: the lock notice, the day's chests and their claims, and the play
// buttons, which take nothing themselves.
namespace pyre {
namespace {

class WorldScorePreStartTest : public LobbyTest {
 protected:
  UIPreStartModeWS& OpenPreStart() {
    RunningProfile().levelWS = {{6, 1}, {7, 2}, {8, 3}};
    LobbyModes().OpenUIPrestartModeWS();
    game->UntilScreen("UIPreStartModeWS", 3);
    return *PreStartWS();
  }
};

TEST_F(WorldScorePreStartTest, TheLockNoticeNamesTheLevelThatOpensTheMode) {
  Save::SetLevelReached(10);
  EnterLobby();
  game->Tap("btnPlayWS");
  game->Tap("modes/ws");
  game->UntilScreen("PopupCheckUnlockWS", 3);
  EXPECT_TRUE(game->Shows("Clear level 10 of the campaign to open the online battles."));
}

TEST_F(WorldScorePreStartTest, AChestGlowsOnceTheDaysScoreReachesItsMarkAndEachClaimIsTakenOnce) {
  EnterLobby();
  Save::SetScoreDailyWS(499);
  UIPreStartModeWS& screen = OpenPreStart();
  Node& chest = *screen.GetNode()->Find("chest0");
  EXPECT_FALSE(chest.Find("light")->IsActiveSelf()) << "499 of 500";
  EXPECT_TRUE(chest.Find("chestClose")->IsActiveSelf());

  // The mark itself counts: 499 leaves the light off and 500 turns it on.
  Save::SetScoreDailyWS(500);
  screen.CheckStatusChest(0);
  EXPECT_TRUE(chest.Find("light")->IsActiveSelf());
  game->Tap("chest0");
  game->UntilScreen("PopupVictoryChest", 3);

  // The gems for the gem gifts: exactly their price, which leaves none.
  Save::SetGem(20);
  // Paid and free gifts have separate claim flags. Paying the 20 gems sets the special one alone,
  // so the light stays on.
  game->Tap("gem/claim/on");
  game->Wait(2);
  EXPECT_EQ(Save::GetGem(), 0);
  EXPECT_TRUE(Save::GetClaimSpecialChestWS(0));
  EXPECT_FALSE(Save::GetClaimFreeChestWS(0));
  EXPECT_TRUE(chest.Find("light")->IsActiveSelf()) << "the free gifts are still to claim";
}

TEST_F(WorldScorePreStartTest, TheDaysFreePlaysGiveWayToGemPlaysThatWantGems) {
  EnterLobby();
  // The save counts plays used, not plays left: 4 used of 5 shows 1/5.
  Save::SetCountPlayWS(4);
  UIPreStartModeWS& screen = OpenPreStart();
  EXPECT_TRUE(game->Shows("Free plays 1/5"));
  Save::SetCountPlayWS(5);
  screen.InitInfo();
  EXPECT_FALSE(screen.GetNode()->Find("panelFree")->IsActiveSelf());
  EXPECT_TRUE(screen.GetNode()->Find("panelGem")->IsActiveSelf());

  // Called directly because its panel is hidden by now, so the refusal has to come from the
  // method.
  screen.PlayerWSFree();
  game->Wait(0.5f);
  EXPECT_EQ(game->Scene(), 1) << "no free play is left";

  Save::SetGem(4);
  game->Tap("panelGem/btnPlay");
  game->UntilScreen("UIShopIapNew", 3);
  EXPECT_EQ(Save::GetGem(), 4) << "nothing is taken";
}

}  // namespace
}  // namespace pyre
