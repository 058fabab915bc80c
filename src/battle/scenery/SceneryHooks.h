#pragma once

#include "engine/core/Time.h"
#include "foundation/Hooks.h"

namespace pyre {

/// What the scenery asks of the running battle. The defaults let it be shown without one.
struct SceneryHooks {
  virtual ~SceneryHooks() = default;
  virtual float RatioSpeedBonusLvl() { return 1; }
  virtual bool IsHideCloundInGame() { return false; }
  virtual bool IsInGame() { return false; }
};

/// The frame's time for all that passes by below: more than the frame's own in a level that is sped up.
inline float SceneryDelta() { return Time::Delta() * Hooks<SceneryHooks>().RatioSpeedBonusLvl(); }

/// Units a second at which islands, and whatever lies on them, move down the field.
inline constexpr float kGroundSpeed = 0.65f;

}  // namespace pyre
