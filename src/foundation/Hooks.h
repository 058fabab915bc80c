#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace pyre {

/// Holds the implementation of an interface through which lower code calls upward. Until an upper layer installs its
/// own, it is the interface itself, whose methods do nothing.
template <class Interface>
struct HookSlot {
  std::unique_ptr<Interface> installed = std::make_unique<Interface>();
};

template <class Interface>
Interface& Hooks() {
  return *Service<HookSlot<Interface>>().installed;
}

template <class Interface>
void InstallHooks(std::unique_ptr<Interface> implementation) {
  Service<HookSlot<Interface>>().installed = std::move(implementation);
}

}  // namespace pyre
