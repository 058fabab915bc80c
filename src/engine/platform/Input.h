#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace pyre {

/// The finger, the back key and the keyboard as this frame sees them. A service.
/// The window and the test driver post events; a frame takes at most one press or release, so no tap is lost.
class Input {
 public:
  Input();

  /// In screen pixels from the lower left corner; see Camera.h.
  Vec2 PointerPosition() const { return position; }
  Vec2 PointerWorldPosition() const;
  Vec2 PointerDelta() const { return delta; }

  bool PointerHeld() const { return held; }
  bool PointerPressed() const { return pressed; }
  bool PointerReleased() const { return released; }

  /// Notches that the wheel turned away from the player.
  float Wheel() const { return wheel; }
  bool BackPressed() const { return back; }

  /// UTF-8 typed this frame, with '\b' for each backspace and '\n' for enter.
  const std::string& TypedText() const { return typed; }

  /// Set by a text field while it has the focus; a phone shows its keyboard meanwhile.
  bool wantsText = false;

  void PostPress(Vec2 screenPoint);
  void PostMove(Vec2 screenPoint);
  void PostRelease(Vec2 screenPoint);
  void PostWheel(float notches);
  void PostBack();
  void PostText(std::string_view text);

 private:
  enum class Kind { Press, Move, Release, Wheel, Back, Text };

  struct Event {
    Kind kind;
    Vec2 value{};
    std::string text{};
  };

  void BeginFrame();
  void Apply(const Event& event);

  std::deque<Event> posted;
  Vec2 position{};
  Vec2 delta{};
  bool held = false;
  bool pressed = false;
  bool released = false;
  bool back = false;
  float wheel = 0;
  std::string typed;
};

}  // namespace pyre
