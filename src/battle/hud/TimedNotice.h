#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Switches its node off again some seconds after it was switched on: `TimedNotice: 2`.
class TimedNotice final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;

 private:
  Routine HideLater();

  float seconds = 0;
};

/// Shows a notice from its beginning, even if it is showing.
void Replay(Node& notice);

}  // namespace pyre
