/*
 * Plays the dragon soul screen through its buttons and checks what the save holds afterwards.
 * OpenSoul has to write the save before it enters the lobby and opens the screen. The tests then
 * tap or hold the upgrade button, and running out of stones leads on to the stone shop.
 */
#include "engine/data/Localization.h"
#include "engine/ui/UiInspection.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyTest.h"

namespace pyre {
namespace {

class DragonSoulJourney : public LobbyTest {
 protected:
  void OpenSoul(int level, int stones, int coins) {
    Save::SetLevelDragonSoul(0, TypeVy::VY_ATTACK, level);
    Save::SetSoulStone(stones);
    Save::SetCoin(coins);
    EnterLobby();
    Lobby().OpenUIDragonSoul(TypeDragon::Dragon01);
    game->Wait(0.5f);
  }

  void HoldUpgrade(float seconds) {
    // A drag that starts and ends on the same point keeps the button pressed for the whole time.
    const Vec2 button = *FindReachableControl(kUpgrade)->tapPoint;
    game->Drag(button, button, seconds);
  }

  static int Level() { return Save::GetLevelDragonSoul(0, TypeVy::VY_ATTACK); }

  static constexpr const char* kUpgrade = "row1/btnUpgrade";
};

TEST_F(DragonSoulJourney, ATapBuysOneLevelAndAHoldGoesOnUntilTheStonesRunOut) {
  OpenSoul(0, 15, 100'000);
  game->Tap(kUpgrade);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Save::GetSoulStone(), 14);
  EXPECT_EQ(Save::GetCoin(), 100'000 - Tables().dataDragonSoul.GetCoinUpgrade(0));

  HoldUpgrade(0.6f);
  // Nine levels use up the 14 stones left, so some of them cost more than the single stone that
  // the tap paid.
  EXPECT_EQ(Level(), 10);
  EXPECT_EQ(Save::GetSoulStone(), 0);
  game->UntilScreen("PopupShopDragonSoul", 1);
}

TEST_F(DragonSoulJourney, TheHighestLevelEndsTheHold) {
  OpenSoul(997, 10'000, 1'000'000);
  HoldUpgrade(0.6f);
  // Two levels are left from 997, so the hold has to stop by itself here.
  EXPECT_EQ(Level(), 999);
  EXPECT_TRUE(game->Shows("MAX LEVEL"));
  EXPECT_TRUE(game->Shows("1,000"));
}

TEST_F(DragonSoulJourney, TheShopSellsStonesForVideosPacksAndGems) {
  Save::SetGem(600);
  // A reset one minute old keeps the video count at the 1 set below; a day later, reopening the
  // shop refills it to 5.
  Save::SetTimeResetShopVy(Ago(60));
  Save::SetNumberVideoSoulStone(1);
  OpenSoul(0, 0, 0);
  // With no stones in the save, this tap opens the shop instead of raising the level.
  game->Tap(kUpgrade);
  game->Tap("gemShop/btnBuy");
  game->Tap("pack0/btnBuy");
  game->Tap("objVideoOn");
  game->Wait(6);
  game->Tap("btnCollect");
  EXPECT_EQ(Save::GetSoulStone(), 500 + 40 + 5);
  EXPECT_EQ(Save::GetGem(), 100);
  EXPECT_FALSE(FindReachableControl("objVideoOn"));

  Clock::Advance(TimeSpan::FromDays(1));
  Lobby().OpenPopupShopDragonSoul();
  EXPECT_EQ(Save::GetNumberVideoSoulStone(), 5);
}

}  // namespace
}  // namespace pyre
