#include "engine/platform/MainLoop.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/BrokenContent.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneTree.h"

namespace pyre {
namespace {

using Duration = std::chrono::duration<double>;

/// A display that is this near to the game's rate gets one frame a picture, so that its jitter never shows as a hitch.
constexpr double kSnapTolerance = 0.12;
constexpr Duration kNapWhilePaused{0.05};

/// Passes changes of the window's state on to the behaviours.
class Lifecycle {
 public:
  void Follow(bool nowFocused, bool nowPaused) {
    if (std::exchange(focused, nowFocused) != nowFocused) Service<SceneTree>().NotifyFocus(focused);
    if (std::exchange(paused, nowPaused) != nowPaused) Service<SceneTree>().NotifyPause(paused);
  }

 private:
  bool focused = true;
  bool paused = false;
};

}  // namespace

int FramePacer::FramesDue(double seconds) {
  const double frames = seconds / Engine::kFrameSeconds;
  const double whole = std::round(frames);
  owed += whole >= 1 && std::abs(frames - whole) < kSnapTolerance ? whole : frames;
  const double due = std::floor(owed);
  owed -= due;
  return static_cast<int>(std::min<double>(due, kMaxCatchUp));
}

double FramePacer::SecondsToNextFrame() const { return (1 - owed) * Engine::kFrameSeconds; }

void RunMainLoop(Window& window) {
  Engine& engine = Engine::Current();
  Lifecycle lifecycle;
  FramePacer pacer;
  const std::string& brokenContent = Service<BrokenContent>().fault;
  auto last = std::chrono::steady_clock::now();

  while (!window.CloseRequested() && !engine.IsQuitRequested() && brokenContent.empty()) {
    window.PollEvents(Service<Input>());
    lifecycle.Follow(window.HasFocus(), window.IsMinimised());

    const auto now = std::chrono::steady_clock::now();
    const int due = pacer.FramesDue(Duration(now - std::exchange(last, now)).count());
    if (window.IsMinimised()) {
      std::this_thread::sleep_for(kNapWhilePaused);
    } else if (due == 0) {
      std::this_thread::sleep_for(Duration(pacer.SecondsToNextFrame()));
    } else {
      for (int frame = 0; frame < due; ++frame) engine.Step();
      Service<Display>().Present();
    }
  }
  // As on a phone, the game's last chance to save is being paused.
  lifecycle.Follow(false, true);
  if (!brokenContent.empty()) throw ContentError(brokenContent);
}

}  // namespace pyre
