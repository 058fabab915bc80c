#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class ShipController;

/// The figures and the steps of a rune stone.
class BaseSSController : public Behaviour {
 public:
  virtual void Init(ShipController& ship, TypeSS id, int level) = 0;
  virtual void UpdateSS() = 0;
  virtual void ActiveSkill() = 0;
  virtual void DisableSkill() = 0;
  /// Just before it goes back to its pool.
  virtual void DisableRS() = 0;

  float SpeedBullet = 0;
  /// Counted down by the HUD's button.
  float TimeCountDownSkill = 0;
};

/// The rune stone that rides on the dragon.
class SSController : public BaseSSController {};

}  // namespace pyre
