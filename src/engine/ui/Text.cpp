/*
 * Shows words that come from a localization key or, without one, from a fixed value. ContentSize
 * lays them out for a hugging rectangle and notes the size; Draw lays them out again and asks for
 * a new layout pass if a hugged size has changed since.
 */
#include "engine/ui/Text.h"

#include "engine/data/Localization.h"

namespace pyre {
namespace {

constexpr float kSmallestSize = 18;
constexpr float kCaretWidth = 3;
constexpr double kCaretBlinkSeconds = 1;

}  // namespace

PYRE_BEHAVIOUR_AS(Text, "text", "key");

void Text::Bind(Fields& fields) {
  format.minSize = kSmallestSize;
  format.Bind(fields);
  // With the default minimum, words of size 12 get a minimum of 12, not 18.
  format.minSize = std::min(format.minSize, format.size);
  look.Bind(fields);
  color = std::exchange(look.color, Color::White());
  fields.Optional("value", value);
  key = fields.Get<TextKey>("key").key;
}

const std::string& Text::GetText() const { return key.empty() ? value : Service<Localization>().Get(key); }

void Text::SetText(long long number) { SetText(ShownNumber(number)); }

void Text::SetText(std::string words) {
  if (key.empty() && value == words) return;
  key.clear();
  value = std::move(words);
  UnsettleLayout(*GetNode());
}

void Text::SetKey(std::string textKey) {
  if (textKey == key) return;
  key = std::move(textKey);
  UnsettleLayout(*GetNode());
}

const TextLayout& Text::Laid() const {
  layout.Set(GetText(), format, GetRect()->SizeLimit());
  return layout;
}

std::optional<Vec2> Text::ContentSize() {
  laidOutSize = Laid().Size();
  return laidOutSize;
}

Vec2 Text::PreferredSize() const {
  TextLayout unbounded;
  // A layout of its own leaves the one for drawing alone; a limit of 0 leaves that side unbounded.
  unbounded.Set(GetText(), format, {format.wrap ? GetRect()->SizeLimit().x : 0, 0});
  return unbounded.Size();
}

void Text::Draw(Painter& painter, const Affine& toWorld, const Paint& outer) {
  const Rect area = GetRect()->Area();
  if (color.a <= 0 || !painter.Shows(toWorld.Bounds(area))) return;
  Paint paint = outer;
  paint.light.a *= color.a;
  // The alpha already went into the paint, so the words must not apply it again.
  look.color = color.WithAlpha(1);
  // Another language, or a format that was set directly, changes the words' size with no call to say so.
  const TextLayout& laid = Laid();
  if (laidOutSize && laid.Size() != *laidOutSize && (GetRect()->Hugs(0) || GetRect()->Hugs(1))) {
    UnsettleLayout(*GetNode());
  }
  laid.Draw(painter, area, toWorld, look, paint);
  if (showsCaret) DrawCaret(painter, toWorld, paint);
}

void Text::DrawCaret(Painter& painter, const Affine& toWorld, const Paint& paint) const {
  // Shown in the first half of each second: at 7.3 but not at 7.7.
  if (std::fmod(Time::RealNow(), kCaretBlinkSeconds) > kCaretBlinkSeconds / 2) return;
  // Relies on Draw having just called Laid, which filled the layout.
  const Vec2 place = layout.CaretPosition(GetRect()->Area()) + Vec2{kCaretWidth, 0};
  painter.Fill(Rect::Around(place, {kCaretWidth, format.size}), toWorld, paint);
}

}  // namespace pyre
