#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// The dust and the dent under a giant's foot, which stay behind on the passing ground.
class FXStomping final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override { timeActive = 0; }
  void OnFrame() override;

  /// Set by an owner that pools its stomps; without one a spent stomp is destroyed.
  std::function<void(FXStomping*)> actionDestroy;

 private:
  float timeDestroy = 2;
  float timeActive = 0;
};

}  // namespace pyre
