/*
 * Checks the pickups of a battle, from coins and timed effects to borrowed dragons. The fixture
 * starts a sandbox and lets the dragon land, so each test begins with a dragon that can collect.
 * Ordinary pickups are dropped onto it, while dragon pickups are requested through a wave's time,
 * held out of reach until they can be touched, and then moved onto it. Timings are taken from the
 * player table and checked just before and just after they run out.
 */
#include "battle/hud/ElementUiItem.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/BaseItem.h"
#include "battle/items/ItemController.h"
#include "battle/items/ItemDragonCampaign.h"
#include "battle/pools/PoolController.h"
#include "engine/render/Camera.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"
#include "player/ShipData.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

class ItemsJourney : public BattleTest {
 protected:
  ItemsJourney() {
    StartSandbox();
    game->Wait(kLandingSeconds);
  }

  static ShipController& Dragon() { return *Battle().shipController; }
  static ItemController& Items() { return *Battle().itemController; }
  static const PlayerData& Rules() { return Tables().playerData; }
  static int ShownCells() { return static_cast<int>(FindAllInScene<ElementUiItem>().size()); }

  void Collect(TypeItem type) {
    Items().SpawnItem(type, Dragon().Position() + kUp);
    // Waits for the whole list to empty, so another pickup still in flight would delay it past the
    // second allowed.
    game->Until([] { return Items().ListItems().empty(); }, "the pickup to be collected", 1);
  }

  static void AskForDragon(float waveTime) {
    InfoWave wave;
    // The wave's time is what decides whether a dragon may be dropped.
    wave.timeDelay = waveTime;
    Items().DropItemDragon(&wave, {0, 5});
  }

  /// The dragon that a wave of that time drops, if any, once it can be touched.
  ItemDragonCampaign* DropDragon(float waveTime) {
    AskForDragon(waveTime);
    auto* pickup = FindInScene<ItemDragonCampaign>();
    if (!pickup) return nullptr;
    // Stops the pickup's own movement, which would otherwise carry it away, and parks it clear of
    // the dragon until it can be touched.
    tween::KillInside(pickup->GetNode());
    pickup->Move(kOutOfReach);
    game->Wait(2.1f);
    return pickup;
  }

  void Touch(ItemDragonCampaign& pickup) {
    pickup.SetPosition(Dragon().Position());
    game->RunFrames(3);
  }

  static constexpr float kLandingSeconds = 2;
  static constexpr Vec2 kOutOfReach{3, 4};
};

TEST_F(ItemsJourney, NearPickupsAreCountedOnceAndFarOnesFallAway) {
  Collect(TypeItem::Coin);
  Collect(TypeItem::Coin_VyEgg);
  Collect(TypeItem::Feather);
  Items().SpawnItem(TypeItem::Coin, {3.5f, 0});
  Items().SpawnItem(TypeItem::Feather, {-3.5f, 0});
  game->Until([] { return Items().ListItems().empty(); }, "both to fall out", 6);

  // Coin_VyEgg counts as a coin, so the two near ones make 2. The far coin and feather leave the
  // list without being counted.
  EXPECT_EQ(Battle().data.numberCoinCollect, 2);
  EXPECT_EQ(Battle().data.NumberFeather, 1);
  EXPECT_EQ(FindInScene<BaseItem>(), nullptr);
}

TEST_F(ItemsJourney, APickupTouchedOutOfPlayIsLost) {
  Items().SpawnItem(TypeItem::Coin, kOutOfReach);
  // Going back pauses the battle, so the pickup is switched off while the game is not in play. It
  // must leave the list without paying.
  game->Back();
  Items().ListItems().front()->SetActive(false);

  EXPECT_EQ(Battle().data.numberCoinCollect, 0);
  EXPECT_TRUE(Items().ListItems().empty());
}

TEST_F(ItemsJourney, HealthHealsUpToTheMaximum) {
  Dragon().Hp = 1;
  Collect(TypeItem::Health);
  // The gain is a share of HpBase and not of HpMax or the current health: 25 percent of 200 would
  // lift 1 to 51.
  EXPECT_FLOAT_EQ(Dragon().Hp, 1 + Dragon().HpBase * Rules().percentItemHealth / 100);

  Dragon().Hp = Dragon().HpMax - 1;
  Collect(TypeItem::Health);
  EXPECT_EQ(Dragon().Hp, Dragon().HpMax);
}

TEST_F(ItemsJourney, ASecondTimedPickupStartsTheTimeAgain) {
  const std::pair<TypeItem, std::function<bool()>> effects[] = {
      {TypeItem::Shield, [] { return Dragon().shipData->IsShield(); }},
      {TypeItem::Magnet, [] { return Battle().data.distanceMaxItem == Rules().distanceMagnetItem; }},
      {TypeItem::SpeedUp, [] { return Dragon().TimeShoot < Dragon().BaseTimeShoot; }}};
  for (const auto& [type, isOn] : effects) {
    SCOPED_TRACE(NameOf(type));
    Collect(type);
    game->Wait(Rules().timeItemLive - 1);
    Collect(type);
    // Without the restart the effect would have ended by now, as the first pickup is almost two
    // full times old. It ends 0.2 seconds later, so the times are not added up either.
    game->Wait(Rules().timeItemLive - 0.2f);
    EXPECT_TRUE(isOn());
    EXPECT_EQ(ShownCells(), 1);
    game->Wait(0.4f);
    EXPECT_FALSE(isOn());
    EXPECT_EQ(ShownCells(), 0);
  }
}

