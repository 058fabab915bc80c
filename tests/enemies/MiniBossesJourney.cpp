/*
 * Runs the C and S mini-bosses and the warning banners through the shared enemy suite, then checks
 * behaviour particular to single kinds. The journeys release an enemy from a wave string, step the
 * battle frame by frame until a condition holds, and count finished volleys through callbacks.
 * Several send the same kind in twice, because a pooled enemy must not carry anything over from
 * its last life.
 */
#include "battle/level/MapController.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/shots/SkornBulletManager.h"
#include "combat/shots/patterns/RandomShots.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/scene/Scenes.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr const char* kLoop = "path: boss-enter, loop: boss-eight";
constexpr const char* kAbove = "y: 1.5";
constexpr int kBanner = EnemyCase::kHarmless | EnemyCase::kUnkillable | EnemyCase::kStandsStill;

const EnemyCase kMiniBosses[] = {
    {"C1_Tut_PathLoop", kLoop, EnemyCase::kStays},
    {"C1_PathLoop", "path: boss-swoop, loop: boss-eight", EnemyCase::kStays},
    {"C2_PathLoop", "path: boss-enter, loop: boss-round", EnemyCase::kStays},
    {"C3_AI", kAbove, EnemyCase::kStays},
    {"C4_AI", kAbove, EnemyCase::kStays},
    {"C5_AI", kAbove, EnemyCase::kStays},
    {"C6_PathLoop", kLoop, EnemyCase::kStays},
    {"C6_2_PathLoop", "path: boss-enter, loop: boss-round", EnemyCase::kStays},
    {"S2_AI", kAbove, EnemyCase::kStays},
    {"Warning_Normal", "", kBanner},
    {"Warning_Boss", "", kBanner},
};
INSTANTIATE_TEST_SUITE_P(MiniBosses, EveryEnemyJourney, testing::ValuesIn(kMiniBosses), EnemyCase::NameOf);

/// A battle in which only the test does harm.
class MiniBossJourney : public BattleTest {
 protected:
  MiniBossJourney() { StartSandbox(); }

  // Runs whole frames at sixty a second, so 0.5 gives 30 frames and a fraction of a frame counts
  // as one more.
  void Wait(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) Step();
  }

  // Gives up after 3600 frames, a minute of play. The condition is evaluated once more in the
  // expectation, so it must bear being asked twice in the same frame. A miss is recorded but does
  // not stop the test.
  void Until(const std::function<bool()>& done) {
    constexpr int kPatienceFrames = 60 * 60;
    for (int frame = 0; frame < kPatienceFrames && !done(); ++frame) Step();
    EXPECT_TRUE(done());
  }

  /// Releases one, and waits for the end of its entry.
  EnemyController& Meet(const std::string& kind, const std::string& wave) {
    EnemyController& enemy = *Release("{enemy: " + kind + ", " + wave + "}").front();
    Until([&] { return !enemy.GetListEnemyCanAttack().empty(); });
    return enemy;
  }

  // HP takes the damage to deal, not the health to set, so a full hpMax finishes an enemy that can
  // be hurt.
  static void Kill(EnemyController& enemy) { enemy.HP(enemy.hpMax); }
  static auto& PartsOf(EnemyController& body) { return dynamic_cast<EnemyMultiPartAI&>(body).listParts; }

  /// How many volleys that wave has completed, from now on.
  std::shared_ptr<int> CountVolleys(SkornBaseShot& wave) {
    // The callback holds its own share of the counter, so the count stays valid however long the
    // wave keeps the callback.
    auto count = std::make_shared<int>();
    wave.m_shotFinishedCallbackEvents.Add(wave.ThisLife(), [count] { ++*count; });
    return count;
  }

 private:
  // Health is refilled before the frame and the player's bullets are removed after it, so the ship
  // neither wears down over long waits nor shoots the boss under test.
  void Step() {
    Battle().shipController->Hp = Battle().shipController->HpMax;
    game->RunFrames(1);
    SkornBulletManager::Instance().RemoveAllBulletPlayer();
  }
};

TEST_F(MiniBossJourney, TheQueensDeathIsCountedBeforeTheLevelIsJudged) {
  EnemyController& queen = Meet("C1_Tut_PathLoop", kLoop);
  Battle().data.TotalEnemy = 1;
  // With a total of one and the waves marked as over, the queen's death is all that victory still
  // waits for.
  Battle().mapController->IsWaveEnd = true;
  Kill(queen);
  Until([] { return Battle().isVictory; });
}

TEST_F(MiniBossJourney, AWarningOutlastsWhatClearsTheField) {
  const EnemyController& banner = *Release("{enemy: Warning_Boss}").front();
  Wait(0.5f);
  Battle().ExploseAllEnemy();
  Battle().ExploseAllEnemyByAtk(1e6f);
  EXPECT_FALSE(banner.isDie);
}

