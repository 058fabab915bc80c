#include "engine/platform/Display.h"

#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/ArtCatalog.h"
#include "engine/render/Stage.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Forecast.h"
#include "engine/scene/Scenes.h"

namespace pyre {

Display::Display() {
  // Started first, so that they outlive the textures made from them.
  Service<ArtCatalog>();
  Service<Font>();
  Service<Scenes>().preparing.Add(this, &Display::OnScenePreparing);
  Service<Scenes>().unloaded.Add(this, &Display::OnSceneUnloaded);
}

Window& Display::Open(const std::string& title, Window::Mode mode) {
  gpu.reset();
  window.emplace(title, mode);
  gpu.emplace(Service<ArtCatalog>(), Service<Font>());
  // A list recorded before was not painted for these textures, though they may lie where the old ones did.
  list.copies = nullptr;
  // A window makes the driver ready once its first picture shows, so that the splash is not kept waiting for it.
  isWarm = mode == Window::Mode::Offscreen;
  return *window;
}

void Display::OnScenePreparing(int) { sceneChange = Textures::SceneChange::Preparing; }

void Display::OnSceneUnloaded(int) {
  // When both came since the last picture, the art of the old scene has not yet been let go.
  if (sceneChange == Textures::SceneChange::None) sceneChange = Textures::SceneChange::Placed;
}

void Display::Present() {
  const Rect viewport = window->Viewport();
  list.pixelsPerUnit = viewport.Size().y / kField.Size().y;
  gpu->textures.Prepare(Record(), std::exchange(sceneChange, Textures::SceneChange::None));
  gpu->Draw(list, viewport, Service<Camera>().background);
  window->Present();
  if (!std::exchange(isWarm, true)) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    gpu->WarmUp();
  }
  Service<Forecast>().RehearseNext();
}

void Display::DrawOffscreen() {
  // Opened first, so that the list is painted for its textures.
  OpenOffscreen();
  list.pixelsPerUnit = kPixelsPerUnit;
  DrawOffscreen(Record(), kScreenSize, Service<Camera>().background);
  Service<Forecast>().RehearseNext();
}

void Display::WarmUpOffscreen() {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler driverLeaks;
#endif
  if (!gpu) Open("", Window::Mode::Offscreen);
  gpu->WarmUp(glm::ivec2(kScreenSize));
}

void Display::KeepUpOffscreen() {
  PrepareTextures(list);
  Service<Forecast>().RehearseNext();
}

Picture Display::Screenshot() {
  DrawOffscreen();
  return gpu->ReadOffscreen();
}

const DrawList& Display::Record(const Rect& view) {
  Service<Font>().MakeRoom();
  list.Clear();
  list.view = view;
  list.copies = Copies();
  Painter painter(list);
  Service<Stage>().Draw(painter);
  list.Settle();
  return list;
}

std::vector<Gpu::CallTime> Display::TimeCalls(int rounds) {
  PrepareTextures(list);
  return gpu->TimeCalls(list, kScreenSize, Service<Camera>().background, rounds);
}

Picture Display::Capture(const DrawList& drawn, int width, int height, const Color& background) {
  DrawOffscreen(drawn, {width, height}, background);
  return gpu->ReadOffscreen();
}

void Display::DrawOffscreen(const DrawList& drawn, glm::ivec2 size, const Color& background) {
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver never frees a few bytes that it takes for its first drawing.
  const __lsan::ScopedDisabler driverLeaks;
#endif
  PrepareTextures(drawn);
  gpu->DrawOffscreen(drawn, size, background);
}

void Display::OpenOffscreen() {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler driverLeaks;
#endif
  if (!gpu) Open("", Window::Mode::Offscreen);
}

void Display::PrepareTextures(const DrawList& drawn) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler driverLeaks;
#endif
  OpenOffscreen();
  gpu->textures.Prepare(drawn, std::exchange(sceneChange, Textures::SceneChange::None));
}

}  // namespace pyre
