/*
 * Lays out text in boxes of given width and height and checks line counts, fitted size and
 * overflow, then checks markup stripping on its own. Box widths are multiples of a measured word,
 * so those cases do not depend on the font's exact metrics.
 */
#include "engine/render/text/TextLayout.h"

#include <string>
#include <utility>

#include "support/EngineTest.h"

namespace pyre {
namespace {

class TextLayoutTest : public EngineTest {};

TEST_F(TextLayoutTest, TextWrapsAtSpacesAndShrinksBeforeItSplitsAWord) {
  TextLayout layout;
  layout.Set("ember", {.size = 30});
  const float word = layout.Size().x;

  // Two words fit in 2.5 word widths, so the first paragraph takes two lines and the line break
  // adds a third.
  layout.Set("ember ember ember\nember", {.size = 30, .wrap = true}, {word * 2.5f, 0});
  EXPECT_EQ(layout.LineCount(), 3);
  // Shrinking to 0.7 * 30 = 21 makes the word fit, which is above the minimum of 12, so it stays
  // whole.
  layout.Set("ember", {.size = 30, .minSize = 12, .wrap = true}, {word * 0.7f, 0});
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_NEAR(layout.FittedFontSize(), 21, 1);
  // Without a smaller size allowed, the word is split, and its two lines are too tall for 40.
  layout.Set("ember", {.size = 30, .wrap = true}, {word * 0.7f, 40});
  EXPECT_EQ(layout.LineCount(), 2);
  EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, ALongNameEndsInAnEllipsisWithinItsBoxAtTheSmallestSize) {
  TextLayout layout;
  const TextFormat name{.size = 20, .minSize = 18, .align = TextAlign::Left, .markup = false, .ellipsis = true};
  layout.Set("Wyrm", name, {214, 28});
  EXPECT_EQ(layout.Size(), [&] {
    TextLayout plain;
    plain.Set("Wyrm", {.size = 20, .align = TextAlign::Left, .markup = false}, {214, 28});
    return plain.Size();
  }());
  layout.Set(std::string(24, 'W'), name, {214, 28});
  EXPECT_FALSE(layout.Overflows());
  EXPECT_EQ(layout.FittedFontSize(), 18);
  // The shortened name must still fill most of the box, so cutting off too much fails as well.
  EXPECT_GT(layout.Size().x, 214 * 0.85f);
  layout.Set("WWWWWWWWWWWWWWWW", {.size = 20, .minSize = 18, .align = TextAlign::Left}, {214, 28});
  EXPECT_TRUE(layout.Overflows());
}

TEST(Markup, DropsOnlyRealTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>a</color>b", "ab"},
      {"<COLOR=\"Yellow\">¡ñ!</Color>", "¡ñ!"},
      {"<color='#0f0'><color=red>x</color></color></color>", "x"},
      {"1 < 2 > 0 <color=nonsense> <color", "1 < 2 > 0 <color=nonsense> <color"},
      {"cut \xE2\x82", "cut \xE2\x82"},
  };
  for (const auto& [marked, plain] : cases) EXPECT_EQ(WithoutMarkup(marked), plain);
}

}  // namespace
}  // namespace pyre
