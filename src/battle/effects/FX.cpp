#include "battle/effects/FX.h"

#include "foundation/Hooks.h"

namespace pyre {

PYRE_BEHAVIOUR(FX);

void EffectPoolHooks::RemoveFX(FX* fx, TypeEffectExploision) { fx->SetActive(false); }

void FX::Bind(Fields& fields) {
  fields.Optional("effectType", effectType);
  fields.Required("timeDespawn", timeDespawn);
}

void FX::OnFrame() {
  timeActive += Time::Delta();
  if (timeActive <= timeDespawn) return;
  timeActive = 0;
  if (effectType == TypeEffectExploision::NONE) {
    SetActive(false);
    return;
  }
  GetNode()->SetParent(nullptr);
  Hooks<EffectPoolHooks>().RemoveFX(this, effectType);
}

}  // namespace pyre
