#pragma once

#include "combat/shots/SkornBullet.h"

namespace pyre {

/// Flies out, takes a bearing on the dragon, and turns toward that point, off by as much as it was fired off straight
/// down: a fan of them closes in side by side. It flies along its node's down direction.
class BulletParallelHoming final : public SkornBullet {
 public:
  void Bind(Fields& fields) override;
  void Shot(const BulletMotion& motion) override;
  void UpdateMove() override;
  void OnDisable() override;

 private:
  enum class MoveMode { None, InitMove, HomingMode };

  void Home();

  MoveMode moveMode = MoveMode::None;
  float moveSpeed = 0;
  float homingSpeed = 3;
  float distanceFromStartPos = 0.75f;
  float angleWithTarget = 10;
  Vec2 cacheInitPos{};
  Vec2 cacheTargetPos{};
  bool isLastDir = false;
};

}  // namespace pyre
