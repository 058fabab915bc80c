#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pyre {

class Display;
class DrawList;

/// What drawing costs off screen.
class DrawCost {
 public:
  /// Draws the scene as it is now.
  void Sample();

  /// Counts the calls and overdraw that the scene would take now, without drawing it: cheap enough for every frame.
  /// It loads art as a frame that is drawn does.
  void Count();

  /// Times are medians unless named otherwise; counts are the highest seen. `overdraw` is in screens, the median of the
  /// frames drawn; `overdraw_peak` is the highest of every frame.
  std::string ToJson() const;

  /// Called with each frame that fills more screens than all before it.
  std::function<void(const DrawList&)> onBusiest;

 private:
  Display& ReadyDisplay();
  void NoteOverdraw(const DrawList& list, double overdraw);

  std::vector<double> milliseconds;
  std::vector<double> cpuMilliseconds;
  /// Of the frames only counted: recording the draw list alone.
  std::vector<double> recordMilliseconds;
  std::vector<double> overdraws;
  std::size_t mostCalls = 0;
  double mostOverdraw = 0;
  std::size_t mostTextureBytes = 0;
  bool warmedUp = false;
};

}  // namespace pyre
