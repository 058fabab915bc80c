#include "bosses/boss2/Boss2Controller.h"
#include "bosses/laser/LaserBulletBossInfo.h"
#include "combat/bullets/BulletController.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

const EnemyCase kBosses[] = {
    {"Boss2", "", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(Boss2, EveryEnemyJourney, testing::ValuesIn(kBosses), EnemyCase::NameOf);

const std::vector<std::string> kFirstHalf = {"gun-tl-1", "gun-tl-2", "gun-tr-1", "gun-tr-2",
                                             "gun-bl-1", "gun-bl-2", "gun-br-1", "gun-br-2"};
const std::vector<std::string> kSecondHalf = {"gun2-tl-1", "gun2-tl-2", "gun2-tr-1", "gun2-tr-2", "miniboss"};

class Boss2Journey : public GiantTest {
 protected:
  void Meet() {
    GiantTest::Meet("{enemy: Boss2}");
    boss = dynamic_cast<Boss2::Boss2Controller*>(giant.Get());
  }

  bool CanBeHit(const std::string& part) const { return Part(part).componentData->colTakeDamage->IsEnabled(); }

  /// Kills what can be hit until nothing can, or the boss is dead.
  void KillWhatCanBeHit(float patience = 40) {
    WatchUntil([&] { return giant->isDie || !Targets().empty(); }, patience);
    Kill(Targets());
  }

  template <class Shot>
  Shot& ShotOf(const std::string& part) const {
    return *Part(part).componentData->bulletController.As<BulletController>()->bullet.As<Shot>();
  }

  Ref<Boss2::Boss2Controller> boss;
};

TEST_F(Boss2Journey, FallsOnceAllButOnePartAreGoneInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    // Nothing can be hit before it has fired; its body never.
    EXPECT_TRUE(Targets().empty());
    WatchUntil([&] { return CanBeHit("gun-tl-1") || CanBeHit("gun-tl-2"); }, 12);
    EXPECT_THAT(Targets(), Not(Contains("Boss2")));
    while (!boss->isDie) KillWhatCanBeHit();
    // One part outlives it; the wreck slides out below the field and goes back to its pool.
    EXPECT_EQ(boss->CountGuns(), 0);
    const float fallenAt = giant->Position().y;
    WatchUntil([&] { return !giant->IsActive(); }, 40);
    EXPECT_LT(giant->Position().y, fallenAt);
  }
}

TEST_F(Boss2Journey, TheSecondHalfBeginsAfterEightDeathsAndTheMinibossSweepsItsBeam) {
  StartSandbox();
  Meet();
  std::vector<std::string> killed;
  while (boss->CountGuns() > Boss2::Boss2Controller::totalGunPhase_2) {
    WatchUntil([&] { return !Targets().empty(); }, 20);
    const std::string first = Targets().front();
    Kill({first});
    killed.push_back(first);
  }
  EXPECT_THAT(killed, SizeIs(8));
  // Its new upper guns fire 1.5 s into the second half, two at a time.
  WatchUntil(
      [&] { return std::ranges::count_if(kSecondHalf, [&](const std::string& part) { return CanBeHit(part); }) == 2; },
      3);
  // The miniboss orders its beam 10 s into the second half, and its clip lights it.
  PartEnemy& miniboss = Part("miniboss");
  EXPECT_FALSE(CanBeHit("miniboss"));
  WatchUntil([&] { return CanBeHit("miniboss"); }, 12);
  auto& laser = *Ref(miniboss.GetNode()->Find("laze-pivot/objLaze")->Get<LaserBulletBossInfo>());
  WatchUntil([&] { return laser.IsActive() && laser.isAttacking; }, 3);
  const float startAngle = laser.GetNode()->Angle();
  Watch(5);
  // At two degrees a second, it has turned by about ten.
  EXPECT_NEAR(std::abs(DeltaAngle(startAngle, laser.GetNode()->Angle())), 10, 1.5f);
  Watch(1.5f);
  EXPECT_FALSE(laser.IsActive());
}

TEST_F(Boss2Journey, ItsWingsUnfoldBeforeTheirFirstVolleysWhichComeOnTime) {
  constexpr float kFlyIn = 4.5f;
  constexpr float kUnfold = 1.5f;
  constexpr float kLowerWingsWait = 5;
  StartSandbox();
  Meet();
  const std::vector<std::string> lower = {"gun-bl-1", "gun-bl-2", "gun-br-1", "gun-br-2"};
  const auto anyOpen = [&](const std::vector<std::string>& guns) {
    return std::ranges::any_of(guns, [&](const std::string& gun) { return CanBeHit(gun); });
  };
  float upperAt = -1;
  float lowerAt = -1;
  int lowerOpen = 0;
  for (float now = 0; now < 14 && lowerAt < 0; now += 1.0f / 60) {
    Watch(1.0f / 60);
    if (upperAt < 0 && anyOpen({"gun-tl-1", "gun-tl-2", "gun-tr-1", "gun-tr-2"})) upperAt = now;
    if (anyOpen(lower)) {
      lowerAt = now;
      lowerOpen = static_cast<int>(std::ranges::count_if(lower, [&](const std::string& gun) { return CanBeHit(gun); }));
    }
  }
  // The first upper volley is ordered on the attack state's first frame, and waits while the wings unfold.
  EXPECT_NEAR(upperAt, kFlyIn + kUnfold, 0.2f);
  // The lower wings' first comes 5 s into the phase, from one gun alone.
  EXPECT_NEAR(lowerAt, kFlyIn + kLowerWingsWait + kUnfold, 0.3f);
  EXPECT_EQ(lowerOpen, 1);
}

TEST_F(Boss2Journey, ASecondStreamReplacesTheFirst) {
  StartSandbox();
  Meet();
  auto& stream = ShotOf<Boss2::WaveBulletPartBoss2>("gun-bl-1");
  stream.m_bulletNum = 4;
  stream.timeDelay = 0.2f;
  stream.Shot();
  Watch(0.3f);
  EXPECT_EQ(stream.index, 1);
  stream.Shot();
  Watch(2);
  // The first stream's timer would have gone on counting, and firing, for good.
  EXPECT_EQ(stream.index, 4);
  EXPECT_FALSE(stream.IsStreaming());
  Watch(1);
  EXPECT_EQ(stream.index, 4);
}

TEST_F(Boss2Journey, AVolleyOrderedBeforeItsDeathNeverFires) {
  StartSandbox();
  Meet();
  WatchUntil([&] { return CanBeHit("sting"); }, 15);
  // The upper wings unfold for 1.5 s before their first volley; the boss falls meanwhile.
  boss->isAppearGunTopL = boss->isAppearGunTopR = false;
  boss->ShootGunPhase1_1();
  boss->ForceDie();
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Watch(2);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(Boss2Journey, ADeadGunFiresNothingAndIsNotHitAgain) {
  StartSandbox();
  Meet();
  auto& gun = dynamic_cast<Boss2::PartGunBoss2&>(Part("gun-tl-1"));
  EXPECT_FALSE(CanBeHit("gun-tl-1"));
  Kill({"gun-tl-1"});
  EXPECT_TRUE(gun.isDie);
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  gun.PartDoShoot();
  EXPECT_FALSE(CanBeHit("gun-tl-1"));
  Watch(0.5f);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(Boss2Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: Boss2}]", 30, difficulty);
    WatchUntil(
        [] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == TypeEnemy::Boss2; }, 10);
    giant = Battle().listEnemy.front();
    boss = dynamic_cast<Boss2::Boss2Controller*>(giant.Get());
    while (!giant->isDie) KillWhatCanBeHit();
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
