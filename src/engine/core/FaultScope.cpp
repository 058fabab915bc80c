#include "engine/core/FaultScope.h"

#include "engine/core/Engine.h"

namespace pyre {

FaultScope::FaultScope() {
  Engine::Current().OnPhase(Phase::End, [this] {
    if (!first || isHandedOver || !onFault) return;
    isHandedOver = true;
    // The part may close the scope, or open another, as it handles the fault.
    const OnFault handle = onFault;
    handle(*first);
  });
}

void FaultScope::Open(OnFault handle) {
  onFault = std::move(handle);
  first.reset();
  isHandedOver = false;
}

void FaultScope::Close() { Open({}); }

bool FaultScope::Take(const std::string& fault) {
  if (first) return false;
  first = fault;
  return true;
}

}  // namespace pyre
