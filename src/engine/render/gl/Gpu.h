#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/Textures.h"

namespace pyre {

/// Draws draw lists with OpenGL ES 3. A context must be current for as long as it lives.
class Gpu {
 public:
  Gpu(ArtCatalog& catalog, Font& font);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Clears the whole target and draws the list's view into `viewport` (pixels from the lower left corner).
  /// The textures must have been prepared for the list.
  void Draw(const DrawList& list, const Rect& viewport, const Color& background);

  /// Draws the list into memory instead of the window, and waits until that is done.
  void DrawOffscreen(const DrawList& list, glm::ivec2 size, const Color& background);
  Picture ReadOffscreen();

  /// What one call of a list costs the renderer.
  struct CallTime {
    std::string_view shader;
    double milliseconds = 0;
  };
  /// Draws the list into memory `rounds` times, waiting for each call to be done before the next, and gives each
  /// call's least time over the rounds, with the clearing first; then as many times whole, and gives the least time
  /// of that and of handing its calls over after the last call's.
  std::vector<CallTime> TimeCalls(const DrawList& list, glm::ivec2 size, const Color& background, int rounds);

  /// Draws nothing, once in each way that a list may be drawn, into the window or, given a size, into memory: the
  /// software renderer builds its code for a way of drawing the first time that it meets it, which takes milliseconds,
  /// and this lets that happen behind the splash rather than in the first frame to show a glow or a veil.
  void WarmUp(std::optional<glm::ivec2> offscreenSize = std::nullopt);

  /// Whether the two triangles from `corners` make an upright rectangle between them, which the software renderer
  /// draws as one where their colours and texels change evenly over it.
  static bool MakeRectangle(std::span<const DrawList::Vertex> vertices, const std::uint32_t* corners);

  Textures textures;

 private:
  struct Program {
    unsigned name = 0;
    int view = 0;
    int uvScale = 0;
    int range = -1;
  };

  static Program Link(std::string_view fragmentBody, std::string_view fragmentEnd = {});
  void Upload(const DrawList& list);
  void Clear(const Rect& viewport, const Color& background);
  void SetView(const DrawList& list);
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  /// A batch's ranges among `ranges`, and the shader that draws them.
  struct Call {
    std::size_t first = 0;
    std::size_t count = 0;
    int shader = 0;
  };
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Call& call, const Rect& viewport);
  void BindCaptureTarget(glm::ivec2 size);

  /// In the order of `Shader`.
  std::array<Program, 7> programs;
  unsigned captureTarget = 0;
  unsigned captureTexture = 0;
  glm::ivec2 captureSize{};
  /// Whether the capture target is laid out blue, green, red, alpha: the software renderer fills that with plain colour
  /// in about a third of the work that red first takes, and blends pictures into it a little quicker.
  bool capturesInBlueFirst = false;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  std::vector<std::uint32_t> indices;
  /// Where each batch's triangles lie among `indices`, in ranges that each go to the driver at once.
  std::vector<Call> calls;
  std::vector<Range> ranges;
  /// For each vertex, the last range that it was counted in.
  std::vector<std::uint32_t> seenIn;
  std::uint32_t stamp = 0;
};

}  // namespace pyre
