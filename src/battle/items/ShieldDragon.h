#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class ShipController;

/// The collider of the item shield: it hurts the first enemy that it touches, and breaks.
class ShieldDragon final : public Behaviour {
 public:
  void Init(ShipController* dragon);
  void OnContactEnter(Collider& other) override;

 private:
  Ref<ShipController> ship;
};

}  // namespace pyre
