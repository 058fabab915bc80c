#pragma once

#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// A fan swept across the field one bullet at a time, each a step further round than the last.
class WaveBullet1BossIntro final : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  /// Starts a sweep, unless the shot is switched off or one is running.
  void Shot() override;

  float m_centerAngle = 180;
  float m_betweenAngle = 10;
  float m_nextLineDelay = 0.1f;
  bool isLeftToRight = true;

 private:
  Routine Sweep();
  static float GetAngleLeftToRight(int wayIndex, float baseAngle, float betweenAngle, int maxBullet);
  static float GetAngleRightToLeft(int wayIndex, float baseAngle, float betweenAngle, int maxBullet);
};

}  // namespace pyre
