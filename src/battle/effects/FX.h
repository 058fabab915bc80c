#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class FX;

/// Where a spent effect goes. Without a battle there is no pool, and it only switches off.
struct EffectPoolHooks {
  virtual ~EffectPoolHooks() = default;
  virtual void RemoveFX(FX* fx, TypeEffectExploision effectType);
};

/// An effect that ends by itself: back into the pool of its type, or switched off when it has none.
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
