#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

/// An effect that ends by itself: back into its pool, or switched off when it came from none.
class FX final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override { timeActive = 0; }
  void OnFrame() override;

  TypeEffectExploision effectType = TypeEffectExploision::NONE;
  float timeDespawn = 1;

 private:
  float timeActive = 0;
};

}  // namespace pyre
