// The intro boss, a single body that takes its place under the top of the field and fights by the states of its
// animator: an idle pause, then one attack of a fixed order, and from below 65% of its health a harder order with its
// beam. Beaten, it flies up out of the picture.

#include <array>

#include "bosses/laser/LaserBulletBossInfo.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/StateAction.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "combat/shots/Quarry.h"
#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

class BossIntroController final : public EnemyMoveStraight {
 public:
  static constexpr int kWaves = 7;

  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Optional("atkLase", atkLase);
    fields.Required("laser", laser);
    fields.Required("soundBoss", soundBoss);
    fields.Required("clipAttack", clipAttack);
    fields.Required("body", body);
  }

  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    ExpectWeapons(fields, kWaves);
    fields.Expect(componentData->animator, "its fight is the states of its animator");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    multiBullet = componentData->bulletController.As<MultiBulletController>();
    ArmAllWaves();
    ieAttack = {};
    laser->InitInfo(Quarry::DamageOfPercent(atkLase));
    componentData->ActiveBoxCollider(false);
    // It takes its place at once, and shows itself half a second later.
    body->SetActive(false);
  }

  /// It stays where its entrance put it.
  void Move() override {}

  void Die() override {
    constexpr Vec2 kOutOfSight{0, 20};
    constexpr float kFlightSeconds = 5;
    if (!BecomeWreck()) return;
    ieAttack.Stop();
    laser->isAttacking = false;
    laser->ActiveLase(false);
    Anim().SetTrigger("Idle");
    ReportWreck();
    tween::Move(GetNode(), kOutOfSight, kFlightSeconds).SetEase(Ease::InQuad).OnComplete([this] {
      RemoveEnemyToPool();
    });
  }

  /// It stays in the battle until its flight ends, above the field.
  void CheckEnemyReachOutBottomBoundary() override {}

  void StartAppearAction() { StartRoutine(IEAppear()); }
  void StartActionAttack1() { Begin("Attack1", IEAttack1()); }
  void StartActionAttack2() { Begin("Attack2", IEAttack2()); }
  void StartActionAttack3() { Begin("Attack3", IEAttack3()); }
  void StartActionAttack4() { Begin("Attack4", IEAttack4()); }
  /// Its own clip, and the beam of the fourth.
  void StartActionAttack5() { Begin("Attack5", IEAttack4()); }

 private:
  void Begin(const char* trigger, Routine attack) {
    Anim().SetTrigger(trigger);
    ieAttack.Stop();
    ieAttack = StartRoutine(std::move(attack));
  }

  Routine IEAppear() {
    constexpr Vec2 kStation{0, 5};
    co_await Seconds(0.5f);
    body->SetActive(true);
    co_await NextFrame();
    SetPosition(kStation);
    co_await Seconds(1);
    ActiveSound(clipAttack);
    co_await Seconds(4);
    componentData->ActiveBoxCollider(true);
  }

  Routine IEAttack1() {
    ActiveSound(clipAttack);
    co_await Seconds(0.6f);
    Fire(0);
  }

  Routine IEAttack2() { return ThreeWaves(1); }
  Routine IEAttack3() { return ThreeWaves(4); }

  /// A roar, and three waves in turn.
  Routine ThreeWaves(int first) {
    ActiveSound(clipAttack);
    co_await Seconds(0.9f);
    Fire(first);
    co_await Seconds(0.6f);
    Fire(first + 1);
    co_await Seconds(0.6f);
    Fire(first + 2);
  }

  /// The beam: shown, harmless, for a moment, and then burning.
  Routine IEAttack4() {
    laser->ActiveLase(false);
    co_await Seconds(1);
    ActiveSound(clipAttack);
    co_await Seconds(0.9f);
    laser->ActiveLase(true);
    co_await Seconds(0.2f);
    laser->isAttacking = true;
    co_await Seconds(2.5f);
    laser->isAttacking = false;
    laser->ActiveLase(false);
  }

  /// A wave that its routine orders after a wait, which the boss may not have lived through.
  void Fire(int wave) const {
    if (CanStillFire() && multiBullet) multiBullet->Wave(wave).Shot();
  }

  void ActiveSound(AudioClip clip) {
    soundBoss->SetVolume(SoundManager::Instance()->ValueFXSound());
    soundBoss->PlayOneShot(clip);
  }

  Ref<MultiBulletController> multiBullet;
  RoutineHandle ieAttack;
  /// What ten ticks of its beam deal, in percent of the dragon's health.
  float atkLase = 5;
  Ref<LaserBulletBossInfo> laser;
  Ref<AudioSource> soundBoss;
  AudioClip clipAttack;
  /// Its picture, which comes on half a second into its entrance.
  Ref<Node> body;
};

