/*
 * Wins a battle, opens the gift box on the victory screen and checks that it pays coins, resets
 * its stored counter and leaves the player on that same screen.
 */
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

using GiftBoxJourney = BattleTest;

TEST_F(GiftBoxJourney, OnAResultScreenItPaysFromItsCycleAndThenGoesHome) {
  // Both keys are written before the battle starts, so it begins with them in place.
  SavedKeyCatalog::Write("ID_GIFTBOX", "2");
  SavedKeyCatalog::Write("ID_REWARD_GIFTBOX", "1");
  StartSandbox();
  Battle().data.percentCompleted = 100;
  Battle().EndGame();
  game->UntilScreen("UiVictory");
  game->Wait(10);
  // Read after ten seconds on the screen, so that the victory's own pay is not taken for the
  // box's.
  const int coins = PlayerDataManager::GetCoin();
  const int gems = PlayerDataManager::GetGem();

  game->Tap("posGiftBox/travelling");
  game->Wait(6);
  game->Tap("btnCollect");
  game->Tap("prize");
  game->UntilScreen("PopupInfo", 2);
  game->Back();
  game->Tap("PopupReceiveGift/btnClaim");

  EXPECT_GT(PlayerDataManager::GetCoin(), coins);
  EXPECT_EQ(PlayerDataManager::GetGem(), gems) << "the first gift waits for the lobby";
  EXPECT_EQ(SavedKeyCatalog::Read("ID_GIFTBOX"), "0");
  EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("UiVictory"));
}

}  // namespace
}  // namespace pyre
