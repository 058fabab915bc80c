#pragma once

#include "combat/bullets/BulletController.h"
#include "combat/shots/patterns/NwayShots.h"

namespace pyre {

/// Points an emitter's waves, all of them fans, `step` degrees apart from the heading `first`.
inline void AimRing(const MultiBulletController& guns, float first, float step) {
  for (int gun = 0; gun < std::ssize(guns.listWave); ++gun) {
    guns.Wave<SkornNwayShot>(gun).m_centerAngle = first + step * static_cast<float>(gun);
  }
}

}  // namespace pyre
