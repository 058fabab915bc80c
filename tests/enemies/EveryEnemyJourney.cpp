/*
 * Plays one enemy kind through repeated lives in a sandbox battle and checks that it behaves the
 * same each time. Arena steps the game and keeps the dragon alive; its Watch fills a Sighting for
 * the first member of a wave, and its Clears then runs until the field is empty. The two recorded
 * lives are compared, and a third release checks that the level can end.
 */
#include "enemies/EveryEnemyJourney.h"

#include "battle/level/MapController.h"
#include "combat/CombatRules.h"
#include "combat/shots/SkornBulletManager.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

// At sixty frames a second these are 20 s to show its behaviour and 120 s to die or leave.
constexpr int kWatchedFrames = 20 * 60;
constexpr int kPatienceFrames = 120 * 60;

/// What one life looked like from outside, while the dragon did nothing.
struct Sighting {
  float fullHp = 0;
  Vec2 startScale{};
  bool wasOnScreen = false;
  bool moved = false;
  bool attacked = false;
};

/// A battle whose dragon cannot hit anything and never falls.
class Arena {
 public:
  Arena(Driver& driver, std::function<int()> countBullets) : game(driver), bulletCount(std::move(countBullets)) {}

  void Step() {
    ShipController& dragon = *Battle().shipController;
    // Health is refilled before each frame, so wasHurt tells about that single frame and the
    // dragon cannot wear down over a long watch.
    dragon.Hp = dragon.HpMax = 1e6f;
    game.RunFrames(1);
    SkornBulletManager::Instance().RemoveAllBulletPlayer();
    wasHurt = dragon.Hp < dragon.HpMax;
  }

  Sighting Watch(EnemyController& enemy) {
    Sighting seen{enemy.hpMax, enemy.GetNode()->LocalScale()};
    const Vec2 start = enemy.Position();
    const auto company = Battle().listEnemy.size();
    for (int frame = 0; frame < kWatchedFrames && enemy.IsActive(); ++frame) {
      Step();
      seen.wasOnScreen |= enemy.IsEnemyInScreen() || !enemy.GetListEnemyCanAttack().empty();
      seen.moved |= Distance(start, enemy.Position()) > 0.5f;
      // An attack is damage to the dragon, a field that has grown since the watch began, as when
      // creeps are spawned, or a bullet in flight, which is looked for on every tenth frame.
      seen.attacked |= wasHurt || Battle().listEnemy.size() > company || (frame % 10 == 0 && bulletCount() > 0);
      if (seen.wasOnScreen && seen.moved && seen.attacked) break;
    }
    return seen;
  }

  /// Whether the field came to hold no living enemy, when everything that could be hit was hit, if so asked.
  bool Clears(bool isFighting) {
    for (int frame = 0; frame < kPatienceFrames && !Battle().listEnemy.empty(); ++frame) {
      // The conditional yields a vector of its own, so enemies that die or appear while being hit
      // do not disturb the loop.
      for (EnemyController* target :
           isFighting ? Helper::GetListEnemyCanAttack(100) : std::vector<EnemyController*>{}) {
        target->HP(target->hpMax / 20);
      }
      Step();
      if (sweepsWrecks && !Battle().listEnemy.empty() && Battle().listEnemy.front()->isDie)
        Battle().RemoveEnemy(Battle().listEnemy.front(), true);
    }
    return Battle().listEnemy.empty();
  }

  bool sweepsWrecks = false;

 private:
  Driver& game;
  std::function<int()> bulletCount;
  bool wasHurt = false;
};

TEST_P(EveryEnemyJourney, MovesAttacksDiesOrLeavesAndComesBackAsNew) {
  const EnemyCase& kind = GetParam();
  const std::string wave = "{enemy: " + kind.kind + (kind.wave.empty() ? "" : ", " + kind.wave) + "}";
  StartSandbox();
  PlaceDragon({-3.4f, -6.2f});
  Arena arena(*game, EnemyBulletCount);
  arena.sweepsWrecks = kind.Is(EnemyCase::kWreckStays);

  std::vector<Sighting> lives;
  std::set<EnemyController*> objects;
  // The first life is fought. In the second the enemy must leave by itself, unless it is of a kind
  // that stays, which has to be killed again.
  for (const bool isFought : {true, kind.Is(EnemyCase::kStays)}) {
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    const auto members = Release(wave);
    objects.insert(members.begin(), members.end());
    // The set grows if the second release brings a different object: for a wave of five, one
    // newcomer would make six.
    EXPECT_EQ(objects.size(), members.size()) << "the pool did not reuse it";
    lives.push_back(arena.Watch(*members.front()));
    ASSERT_TRUE(arena.Clears(isFought)) << (isFought ? "it neither died nor left" : "it never left");
  }

  for (const Sighting& life : lives) {
    EXPECT_TRUE(life.wasOnScreen);
    EXPECT_TRUE(life.moved || kind.Is(EnemyCase::kStandsStill));
    EXPECT_TRUE(life.attacked || kind.Is(EnemyCase::kHarmless));
    // Health or scale left over from the first life on the pooled object would show up here.
    EXPECT_EQ(life.fullHp, lives.front().fullHp);
    EXPECT_EQ(life.startScale, lives.front().startScale);
  }

  // As the last wave of a level, it lets that level end.
  const int killsBefore = Battle().data.numEnemyDie;
  Release(wave);
  Battle().mapController->IsWaveEnd = true;
  arena.Clears(true);
  EXPECT_TRUE(Battle().IsEndGameLevel);
  EXPECT_TRUE(Battle().data.numEnemyDie > killsBefore || kind.Is(EnemyCase::kUnkillable) ||
              kind.Is(EnemyCase::kUncounted))
      << "its death was not counted";
}

}  // namespace
}  // namespace pyre