class AppearActionBossIntro final : public StateAction<BossIntroController> {
  void Enter(Animator&) override { bossController->StartAppearAction(); }
};

/// 1.6 s of rest.
class IdleActionBossIntro final : public StateAction<BossIntroController> {
  static constexpr float timeAttack = 1.6f;

  void Enter(Animator&) override {
    tmpTime = 0;
    isIdle = true;
  }

  void Frame(Animator& animator) override {
    tmpTime += Time::Delta();
    if (tmpTime < timeAttack) return;
    animator.SetTrigger("Attack");
    tmpTime = 0;
  }

  float tmpTime = 0;
  bool isIdle = false;
};

/// One attack, of the normal order or, once it has been seen below 65% of its health, of the harder one.
class Attack1ActionBossIntro final : public StateAction<BossIntroController> {
  static constexpr float timeAttack1 = 1.5f;
  static constexpr float timeAttack2 = 3;
  static constexpr float timeAttack3 = 3;
  static constexpr float timeAttack4 = 5;
  static constexpr float timeAttack5 = 5;
  static constexpr float kPowerShare = 0.65f;
  static constexpr std::array<int, 4> arrAttack1{2, 1, 3, 1};
  static constexpr std::array<int, 4> arrAttack2{4, 2, 5, 3};

  void Enter(Animator&) override {
    if (haflHpMax == 0) haflHpMax = kPowerShare * bossController->hpMax;
    if (isPower && std::exchange(isFirstPower, false)) indexAttack = 0;
    const auto& order = isPower ? arrAttack2 : arrAttack1;
    Start(order.at(indexAttack));
    indexAttack = (indexAttack + 1) % static_cast<int>(order.size());
    isStateAttack = true;
  }

  void Frame(Animator& animator) override {
    if (!isPower && bossController->hp <= haflHpMax) isPower = true;
    if (!isStateAttack) return;
    tmpTime += Time::Delta();
    if (tmpTime < timeAttack) return;
    animator.SetTrigger("Idle");
    tmpTime = 0;
  }

  void Start(int attack) {
    static constexpr std::array<float, 5> kLengths{timeAttack1, timeAttack2, timeAttack3, timeAttack4, timeAttack5};
    static constexpr std::array<void (BossIntroController::*)(), 5> kAttacks{
        &BossIntroController::StartActionAttack1, &BossIntroController::StartActionAttack2,
        &BossIntroController::StartActionAttack3, &BossIntroController::StartActionAttack4,
        &BossIntroController::StartActionAttack5};
    timeAttack = kLengths.at(attack - 1);
    (bossController.Get()->*kAttacks.at(attack - 1))();
  }

  float timeAttack = timeAttack1;
  float tmpTime = 0;
  bool isStateAttack = false;
  int indexAttack = 0;
  bool isPower = false;
  bool isFirstPower = true;
  float haflHpMax = 0;
};

/// A state that opens with the first attack.
class Attack2ActionBossIntro final : public StateAction<BossIntroController> {
  void Enter(Animator&) override { bossController->StartActionAttack1(); }
};

PYRE_BEHAVIOUR(BossIntroController);
PYRE_STATE_SCRIPT(AppearActionBossIntro);
PYRE_STATE_SCRIPT(IdleActionBossIntro);
PYRE_STATE_SCRIPT(Attack1ActionBossIntro);
PYRE_STATE_SCRIPT(Attack2ActionBossIntro);

}  // namespace
}  // namespace pyre
