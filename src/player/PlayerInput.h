#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/GameIds.h"

namespace pyre {

class PlayerInput : public Behaviour {
 public:
  void Init(TypeControl type);
  void CheckUserInput(TypeControl type, float speedDefault, float speed, bool isReceiveInput);
};

}  // namespace pyre
