#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Carries its node along at a velocity, a little every frame. It comes to rest when it is switched off.
class Body final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  /// World units per second.
  Vec2 velocity{};
};

}  // namespace pyre
