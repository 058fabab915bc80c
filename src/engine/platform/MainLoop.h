#pragma once

namespace pyre {

class Window;

/// Turns real time into whole frames of the game.
class FramePacer {
 public:
  /// A machine slower than this many frames a picture plays in slow motion.
  static constexpr int kMaxCatchUp = 4;

  /// How many frames to run, `seconds` after the last call.
  int FramesDue(double seconds);
  double SecondsToNextFrame() const;

 private:
  double owed = 0;  ///< In frames.
};

/// Runs the current engine in real time, in the display's window, until that is closed or the game quits.
void RunMainLoop(Window& window);

}  // namespace pyre
