#pragma once

#include "battle/pools/PoolController.h"
#include "engine/scene/Template.h"

namespace pyre {

/// A big enemy that leaves no wreck to burn, and so goes up in a blast that outlasts it.
template <class Enemy>
class Shatters : public Enemy {
 public:
  void FXExploision() override {
    PoolController::Instance().Spawn(Template::Load("effects/giant/shatter"), this->Position());
  }
};

}  // namespace pyre
