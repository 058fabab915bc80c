/*
 * Declares a behaviour with a skill call and a countdown figure.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class SSController : public Behaviour {
 public:
  void ActiveSkill();

  float TimeCountDownSkill = 0;
};

}  // namespace pyre
