#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/motion/Spline.h"

namespace pyre {

class EnemyMovePath;
class Node;

/// How running time maps onto a path. `Default` loops.
PYRE_ENUM(WrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8);

/// Moves an enemy along a spline at an even rate, turns it to its heading and tells it of the end.
class SplineAnimator {
 public:
  virtual ~SplineAnimator() = default;

  /// Starts again from the beginning of `spline`. Nothing is turned when `rotationObject` is null.
  void Init(EnemyMovePath& owner, WrapMode type, Node* rotationObject);
  /// Seconds before it starts.
  void SetTimeWait(float seconds) { timeWait = seconds; }
  /// One frame.
  void UpdateSpline();
  /// Raises the path by twice the amount. The first time, the path becomes its own, so that the others of its wave
  /// that share it keep to theirs.
  void AddPosLine(float posYBonus);
  static float WrapValue(float value, float start, float end, WrapMode mode);

  std::shared_ptr<Spline> spline;
  /// In lengths of the path a second; 0 halts the enemy.
  float speed = 1;

 protected:
  virtual void Advance();
  virtual void CompletePath();
  void MoveTo(Vec2 target);

  float passedTime = 0;
  bool isComplete = false;

 private:
  EnemyMovePath* enemy = nullptr;
  Node* rotatiomEnemy = nullptr;
  WrapMode wrapMode = WrapMode::Once;
  float timeWait = 0;
  float tmpTimeWait = 0;
};

/// Flies its spline once, and then circles a second one for ever.
class SplineAnimatorLoop final : public SplineAnimator {
 public:
  std::shared_ptr<Spline> splineLoop;
  Action onCompleteStartPath;

 private:
  void Advance() override;
  void CompletePath() override;
};

}  // namespace pyre
