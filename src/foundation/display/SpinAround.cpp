#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// Turns its node slowly clockwise for ever, like the rays behind a prize.
class SpinAround final : public Behaviour {
 public:
  void OnStart() override {
    tween::LocalRotate(GetNode(), -360, kSecondsPerTurn)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetDelay(kStartDelay)
        .SetLoops(Tween::kForever);
  }

 private:
  static constexpr float kStartDelay = 0.2f;
  static constexpr float kSecondsPerTurn = 10;
};

PYRE_BEHAVIOUR(SpinAround);

}  // namespace pyre
