#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace pyre {

/// A frame as triangles in few batches, ready for the GPU. Its memory is reused from frame to frame.
class DrawList {
 public:
  /// Textures that are not atlas pages.
  static constexpr int kPlainTexture = -1;
  static constexpr int kGlyphTexture = -2;

  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> light;  ///< Premultiplied; an alpha of 0 adds.
    std::array<std::uint8_t, 4> dark;   ///< The last byte is the greyness, or a glyph's edge.
  };

  /// Triangles that one call draws.
  struct Batch {
    int texture = kPlainTexture;
    bool recolours = false;  ///< Whether it needs the slower shader that applies dark tint and grey.
    Rect clip;
    Rect bounds;
    std::vector<std::uint32_t> indices;
  };

  void Clear();

  /// Adds a convex shape that covers `bounds` and returns its vertices, for the caller to fill in.
  std::span<Vertex> AddShape(int texture, bool recolours, const Rect& clip, const Rect& bounds, std::size_t corners);

  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

  /// The part of the world that the picture shows.
  Rect view = kField;

 private:
  Batch& BatchFor(int texture, const Rect& clip, const Rect& bounds);

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
};

}  // namespace pyre
