#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace pyre {

/// The game's typeface, with a second one for the letters it lacks. A service.
/// Glyphs are kept as distance fields, so one copy serves every size, outline and window. Lengths are in ems.
class Font {
 public:
  static constexpr int kAtlasSize = 2048;
  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.25f;

  /// How far the field reaches beyond a glyph's edge, where its value is one half.
  static constexpr float kReach = 0.21875f;

  struct Glyph {
    Rect bounds;  ///< From the pen on the baseline; empty for a space.
    Rect uv;
  };

  Font();
  ~Font();

  float Advance(char32_t code);

  /// Draws the glyph into the atlas on first use.
  const Glyph& GlyphOf(char32_t code);

  /// The atlas, one byte a texel, and a number that changes whenever it does.
  std::span<const std::uint8_t> Atlas() const { return atlas; }
  int AtlasRevision() const { return revision; }
  int AtlasRowsInUse() const { return cursor.y + shelfHeight; }

  /// Starts the atlas afresh if it ran out of room. Called between frames, when no glyph is in a draw list.
  void MakeRoom();

 private:
  struct Faces;

  Glyph Rasterise(char32_t code);
  bool Reserve(glm::ivec2 size, glm::ivec2& corner);

  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::vector<std::uint8_t> atlas;
  glm::ivec2 cursor{};
  int shelfHeight = 0;
  int revision = 0;
  bool full = false;
};

}  // namespace pyre
