#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace pyre {

class Fields;

PYRE_ENUM(TextAlign, Left, Center, Right);
PYRE_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// What decides where a text's letters go. Lengths are screen pixels.
struct TextFormat {
  float size = 24;
  float minSize = 0;  ///< Above 0, the text shrinks to fit its box, down to this size.
  float lineSpacing = 1;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;
  bool markup = true;     ///< Whether <color=...> tags are obeyed; off for what players typed.
  bool ellipsis = false;  ///< A line that still sticks out of its box at the smallest size ends in "…" where it fits.

  /// Reads the keys of the same names.
  void Bind(Fields& fields);
  bool operator==(const TextFormat&) const = default;
};

/// How the letters are inked; changing it needs no new layout. The defaults are the game's house style.
struct TextLook {
  Color color{1, 1, 1, 1};
  std::optional<Color> bottomColor;  ///< Shades each letter from `color` down to this.
  Color outlineColor{0.106f, 0.063f, 0.2f, 1};
  float outline = 0.1f;  ///< Reach beyond the letter, as a share of the size; at most 0.18.
  float drop = 0.07f;    ///< How far the outline's shadow falls, as a share of the size.

  /// Reads the keys of the same names.
  void Bind(Fields& fields);
};

/// A UTF-8 text broken into lines and placed in a box. Measuring needs no display.
class TextLayout {
 public:
  /// Lays `text` out in a box of that size; a side of 0 sets no limit. Free when nothing has changed.
  void Set(std::string_view text, const TextFormat& format, Vec2 boxSize = {});

  /// The room that the lines take.
  Vec2 Size() const { return size; }
  float FittedFontSize() const { return fontSize; }
  int LineCount() const { return static_cast<int>(lines.size()); }

  /// Whether the lines stick out of the box even after wrapping and shrinking.
  bool Overflows() const;

  /// Where a caret after the last letter stands (the middle of its line) when the text is drawn in `box`.
  Vec2 CaretPosition(const Rect& box) const;

  /// Draws the text aligned in `box`, which may be a mere point. `paint` tints and fades all of it.
  void Draw(Painter& painter, const Rect& box, const Affine& pixelsToWorld, const TextLook& look,
            const Paint& paint) const;

 private:
  struct Letter {
    char32_t code = 0;
    float advance = 0;  ///< In ems.
    std::optional<Color> color;
  };

  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< In ems.
  };

  static constexpr float kLetterEdge = 0.5f;

  /// One coat of ink over all the letters: the drop, the outline or the letters themselves.
  struct Pass {
    Paint paint;
    Color top;
    Color bottom;
    float edge = kLetterEdge;
    float fall = 0;
    bool obeysTags = false;
  };

  /// The corners of a coat's glyphs as it was last drawn, and what they were worked out from. While all that is the
  /// same, so are they.
  struct KeptCoat {
    /// The font's placing of glyphs; 0 when nothing is kept.
    std::uint64_t placing = 0;
    Rect box;
    Affine pixelsToWorld;
    Pass pass;
    std::vector<std::array<Corner, 4>> glyphs;
    /// What drawing them made, which the painter takes again while it is as it was.
    Painter::Kept shapes;

    bool Holds(std::uint64_t fontPlacing, const Rect& box, const Affine& pixelsToWorld, const Pass& pass) const;
  };

  void ReadLetters();
  void BreakLines(float atSize, bool splitWords);
  void CutToFit();
  void AddLine(std::size_t begin, std::size_t end, bool trim);
  void Fit();
  Vec2 LineOrigin(std::size_t line, const Rect& box) const;
  void DrawPass(Painter& painter, const Rect& box, const Affine& pixelsToWorld, const Pass& pass, KeptCoat& kept) const;

  std::string text;
  TextFormat format;
  Vec2 boxSize{};
  std::vector<Letter> letters;
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{};
  /// The drop, the outline and the letters.
  mutable std::array<KeptCoat, 3> keptCoats;
};

/// `text` as a reader sees it, without its colour tags.
std::string WithoutMarkup(std::string_view text);

}  // namespace pyre
