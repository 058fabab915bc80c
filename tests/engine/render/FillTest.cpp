#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawingTest.h"
#include "engine/render/PageCopies.h"

namespace pyre {
namespace {

class FillTest : public DrawingTest {
 protected:
  /// A page of 32 pixels square, red all over in this alpha, premultiplied.
  static const Sprite& AddRedPage(std::uint8_t alpha) {
    Picture red(32, 32);
    for (std::size_t at = 0; at < red.bytes.size(); at += Picture::kChannels) red.bytes[at] = red.bytes[at + 3] = alpha;
    return *Service<ArtCatalog>().AddPicture("red", red);
  }
};

TEST_F(FillTest, PlainColourSharesAPagesCallInItsOwnPlace) {
  // A red page; the view is 10 units square, pictured at 10 pixels a unit, and a tenth of it may be drawn dearer.
  const Sprite& page = AddRedPage(255);

  // Each shape lies further right on the bottom row: red over [0, 2] or [1, 3], half-clear blue over [0, 2], [1, 3]
  // or [1.5, 2]. Blue as high as the view is too large to be read from a texture.
  struct Case {
    const char* shapes;
    float blueHeight;
    std::size_t calls;
    std::array<std::array<int, 3>, 4> pixels;  ///< At 0.5, 1.25, 1.75 and 2.5 units.
  };
  const Case cases[] = {
      {"RbR", 1, 1, {{{255, 0, 0}, {127, 0, 128}, {255, 0, 0}, {0, 0, 128}}}},
      {"bRb", 1, 1, {{{0, 0, 128}, {255, 0, 0}, {127, 0, 128}, {255, 0, 0}}}},
      {"bRb", 10, 2, {{{0, 0, 128}, {255, 0, 0}, {127, 0, 128}, {255, 0, 0}}}},
  };
  for (const Case& test : cases) {
    ViewList list;
    Painter painter(list);
    const std::array<Vec2, 3> spans{Vec2(0, 2), Vec2(1, 3), Vec2(1.5f, 2)};
    for (int shape = 0; shape < 3; ++shape) {
      const Vec2 span = spans[shape];
      if (test.shapes[shape] == 'R') {
        painter.DrawStretched(page, {{span.x, 0}, {span.y, 1}}, {}, {});
      } else {
        painter.Fill({{span.x, 0}, {span.y, test.blueHeight}}, {}, {.light = {0, 0, 1, 0.5f}});
      }
    }
    EXPECT_EQ(list.Batches().size(), test.calls) << test.shapes << " " << test.blueHeight;

    const Picture picture = PictureOf(list);
    const std::array<int, 4> columns{5, 12, 17, 25};
    for (std::size_t place = 0; place < columns.size(); ++place) {
      const std::uint8_t* pixel = picture.At(columns[place], 95);
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(pixel[channel], test.pixels[place][channel], 2)
            << test.shapes << " " << test.blueHeight << " at " << columns[place] << ", channel " << channel;
      }
    }
  }
}

TEST_F(FillTest, PlainColourThatRecoloursLooksAsThePagesWhiteCornerTintedWould) {
  // Shapes of plain colour, their corners in different colours, drawn with no texture at all and again reading white
  // from a page: the same bytes, whether they tint, grey, keep their colours at half, blend or cover.
  using Vertex = DrawList::Vertex;
  Picture white(32, 32);
  std::ranges::fill(white.bytes, 255);
  const int page = Service<ArtCatalog>().AddPicture("white", white)->page;
  struct Case {
    const char* name;
    DrawList::Material material;
    std::uint8_t grey;
  };
  const Case cases[] = {
      {"tinted", {.recolours = true}, 0},
      {"grey", {.recolours = true}, 180},
      {"at half", {.bright = true}, 0},
      {"at half and grey", {.recolours = true, .bright = true}, 90},
      {"covering", {.blends = false, .recolours = true}, 0},
  };
  for (const Case& test : cases) {
    const auto draw = [&](int texture) {
      ViewList list;
      DrawList::Material material = test.material;
      material.texture = texture;
      for (int shape = 0; shape < 3; ++shape) {
        const Rect area{Vec2(shape * 2.5f), Vec2(shape * 2.5f + 4)};
        const std::span<Vertex> corners = list.AddShape(material, false, list.view, area, 4);
        const std::array<Vec2, 4> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
        for (std::size_t corner = 0; corner < 4; ++corner) {
          const auto step = static_cast<std::uint8_t>(40 * corner + 50 * shape);
          const std::uint8_t alpha = test.material.blends ? 160 + step / 4 : 255;
          corners[corner] = {places[corner],
                             pageCopies::kWhiteCorner,
                             {static_cast<std::uint8_t>(std::min<int>(step, alpha)), 30, alpha, alpha},
                             {20, static_cast<std::uint8_t>(step / 2), 60, test.grey}};
        }
      }
      return Service<Display>().Capture(list, 100, 100, Color{0.2f, 0.1f, 0.3f, 1});
    };
    EXPECT_EQ(draw(DrawList::kPlainTexture).bytes, draw(page).bytes) << test.name;
  }
}

TEST_F(FillTest, UprightRectanglesLookAsShapesOfMoreCornersOverTheSamePixelsWould) {
  // Hundreds of see-through rectangles that overlap, with triangles among them, in one call: as rectangles, or each
  // with a corner more in the middle of its top, the same bytes, so none is lost or drawn out of its turn however the
  // call's triangles are handed to the driver.
  using Vertex = DrawList::Vertex;
  const auto draw = [&](bool withMiddles) {
    ViewList list;
    std::uint32_t seed = 11;
    const auto next = [&](std::uint32_t range) { return ((seed = seed * 1664525 + 1013904223) >> 8) % range; };
    for (int shape = 0; shape < 300; ++shape) {
      const Vec2 low(next(90) / 10.0f, next(90) / 10.0f);
      const Rect area{low, low + Vec2(0.3f + next(10) / 10.0f, 0.3f + next(10) / 10.0f)};
      const auto alpha = static_cast<std::uint8_t>(100 + next(150));
      const std::array<std::uint8_t, 4> colour{static_cast<std::uint8_t>(next(alpha)),
                                               static_cast<std::uint8_t>(next(alpha)), alpha, alpha};
      std::vector<Vec2> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
      if (shape % 7 == 3) places.erase(places.begin() + 1);
      if (withMiddles && places.size() == 4) places.push_back({(area.min.x + area.max.x) / 2, area.max.y});
      if (withMiddles && places.size() == 5) std::swap(places[3], places[4]);
      const std::span<Vertex> corners = list.AddShape({}, false, list.view, area, places.size());
      for (std::size_t corner = 0; corner < places.size(); ++corner) corners[corner] = {places[corner], {}, colour, {}};
    }
    EXPECT_EQ(list.Batches().size(), 1);
    return PictureOf(list);
  };
  EXPECT_EQ(draw(true).bytes, draw(false).bytes);
}

TEST_F(FillTest, MakingTheDriverReadyChangesNothingThatIsDrawn) {
  // Plain colour under a page's picture and light added over both, drawn before and after the empty drawing in every
  // way: the same bytes.
  const Sprite& page = AddRedPage(200);
  const Sprite& veil = AddBlankVeil();
  ViewList list;
  Painter painter(list);
  painter.Fill({{0, 0}, {6, 10}}, {}, {.light = {0, 0.5f, 0, 1}});
  painter.DrawStretched(page, {{2, 2}, {8, 8}}, {}, {});
  painter.DrawStretched(veil, {{1, 1}, {5, 9}}, {}, {.light = {0, 0, 0.3f, 1}, .additive = true});
  Display& display = Service<Display>();
  const Picture before = display.Capture(list, 100, 100, Color::Black());
  display.WarmUpOffscreen();
  EXPECT_EQ(display.Capture(list, 100, 100, Color::Black()).bytes, before.bytes);
}

}  // namespace
}  // namespace pyre
