#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace pyre {

class Display;
class DrawList;

/// The screens of blocks of four by four pixels that the list's triangles touch, each triangle its own, drawn at
/// `size`: the software renderer shades a block whole for each triangle that holds a pixel of it, so a frame costs
/// what this counts more nearly than the pixels that it fills. Small shapes and the seams inside a shape between its
/// triangles make the difference.
/// With `asDrawn`, the two triangles of an upright rectangle in one colour count once, as the GPU hands them to the
/// software renderer so that it draws them as one.
double BlocksShaded(const DrawList& list, glm::ivec2 size, bool asDrawn = false);

/// What drawing costs off screen.
class DrawCost {
 public:
  /// Draws the scene as it is now.
  void Sample();

  /// Counts the calls and overdraw that the scene would take now, without drawing it: cheap enough for every frame.
  /// It loads art as a frame that is drawn does.
  void Count();

  /// Times are medians unless named otherwise (`draw_ms_max` is the slowest frame drawn, which shows what a first
  /// time costs); counts are the highest seen. `overdraw` is in screens, the median of the
  /// frames drawn; `overdraw_peak` is the highest of every frame; when counted, `blocks` is the median of
  /// `BlocksShaded` over the frames drawn, and `blocks_peak` their highest.
  std::string ToJson() const;

  /// Whether to count `BlocksShaded` for each frame drawn, which takes some milliseconds.
  bool countsBlocks = false;

  /// With `countsBlocks`, how many times to draw the frame that touches the most blocks once more, call by call, to
  /// time each call, and then whole: none unless told.
  int timedRounds = 0;
  /// The frame to time so in place of that one, by its number.
  int timedFrame = -1;
  /// Those calls, as JSON, once timed.
  const std::string& TimedCalls() const { return timedCalls; }

  /// Called with each frame that fills more screens than all before it.
  std::function<void(const DrawList&)> onBusiest;

 private:
  Display& ReadyDisplay();
  void NoteOverdraw(const DrawList& list, double overdraw);
  void TimeCalls(Display& display, const DrawList& list);

  std::vector<double> milliseconds;
  std::vector<double> cpuMilliseconds;
  /// Of the frames only counted: recording the draw list alone.
  std::vector<double> recordMilliseconds;
  std::vector<double> overdraws;
  std::vector<double> blocks;
  std::vector<double> blocksAsDrawn;
  double mostBlocks = 0;
  std::string timedCalls;
  std::size_t mostCalls = 0;
  double mostOverdraw = 0;
  std::size_t mostTextureBytes = 0;
  bool warmedUp = false;
};

}  // namespace pyre
