/*
 * Lays text out in a box and draws it in up to three coats of glyphs. Set reads the text into
 * letters with advances in ems, and Fit breaks them into lines at shrinking sizes until they fit,
 * or cuts the end off. Draw places those lines in the box it is given and keeps the corners of
 * each coat, so that an unchanged text need not be worked out again. Until Set has run there are
 * no lines, and Draw shows nothing.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"

namespace pyre {
namespace {

constexpr float kSlack = 0.5f;
// In ems, and below Font::kReach, since the distance field holds nothing further out for an
// outline to be drawn from.
constexpr float kMaxOutline = 0.18f;

Color Inked(Color color, const Paint& paint) {
  const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return Lerp(color, Color{brightness, brightness, brightness, color.a}, paint.grey);
}

}  // namespace

void TextFormat::Bind(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("minSize", minSize);
  fields.Optional("lineSpacing", lineSpacing);
  fields.Optional("align", align);
  fields.Optional("verticalAlign", verticalAlign);
  fields.Optional("wrap", wrap);
  fields.Optional("markup", markup);
  fields.Optional("ellipsis", ellipsis);
}

void TextLook::Bind(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("bottomColor", bottomColor);
  fields.Optional("outlineColor", outlineColor);
  fields.Optional("outline", outline);
  fields.Optional("drop", drop);
}

void TextLayout::Set(std::string_view newText, const TextFormat& newFormat, Vec2 newBoxSize) {
  // A layout has at least one line, even for an empty text, so an empty list means that none was
  // made yet.
  if (!lines.empty() && newText == text && newFormat == format && newBoxSize == boxSize) return;
  text = newText;
  format = newFormat;
  boxSize = newBoxSize;
  ReadLetters();
  Fit();
  // The letters are not among the things that Holds compares, so the coats have to be dropped
  // here.
  for (KeptCoat& kept : keptCoats) kept.placing = 0;
}

bool TextLayout::KeptCoat::Holds(std::uint64_t fontPlacing, const Rect& newBox, const Affine& newPixelsToWorld,
                                 const Pass& newPass) const {
  // Compared as bits, a few words at a time: a zero of the other sign might be drawn otherwise.
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const Paint& paint = pass.paint;
  const Paint& newPaint = newPass.paint;
  return placing == fontPlacing && same(box, newBox) && same(pixelsToWorld, newPixelsToWorld) &&
         same(paint.light, newPaint.light) && same(paint.dark, newPaint.dark) && same(paint.grey, newPaint.grey) &&
         paint.additive == newPaint.additive && same(pass.top, newPass.top) && same(pass.bottom, newPass.bottom) &&
         same(pass.edge, newPass.edge) && same(pass.fall, newPass.fall) && pass.obeysTags == newPass.obeysTags;
}

void TextLayout::ReadLetters() {
  Font& font = Service<Font>();
  letters.clear();
  MarkupReader reader(text, format.markup);
  while (const std::optional<char32_t> code = reader.Next()) {
    // Control characters are dropped, except line breaks, which stay with no width for BreakLines
    // to act on.
    if (*code >= U' ') {
      letters.push_back({*code, font.Advance(*code), reader.CurrentColor()});
      font.Foresee(*code);
    }
    if (*code == U'\n') letters.push_back({*code, 0, std::nullopt});
  }
}

void TextLayout::Fit() {
  const float smallest = format.minSize > 0 ? std::min(format.minSize, format.size) : format.size;
  // Size 20 with a minSize of 17.5 tries 20, 19 and 18 with words kept whole, then settles on
  // 17.5, where words may be split. Without a minSize only the last step runs.
  for (float trial = format.size; trial > smallest; trial -= 1) {
    BreakLines(trial, false);
    if (!Overflows()) return;
  }
  BreakLines(smallest, true);
  if (format.ellipsis && !format.wrap && boxSize.x > 0 && size.x > boxSize.x + 2 * kSlack) CutToFit();
}

void TextLayout::CutToFit() {
  constexpr char32_t kEllipsis = U'…';
  const float ellipsis = Service<Font>().Advance(kEllipsis);
  // In ems, with room for the ellipsis already taken off. The loop below also stops at a line
  // break, so a cut text keeps just its first line.
  const float limit = (boxSize.x + kSlack) / fontSize - ellipsis;
  float width = 0;
  std::size_t kept = 0;
  while (kept < letters.size() && letters[kept].code != U'\n' && width + letters[kept].advance <= limit) {
    width += letters[kept++].advance;
  }
  while (kept > 0 && letters[kept - 1].code == U' ') --kept;
  const std::optional<Color> color = kept > 0 ? letters[kept - 1].color : std::nullopt;
  letters.resize(kept);
  letters.push_back({kEllipsis, ellipsis, color});
  BreakLines(fontSize, true);
}

void TextLayout::BreakLines(float atSize, bool splitWords) {
  fontSize = atSize;
  lines.clear();
  size = {};
  const bool wraps = format.wrap && boxSize.x > 0;
  const float limit = (boxSize.x + kSlack) / fontSize;

  std::size_t begin = 0;
  std::size_t wordStart = 0;
  float width = 0;
  for (std::size_t at = 0; at < letters.size();) {
    const Letter& letter = letters[at];
    const bool endsLine = letter.code == U'\n';
    // A space never sticks out, so it hangs at the line's end instead of starting the next one.
    // The first letter of a line stays however narrow the box is, which keeps the loop moving
    // forward.
    const bool sticksOut = wraps && letter.code != U' ' && at > begin && width + letter.advance > limit;
    if (endsLine || (sticksOut && (wordStart > begin || splitWords))) {
      // Going back to the word's start reads its letters again on the new line. With a limit of 5
      // and letters 1 wide, "abc def" sticks out at "e", so the line ends before "d" and is 3 wide
      // once trimmed. A word too long for a line is split here only if allowed; otherwise it runs
      // on, and Overflows notices.
      const std::size_t end = !endsLine && wordStart > begin ? wordStart : at;
      AddLine(begin, end, true);
      at = begin = endsLine ? end + 1 : end;
      width = 0;
      continue;
    }
    width += letter.advance;
    ++at;
    if (letter.code == U' ') wordStart = at;
  }
  // Not trimmed, so spaces at the very end still move the caret.
  AddLine(begin, letters.size(), false);
  // The first line counts one em and each further one a line height: three lines at size 20 and
  // spacing 1 are 70 high.
  size.y = fontSize * (1 + Font::kLineHeight * format.lineSpacing * (LineCount() - 1));
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, bool trim) {
  while (trim && end > begin && letters[end - 1].code == U' ') --end;
  float width = 0;
  for (std::size_t at = begin; at < end; ++at) width += letters[at].advance;
  lines.push_back({begin, end, width});
  size.x = std::max(size.x, width * fontSize);
}

bool TextLayout::Overflows() const {
  // The width gets twice the slack because BreakLines has already let lines grow by one, and
  // rounding must not make such a line overflow. A box side of zero sets no limit.
  return (boxSize.x > 0 && size.x > boxSize.x + 2 * kSlack) || (boxSize.y > 0 && size.y > boxSize.y + kSlack);
}

Vec2 TextLayout::LineOrigin(std::size_t line, const Rect& box) const {
  const float across = static_cast<float>(format.align) / 2;
  // An alignment of 0, 1 or 2 puts none, half or all of the spare room before the text, here above
  // it, as y points up.
  const float down = static_cast<float>(format.verticalAlign) / 2;
  const float top = box.max.y - (box.Size().y - size.y) * down;
  // The first baseline lies 0.865 em below the top, which centres the capitals in their em with
  // 0.135 above and below.
  const float baseline = (1 + Font::kCapHeight) / 2 + Font::kLineHeight * format.lineSpacing * line;
  return {box.min.x + (box.Size().x - lines[line].width * fontSize) * across, top - baseline * fontSize};
}

Vec2 TextLayout::CaretPosition(const Rect& box) const {
  if (lines.empty()) return box.Centre();
  return LineOrigin(lines.size() - 1, box) + Vec2(lines.back().width, Font::kCapHeight / 2) * fontSize;
}

void TextLayout::Draw(Painter& painter, const Rect& box, const Affine& pixelsToWorld, const TextLook& look,
                      const Paint& paint) const {
  // The coats overlap, so a fading outline has to thin out faster or it would darken the letters through them.
  Color ink = look.outlineColor;
  ink.a *= look.color.a * look.color.a * paint.light.a;
  // The field falls by one half over kReach, so a wider outline means a lower edge: 0.0875 em
  // lowers it by 0.2.
  Pass outline{paint, ink, ink, kLetterEdge - std::min(look.outline, kMaxOutline) / (2 * Font::kReach), look.drop};
  if (look.drop > 0) DrawPass(painter, box, pixelsToWorld, outline, keptCoats[0]);
  // The drop coat is the same outline moved down, so it goes first and the others cover it.
  outline.fall = 0;
  if (look.outline > 0) DrawPass(painter, box, pixelsToWorld, outline, keptCoats[1]);

  Color bottom = look.bottomColor.value_or(look.color);
  bottom.a = look.color.a;
  DrawPass(painter, box, pixelsToWorld, {.paint = paint, .top = look.color, .bottom = bottom, .obeysTags = true},
           keptCoats[2]);
}

void TextLayout::DrawPass(Painter& painter, const Rect& box, const Affine& pixelsToWorld, const Pass& pass,
                          KeptCoat& kept) const {
  Font& font = Service<Font>();
  // A still text draws the corners that it worked out the last time.
  if (kept.Holds(font.Placing(), box, pixelsToWorld, pass)) {
    // When the painter can't repeat its shapes, the stored corners are handed over again, with no
    // need to ask the font.
    if (painter.DrawKept(kept.shapes)) return;
    painter.StartKeeping(kept.shapes);
    for (const std::array<Corner, 4>& corners : kept.glyphs) painter.DrawGlyph(corners, pass.edge, pass.paint);
    painter.StopKeeping(kept.shapes);
    return;
  }
  // Stays zero until the corners are complete, so a coat left half filled is not taken for a
  // finished one.
  kept.placing = 0;
  kept.glyphs.clear();
  painter.StartKeeping(kept.shapes);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    Vec2 pen = LineOrigin(line, box) - Vec2(0, pass.fall * fontSize);
    for (std::size_t at = lines[line].begin; at < lines[line].end; ++at) {
      const Letter& letter = letters[at];
      const auto& [bounds, uv] = font.GlyphOf(letter.code);
      const auto colorAt = [&](float height) {
        // Runs from the bottom colour on the baseline to the top one at cap height. A tagged
        // letter has one colour throughout, but still fades with the text.
        if (!pass.obeysTags || !letter.color) return Lerp(pass.bottom, pass.top, height / Font::kCapHeight);
        return *letter.color * Color{1, 1, 1, pass.top.a};
      };
      const Color low = Inked(colorAt(bounds.min.y), pass.paint);
      const Color high = Inked(colorAt(bounds.max.y), pass.paint);
      const auto place = [&](float x, float y) { return pixelsToWorld.Point(pen + Vec2(x, y) * fontSize); };
      const std::array<Corner, 4> corners{{
          {place(bounds.min.x, bounds.min.y), uv.min, low},
          {place(bounds.max.x, bounds.min.y), {uv.max.x, uv.min.y}, low},
          {place(bounds.max.x, bounds.max.y), uv.max, high},
          {place(bounds.min.x, bounds.max.y), {uv.min.x, uv.max.y}, high},
      }};
      // A space has no shape to draw, yet the pen moves on by its advance.
      if (bounds.Size().x > 0) {
        painter.DrawGlyph(corners, pass.edge, pass.paint);
        kept.glyphs.push_back(corners);
      }
      pen.x += letter.advance * fontSize;
    }
  }
  painter.StopKeeping(kept.shapes);
  kept.placing = font.Placing();
  kept.box = box;
  kept.pixelsToWorld = pixelsToWorld;
  kept.pass = pass;
}

// Copies the bytes as they were read, so a damaged letter stays as it is and does not become
// U+FFFD.
std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  MarkupReader reader(text, true);
  while (reader.Next()) plain += reader.LastBytes();
  return plain;
}

}  // namespace pyre
