// The Brood Queen's five phases, in the order in which they come.

#include "bosses/boss1/EnemyBoss1Controller.h"
#include "combat/enemy/BossAction.h"
#include "engine/animation/Animator.h"
#include "foundation/managers/GameManager.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

using Boss1Action = BossAction<EnemyBoss1Controller>;

/// Her eggs light up, and she comes down.
class Boss1AppearPhase1Action final : public Boss1Action {
 public:
  void OnEnter() override {
    StartRoutine(Appear());
    bossController->SetOverrideInitBlackColor1();
  }

 private:
  static constexpr std::array<int, EnemyBoss1Controller::kEggCount> kEggOrder = {0, 2, 4, 7, 1, 5, 3, 6};
  static constexpr float kEggGap = 0.2f;
  // Low enough that her wings and crown are clear of the HUD.
  static constexpr float kBelowTop = 4.2f;
  static constexpr float kSpeedFactor = 1.5f;

  Routine Appear() {
    // The order names each of the eight eggs once, so the hidden egg wakes after 8 x 0.2 = 1.6
    // seconds.
    for (const int egg : kEggOrder) {
      bossController->eggParts.at(egg)->SetPose(Boss1Pose::Awake);
      co_await Seconds(kEggGap);
    }
    bossController->eggHiddenPart->SetPose(Boss1Pose::Awake);

    Node* body = bossController->GetNode();
    // The second half leaves the body at 1.3 times its size, so a body that is used again has to
    // be set back to 1.
    body->SetLocalScale(1);
    // Only x is centred; she keeps the height at which she came in, and the descent starts from
    // there.
    body->SetPosition({0, body->Position().y});
    const Vec2 station = GameManager::tranSideTop + kDown * kBelowTop;
    // With SetSpeedBased the last argument is a speed and not a duration: a moveSpeed of 2 gives 3
    // units per second. The phase is reported done once the move has ended.
    co_await tween::Move(body, station, bossController->moveSpeed() * kSpeedFactor).SetSpeedBased();
    bossController->SetupAppear1Done();
  }
};

/// Her arms unfold, pair by pair.
class Boss1PreAttackPhase1Action final : public Boss1Action {
 public:
  void OnEnter() override { StartRoutine(UnfoldArms()); }

 private:
  static constexpr int kPairs = EnemyBoss1Controller::kArmPairs;
  static constexpr float kArmGap = 0.2f;
  static constexpr float kPairGap = 0.4f;

  Routine UnfoldArms() {
    // The arms are stored in two halves, so arm i is paired with arm i + kPairs. A pair in this
    // loop takes 0.2 + 0.4 = 0.6 seconds. The loop stops one pair short because the last pair
    // opens both arms at once, with no wait.
    for (int pair = 0; pair < kPairs - 1; ++pair) {
      Unfold(pair);
      co_await Seconds(kArmGap);
      Unfold(pair + kPairs);
      co_await Seconds(kPairGap);
    }
    Unfold(kPairs - 1);
    Unfold(2 * kPairs - 1);
    bossController->SetupPreAttack1Done();
  }

  void Unfold(int arm) const { bossController->armParts.at(arm)->SetPose(Boss1Pose::Awake); }
};

/// The arms join the fight one by one, then the head, then the wings.
class Boss1AttackPhase1Action final : public Boss1Action {
 public:
  // The three routines run side by side and count from the same moment: arms from 0 seconds, teeth
  // and head from 2, wings from 4. Arms may still be joining when the head starts.
  void OnEnter() override {
    StartRoutine(StartArms());
    StartRoutine(StartHead());
    StartRoutine(StartWings());
  }

 private:
  static constexpr float kArmGap = 1;
  static constexpr float kHeadDelay = 2;
  static constexpr float kWingDelay = 4;

  Routine StartArms() {
    const EnemyDataBoss1& data = *bossController->boss1data;
    const InfoWave* wave = bossController->infoWave;
    // Stays empty unless the wave fixes the time of the first shot. She may also have no wave at
    // all, hence the null check.
    std::optional<float> firstShot;
    if (wave && wave->isFixTimeShotFirstPath) firstShot = wave->timeShotFirstFixed;

    for (Boss1ArmPart* arm : bossController->armParts) {
      // A dead arm is passed over without its wait, so the next one follows at once.
      if (arm->isDie) continue;
      arm->ActiveBoxCollider(true);
      arm->StartPartActionByPhase(data.arm_timeShoot, data.arm_shootPercent, firstShot);
      co_await Seconds(kArmGap);
    }
  }

