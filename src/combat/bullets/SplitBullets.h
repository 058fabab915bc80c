#pragma once

#include "combat/bullets/BulletNotSkorn.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace pyre {

/// Base of the bullets that burst into a fan of straight ones, aimed at a target. Start one with both `Init`s.
class SplittingBullet : public BulletNotSkorn {
 public:
  void Bind(Fields& fields) override;
  void OnDisable() override { isMoving = false; }

  void Init(EnemyController* enemy) override;
  /// The damage, of each piece too, is a percent of the dragon's full health.
  virtual void Init(float percent, int splitNum, float between, float speed, Node* aimedAt);
  void SplitBullet();

 protected:
  float speedMove = 1;
  bool isMoving = false;
  /// Where its enemy was.
  Vec2 initPos{};

 private:
  float angleBetween = 5;
  int numSplitedBullet = 0;
  float atkPercent = 0;
  Template prfBasicBullet;
  AudioClip burstSound;
  Ref<Node> target;
};

/// Drops clear of its enemy and bursts.
class BulletSplitTowardTarget final : public SplittingBullet {
 public:
  void OnFrame() override;
  bool IsInScreen() const;
};

/// Flies at where its target was, and bursts after a set time.
class BulletTargetTowardSplit final : public SplittingBullet {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  using SplittingBullet::Init;
  void Init(float percent, int splitNum, float between, float speed, Node* aimedAt) override;

 private:
  Vec2 dir{};
  float timeCounter = 0;
  float timeFly = 1.5f;
};

}  // namespace pyre
