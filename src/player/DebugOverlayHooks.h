#pragma once

#include "foundation/Hooks.h"

namespace pyre {

class PetController;
class ShipController;

/// The developer tools' overlays of live figures.
struct DebugOverlayHooks {
  virtual ~DebugOverlayHooks() = default;

  virtual void AttachToDragon(ShipController& /*dragon*/) {}
  virtual void AttachToPet(PetController& /*pet*/) {}
};

}  // namespace pyre