  Routine StartHead() {
    co_await Seconds(kHeadDelay);
    const EnemyDataBoss1& data = *bossController->boss1data;
    // Only the teeth become targets here. The head starts to fire, but its collider is left to
    // JudgeFirstHalf, which opens it when no tooth is alive.
    for (Boss1TeethPart* tooth : bossController->teethParts) tooth->ActiveBoxCollider(true);
    bossController->headPart->StartPartActionByPhase(data.head_timeShoot, data.head_shootPercent);
  }

  Routine StartWings() {
    co_await Seconds(kWingDelay);
    const EnemyDataBoss1& data = *bossController->boss1data;
    // A wing ignores damage, so no collider is switched on for it.
    for (Boss1WingPart* wing : bossController->wingParts)
      wing->StartPartActionByPhase(data.wing_timeShoot, data.wing_shootPercent);
  }
};

/// She comes to the middle and swells, and the monster wakes.
class Boss1AppearPhase2Action final : public Boss1Action {
 public:
  void OnEnter() override { StartRoutine(Transform()); }

 private:
  static constexpr float kTravelTimeFactor = 0.7f;
  static constexpr float kGrownScale = 1.3f;
  static constexpr float kGrowSeconds = 1;
  static constexpr float kWakeDelay = 0.5f;

  Routine Transform() {
    Node* body = bossController->GetNode();
    // The target is the origin, so the length of her position is the distance to go. From 6 units
    // away at a speed of 3 this gives 6 / 3 x 0.7 = 1.4 seconds. The speed must not be zero.
    const float travelSeconds = Length(body->Position()) / bossController->moveSpeed() * kTravelTimeFactor;
    co_await tween::Move(body, {0, 0}, travelSeconds).SetEase(Ease::OutSine);
    co_await tween::Scale(body, kGrownScale, kGrowSeconds);

    // For the hidden egg this pose is its ripening: it attacks from there.
    bossController->eggHiddenPart->SetPose(Boss1Pose::Dead);
    bossController->SetOverrideInitBlackColor2();
    co_await Seconds(kWakeDelay);

    bossController->monsterPart->Anim().SetLayerWeight(EnemyBoss1Controller::kAwakeLayer, 1);
    bossController->monsterPart->SetPose(Boss1Pose::Awake);
    bossController->SetupAppear2Done();
  }
};

/// The monster, the eggs and the hidden egg fight to the end.
class Boss1AttackPhase2Action final : public Boss1Action {
 public:
  void OnEnter() override {
    const EnemyDataBoss1& data = *bossController->boss1data;
    bossController->monsterPart->ActiveBoxCollider(true);
    bossController->monsterPart->StartPartActionByPhase(data.monster_timeShoot, data.monster_shootPercent);
    // The hidden egg shares the timing and chances of the other eggs. It gets no collider, since
    // it takes no damage.
    bossController->eggHiddenPart->StartPartActionByPhase(data.egg_timeShoot, data.egg_shootPercent);
    StartRoutine(StartEggs(data));
  }

 private:
  static constexpr float kEggGap = 0.5f;

  // The routine holds this reference across its waits, so it must refer to her record and not to a
  // local copy in the caller.
  Routine StartEggs(const EnemyDataBoss1& data) {
    for (Boss1EggPart* egg : bossController->eggParts) {
      // With all eight eggs alive the last one joins after 7 x 0.5 = 3.5 seconds; a dead one costs
      // no wait.
      if (egg->isDie) continue;
      egg->ActiveBoxCollider(true);
      egg->StartPartActionByPhase(data.egg_timeShoot, data.egg_shootPercent);
      co_await Seconds(kEggGap);
    }
  }
};

PYRE_BEHAVIOUR(Boss1AppearPhase1Action);
PYRE_BEHAVIOUR(Boss1PreAttackPhase1Action);
PYRE_BEHAVIOUR(Boss1AttackPhase1Action);
PYRE_BEHAVIOUR(Boss1AppearPhase2Action);
PYRE_BEHAVIOUR(Boss1AttackPhase2Action);

}  // namespace
}  // namespace pyre