TEST_F(ItemsJourney, AShieldThatBreaksWhileItsEmblemFliesFreesItsCell) {
  const ElementUiItem* firstCell = Battle().Hud().GetUiItem(TypeItem::Shield);
  Collect(TypeItem::Shield);
  const Dummy* enemy = AddDummy(Dragon().Position() + kDown * 1.1f, 0.3f);
  // The shield breaks on the dummy while the emblem is still on its way to the cell. The cell must
  // not be taken when the emblem lands.
  game->Wait(1.2f);

  EXPECT_THAT(enemy->hits, testing::ElementsAre(Dragon().Atk));
  EXPECT_FALSE(Dragon().shipData->IsShield());
  EXPECT_EQ(ShownCells(), 0);
  EXPECT_EQ(Battle().Hud().GetUiItem(TypeItem::Magnet), firstCell);
}

TEST_F(ItemsJourney, APickupWorksWithNoCellLeft) {
  while (ElementUiItem* cell = Battle().Hud().GetUiItem(TypeItem::Magnet)) cell->IsSelected = true;
  Collect(TypeItem::Shield);
  game->Wait(1.2f);

  EXPECT_TRUE(Dragon().shipData->IsShield());
  EXPECT_EQ(ShownCells(), 0);
}

TEST_F(ItemsJourney, ASecondBorrowedDragonStaysItsFullTimeAndTheOwnReturns) {
  const int own = Dragon().IdShip;
  Battle().data.listIdItemDragon = {4};
  EXPECT_EQ(DropDragon(5), nullptr) << "too early in the level";
  Dragon().Hp = 123;
  // 5 is too early and 6 is accepted. After that 15 is refused, being 9 after the last drop, while
  // 16 is accepted at 10. At 60 the limit of two loans holds.
  Touch(*DropDragon(6));
  EXPECT_EQ(Dragon().IdShip, 4);
  EXPECT_EQ(Dragon().Hp, 123);
  EXPECT_EQ(Battle().data.LevelDragonItem, PlayerDataManager::GetLevelDragon(own) + 1);

  EXPECT_EQ(DropDragon(15), nullptr) << "too soon after the first";
  Battle().data.listIdItemDragon = {5};
  Touch(*DropDragon(16));
  EXPECT_EQ(DropDragon(60), nullptr) << "the level lends two";
  // Counted from the second touch, the loan still holds half a second before its time is up and is
  // over half a second after.
  game->Wait(Rules().timeLiveChangeItemDragon - 0.5f);
  EXPECT_EQ(Dragon().IdShip, 5);
  game->Wait(1);
  EXPECT_EQ(Dragon().IdShip, own);
}

TEST_F(ItemsJourney, ALoanEndsWithTheBorrowedDragonsDeath) {
  const int own = Dragon().IdShip;
  Battle().data.listIdItemDragon = {4};
  Dragon().Hp = 123;
  Touch(*DropDragon(6));
  KillDragon();
  Battle().data.IsRevival = true;
  // Clears the state change that the death has queued, so that it cannot override the revival
  // entered by hand.
  Battle().DropPendingState();
  Battle().FsmController.ChangeState(GameState::PrepareBackup);
  EXPECT_EQ(Dragon().IdShip, own);
  EXPECT_EQ(Dragon().Hp, Dragon().HpMax);
}

TEST_F(ItemsJourney, ADragonCaughtAsItLeavesDoesNotTakeTheNextOneWithIt) {
  const int own = Dragon().IdShip;
  Battle().data.listIdItemDragon = {own};
  ItemDragonCampaign* pickup = DropDragon(6);
  // Waits until the pickup has started to rise from where it was parked, so that it is caught in
  // the middle of leaving.
  game->Until([&] { return pickup->Position().y > kOutOfReach.y + 0.1f; }, "it to leave");
  Dragon().SetPosition(pickup->Position());
  pickup->OnContactEnter(*Dragon().shipData->Col());
  EXPECT_TRUE(PoolController::IsStored(*pickup->GetNode()));
  EXPECT_EQ(Battle().data.StarDragonItem, PlayerDataManager::GetStarDragon(own) + 1);

  Dragon().SetPosition({-3, -6});
  // The stored pickup is used again here. DropDragon would stop its movement and hide the very
  // thing under test: a leaving motion left over from the first use.
  AskForDragon(20);
  game->Wait(1.9f);
  EXPECT_TRUE(pickup->IsActive());
}

}  // namespace
}  // namespace pyre
