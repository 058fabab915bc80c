#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

// Small things that many screens of the lobby need.
namespace pyre {

/// Switches on the first `count` of a row of stars or pips, and the rest off.
inline void ShowFirst(const std::vector<Ref<Node>>& marks, int count) {
  for (int index = 0; index < std::ssize(marks); ++index) marks[index]->SetActive(index < count);
}

/// Switches on just one of several looks; none if there is no such index.
inline void ShowOnly(const std::vector<Ref<Node>>& looks, int shown) {
  for (int index = 0; index < std::ssize(looks); ++index) looks[index]->SetActive(index == shown);
}

/// The open action of a screen that takes its opener's place for a while.
inline Action Hiding(Ref<Behaviour> opener) {
  return [opener] {
    if (opener) opener->SetActive(false);
  };
}

/// Its close action. `refresh` runs only if the opener is still there.
inline Action Showing(Ref<Behaviour> opener, Action refresh = {}) {
  return [opener, refresh] {
    if (!opener) return;
    opener->SetActive(true);
    if (refresh) refresh();
  };
}

}  // namespace pyre
