// The machines that carry a beam or a flame in place of guns.

#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/VolleyClock.h"
#include "combat/movers/EnemyMovePath.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace pyre {
namespace {

/// The compass: grows out of the depth, then fires four beams, by turns as a plus and as a cross.
class EnemyU1PathController final : public EnemyMovePath {
 public:
  void Bind(Fields& fields) override {
    EnemyMovePath::Bind(fields);
    fields.Required("laserParticles", laserParticles);
    fields.Expect(laserParticles.size() == 2 * kBeams, "it needs four lasers for the plus, then four for the cross");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMovePath::InitInfor(wave);
    volley.Start(timeShoot, firstTimeShoot);
    volley.isArmed = isLaserAngle45 = false;
    for (BulletDirectionLaserParticle* laser : laserParticles) laser->Init(this);
    GetNode()->SetLocalScale(kStartScale);
    componentData->ActiveBoxCollider(false);
    componentData->animationEventHandler->OnAttackEndEvent = [this](int) { OnAttackEndEvent(); };
  }

  void Shoot() override {
    if (volley.FiresAndWaits(shootPercent)) DoShot();
  }

 private:
  static constexpr std::size_t kBeams = 4;
  static constexpr float kStartScale = 0.5f;
  static constexpr float kGrowSeconds = 1.5f;

  void OnEnterScreen() override { StartRoutine(Grow()); }

  void OnDied() override {
    for (BulletDirectionLaserParticle* laser : laserParticles) laser->OnOwnerControllerDie();
  }

  Routine Grow() {
    co_await tween::Scale(GetNode(), 1, kGrowSeconds).SetEase(Ease::Linear);
    componentData->ActiveBoxCollider(true);
    volley.isArmed = true;
  }

  const char* AttackName() const { return isLaserAngle45 ? "Attack_Cross" : "Attack_Plus"; }

  void DoShot() {
    Anim().SetBool(AttackName(), true);
    const std::size_t first = isLaserAngle45 ? kBeams : 0;
    for (std::size_t beam = first; beam < first + kBeams; ++beam) laserParticles[beam]->StartAttack();
  }

  void OnAttackEndEvent() {
    Anim().SetBool(AttackName(), false);
    isLaserAngle45 = !isLaserAngle45;
    volley.isArmed = true;
  }

  std::vector<Ref<BulletDirectionLaserParticle>> laserParticles;
  VolleyClock volley;
  bool isLaserAngle45 = false;
};

/// A flame that never goes out.
class FireEnemyU4 final : public Behaviour {
 public:
  void OnContactStay(Collider& other) override {
    if (auto* victim = other.Get<IHealth>()) victim->HP(atk);
  }

  /// For each physics step in it.
  float atk = 0;
};

/// The censer, whose flame costs its contact damage every second.
class Enemy_U4 final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Required("fire", fire);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    fire->atk = atk * Time::PhysicsDelta();
  }

 private:
  Ref<FireEnemyU4> fire;
};

PYRE_BEHAVIOUR(EnemyU1PathController);
PYRE_BEHAVIOUR(FireEnemyU4);
PYRE_BEHAVIOUR(Enemy_U4);

}  // namespace
}  // namespace pyre
