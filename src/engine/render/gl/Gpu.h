#pragma once

#include <cstdint>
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
  void Draw(const DrawList& list, const Rect& viewport, const Color& background);

  /// Draws the list into a picture instead of the window.
  Picture Capture(const DrawList& list, int width, int height, const Color& background);

  Textures textures;

 private:
  struct Program {
    unsigned name = 0;
    int view = 0;
  };

  static Program Link(const char* fragmentBody);
  void Upload(const DrawList& list);
  const Program& ProgramFor(const DrawList::Batch& batch) const;

  Program plainProgram;
  Program recolourProgram;
  Program glyphProgram;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  std::vector<std::uint32_t> indices;
};

}  // namespace pyre
