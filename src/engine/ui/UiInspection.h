#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace pyre {

class Node;

/// A control or a text that is on the screen. Points and areas are screen pixels from the lower left corner.
struct UiItem {
  bool IsText() const { return kind == "text"; }

  Ref<Node> node;
  std::string kind;  ///< "button", "toggle", "slider", "input", "scroll", "pages" or "text".
  std::string text;  ///< A text's words, or the first words on a control.
  Rect area;
  bool usable = false;
  /// Where a touch reaches the control; none when something covers it.
  std::optional<Vec2> tapPoint;
  /// A text sticks out of its rectangle, or off the screen.
  bool overflows = false;
};

/// What the interface shows now, back to front: how tests and tools read the screen.
std::vector<UiItem> InspectUi();

/// The topmost control that a touch can reach and that has this name, these words on it, or the path "outer/name".
std::optional<UiItem> FindReachableControl(std::string_view name);

}  // namespace pyre
