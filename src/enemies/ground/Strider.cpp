/*
 * Runs a walker that comes in along a set path and fires bursts once it has arrived. `InitInfor`
 * leaves it unarmed with its collider off, the movement routine puts it on the path's first point,
 * and `OnCompletePath` switches both on. Each shot then starts a routine of several volleys. In
 * death its smoke takes the place of the signs of life, and `Move` lets the wreck drift with the
 * ground.
 */
#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMoveAI.h"
#include "enemies/ground/LeavesWreck.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/Camera.h"

namespace pyre {
namespace {

/// The strider: stalks in along its own path, out of reach, and fires long bursts from where that ends.
class EnemyK1AIController final : public LeavesWreck<TimedShooter<EnemyMoveAI>> {
 public:
  void Bind(Fields& fields) override {
    LeavesWreck::Bind(fields);
    fields.Required("goBodySmoke", goBodySmoke);
    fields.Required("goTrailSmoke", goTrailSmoke);
    fields.Required("listLegSmokes", listLegSmokes);
    fields.Required("tweenLegShadows", tweenLegShadows);
    fields.Required("goEffectAttack", goEffectAttack);
    fields.Required("soundStep", soundStep);
    fields.Optional("timeBetweenShoot", timeBetweenShoot);
  }

  void Check(Fields& fields) override {
    LeavesWreck::Check(fields);
    ExpectPaths(fields, 1);
    // It fires from the path's last point, so that point has to lie within the field.
    fields.Expect(kField.Contains(listPathMoveSkill.front().listPos.back()), "its path must end on the screen");
  }

  void InitInfor(const InfoWave* wave) override {
    LeavesWreck::InitInfor(wave);
    volley.isArmed = false;
    componentData->ActiveBoxCollider(false);
    for (TweenAnimation* shadow : tweenLegShadows) shadow->Play();
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Move() override {
    // While it lives the path alone moves it, so there is nothing to do here until it is dead.
    if (isDie) DriftWithGround();
  }

  void ShowAniDie() override {
    LeavesWreck::ShowAniDie();
    goBodySmoke->SetActive(true);
    // Death may cut a burst short before it can switch off its own effect, so the effect is
    // switched off here too.
    for (Node* signOfLife : {goEffectAttack, goTrailSmoke, soundStep}) signOfLife->SetActive(false);
    for (Node* spray : listLegSmokes) spray->SetActive(false);
    for (TweenAnimation* shadow : tweenLegShadows) shadow->Kill();
  }

 private:
  static constexpr int kVolleysPerBurst = 5;

  Routine IEMoveAI() override {
    co_await NextFrame();
    // The path's first point replaces whatever position it was given before, so it does not matter
    // where it was placed.
    SetPosition(listPathMoveSkill.front().listPos.front());
    MoveByPathSkill(0, false, {0, 0});
  }

  void OnUpdateMovePath(int) override {}

  void OnCompletePath(int) override {
    componentData->ActiveBoxCollider(true);
    volley.isArmed = true;
  }

  void DoShot() override { StartRoutine(IEAttack()); }

  Routine IEAttack() {
    goEffectAttack->SetActive(true);
    for (int fired = 0; fired < kVolleysPerBurst; ++fired) {
      Emitter().Shoot();
      // With the default of 0.5 the five volleys leave at 0, 0.5, 1, 1.5 and 2 seconds. The wait
      // after the last one keeps the effect on until 2.5.
      co_await Seconds(timeBetweenShoot);
    }
    goEffectAttack->SetActive(false);
  }

  Ref<Node> goBodySmoke;
  Ref<Node> goTrailSmoke;
  std::vector<Ref<Node>> listLegSmokes;
  std::vector<Ref<TweenAnimation>> tweenLegShadows;
  Ref<Node> goEffectAttack;
  Ref<Node> soundStep;
  float timeBetweenShoot = 0.5f;
};

PYRE_BEHAVIOUR(EnemyK1AIController);

}  // namespace
}  // namespace pyre
