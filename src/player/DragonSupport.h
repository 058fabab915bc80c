#pragma once

#include "combat/IHealth.h"
#include "player/BaseShip.h"

namespace pyre {

class EnemyGetHitFlashEffect;

/// The unarmed hatchling that the player escorts in the endless mode. It drifts to and fro near the dragon, every hit
/// costs it one point of health, and its death loses the battle.
class DragonSupport final : public BaseShip, public IHealth {
 public:
  void Bind(Fields& fields) override;
  void OnContactEnter(Collider& other) override;

  void Init();
  void UpdateState() override { Move(posTarget, moveSpeed); }
  void Move(Vec2 direction, float speed) override;

  /// Any positive damage is one point; anything else heals by that much.
  void HP(float atk) override;
  TypeEffectExploision GetTypeBulletImpact() override;
  void Die() override;

 private:
  /// Notes whether it has strayed from the dragon, and says whether that calls for a new leg.
  bool CheckDirection();
  void StartLeg();
  Vec2 WayToDragon() const;

  Ref<Node> gHPBar;
  Ref<Node> gFXHP;
  Ref<EnemyGetHitFlashEffect> getHitEffect;
  float moveSpeed = 1;

  /// The present leg: its direction, its length in seconds and how many of them have passed.
  Vec2 posTarget{};
  float timeMove = 2;
  float tmpTime = 0;
  /// It is too far above or below the dragon, and too far to its side.
  bool isGotoPlayer = false;
  bool isGotoPlayerX = false;
};

}  // namespace pyre
