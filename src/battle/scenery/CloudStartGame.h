#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// The bank of cloud out of which the dragon flies as a level opens.
class CloudStartGame final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init();
  /// Glides to that height, and is then destroyed.
  void Move(float posY, float timeMove);

 private:
  float posYStart = 42;
  float posYend = -6;
};

}  // namespace pyre
