#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

/// Gives an effect its sound: a pooled one after each of its delays, or with none, once on the next frame.
class FXSound final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override { StartRoutine(PlayAfterDelays()); }

 private:
  Routine PlayAfterDelays();

  std::vector<float> timeDelaySounds;  ///< Each counts from the sound before.
  TypeSoundIngame soundType{};
};

}  // namespace pyre
