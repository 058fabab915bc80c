#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// An effect that plays while its node is on, and switches itself off after `timeDestroy` seconds.
class FXUpgrade final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Optional("timeDestroy", timeDestroy); }
  /// From the start, also when it is playing. While its screen is hidden it does nothing.
  void Play();

 private:
  float timeDestroy = 0.5f;
  /// Numbers the plays, so that an earlier one cannot end a later.
  int plays = 0;
};

}  // namespace pyre
