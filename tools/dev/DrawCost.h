#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pyre {

/// What drawing costs off screen.
class DrawCost {
 public:
  /// Draws the scene as it is now.
  void Sample();

  /// Counts the calls that the scene would take now, without drawing it: cheap enough for every frame.
  void Count();

  /// Times are medians unless named otherwise; counts are the highest seen. `overdraw` is in screens.
  std::string ToJson() const;

 private:
  std::vector<double> milliseconds;
  std::vector<double> cpuMilliseconds;
  std::vector<double> overdraws;
  std::size_t mostCalls = 0;
  std::size_t mostTextureBytes = 0;
};

}  // namespace pyre
