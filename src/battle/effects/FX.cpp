/*
 * Counts how long an effect has been active and, once that exceeds timeDespawn, hands it back or
 * switches it off.
 */
#include "battle/effects/FX.h"

#include "battle/pools/PoolController.h"

namespace pyre {

PYRE_BEHAVIOUR(FX);

void FX::Bind(Fields& fields) {
  fields.Optional("effectType", effectType);
  fields.Required("timeDespawn", timeDespawn);
}

void FX::OnFrame() {
  timeActive += Time::Delta();
  if (timeActive <= timeDespawn) return;
  timeActive = 0;
  if (!PoolController::Instance().Restore(this)) SetActive(false);
}

}  // namespace pyre
