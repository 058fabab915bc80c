// A real window on a real X display, so this journey runs only where there is one (CI starts one); elsewhere it is
// skipped, but under CI. It asks the X server itself how large the window is, since SDL may report the size it asked
// for.
#include <cstdlib>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

// Last, for their macros.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace pyre {
namespace {

class WindowJourney : public EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) {
      if (std::getenv("CI")) FAIL() << "CI must open a real window: run it under .ci/run, which starts a display";
      GTEST_SKIP() << "no X display to open a window on";
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  }
  void TearDown() override { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

  /// The window's size as the X server has it, once the requests sent so far have been carried out.
  static glm::ivec2 RealSize(Window& window, SDL_Window* handle) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    EXPECT_TRUE(SDL_GetWindowWMInfo(handle, &info));
    for (int frame = 0; frame < 30; ++frame) {
      XSync(info.info.x11.display, False);
      window.PollEvents(Service<Input>());
      SDL_Delay(10);
    }
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth);
    return {width, height};
  }

  static void PressF11(Window& window) {
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F11;
    press.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&press);
    window.PollEvents(Service<Input>());
  }
};

TEST_F(WindowJourney, F11FromAWindowFillsTheScreenAndAgainGivesTheWindowBack) {
  pyre::Window window("Pyrelune", pyre::Window::Mode::Windowed);
  SDL_Window* handle = SDL_GL_GetCurrentWindow();
  SDL_Rect screen{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
  const glm::ivec2 windowed = RealSize(window, handle);
  ASSERT_LT(windowed.x, screen.w);

  PressF11(window);
  EXPECT_EQ(RealSize(window, handle), glm::ivec2(screen.w, screen.h));
  EXPECT_EQ(window.Viewport().Size(), Letterbox(Vec2(screen.w, screen.h)).Size());

  PressF11(window);
  EXPECT_EQ(RealSize(window, handle), windowed);
  EXPECT_EQ(window.Viewport().Size(), Letterbox(Vec2(windowed)).Size());
}

}  // namespace
}  // namespace pyre
