#pragma once

#include <vector>

#include "combat/shots/SkornBullet.h"

namespace pyre {

class BaseSkillActiveDragon;

/// A bullet of an active skill. It deals the skill's attack, and kills the kamikaze outright.
class BulletSkillActiveDragon : public SkornBullet {
 public:
  void Bind(Fields& fields) override;
  void OnContactEnter(Collider& other) override;

  /// Throws unless the shooter is a skill.
  void Init(Behaviour* character) override;
  void ShowExploision(TypeEffectExploision type) override;

  Ref<BaseSkillActiveDragon> skillActive;

 protected:
  /// Hurts the collider's owner and shows the hit; false when it has no health.
  bool Hurt(Collider& other);

 private:
  /// An effect of its own, shown with every hit.
  Template burst;
};

/// Flame: it flows round rocks, and the kamikaze takes only its damage.
class BulletSkillActiveDragon01 final : public BulletSkillActiveDragon {
 public:
  void OnContactEnter(Collider& other) override;
};

/// Passes through all that it hurts.
class BulletSkillActiveDragon03 : public BulletSkillActiveDragon {
 public:
  void OnContactEnter(Collider& other) override;
};

/// A wall that rises from below the field, wherever it is fired, and is stopped by nothing.
class BulletSkillActiveDragon07 final : public BulletSkillActiveDragon03 {
 public:
  void Init(Behaviour* character) override;
  void OnContactEnter(Collider& other) override;
  void ShowExploision(TypeEffectExploision type) override;

 private:
  /// The wall is as wide as the field, so a hit shows on what was hit.
  Vec2 lastContact{};
};

/// A piercing drop that swells into a wave. Its node has a collider for each of the two stages, in their order.
class BulletSkillDragon06 final : public BulletSkillActiveDragon {
 public:
  void Bind(Fields& fields) override;
  void Init(Behaviour* character) override;
  void OnContactEnter(Collider& other) override;

 private:
  enum Stage { kDrop, kWave, kStageCount };

  void ShowStage(Stage shown);

  std::vector<Ref<Node>> listObjBullet;
  std::vector<Ref<Collider>> listColliderBullet;
  Ref<Node> objLight;
};

/// The heart of a bloom. Its petals are bullets that fly outward under a turning root, and end with it.
class SkornBulletCircleBloomingDragon final : public BulletSkillActiveDragon {
 public:
  void Bind(Fields& fields) override;
  void OnDisable() override;
  void UpdateMove() override;

  bool m_rotateClockwise = true;
  float m_rotationSpeed = 0;
  Ref<Node> m_rootTransform;
};

}  // namespace pyre
