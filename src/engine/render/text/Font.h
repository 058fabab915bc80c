#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace pyre {

/// The game's typeface, with a second one for the letters it lacks. A service.
/// Glyphs are kept as distance fields, so one copy serves every size, outline and window. Lengths are in ems.
/// The build makes the glyphs of the game's own texts ahead, onto a page that the font starts from; only a letter
/// that is not on it, as in a name or a line of chat, is drawn at run time: on the font's threads from when its text
/// is set, and placed in the atlas when it is first drawn.
class Font {
 public:
  static constexpr int kAtlasSize = 2048;
  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.25f;
  /// The page of glyphs made ahead, beside the faces.
  static constexpr const char* kPageFile = "glyphs.page";

  /// How far the field reaches beyond a glyph's edge, where its value is one half.
  static constexpr float kReach = 0.21875f;

  struct Glyph {
    Rect bounds;  ///< From the pen on the baseline; empty for a space.
    Rect uv;
  };

  /// The faces and the page of the game's assets.
  Font();
  /// The faces in `folder`, and the page there too when `startsFromPage`. Throws when either is missing or damaged.
  Font(const std::filesystem::path& folder, bool startsFromPage);
  ~Font();

  float Advance(char32_t code);

  /// Draws the glyph into the atlas on first use.
  const Glyph& GlyphOf(char32_t code);
  /// Starts drawing a glyph that is not in the atlas on one of the font's threads, so that the first frame that shows
  /// it finds it drawn, or nearly: a text asks so for its letters as soon as it is set.
  void Foresee(char32_t code);
  bool HasGlyph(char32_t code) const { return glyphs.contains(code); }
  /// How many glyphs were drawn here, not read from the page.
  int GlyphsDrawn() const { return drawn; }

  /// Writes every glyph so far and the atlas rows that hold them, for a font to start from.
  void WritePage(const std::filesystem::path& file) const;

  /// The atlas, one byte a texel, and a number that changes whenever it does.
  std::span<const std::uint8_t> Atlas() const { return atlas; }
  int AtlasRevision() const { return revision; }
  int AtlasRowsInUse() const { return cursor.y + shelfHeight; }
  /// The first row of the atlas that changed after it was at `sinceRevision`.
  int FirstRowChangedSince(int sinceRevision) const;

  /// Starts the atlas afresh from the page if it ran out of room. Called between frames, when no glyph is in a draw
  /// list.
  void MakeRoom();
  /// A number, never the same for two fonts, that changes whenever a glyph that was placed may have moved: what a
  /// text keeps of its glyphs' places holds while it is the same.
  std::uint64_t Placing() const { return placing; }

 private:
  struct Faces;
  struct Helpers;
  /// A glyph's field, row by row, before it has a place in the atlas.
  struct Drawn {
    glm::ivec2 texels{};
    Vec2 inkTopLeft{};
    std::vector<std::uint8_t> field;
  };

  static std::uint64_t NewPlacing();
  static Drawn Draw(const Faces& faces, char32_t code);
  Glyph Place(const Drawn& drawn);
  bool Reserve(glm::ivec2 size, glm::ivec2& corner);
  void ReadPage(const std::filesystem::path& file);
  void Changed(int firstRow);

  std::filesystem::path folder;
  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::vector<std::uint8_t> atlas;
  glm::ivec2 cursor{};
  int shelfHeight = 0;
  int revision = 0;
  /// For each revision after the first, the first row that it changed.
  std::vector<int> firstRowOfRevision;
  int drawn = 0;
  bool full = false;
  std::uint64_t placing = NewPlacing();

  /// What the font started from, to start again from when the atlas is full.
  std::unordered_map<char32_t, Glyph> pageGlyphs;
  std::vector<std::uint8_t> pageRows;
  glm::ivec2 pageCursor{};
  int pageShelfHeight = 0;
  /// Destroyed first, so that its threads are joined before the rest goes.
  std::unique_ptr<Helpers> helpers;
};

}  // namespace pyre
