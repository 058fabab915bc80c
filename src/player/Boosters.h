#pragma once

#include "foundation/ids/UnitIds.h"

namespace pyre {

class ShipController;

/// Gives a dragon that is being set up, its pets and its rune stone the boosters that were selected or won by a video.
void ApplyBoosters(ShipController& ship);

/// One booster. It lives only to apply its bonus.
class BaseAdvancedTech {
 public:
  virtual ~BaseAdvancedTech() = default;

  /// A booster that is both selected and won counts twice.
  void Init(ShipController& ship, TypeAdvancedTech type);
  virtual void SetBonus() = 0;

 protected:
  float BonusOn(float figure) const { return figure * PercentBonus / 100; }

  ShipController* Ship = nullptr;
  float PercentBonus = 0;
};

class AtkBooster final : public BaseAdvancedTech {
 public:
  void SetBonus() override;
};

/// Faster bullets, and less time between them.
class FireRateBooster final : public BaseAdvancedTech {
 public:
  void SetBonus() override;
};

/// Takes whole seconds off the cooldowns of the skill and the rune stone.
class SkillCountDownBooster final : public BaseAdvancedTech {
 public:
  void SetBonus() override;
};

/// Raises the full health, and fills it.
class HpBooster final : public BaseAdvancedTech {
 public:
  void SetBonus() override;
};

}  // namespace pyre
