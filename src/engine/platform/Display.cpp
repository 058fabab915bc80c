#include "engine/platform/Display.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/ArtCatalog.h"
#include "engine/render/Font.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scenes.h"

namespace pyre {

Display::Display() {
  // Started first, so that they outlive the textures made from them.
  Service<ArtCatalog>();
  Service<Font>();
  Service<Scenes>().unloaded.Add(this, &Display::OnSceneUnloaded);
}

Window& Display::Open(const std::string& title, Window::Mode mode) {
  gpu.reset();
  window.emplace(title, mode);
  gpu.emplace(Service<ArtCatalog>(), Service<Font>());
  // Made now, the common glyphs cost no frames when a screen first opens.
  for (char32_t code = U'!'; mode != Window::Mode::Offscreen && code <= U'z'; ++code) Service<Font>().GlyphOf(code);
  return *window;
}

void Display::OnSceneUnloaded(int) { sceneChanged = true; }

void Display::Present() {
  const bool takesCensus = std::exchange(sceneChanged, false);
  if (takesCensus) gpu->textures.BeginCensus();
  gpu->textures.LoadAhead();
  gpu->Draw(Record(), window->Viewport(), Service<Camera>().background);
  if (takesCensus) gpu->textures.ReleaseUnused();
  window->Present();
}

Picture Display::Screenshot() {
  const glm::ivec2 size = kScreenSize;
  return Capture(Record(), size.x, size.y, Service<Camera>().background);
}

const DrawList& Display::Record(const Rect& view) {
  Service<Font>().MakeRoom();
  list.Clear();
  list.view = view;
  Painter painter(list);
  Service<Stage>().Draw(painter);
  return list;
}

Picture Display::Capture(const DrawList& drawn, int width, int height, const Color& background) {
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver never frees a few bytes that it takes for its first drawing.
  const __lsan::ScopedDisabler driverLeaks;
#endif
  if (!gpu) Open("", Window::Mode::Offscreen);
  return gpu->Capture(drawn, width, height, background);
}

}  // namespace pyre
