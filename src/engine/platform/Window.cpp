/*
 * Opens an SDL window with an OpenGL ES context, turns SDL's events into posts to Input and shows
 * finished frames. Construction runs in a fixed order: the video subsystem, the context's
 * attributes, the window, then the context. PollEvents drains SDL's queue through Handle, which
 * sends mouse positions through ToScreen and keys through HandleKey. Letterbox serves both drawing
 * and input, so a click lands on what is drawn under it.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"

namespace pyre {
namespace {

constexpr float kShareOfDesktop = 0.92f;
constexpr glm::ivec2 kSmallestSize{180, 320};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

glm::ivec2 PortraitSize() {
  // Only ever shrinks: with 1000 usable pixels of height the window is at most 920 tall, its width
  // scaled alike, and a smaller kScreenSize is kept as it is.
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize;
  return kScreenSize * std::min(1.0f, desktop.h * kShareOfDesktop / kScreenSize.y);
}

/// A full-screen window starts as large as the screen, since there may be no window manager to enlarge it.
glm::ivec2 StartingSize(Window::Mode mode) {
  if (mode == Window::Mode::Offscreen) return kSmallestSize;
  SDL_Rect screen{};
  if (mode == Window::Mode::Fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) return {screen.w, screen.h};
  return PortraitSize();
}

/// With no window manager to obey the request, the window must be given the screen's size itself; else it keeps its
/// own while the game draws for the whole screen, and only a corner shows.
void ToggleFullscreen(SDL_Window* window) {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for a desktop-sized full
  // screen too.
  const bool wasFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  SDL_Rect screen{};
  if (!wasFullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(window, wasFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!wasFullscreen) return;
  // The window was given the screen's size on the way in, so on the way out it has to be made
  // small again.
  const glm::ivec2 size = PortraitSize();
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Uint32 FlagsFor(Window::Mode mode) {
  if (mode == Window::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return mode == Window::Mode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

// The smaller ratio decides, so both sides fit: a window twice as wide and three times as tall as
// kScreenSize gives a scale of 2, with the spare height split above and below. Sizes are kept to
// at least one pixel because ToScreen divides by them.
Rect Letterbox(Vec2 windowSize) {
  const float scale = std::min(windowSize.x / kScreenSize.x, windowSize.y / kScreenSize.y);
  const Vec2 size = glm::max(glm::round(kScreenSize * scale), 1.0f);
  const Vec2 corner = glm::floor((windowSize - size) / 2.0f);
  return {corner, corner + size};
}

bool ShowErrorBox(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

Window::Video::Video(Mode mode) {
  // SDL reads the driver hint when video starts, so it has to be set before that. The override
  // priority makes it win over an environment variable, and without SDL's signal handlers an
  // interrupt ends the process instead of becoming a quit event.
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // The click that brings the window to the front also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");

  // With no desktop SDL falls back on drawing to nowhere, and the game would run on unseen.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    // A constructor that throws never has its destructor run, so the subsystem is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a display: start the game from a graphical desktop");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, Mode mode)
    : video(mode), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  // SDL applies these attributes when it creates the window and the context, so they come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const glm::ivec2 size = StartingSize(mode);
  window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, FlagsFor(mode)));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  // Without a window the context stays null as well, so one check covers both failures.
  if (!context) Fail("cannot draw: the game needs a graphics driver with OpenGL ES 3.0");

  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::SetIcon(const Picture& icon) {
  // The surface only borrows the picture's pixels, and SDL keeps its own copy for the icon, so
  // freeing the surface leaves the picture untouched.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.bytes.data()), icon.width, icon.height, 32,
                                         icon.width * Picture::kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::PollEvents(Input& input) {
  // Compared first, so that SDL is told only when a text field gains or loses the focus.
  if (input.wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
}

void Window::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowChange(event.window.event);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PostPress(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PostRelease(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.PostMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.PostWheel(event.wheel.preciseY);
      break;
    case SDL_TEXTINPUT:
      input.PostText(event.text.text);
      break;
    case SDL_KEYDOWN:
      HandleKey(event, input);
      break;
  }
}

void Window::HandleKey(const SDL_Event& event, Input& input) {
  const SDL_Keycode key = event.key.keysym.sym;
  // Stands before the test for repeats, so holding backspace goes on deleting, while the keys
  // below act once for each press.
  if (key == SDLK_BACKSPACE) input.PostText("\b");
  if (event.key.repeat) return;

  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.PostBack();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PostText("\n");
  if (key == SDLK_F11) ToggleFullscreen(window.get());
}

void Window::HandleWindowChange(int change) {
  if (change == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
  if (change == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
  minimised = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

// SDL counts y from the top and in window units, so y is flipped and the window's size is used,
// not the drawable's. In a window of twice kScreenSize both ways, the mouse at (100, 0) becomes
// (50, kScreenSize.y). Points on the bars fall outside the screen's range and are not clamped.
Vec2 Window::ToScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  const Rect screen = Letterbox(size);
  return (Vec2(x, size.y - y) - screen.min) / screen.Size() * kScreenSize;
}

Rect Window::Viewport() const {
  glm::ivec2 size;
  // On a high-density display the drawable has more pixels than the window has units, and drawing
  // needs the former.
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return Letterbox(size);
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace pyre
