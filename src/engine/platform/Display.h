#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Gpu.h"

namespace pyre {

/// Turns the scene into pixels: in a window once one is opened, else only when a picture is asked for. A service.
class Display : public Object {
 public:
  Display();

  Window& Open(const std::string& title, Window::Mode mode);

  /// Draws the scene as it is now into the open window.
  void Present();

  /// The scene as it is now, at the size that the game is laid out on.
  Picture Screenshot();
  /// Draws that picture without fetching it, to see what drawing costs.
  void DrawOffscreen();
  /// Has the driver make ready for every way of drawing into memory, as opening a window does for the window.
  void WarmUpOffscreen();
  /// Does what such a drawing does besides the drawing, for the list last recorded: loads the art that it draws, sends
  /// a slice of what was read ahead and rehearses what is expected, as every frame in a window does.
  void KeepUpOffscreen();

  /// Records the scene as it is now, without drawing it. The list is good until the next call.
  const DrawList& Record(const Rect& view = kField);

  /// A picture of any draw list.
  Picture Capture(const DrawList& drawn, int width, int height, const Color& background);

  /// What each call of the list last recorded costs the renderer, drawn into memory call by call (`Gpu::TimeCalls`).
  std::vector<Gpu::CallTime> TimeCalls(int rounds);

  /// The memory that the loaded atlas pages take.
  std::size_t TextureBytes() const { return gpu ? gpu->textures.Bytes() : 0; }
  bool IsPageLoaded(int page) const { return gpu && gpu->textures.IsLoaded(page); }
  bool PageHasCopies(int page) const { return gpu && gpu->textures.HasCopies(page); }
  /// What a list that is drawn here names as its `copies`.
  pageCopies::Held* Copies() { return gpu ? &gpu->textures.Copies() : nullptr; }

 private:
  void OnScenePreparing(int index);
  void OnSceneUnloaded(int index);
  void DrawOffscreen(const DrawList& drawn, glm::ivec2 size, const Color& background);
  /// Opens a GPU that draws into memory, unless one is open.
  void OpenOffscreen();
  void PrepareTextures(const DrawList& drawn);

  std::optional<Window> window;
  std::optional<Gpu> gpu;
  DrawList list;
  Textures::SceneChange sceneChange = Textures::SceneChange::None;
  /// Whether the driver has made ready for every way of drawing into the window.
  bool isWarm = true;
};

}  // namespace pyre
