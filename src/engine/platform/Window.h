#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace pyre {

class Input;
struct Picture;

/// The largest rectangle of the screen's proportions, on whole pixels, in the middle of a window of that size.
Rect Letterbox(Vec2 windowSize);

/// A window of the system's own with a title, a message and a button to close it, which needs no OpenGL. Returns once
/// it is closed; false when no display could show it.
bool ShowErrorBox(const std::string& title, const std::string& message);

/// A window with a current OpenGL ES 3 context.
class Window {
 public:
  enum class Mode {
    Windowed,
    Fullscreen,
    Offscreen,  ///< Only a context, which needs no display.
  };

  /// Throws, in words meant for the player, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, Mode mode);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetIcon(const Picture& icon);

  /// Posts what the player did to `input` and notes what became of the window.
  void PollEvents(Input& input);

  bool CloseRequested() const { return closeRequested; }
  bool HasFocus() const { return focused; }
  bool IsMinimised() const { return minimised; }

  /// Where in the window's pixels the screen is drawn.
  Rect Viewport() const;
  void Present();

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  void Handle(const SDL_Event& event, Input& input);
  void HandleKey(const SDL_Event& event, Input& input);
  void HandleWindowChange(int change);
  Vec2 ToScreen(int x, int y) const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  bool closeRequested = false;
  bool focused = true;
  bool minimised = false;
};

}  // namespace pyre
