#pragma once

#include <string>

namespace pyre {

/// A service: the first broken content file that the engine has caught. A game in a window does not play on past one.
struct BrokenContent {
  std::string fault;
};

}  // namespace pyre
