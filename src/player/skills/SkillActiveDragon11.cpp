#include "battle/pools/PoolController.h"
#include "combat/IHealth.h"
#include "combat/shots/SkornBullet.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/Targeting.h"
#include "player/skills/SkillActiveDragonController.h"

namespace pyre {

/// Where a spirit joins the procession: in the second rank, in the first, or already charging.
enum class StateBulletSkill { Prestart, MoveStart, MoveAttack };

/// A spirit: it steps up rank by rank, then rushes through everything above it and returns to its pool.
class BulletSkillDragon11 final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    BindOrOwn(fields, "animator", animator);
    fields.Expect(animator, "a spirit needs an animator");
    fields.Optional("speedNormal", speedNormal);
    fields.Optional("speedAttack", speedAttack);
  }

  void OnContactEnter(Collider& other) override {
    IHealth* target = other.Get<IHealth>();
    if (KillIfKamikaze(*other.GetNode()) || !target) return;
    ShowBulletImpact(Position(), target->GetTypeBulletImpact());
    target->HP(atk);
  }

  void SetDamage(float damage) { atk = damage; }

  /// `start` and `preStart` are the heights of the first and the second rank.
  void InitPosMove(float start, float preStart, StateBulletSkill state) {
    animator->SetSpeed(speedNormal);
    StartRoutine(March(start, preStart, state));
  }

 private:
  static constexpr float kStepSeconds = 1;
  static constexpr float kSecondRankSeconds = 1;
  static constexpr float kFirstRankSeconds = 0.5f;
  static constexpr float kRushSeconds = 2;
  static constexpr float kEndHeight = kField.max.y + 3;

  Routine March(float start, float preStart, StateBulletSkill state) {
    if (state == StateBulletSkill::Prestart) {
      co_await tween::MoveY(GetNode(), preStart, kStepSeconds);
      co_await Seconds(kSecondRankSeconds);
    }
    if (state != StateBulletSkill::MoveAttack) {
      co_await tween::MoveY(GetNode(), start, kStepSeconds);
      co_await Seconds(kFirstRankSeconds);
    }
    animator->SetSpeed(speedAttack);
    co_await tween::MoveY(GetNode(), kEndHeight, kRushSeconds);
    PoolController::Instance().Restore(this);
  }

  Ref<Animator> animator;
  float speedNormal = 1;
  float speedAttack = 5;
  float atk = 0;
};

/// Procession: rows of five and of four spirits in turn, rising from below the field.
class SkillActiveDragon11 final : public SkillActiveDragonController {
 public:
  void Bind(Fields& fields) override {
    SkillActiveDragonController::Bind(fields);
    fields.Required("prefabBullet", prefabBullet);
    fields.Optional("offsetX", offsetX);
  }

  void ActiveSkill() override {
    SkillActiveDragonController::ActiveSkill();
    SpawnRow(kWideRow, StateBulletSkill::MoveStart);
    SpawnRow(kNarrowRow, StateBulletSkill::Prestart);
    index = 0;
    time = 0;
  }

 private:
  static constexpr int kWideRow = 5;
  static constexpr int kNarrowRow = 4;
  static constexpr float kRowSeconds = 2;
  static constexpr float kFirstRank = -4.6f;
  static constexpr float kSecondRank = -5.3f;
  /// How far below its first stop a spirit appears.
  static constexpr float kRise = 2.5f;

  void Shoot() override {
    if (IsDue(kRowSeconds)) SpawnRow(index++ % 2 == 0 ? kWideRow : kNarrowRow, StateBulletSkill::Prestart);
  }

  void SpawnRow(int count, StateBulletSkill state) {
    const float spacing = (kField.Size().x - 2 * offsetX) / (kWideRow - 1);
    const float firstStop = state == StateBulletSkill::Prestart ? kSecondRank : kFirstRank;
    for (int column = 0; column < count; ++column) {
      const Vec2 position{(column - (count - 1) / 2.0f) * spacing, firstStop - kRise};
      auto* spirit = PoolController::Instance().Spawn<BulletSkillDragon11>(prefabBullet, position);
      spirit->SetDamage(Atk);
      spirit->InitPosMove(kFirstRank, kSecondRank, state);
    }
  }

  Template prefabBullet;
  /// From the outermost columns to the sides of the field.
  float offsetX = 0.58f;
  /// Rows sent since the opening two.
  int index = 0;
};

PYRE_BEHAVIOUR(BulletSkillDragon11);
PYRE_BEHAVIOUR(SkillActiveDragon11);

}  // namespace pyre
