/*
 * Releases a ball that climbs, switches on its rays two at a time and destroys itself. ActiveSkill
 * instantiates the prefab, places it and hands the skill's attack to Init, which sets up the rays
 * before it starts IEAttack. That routine runs the ball's life, with LightLasers beside it. The
 * isAttacking flag ties both to OnFrame: clearing it ends the climb and the lighting together.
 */
#include "engine/render/Camera.h"
#include "player/skills/LaserLightDragon12.h"
#include "player/skills/SkillActiveDragonController.h"

namespace pyre {

/// The pulsar: a ball that rises slowly, lights its rays pair by pair, and then destroys itself.
class BulletSkillDragon12 final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("lasers", lasers);
    // LightLasers reads first + 1 without a check of its own, so an odd count would run past the
    // end of the list.
    fields.Expect(lasers.size() % kPair == 0, "a pulsar's rays come in pairs");
    fields.Optional("timeIntervalActiveLaser", timeIntervalActiveLaser);
    fields.Optional("timeAutoDestroy", timeAutoDestroy);
    fields.Optional("rotateSpeed", rotateSpeed);
    fields.Optional("timeIntervalTakeDamage", timeIntervalTakeDamage);
    fields.Optional("isOneHitOneKill", isOneHitOneKill);
  }

  void OnFrame() override {
    // At 1.5 units a second, the default life of five seconds carries the ball about 7.5 units up.
    if (isAttacking) GetNode()->Translate(kUp * kRiseSpeed * Time::Delta());
  }

  void Init(float atk) {
    for (const auto& laser : lasers) laser->Init(atk, isOneHitOneKill, timeIntervalTakeDamage, rotateSpeed);
    StartRoutine(IEAttack());
  }

 private:
  static constexpr std::size_t kPair = 2;
  static constexpr float kRiseSpeed = 1.5f;

  Routine IEAttack() {
    co_await NextFrame();
    isAttacking = true;
    StartRoutine(LightLasers());
    co_await Seconds(timeAutoDestroy);
    // Cleared before the rays go out, because LightLasers tests it ahead of each pair and could
    // otherwise light another one afterwards.
    isAttacking = false;
    for (const auto& laser : lasers) laser->ActiveLaser(false);
    co_await NextFrame();
    GetNode()->Destroy();
  }

  Routine LightLasers() {
    for (std::size_t first = 0; first < lasers.size() && isAttacking; first += kPair) {
      lasers[first]->ActiveLaser(true);
      lasers[first + 1]->ActiveLaser(true);
      co_await Seconds(timeIntervalActiveLaser);
    }
  }

  std::vector<Ref<LaserLightDragon12>> lasers;
  float timeIntervalActiveLaser = 1;
  float timeAutoDestroy = 5;
  float rotateSpeed = 50;
  float timeIntervalTakeDamage = 0.1f;
  bool isOneHitOneKill = false;
  bool isAttacking = false;
};

/// Pulsar: every use releases one ball, which then lives on by itself.
class SkillActiveDragon12 final : public SkillActiveDragonController {
 public:
  void Bind(Fields& fields) override {
    SkillActiveDragonController::Bind(fields);
    fields.Required("prefabBullet", prefabBullet);
  }

  void ActiveSkill() override {
    SkillActiveDragonController::ActiveSkill();
    SpawnLightingBall();
  }

 private:
  /// A ball released this near a side of the field starts that much further in.
  static constexpr float kSideMargin = 0.5f;

  void SpawnLightingBall() const {
    Vec2 start = Position();
    // A ball released at max.x starts at max.x - 0.5, while one at max.x - 0.6 stays where it is.
    if (std::abs(start.x) >= kField.max.x - kSideMargin) start.x -= Sign(start.x) * kSideMargin;
    auto* ball = prefabBullet.Instantiate<BulletSkillDragon12>();
    ball->SetPosition(start);
    ball->Init(Atk);
  }

  Template prefabBullet;
};

PYRE_BEHAVIOUR(BulletSkillDragon12);
PYRE_BEHAVIOUR(SkillActiveDragon12);

}  // namespace pyre
