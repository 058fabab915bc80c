#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/UiElement.h"

namespace pyre {

/// Words in a rectangle (key `text`). They shrink to fit the sides that have a size; the other sides hug them.
class Text final : public Graphic {
 public:
  void Bind(Fields& fields) override;
  std::optional<Vec2> ContentSize() override;
  void Draw(Painter& painter, const Affine& toWorld, const Paint& outer) override;

  const std::string& GetText() const;
  /// Shows these words as they are; the text no longer follows a key.
  void SetText(std::string words);
  /// A number as the current language writes it.
  void SetText(long long number);
  /// Shows the text of that key, in whatever language is current.
  void SetKey(std::string textKey);

  /// The room that the words take, wrapped to the rectangle's width if it has one.
  Vec2 PreferredSize() const;
  /// Whether the words stick out of the rectangle even after wrapping and shrinking.
  bool Overflows() const { return Laid().Overflows(); }

  TextFormat format;
  TextLook look;
  bool showsCaret = false;

 private:
  const TextLayout& Laid() const;
  void DrawCaret(Painter& painter, const Affine& toWorld, const Paint& paint) const;

  std::string key;
  std::string value;
  mutable TextLayout layout;
  /// The size that the last layout took from the words.
  std::optional<Vec2> laidOutSize;
};

}  // namespace pyre