TEST_F(MiniBossJourney, AWreckHoldsItsFireAndComesBackWhole) {
  for (const auto& [kind, wave] : {std::pair{"C1_Tut_PathLoop", kLoop},
                                   {"C2_PathLoop", kLoop},
                                   {"C3_AI", kAbove},
                                   {"C4_AI", kAbove},
                                   {"S2_AI", kAbove}}) {
    SCOPED_TRACE(kind);
    EnemyController& enemy = Meet(kind, wave);
    Wait(1.2f);
    enemy.ForceDie();
    // Bullets fired before the death are cleared, so one seen later must have come from the wreck.
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    Until([&] {
      EXPECT_EQ(EnemyBulletCount(), 0);
      // Stopping at the first failure keeps one stray bullet from being reported again in each
      // frame that follows.
      return !enemy.IsActive() || HasFailure();
    });

    // The checks below mean something only if the pool hands back the very same object.
    ASSERT_EQ(&Meet(kind, wave), &enemy);
    EXPECT_EQ(enemy.GetNode()->LocalScale(), Vec2(1));
    for (const char* remains : {"goExplosion", "throes", "goSmokeBreak", "goBodySmoke", "wound-head"}) {
      const Node* node = enemy.GetNode()->Find(remains);
      // Not each kind has all these nodes; a missing one passes.
      EXPECT_FALSE(node && node->IsActive()) << remains;
    }
    enemy.RemoveEnemyToPool();
  }
}

TEST_F(MiniBossJourney, TheMothsSpiralsAlternateAndStartAfreshInEachLife) {
  for (int life = 0; life < 2; ++life) {
    EnemyController& moth = Meet("C3_AI", kAbove);
    auto& left = PartsOf(moth)[0]->Emitter().Wave<SkornRandomSpiralShot>(0);
    auto& right = PartsOf(moth)[1]->Emitter().Wave<SkornRandomSpiralShot>(0);
    // The pair goes 180/180, 150/210, 180/180, so a fourth volley would be 150/210. The second
    // life starting at 180/180 again shows that the alternation was reset.
    for (const Vec2 angles : {Vec2(180, 180), Vec2(150, 210), Vec2(180, 180)}) {
      // Waiting for a pause first catches the start of a new volley; otherwise one volley could be
      // read twice.
      Until([&] { return !left.shooting(); });
      Until([&] { return left.shooting(); });
      EXPECT_EQ(Vec2(left.m_startAngle, right.m_startAngle), angles);
    }
    moth.RemoveEnemyToPool();
  }
}

TEST_F(MiniBossJourney, TheWatcherTradesSpiralsForFansBelowHalfHealth) {
  EnemyController& watcher = Meet("C4_AI", kAbove);
  const auto fans = CountVolleys(watcher.Wave(3));
  Wait(8.5f);
  EXPECT_EQ(*fans, 0);

  watcher.HP(watcher.hpMax * 0.6f);
  // Counting starts after the damage, which leaves 40 percent health, so spirals finished earlier
  // do not matter.
  const auto spirals = {CountVolleys(watcher.Wave(0)), CountVolleys(watcher.Wave(1))};
  Wait(12);
  EXPECT_GT(*fans, 1);
  for (const auto& count : spirals) EXPECT_EQ(*count, 0);
}

TEST_F(MiniBossJourney, TheGargoyleGoesOnStrikingWithOneArm) {
  EnemyController& gargoyle = Meet("C5_AI", kAbove);
  Kill(*PartsOf(gargoyle)[0]);
  const auto strikes = CountVolleys(PartsOf(gargoyle)[1]->Wave(0));
  Until([&] { return *strikes >= 15; });
}

TEST_F(MiniBossJourney, TheDjinnStandsTenSecondsOfHisOwnLife) {
  EnemyController& first = Meet("C6_PathLoop", kLoop);
  // The first life ends right after its entry, so a stop still being timed from it would show up
  // as a shortened stop in the second.
  Kill(first);
  EnemyController& djinn = Meet("C6_PathLoop", kLoop);
  ASSERT_EQ(&djinn, &first);

  const Vec2 station = djinn.Position();
  const auto whirls = CountVolleys(djinn.Wave(3));
  Wait(9.8f);
  EXPECT_EQ(djinn.Position(), station);
  EXPECT_EQ(*whirls, 0);
  Until([&] { return *whirls > 0 && djinn.Position() != station; });
}

TEST_F(MiniBossJourney, TheTortoiseIsSafeUnderItsTowersAndChangesItsMortarWithoutThem) {
  EnemyController& tortoise = Meet("S2_AI", kAbove);
  const auto rings = CountVolleys(tortoise.Wave(0));
  Kill(tortoise);
  Wait(6);
  // The full blow must leave the health untouched while the towers stand.
  EXPECT_EQ(tortoise.hp, tortoise.hpMax);
  EXPECT_EQ(*rings, 0);

  for (PartEnemy* tower : PartsOf(tortoise)) Kill(*tower);
  Until([&] { return *rings > 0; });
  Kill(tortoise);
  EXPECT_TRUE(tortoise.isDie);
}

}  // namespace
}  // namespace pyre
