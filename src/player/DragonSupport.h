#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class DragonSupport : public Behaviour {
 public:
  void Init();
  void UpdateState();
  void HP(float atk);

  float HpBase = 0;
};

}  // namespace pyre
