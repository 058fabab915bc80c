/*
 * Runs a hovering boss whose weapons change at half health. Attack polls the spirals' clock before
 * that point and the fans' clock after it, and the stare's clock throughout. Spirals and stare are
 * routines kept by handle, so that a new one replaces the old; HP also uses the spirals' handle to
 * cut them short when the boss becomes enraged.
 */
#include "combat/enemy/HoveringMiniBoss.h"
#include "combat/movers/EnemyMoveAI.h"
#include "engine/animation/Animator.h"
#include "foundation/sound/SoundFxIngame.h"

namespace pyre {
namespace {

/// The watcher, a floating eye. It winds spirals one way and the other until half its health is gone, and then lashes
/// snaking fans from its tentacles; all along, its stare sends a wave at the dragon.
class EnemyC4AIController final : public SinkingMiniBoss<EnemyMoveAI, EnemyDataC4> {
 public:
  EnemyC4AIController() { hovering = {.entryPace = 1, .entryEase = Ease::OutQuad, .settleSeconds = 0}; }

  void Check(Fields& fields) override {
    SinkingMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
  }

  void InitInfor(const InfoWave* wave) override {
    SinkingMiniBoss::InitInfor(wave);
    ArmWaves({kSpiral, kCounterSpiral}, kSpiralSlot);
    ArmWaves({kStare}, kStareSlot);
    ArmWaves({kLeftFan, kRightFan}, kFanSlot);
    StartOpening(spirals, data->intervalSpiralBullet);
    StartFollowing(stare, data->intervalWaveSinTarget);
    StartFollowing(fans, data->intervalSin3Way);
    PlaySoundIngame(TypeSoundIngame::Sound_Fx_Boss_Voice);
  }

  void HP(float damage) override {
    SinkingMiniBoss::HP(damage);
    // The base deals the damage first, so a killing hit returns here without raising the enraged
    // flag. Later hits repeat the two steps below, which changes nothing more.
    if (isDie || !IsEnraged()) return;
    // A series runs for 16 seconds, so without this its remaining spirals would go on among the
    // fans.
    coroutineSpiralBullet.Stop();
    Anim().SetBool("Enraged", true);
  }

  void ShowAniDie() override { Anim().SetBool("Is_Die", true); }

 private:
  enum Waves { kSpiral, kCounterSpiral, kStare, kLeftFan, kRightFan, kWaveCount };
  enum Slots { kSpiralSlot, kStareSlot, kFanSlot, kSlotCount };

  bool IsEnraged() const override { return !IsFirstHalfBlood(); }

  void Attack() override {
    if (IsEnraged()) {
      if (fans.Fires(shootPercent)) Sin3WayShoot();
    } else if (spirals.Fires(shootPercent)) {
      coroutineSpiralBullet.Stop();
      coroutineSpiralBullet = StartRoutine(IESpiralBulletShoot());
    }
    if (stare.Fires(shootPercent)) {
      // An older stare must end before a new one starts, or its closing step would lower the flag
      // in the middle of the new pose.
      coroutineSinTarget.Stop();
      coroutineSinTarget = StartRoutine(IEWaveSinTargetShoot());
    }
  }

  Routine IESpiralBulletShoot() {
    constexpr int kSpirals = 4;
    constexpr float kSecondsApart = 4;
    const int first = Random::Range(0, 2);
    for (int spiral = 0; spiral < kSpirals; ++spiral) {
      // The random start picks the direction and the parity then alternates it: from 1 the order
      // is counter-spiral, spiral, counter-spiral, spiral, at 0, 4, 8 and 12 seconds.
      Wave((first + spiral) % 2 == 0 ? kSpiral : kCounterSpiral).Shot();
      co_await Seconds(kSecondsApart);
    }
  }

  Routine IEWaveSinTargetShoot() {
    constexpr float kStareSeconds = 3;
    Anim().SetBool("Monster_Attack", true);
    Wave(kStare).Shot();
    co_await Seconds(kStareSeconds);
    Anim().SetBool("Monster_Attack", false);
  }

  void Sin3WayShoot() {
    Wave(kLeftFan).Shot();
    Wave(kRightFan).Shot();
  }

  VolleyClock spirals;
  VolleyClock stare;
  VolleyClock fans;
  RoutineHandle coroutineSpiralBullet;
  RoutineHandle coroutineSinTarget;
};

PYRE_BEHAVIOUR(EnemyC4AIController);

}  // namespace
}  // namespace pyre
