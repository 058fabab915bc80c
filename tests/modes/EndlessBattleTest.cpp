/*
 * Plays endless runs in battle and follows an egg from the button to a dragon that is taken or
 * flies away. Each test starts a run with chosen waiting points, hatches through the real button,
 * and then reads the controller's pool of kinds, the ship and the saved star and level. The
 * hatched kind is drawn at random, so expectations are worked out from CurrentIdDragon after
 * hatching.
 */
#include "battle/hud/UiMainInGame.h"
#include "engine/physics/Collider.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "modes/endless/EndlessModeController.h"
#include "modes/endless/ItemDragon.h"
#include "player/ShipController.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

/// Away from every waiting point of these tests.
constexpr Vec2 kParking{-3, -6.5f};

class EndlessBattleTest : public BattleTest {
 protected:
  /// A run in an empty sky, with the dragon landed at `dragon`; hatched dragons wait at `points`.
  void StartRun(Vec2 dragon, std::vector<Vec2> points) {
    Loadout{.dragon = 0}.Equip();
    EndlessMode().Init();
    EndlessMode().listPosSpawnDragons = std::move(points);
    // The script's one enemy is set for 3600, so nothing disturbs the dragon while a test flies.
    EnterLevel(*game, 2, TypeModeLevel::Easy, "[{at: 3600, enemy: A1}]", "", GameMode::ENDLESS);
    PlaceDragon(dragon);
  }

  /// Taps the egg button, moves the dragon out of the way, and returns the dragon that hatched once it is in place.
  ItemDragon& Hatch() {
    // The tap comes before the move, so the waiting point is chosen by where the dragon stood at
    // that moment. Parked, it cannot take the newcomer by accident.
    game->Tap("btnEgg");
    PlaceDragon(kParking);
    game->Wait(0.7f);
    const auto hatched = FindAllInScene<ItemDragon>();
    EXPECT_EQ(hatched.size(), 1u);
    return *hatched.front();
  }

  // Counts instead of testing for presence, so that a kind given back twice shows up as 2.
  static int InPool(TypeDragon kind) { return static_cast<int>(std::ranges::count(EndlessMode().listIdDragon, kind)); }
};

TEST_F(EndlessBattleTest, WithEveryPointNearTheDragonAnEggHatchesAtTheFarthest) {
  constexpr Vec2 kDragon{0, -4};
  // The points lie 0.3, 0.8 and 0.5 away, so the egg must hatch at the second, (0, -3.2).
  StartRun(kDragon, {kDragon + Vec2(0.3f, 0), kDragon + Vec2(0, 0.8f), kDragon + Vec2(-0.5f, 0)});
  const ItemDragon& hatched = Hatch();
  EXPECT_NEAR(glm::distance(hatched.GetNode()->Position(), kDragon + Vec2(0, 0.8f)), 0, 0.01f);
  EXPECT_EQ(EndlessMode().AmountEgg, 0);
  game->Tap("btnEgg");
  EXPECT_EQ(FindAllInScene<ItemDragon>().size(), 1u) << "no egg is left";
}

TEST_F(EndlessBattleTest, ADragonThatLeavesCanNoLongerBeTakenAndGivesItsKindBackOnce) {
  constexpr Vec2 kDragon{0, -5};
  constexpr Vec2 kPoint{0, 1};
  StartRun(kDragon, {kPoint});
  ItemDragon& hatched = Hatch();
  const TypeDragon kind = EndlessMode().CurrentIdDragon;
  EXPECT_EQ(InPool(kind), 0);
  // Together with the 0.7 seconds spent in Hatch this is 0.2 past the dragon's lifetime: late
  // enough for it to be leaving, early enough for its node to exist.
  game->Wait(Tables().playerData.timeLiveDragonEndless - 0.5f);
  EXPECT_FALSE(hatched.GetNode()->Get<Collider>()->IsEnabled()) << "it is on its way out";
  EXPECT_EQ(InPool(kind), 1);

  // Puts the player right on top of the leaving dragon, where a live collider would let it be
  // taken.
  PlaceDragon(hatched.GetNode()->Position());
  Battle().shipController->SetPosition(hatched.GetNode()->Position());
  game->Wait(2);
  EXPECT_EQ(InPool(kind), 1) << "it was not taken on its way";
  // A run starts with one star and level 0, and taking a dragon raises one of the two. A sum of 1
  // therefore means that neither moved.
  EXPECT_EQ(Save::GetStarDragonEndless() + Save::GetLevelDragonEndless(), 1);
  // The node is gone by now, so the hatched reference must not be used from here on.
  EXPECT_TRUE(FindAllInScene<ItemDragon>().empty());
}

TEST_F(EndlessBattleTest, ATakenDragonFliesOnWithTheHealthLeftAndAStarOrALevelMore) {
  constexpr Vec2 kDragon{0, -5};
  constexpr Vec2 kPoint{1.5f, -1};
  StartRun(kDragon, {kPoint});
  // Half is set before the change of dragon. The two may differ in full health, so the share is
  // compared below, not the points.
  Battle().shipController->Hp = Battle().shipController->HpMax / 2;
  Hatch();
  const TypeDragon kind = EndlessMode().CurrentIdDragon;
  // The run flies Dragon01, so drawing that kind adds a star (1 to 2), and another kind adds a
  // level (0 to 1).
  const bool isSameKind = kind == TypeDragon::Dragon01;
  PlaceDragon(kPoint);
  game->Wait(0.5f);
  EXPECT_EQ(Battle().shipController->IdShip, ToInt(kind));
  EXPECT_NEAR(Battle().shipController->Hp / Battle().shipController->HpMax, 0.5f, 0.05f);
  EXPECT_EQ(Save::GetStarDragonEndless(), isSameKind ? 2 : 1);
  EXPECT_EQ(Save::GetLevelDragonEndless(), isSameKind ? 0 : 1);
  EXPECT_EQ(InPool(kind), 1) << "its kind is back in the pool";
}

}  // namespace
}  // namespace pyre
