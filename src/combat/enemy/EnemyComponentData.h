#pragma once

#include "combat/enemy/EnemyAnimation.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class Animator;
class BaseBulletController;
class Collider;
class EnemyController;
class EnemyGetHitFlashEffect;
class HealthBarManager;

/// A death in two stages: one effect at once, another a second later.
struct DataExplosion {
  void Init() const;
  void ActiveExplosion() const;

  Ref<Node> objExploDie;
  Ref<Node> objExploDieFinish;
};

/// The pieces of one enemy or part, each optional. Unless the template names another, a piece is the first of its class
/// on or under this node, short of any part; and a node is the one there that is named like the field.
class EnemyComponentData final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Sets the pieces up for a new life.
  void InitData(EnemyController& owner);
  /// Takes the HP bar down and switches the collider off.
  void EnemyDie();
  void ActiveBoxCollider(bool isActive);
  void UpdateHp(float remainHp, float totalHp);
  bool IsOnGround() const;

  Ref<EnemyController> controller;
  Ref<Collider> colTakeDamage;
  Ref<BaseBulletController> bulletController;
  Ref<Animator> animator;
  Ref<EnemyAnimationManager> animationManager;
  Ref<EnemyAnimationEventHandler> animationEventHandler;
  Ref<EnemyGetHitFlashEffect> getHitEffect;
  Ref<HealthBarManager> healthManager;
  /// The bar's segments, which also multiply the HP.
  int totalBarHP = 1;
  /// What movers turn toward the heading; nothing turns when there is none.
  Ref<Node> rotationEnemy;
  Ref<Node> transShadowEnemy;
  DataExplosion explosion;
};

}  // namespace pyre
