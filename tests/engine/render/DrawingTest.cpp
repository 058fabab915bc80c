#include <cstring>
#include <limits>
#include <map>
#include <numbers>

#include "engine/platform/Display.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageCopies.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

/// A square of green whose alpha is 200 but in a round clear middle, two pixels wider than `inner`.
Picture GreenRing(int side, float inner) {
  Picture ring(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float radius = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(side / 2.0f));
      ring.At(x, y)[1] = 255;
      ring.At(x, y)[3] = radius > inner + 2 ? 200 : 0;
    }
  }
  return ring;
}

/// A shape of sixteen corners of radius `inner`, in shares of the picture, round its middle.
std::vector<Vec2> ClearMiddle(int side, float inner) {
  std::vector<Vec2> hole;
  for (int corner = 0; corner < 16; ++corner) {
    const float angle = 2 * std::numbers::pi_v<float> * (corner + 0.5f) / 16;
    hole.push_back(Vec2(0.5f) + inner / side * Vec2(std::cos(angle), std::sin(angle)));
  }
  return hole;
}

/// Adds an upright rectangle of one colour to `list`, blending or not.
void FillRect(DrawList& list, const Rect& area, bool blends, std::array<std::uint8_t, 4> colour) {
  const std::array<Vec2, 4> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  std::span<DrawList::Vertex> corners = list.AddShape({.blends = blends}, false, area, area, 4);
  for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = {places[corner], {}, colour, {}};
}

class DrawingTest : public EngineTest {
 protected:
  /// The sprites "a" to "f" are one unit square, each on a page of its own.
  DrawingTest() {
    const Rect square = Rect::Around({}, Vec2(kPixelsPerUnit));
    for (int page = 0; page < 6; ++page) {
      Service<ArtCatalog>().Add(Sprite{std::string(1, 'a' + page), page, {{0, 1}, {1, 0}}, square, square, {}});
    }
  }

  static const DrawList& Drawn() { return Service<Display>().Record(); }

  static std::string DrawOrder() {
    std::string order;
    for (const DrawList::Batch& batch : Drawn().Batches()) order += static_cast<char>('a' + batch.texture);
    return order;
  }

  /// A picture white all over, which folds as an even veil over the view.
  static const Sprite& AddBlankVeil() {
    Picture white(8, 8);
    std::ranges::fill(white.bytes, 255);
    Sprite blank = *Service<ArtCatalog>().AddPicture("white", white);
    blank.id = "blank";
    blank.opaque = blank.blank = true;
    return Service<ArtCatalog>().Add(blank);
  }

  /// A white picture of three by three pixels, clearest in its middle: "soft", and "soft folded", which knows the
  /// lines where its alpha bends. Stretched over -1 to 11, those lie at 1, 5 and 9.
  static void AddSoftVeil() {
    constexpr std::array<std::array<float, 3>, 3> kAlpha{{{0.8f, 0.5f, 0.8f}, {0.5f, 0.2f, 0.5f}, {0.8f, 0.5f, 0.8f}}};
    Picture soft(3, 3);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        std::ranges::fill_n(soft.At(column, row), 3, 255);
        soft.At(column, row)[3] = static_cast<std::uint8_t>(std::lround(255 * kAlpha[row][column]));
      }
    }
    Sprite drawn = *Service<ArtCatalog>().AddPicture("soft", soft);
    Sprite folded = drawn;
    folded.id = "soft folded";
    folded.alphaGrid = AlphaGrid{{1 / 6.0f, 0.5f, 5 / 6.0f}, {1 / 6.0f, 0.5f, 5 / 6.0f}, {}};
    for (const auto& row : kAlpha) {
      folded.alphaGrid->alpha.insert(folded.alphaGrid->alpha.end(), row.begin(), row.end());
    }
    Service<ArtCatalog>().Add(folded);
  }

  /// The same vertices, byte for byte, in the same batches.
  static void ExpectSameList(const DrawList& actual, const DrawList& expected, const std::string& name) {
    const auto got = actual.Vertices();
    const auto wanted = expected.Vertices();
    ASSERT_EQ(got.size(), wanted.size()) << name;
    EXPECT_EQ(std::memcmp(got.data(), wanted.data(), got.size_bytes()), 0) << name;
    ASSERT_EQ(actual.Batches().size(), expected.Batches().size()) << name;
    for (std::size_t index = 0; index < actual.Batches().size(); ++index) {
      const DrawList::Batch& have = actual.Batches()[index];
      const DrawList::Batch& want = expected.Batches()[index];
      EXPECT_TRUE(static_cast<const DrawList::Material&>(have) == want) << name;
      EXPECT_TRUE(have.clip.min == want.clip.min && have.clip.max == want.clip.max) << name;
      EXPECT_EQ(have.indices, want.indices) << name;
    }
  }

  static void ExpectAlike(const Picture& actual, const Picture& expected, const std::string& name) {
    for (int y = 5; y < actual.height; y += 10) {
      for (int x = 5; x < actual.width; x += 10) {
        for (int channel = 0; channel < 3; ++channel) {
          ASSERT_NEAR(actual.At(x, y)[channel], expected.At(x, y)[channel], 3)
              << name << " at " << x << ", " << y << ", channel " << channel;
        }
      }
    }
  }
};

TEST_F(DrawingTest, SortsByLayerOrderAndGroup) {
  Make(R"(
children:
  bullet: { sprite: { art: f, layer: EnemyBullets, order: -9 } }
  first:
    sortingGroup: Enemies
    children:
      head: { sprite: { art: d, order: 50 } }
      tail: { sprite: { art: c, order: -1 } }
      shadow: { sprite: { art: a, layer: Shadows } }
  second: { sortingGroup: Enemies, sprite: { art: e, order: -50 } }
  loose: { sprite: b }
  hidden: { active: false, sprite: a }
  away: { at: [9, 0], sprite: a }
)");
  EXPECT_EQ(DrawOrder(), "abcdef");
}

TEST_F(DrawingTest, AGroupOrATintListedAfterARendererOfItsNodeHoldsItToo) {
  Make(R"(
children:
  loose: { sprite: a }
  grouped: { sprite: b, sortingGroup: Background }
  faded: { at: [3, 0], sprite: { art: c, layer: Background }, tint: { color: [1, 1, 1, 0.5] } }
)");
  EXPECT_EQ(DrawOrder(), "bca");
  const DrawList& list = Drawn();
  EXPECT_THAT(list.Vertices()[list.Batches()[1].indices[0]].light, ElementsAre(128, 128, 128, 128));
}

TEST_F(DrawingTest, ALayerFarOutOfTheTreesOrderSortsAsOneThatIsNearlyInIt) {
  // Forty overlapping pictures whose orders fall through the tree, each with a shadow in the tree's order but one, and
  // a picture in groups nested deeper than a place in the order has levels.
  constexpr int kPictures = 40;
  std::string yaml = "children:\n";
  for (int index = 0; index < kPictures; ++index) {
    yaml += fmt::format(
        "  p{0}: {{ sprite: {{ art: {1}, order: {2} }}, children: {{ s: {{ sprite: {{ art: {3}, "
        "layer: Shadows, order: {4} }} }} }} }}\n",
        index, static_cast<char>('a' + index % 6), -index, static_cast<char>('a' + index % 2), index == 7 ? -1 : 0);
  }
  yaml += R"(  deep:
    sortingGroup: Effects
    children: { g1: { sortingGroup: { order: 2 }, children: { g2: { sortingGroup: { order: -1 }, children: {
      g3: { sortingGroup: {}, children: { late: { sprite: { art: f, order: 1 } }, early: { sprite: e } } } } } } } }
)";
  Make(yaml);
  std::string expected = "b";
  for (int index = 0; index < kPictures; ++index) expected += index == 7 ? "" : index % 2 == 0 ? "a" : "b";
  for (int index = kPictures - 1; index >= 0; --index) expected += static_cast<char>('a' + index % 6);
  expected += "ef";
  // All overlap, so only pictures of one page drawn one after another share a call.
  expected.erase(std::ranges::unique(expected).begin(), expected.end());
  EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(DrawingTest, ALayerOfAFewOrdersThroughTheTreeKeepsTheTreesOrderAmongEqualOnes) {
  // Fifteen pictures whose three orders take turns through the tree, those of the middle one of two pages by turns,
  // and among them a group whose twelve parts take two orders by turns.
  std::string yaml = "children:\n";
  for (int index = 0; index < 15; ++index) {
    const int order = index % 3 - 1;
    const char art = order < 0 ? 'a' : order > 0 ? 'c' : index / 3 % 2 == 0 ? 'b' : 'f';
    yaml += fmt::format("  p{}: {{ sprite: {{ art: {}, order: {} }} }}\n", index, art, order);
    if (index != 7) continue;
    yaml += "  group:\n    sortingGroup: {}\n    children:\n";
    for (int part = 0; part < 12; ++part) {
      yaml +=
          fmt::format("      q{}: {{ sprite: {{ art: {}, order: {} }} }}\n", part, part % 2 == 0 ? 'd' : 'e', part % 2);
    }
  }
  Make(yaml);
  EXPECT_EQ(DrawOrder(), "abfbdefbc");
}

TEST_F(DrawingTest, AFrameDrawsInTheLastFramesOrderOnlyWhileThatHolds) {
  Node* root = Make(R"(
children:
  one: { sprite: { art: a, order: 3 } }
  two: { sprite: { art: b, order: 1 } }
  three: { sprite: { art: c, order: 2 } }
)");
  const auto orderOf = [&](const char* name) -> int& { return root->Find(name)->Get<SpriteRenderer>()->sortingOrder; };
  EXPECT_EQ(DrawOrder(), "bca");
  EXPECT_EQ(DrawOrder(), "bca");
  orderOf("two") = 4;
  EXPECT_EQ(DrawOrder(), "cab");
  // As many pictures in the layer as before, but not the same ones.
  root->Find("one")->SetActive(false);
  Make("sprite: { art: d, order: 9 }", root);
  EXPECT_EQ(DrawOrder(), "cbd");
  orderOf("three") = 5;
  EXPECT_EQ(DrawOrder(), "bcd");
}

TEST_F(DrawingTest, BatchesAcrossWhatItDoesNotOverlap) {
  Node* root = Make("children: {one: {sprite: a}, two: {at: [3, 0], sprite: b}, three: {sprite: a}}");
  EXPECT_EQ(DrawOrder(), "ab");
  root->Find("two")->SetPosition({0.5f, 0});
  EXPECT_EQ(DrawOrder(), "aba");
}

TEST_F(DrawingTest, PicturesOfOnePageInTurnJoinTheEarliestBatchAboveAllTheyOverlap) {
  // Unit squares drawn in turn, each its page and where it lies across.
  const std::vector<std::pair<std::vector<std::pair<char, int>>, std::string>> cases{
      // The last "a" lies over the "b" drawn after the batch that took the "a" before it.
      {{{'a', -3}, {'b', 0}, {'a', 3}, {'a', 0}}, "aba"},
      // The second "a" had to start a batch of its own, and the third may join the first batch, under the last "b".
      {{{'a', -3}, {'b', 0}, {'a', 0}, {'a', -3}, {'b', -3}}, "aba"},
  };
  for (const auto& [pictures, order] : cases) {
    std::string scene = "children: {";
    for (std::size_t index = 0; index < pictures.size(); ++index) {
      scene += fmt::format("p{}: {{at: [{}, 0], sprite: {}}}, ", index, pictures[index].second, pictures[index].first);
    }
    Node* root = Make(scene + "}");
    EXPECT_EQ(DrawOrder(), order) << scene;
    root->Destroy();
  }
}

TEST_F(DrawingTest, LightsBatchAcrossEachOtherButNotAcrossWhatCovers) {
  Node* root = Make(R"(
children:
  one: { sprite: { art: a, additive: true } }
  two: { sprite: { art: b, additive: true } }
  three: { sprite: { art: a, additive: true } }
)");
  EXPECT_EQ(DrawOrder(), "ab");
  root->Find("two")->Get<SpriteRenderer>()->additive = false;
  EXPECT_EQ(DrawOrder(), "aba");
}

TEST_F(DrawingTest, WhatAnOpaqueScreenHidesIsNotDrawn) {
  Service<ArtCatalog>().Add(Sprite{"wall", 5, {{0, 1}, {1, 0}}, kField, kField, {}, false, true});
  Node* root = Make("children: {under: {sprite: a}, wall: {scale: 90, sprite: wall}, over: {sprite: b}}");
  EXPECT_EQ(DrawOrder(), "fb");
  root->Find("wall")->SetPosition({1, 0});
  EXPECT_EQ(DrawOrder(), "afb");
  root->Find("wall")->SetPosition({0, 0});
  root->Find("wall")->Get<SpriteRenderer>()->color.a = 0.9f;
  EXPECT_EQ(DrawOrder(), "afb");
}

TEST_F(DrawingTest, PlainColourSharesAPagesCallInItsOwnPlace) {
  // A red page; the view is 10 units square, pictured at 10 pixels a unit, and a tenth of it may be drawn dearer.
  Picture red(32, 32);
  for (std::size_t at = 0; at < red.bytes.size(); at += Picture::kChannels) red.bytes[at] = red.bytes[at + 3] = 255;
  const Sprite& page = *Service<ArtCatalog>().AddPicture("red", red);
  const Rect view{{0, 0}, {10, 10}};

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
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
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

    const Picture picture = Service<Display>().Capture(list, 100, 100, Color::Black());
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

TEST_F(DrawingTest, PlainColourThatRecoloursLooksAsThePagesWhiteCornerTintedWould) {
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
      DrawList list;
      list.view = {{0, 0}, {10, 10}};
      list.pixelsPerUnit = 10;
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

TEST_F(DrawingTest, UprightRectanglesLookAsShapesOfMoreCornersOverTheSamePixelsWould) {
  // Hundreds of see-through rectangles that overlap, with triangles among them, in one call: as rectangles, or each
  // with a corner more in the middle of its top, the same bytes, so none is lost or drawn out of its turn however the
  // call's triangles are handed to the driver.
  using Vertex = DrawList::Vertex;
  const auto draw = [&](bool withMiddles) {
    DrawList list;
    list.view = {{0, 0}, {10, 10}};
    list.pixelsPerUnit = 10;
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
    return Service<Display>().Capture(list, 100, 100, Color::Black());
  };
  EXPECT_EQ(draw(true).bytes, draw(false).bytes);
}

TEST_F(DrawingTest, MakingTheDriverReadyChangesNothingThatIsDrawn) {
  // Plain colour under a page's picture and light added over both, drawn before and after the empty drawing in every
  // way: the same bytes.
  Picture red(32, 32);
  for (std::size_t at = 0; at < red.bytes.size(); at += Picture::kChannels) red.bytes[at] = red.bytes[at + 3] = 200;
  const Sprite& page = *Service<ArtCatalog>().AddPicture("red", red);
  const Sprite& veil = AddBlankVeil();
  DrawList list;
  list.view = {{0, 0}, {10, 10}};
  list.pixelsPerUnit = 10;
  Painter painter(list);
  painter.Fill({{0, 0}, {6, 10}}, {}, {.light = {0, 0.5f, 0, 1}});
  painter.DrawStretched(page, {{2, 2}, {8, 8}}, {}, {});
  painter.DrawStretched(veil, {{1, 1}, {5, 9}}, {}, {.light = {0, 0, 0.3f, 1}, .additive = true});
  Display& display = Service<Display>();
  const Picture before = display.Capture(list, 100, 100, Color::Black());
  display.WarmUpOffscreen();
  EXPECT_EQ(display.Capture(list, 100, 100, Color::Black()).bytes, before.bytes);
}

TEST_F(DrawingTest, AnEvenVeilOverAnOpaqueViewChangesColoursInsteadOfCoveringItAgain) {
  // Red fills the view, a blue square lies in its corner, and a blank picture lies over all, half clear.
  const Sprite& veil = AddBlankVeil();
  struct Case {
    const char* name;
    float redAlpha;
    float blueGrey;
    double overdraw;
    std::array<std::array<int, 3>, 2> pixels;  ///< On the blue square, and on red only.
  };
  const Case cases[] = {
      {"over opaque red", 1, 0, 1.02, {{{191, 127, 191}, {255, 127, 127}}}},
      {"over see-through red", 0.9f, 0, 2.02, {{{185, 127, 191}, {242, 127, 127}}}},
      {"over a greyed square", 1, 1, 2.02, {{{198, 135, 136}, {255, 127, 127}}}},
  };
  const Rect view{{0, 0}, {10, 10}};
  for (const Case& test : cases) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
    Painter painter(list);
    painter.Fill(view, {}, {.light = {1, 0, 0, test.redAlpha}});
    painter.Fill({{0, 0}, {2, 1}}, {}, {.light = {0, 0, 1, 0.5f}, .grey = test.blueGrey});
    painter.DrawStretched(veil, view, {}, {.light = {1, 1, 1, 0.5f}});
    EXPECT_NEAR(list.Overdraw(), test.overdraw, 1e-3) << test.name;

    const Picture picture = Service<Display>().Capture(list, 100, 100, Color::Black());
    const std::array<glm::ivec2, 2> places{{{5, 95}, {50, 50}}};
    for (std::size_t place = 0; place < places.size(); ++place) {
      const std::uint8_t* pixel = picture.At(places[place].x, places[place].y);
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(pixel[channel], test.pixels[place][channel], 2) << test.name << ", channel " << channel;
      }
    }
  }
}

TEST_F(DrawingTest, AVeilNoticesAGreyedCornerOrOneThatAddsLightWhereverItLies) {
  // Of two squares over an opaque ground, one corner is greyed, or adds light, each in turn: a veil does not fold over
  // the greyed one, and caps the light of the other, whichever corner it is, nor over a greyed one after the light.
  using Vertex = DrawList::Vertex;
  const Rect view{{0, 0}, {10, 10}};
  const DrawList::Shade veil{{0}, {0}, {{0, 0, 0, 0.5f}}, false};
  const auto isCapping = [](const DrawList::Batch& batch) { return batch.caps; };
  for (const bool isGrey : {true, false}) {
    for (std::size_t marked = 0; marked < 8; ++marked) {
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      const auto fill = [&](const Rect& area, bool blends, std::size_t first, bool greys) {
        const std::span<Vertex> corners = list.AddShape({.blends = blends}, false, view, area, 4);
        const std::array<Vec2, 4> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
        for (std::size_t corner = 0; corner < 4; ++corner) {
          corners[corner] = {places[corner], {}, {100, 100, 100, 255}, {}};
          if (first + corner != marked) continue;
          if (greys) {
            corners[corner].dark[3] = 128;
          } else {
            corners[corner].light[3] = 0;
          }
        }
      };
      fill(view, false, 8, isGrey);
      fill({{1, 1}, {3, 3}}, true, 0, isGrey);
      fill({{5, 5}, {7, 7}}, true, 4, isGrey);
      const std::optional<Rect> unfolded = list.Veil(veil, view, view);
      if (isGrey) {
        EXPECT_FALSE(unfolded) << "greyed " << marked;
      } else {
        ASSERT_TRUE(unfolded) << "light at " << marked;
        EXPECT_TRUE(std::ranges::any_of(list.Batches(), isCapping)) << "light at " << marked;
        // A greyed corner after the light is noticed as well.
        fill({{1, 5}, {3, 7}}, true, marked - marked % 4, true);
        EXPECT_FALSE(list.Veil(veil, view, view)) << "greyed after light at " << marked;
      }
    }
  }
}

TEST_F(DrawingTest, AVeilDimsAddedLightOnlyAfterItFilledAColourToWhite) {
  // Red light added to red fills it to white; half a black veil over that leaves half red, where dimming the light
  // and the red each first would leave three quarters.
  const Sprite& veil = AddBlankVeil();
  const Rect view{{0, 0}, {10, 10}};
  DrawList list;
  list.view = view;
  list.pixelsPerUnit = 10;
  Painter painter(list);
  painter.Fill(view, {}, {.light = {1, 0, 0, 1}});
  painter.Fill({{0, 0}, {2, 1}}, {}, {.light = {1, 0, 0, 0.5f}, .additive = true});
  painter.DrawStretched(veil, view, {}, {.light = {0, 0, 0, 0.5f}});
  // The veil folds, and the light is capped where it fills the red past what white becomes through the veil.
  EXPECT_NEAR(list.Overdraw(), 1.04, 1e-3);
  const Picture picture = Service<Display>().Capture(list, 100, 100, Color::Black());
  EXPECT_NEAR(picture.At(5, 95)[0], 127, 2);
  EXPECT_NEAR(picture.At(50, 50)[0], 127, 2);
}

TEST_F(DrawingTest, FoldedLightKeepsColoursAtHalfOnlyWhereItTakesThemPastWhite) {
  // Red light over red ground: to the step, only light that takes the red past white, as the veils before it left
  // it, keeps the ground's colours at half, and the red shows as drawing the light would show it either way.
  const Sprite& veil = AddBlankVeil();
  struct Case {
    const char* name;
    int ground;
    float dimmedBy;
    int light;
    bool isBright;
    int red;
  };
  const Case cases[] = {
      {"to white", 250, 0, 5, false, 255},
      {"a step past white", 250, 0, 6, true, 255},
      {"from black to white", 0, 0, 255, false, 255},
      {"past white from a step above black", 1, 0, 255, true, 255},
      {"below white, dimmed first", 250, 0.5f, 6, false, 131},
  };
  const Rect view{{0, 0}, {10, 10}};
  for (const Case& test : cases) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
    Painter painter(list);
    painter.Fill(view, {}, {.light = {test.ground / 255.0f, 0, 0, 1}});
    if (test.dimmedBy > 0) painter.DrawStretched(veil, view, {}, {.light = {0, 0, 0, test.dimmedBy}});
    painter.DrawStretched(veil, view, {}, {.light = {test.light / 255.0f, 0, 0, 1}, .additive = true});
    ASSERT_EQ(list.Batches().size(), 1u) << test.name;
    EXPECT_EQ(list.Batches()[0].bright, test.isBright) << test.name;
    EXPECT_NEAR(Service<Display>().Capture(list, 100, 100, Color::Black()).At(50, 50)[0], test.red, 1) << test.name;
  }
}

TEST_F(DrawingTest, LightThatChangesOverTheViewKeepsAtHalfJustTheShapesThatItTakesPastWhiteWhereTheyLie) {
  // Squares of strong colours, each in a call of its own, under light that is faint in the middle of the view and
  // strong along its rim: those that the light where they lie takes past white keep their colours at half, and those
  // that only the brightest light elsewhere would take there do not.
  using Vertex = DrawList::Vertex;
  const Rect view{{0, 0}, {10, 10}};
  DrawList::Shade light{{0, 2.5f, 5, 7.5f, 10}, {0, 5, 10}, {}, true};
  for (const float row : {0.6f, 0.1f, 0.5f}) {
    for (const float column : {1.0f, 0.4f, 0.0f, 0.3f, 0.7f}) {
      light.colours.push_back({row * column, 0.8f * row * column, 0.5f * column, 0});
    }
  }
  DrawList list;
  list.view = view;
  list.pixelsPerUnit = 10;
  const auto fill = [&](const Rect& area, bool blends, std::array<std::uint8_t, 4> colour) {
    const std::span<Vertex> corners = list.AddShape({.blends = blends}, false, area, area, 4);
    const std::array<Vec2, 4> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = {places[corner], {}, colour, {}};
  };
  fill(view, false, {0, 0, 0, 255});
  std::vector<bool> expected;
  std::uint32_t seed = 7;
  const auto next = [&](std::uint32_t range) { return ((seed = seed * 1664525 + 1013904223) >> 8) % range; };
  for (int square = 0; square < 120; ++square) {
    const Vec2 low(square % 4 * 2.5f + 0.2f + next(150) / 100.0f, square / 4 % 2 * 5 + 0.2f + next(430) / 100.0f);
    const std::array<std::uint8_t, 4> colour{static_cast<std::uint8_t>(100 + next(156)),
                                             static_cast<std::uint8_t>(100 + next(156)),
                                             static_cast<std::uint8_t>(next(256)), static_cast<std::uint8_t>(255)};
    // Each in a clip of its own, so in a batch of its own.
    fill({low, low + 0.3f + square * 1e-4f}, true, colour);
    const auto isPastWhite = [&](Vec2 corner) {
      const Color added = light.At(corner);
      return colour[0] + added.r * 255 > 255.5f || colour[1] + added.g * 255 > 255.5f ||
             colour[2] + added.b * 255 > 255.5f;
    };
    expected.push_back(isPastWhite(low) || isPastWhite({low.x + 0.3f + square * 1e-4f, low.y}) ||
                       isPastWhite(low + 0.3f + square * 1e-4f) || isPastWhite({low.x, low.y + 0.3f + square * 1e-4f}));
  }
  ASSERT_TRUE(list.Veil(light, view, view));

  std::vector<bool> actual;
  for (const DrawList::Batch& batch : list.Batches().subspan(1)) actual.push_back(batch.bright);
  EXPECT_EQ(actual, expected);
  EXPECT_FALSE(list.Batches()[0].bright);
  EXPECT_GT(std::ranges::count(expected, true), 10);
  EXPECT_GT(std::ranges::count(expected, false), 10);
}

TEST_F(DrawingTest, LightThatGrowsAcrossTheViewKeepsAtHalfTheShapesThatItTakesPastWhiteHoweverFarTheyReach) {
  // Light that grows evenly along one axis, so that it cuts no shape, over shapes near white at their far end that end
  // where it takes them past white, or just short of it, from a unit or a few before or from far away: only those that
  // reach there keep their colours at half, whatever the light is where the rest of them lies.
  using Vertex = DrawList::Vertex;
  const Rect view{{0, 0}, {16, 28}};
  struct Case {
    const char* name;
    float from;
    float to;
    bool isBright;
  };
  const Case cases[] = {
      {"within a unit", 8.1f, 8.9f, true},
      {"from the unit before", 7.1f, 8.9f, true},
      {"from two units before", 6.1f, 8.9f, true},
      {"from far away", 1.1f, 8.9f, true},
      {"short of it within a unit", 7.1f, 7.9f, false},
      {"short of it from far away", 1.1f, 7.9f, false},
  };
  for (const int axis : {0, 1}) {
    DrawList::Shade light{{0, 4, 8, 12, 16}, {0, 4, 8, 12, 16, 20, 24, 28}, {}, true};
    for (const float y : light.ys) {
      for (const float x : light.xs) {
        const float strength = 0.025f * (axis == 0 ? x : y);
        light.colours.push_back({strength, strength, strength, 0});
      }
    }
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
    const auto fill = [&](const Rect& area, bool blends, std::uint8_t from, std::uint8_t to) {
      const std::span<Vertex> corners = list.AddShape({.blends = blends}, false, area, area, 4);
      const std::array<Vec2, 4> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
      for (std::size_t corner = 0; corner < 4; ++corner) {
        const std::uint8_t grey = places[corner][axis] < area.max[axis] ? from : to;
        corners[corner] = {places[corner], {}, {grey, grey, grey, 255}, {}};
      }
    };
    fill(view, false, 0, 0);
    // Each in a clip of its own, so in a batch of its own; 200 and the light at 8 come to 251, at 8.9 to 256.7.
    for (const Case& test : cases) {
      Rect area{{10.1f, 10.1f}, {10.9f, 10.9f}};
      area.min[axis] = test.from;
      area.max[axis] = test.to;
      fill(area, true, 100, 200);
    }
    ASSERT_TRUE(list.Veil(light, view, view));

    ASSERT_EQ(list.Batches().size(), std::size(cases) + 1);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
      EXPECT_EQ(list.Batches()[index + 1].bright, cases[index].isBright) << cases[index].name << " along " << axis;
    }
  }
}

TEST_F(DrawingTest, AVeilThatFadesUpwardsChangesColoursAsDrawingItWould) {
  // A white picture fades from opaque at its foot to a fifth at its head, and lies over a grey ground, with see-through
  // squares low and high. Folded into their colours, it must look as it does drawn over them.
  constexpr int kRows = 64;
  Picture fading(2, kRows);
  for (int row = 0; row < kRows; ++row) {
    const auto alpha = static_cast<std::uint8_t>(std::lround(255 * Lerp(0.2f, 1.0f, (row + 0.5f) / kRows)));
    for (int column = 0; column < 2; ++column) {
      std::ranges::fill_n(fading.At(column, row), 3, 255);
      fading.At(column, row)[3] = alpha;
    }
  }
  Sprite drawn = *Service<ArtCatalog>().AddPicture("fading", fading);
  Sprite folded = drawn;
  folded.id = "fading folded";
  folded.ramp = Vec2(1, 0.2f);
  Picture grey(2, 2);
  std::ranges::fill(grey.bytes, 128);
  for (int corner = 0; corner < 4; ++corner) grey.bytes[corner * 4 + 3] = 255;
  Sprite ground = *Service<ArtCatalog>().AddPicture("grey", grey);
  ground.id = "grey ground";
  ground.opaque = true;
  Service<ArtCatalog>().Add(ground);
  const Rect view{{0, 0}, {10, 10}};
  const auto capture = [&](const Sprite& veil, double overdraw) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
    Painter painter(list);
    painter.DrawStretched(Service<ArtCatalog>().GetSprite("grey ground"), view, {}, {.light = {1, 0.5f, 0.5f, 1}});
    painter.Fill({{0, 0}, {3, 2}}, {}, {.light = {0, 0, 1, 0.5f}});
    painter.Fill({{6, 7}, {10, 10}}, {}, {.light = {0, 1, 0, 0.7f}, .dark = {0.2f, 0, 0.4f, 1}});
    painter.DrawStretched(veil, {{-1, -1}, {11, 11}}, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
    EXPECT_NEAR(list.Overdraw(), overdraw, 0.01) << veil.id;
    return Service<Display>().Capture(list, 100, 100, Color::Black());
  };
  const Picture expected = capture(drawn, 2.18);
  const Picture actual = capture(Service<ArtCatalog>().Add(folded), 1.18);
  for (int y = 5; y < 100; y += 10) {
    for (int x = 5; x < 100; x += 10) {
      for (int channel = 0; channel < 3; ++channel) {
        ASSERT_NEAR(actual.At(x, y)[channel], expected.At(x, y)[channel], 3) << x << ", " << y << ", " << channel;
      }
    }
  }
}

TEST_F(DrawingTest, ASmoothVeilOrLightOverTheViewChangesColoursAsDrawingItWould) {
  // A white picture of three by three pixels, clearest in its middle, lies over a grey ground with see-through squares
  // across the lines between its pixels. Folded into their colours, dimming or adding light, it must look as it does
  // drawn over them; light that takes the ground past white must still show where it does not.
  AddSoftVeil();

  struct Case {
    const char* name;
    float ground;
    Paint veil;
    bool hasSquares = true;
  };
  const Case cases[] = {
      {"a veil that dims", 0.5f, {.light = {0.1f, 0.2f, 0.6f, 0.8f}}},
      {"light that adds", 0.3f, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true}},
      {"light past white", 0.8f, {.light = {1, 0.6f, 0.2f, 1}, .dark = Color::White(), .additive = true}, false},
  };
  const Rect view{{0, 0}, {10, 10}};
  for (const Case& test : cases) {
    const auto capture = [&](const std::string& veil) {
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      Painter painter(list);
      painter.Fill(view, {}, {.light = {test.ground, test.ground, test.ground, 1}});
      if (test.hasSquares) {
        painter.Fill({{0, 0}, {7, 3}}, {}, {.light = {0, 0, 1, 0.5f}});
        painter.Fill({{4, 4}, {10, 10}}, {}, {.light = {0, 1, 0, 0.7f}, .dark = {0.2f, 0, 0.4f, 1}});
      }
      painter.DrawStretched(Service<ArtCatalog>().GetSprite(veil), {{-1, -1}, {11, 11}}, {}, test.veil);
      return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
    };
    const auto [drawnOverdraw, expected] = capture("soft");
    const auto [foldedOverdraw, actual] = capture("soft folded");
    EXPECT_NEAR(foldedOverdraw, drawnOverdraw - 1, 0.01) << test.name;
    ExpectAlike(actual, expected, test.name);
  }
}

TEST_F(DrawingTest, SeveralVeilsFoldedInOneFrameLookAsDrawingThemInTurnWould) {
  // A smooth veil dims the ground and its squares, a square follows that lies under the later veils alone, then an
  // even veil dims all and light is added over all. Folded, each corner takes the veils over it together.
  AddSoftVeil();
  Picture white(8, 8);
  std::ranges::fill(white.bytes, 255);
  Sprite even = *Service<ArtCatalog>().AddPicture("white", white);
  even.id = "blank";
  even.opaque = even.blank = true;
  Service<ArtCatalog>().Add(even);
  const Rect view{{0, 0}, {10, 10}};
  const auto capture = [&](const std::string& smooth, const std::string& plain) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
    Painter painter(list);
    const Sprite& smoothVeil = Service<ArtCatalog>().GetSprite(smooth);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    painter.Fill({{0, 0}, {7, 3}}, {}, {.light = {0, 0, 1, 0.5f}});
    painter.DrawStretched(smoothVeil, {{-1, -1}, {11, 11}}, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
    painter.Fill({{4, 4}, {10, 10}}, {}, {.light = {0, 1, 0, 0.7f}, .dark = {0.2f, 0, 0.4f, 1}});
    painter.DrawStretched(Service<ArtCatalog>().GetSprite(plain), view, {}, {.light = {0.3f, 0, 0, 0.4f}});
    painter.DrawStretched(smoothVeil, {{-1, -1}, {11, 11}}, {}, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true});
    return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
  };
  const auto [drawnOverdraw, expected] = capture("soft", "white");
  const auto [foldedOverdraw, actual] = capture("soft folded", "blank");
  EXPECT_NEAR(foldedOverdraw, drawnOverdraw - 3, 0.01);
  ExpectAlike(actual, expected, "three veils");
}

TEST_F(DrawingTest, AListDrawnFrameAfterFrameFoldsEachFramesVeilsAsAFreshListWould) {
  // A list keeps the veils' work at places from one frame to the next while the veils stay the same. Frames follow
  // one another with the same ground and squares under a smooth veil that changes in one way, or not at all, from
  // the frame before, and each must come out byte for byte as a list that never drew would make it.
  using Vertex = DrawList::Vertex;
  const Rect view{{0, 0}, {10, 10}};
  DrawList::Shade smooth{{1, 5, 9}, {1, 5, 9}, {}};
  for (int crossing = 0; crossing < 9; ++crossing) {
    const float alpha = 0.3f + 0.05f * crossing;
    smooth.colours.push_back({0.1f * (crossing % 3) * alpha, 0.05f * alpha, 0.2f * alpha, alpha});
  }
  DrawList::Shade recoloured = smooth;
  recoloured.colours[4] = {0, 0.1f, 0, 0.2f};
  DrawList::Shade moved = smooth;
  moved.ys[1] = 5.5f;
  DrawList::Shade light = smooth;
  light.adds = true;
  const DrawList::Shade even{{0}, {0}, {{0.1f, 0, 0.1f, 0.5f}}};

  const auto draw = [&](DrawList& list, std::span<const DrawList::Shade* const> veils) {
    list.Clear();
    list.view = view;
    list.pixelsPerUnit = 10;
    const auto fill = [&](const Rect& area, bool blends, std::array<std::uint8_t, 4> colour) {
      const std::array<Vec2, 4> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
      std::span<Vertex> corners = list.AddShape({.blends = blends}, false, area, area, 4);
      for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = {places[corner], {}, colour, {}};
    };
    fill(view, false, {120, 90, 60, 255});
    fill({{0.5f, 0.5f}, {3.5f, 2.5f}}, true, {0, 0, 128, 128});
    fill({{4.2f, 6.1f}, {8.7f, 9.3f}}, true, {40, 160, 0, 200});
    for (const DrawList::Shade* veil : veils) ASSERT_TRUE(list.Veil(*veil, view, view));
  };
  struct Frame {
    const char* name;
    std::vector<const DrawList::Shade*> veils;
  };
  const Frame frames[] = {
      {"the first", {&smooth}},
      {"the same again", {&smooth}},
      {"a crossing recoloured", {&recoloured}},
      {"the first again", {&smooth}},
      {"a line moved", {&moved}},
      {"as light that adds", {&light}},
      {"with an even veil over it", {&smooth, &even}},
      {"with an even veil under it", {&even, &smooth}},
      {"the first once more", {&smooth}},
  };
  DrawList list;
  for (const Frame& frame : frames) {
    draw(list, frame.veils);
    DrawList fresh;
    draw(fresh, frame.veils);
    ExpectSameList(list, fresh, frame.name);
  }
}

TEST_F(DrawingTest, AVeilCutsANarrowShapeAcrossItsLineOnlyWhereItBendsSharplyThere) {
  // A ridge along either axis: the veil's alpha rises to its middle line and falls beyond, gently or sharply, from a
  // floor that differs across it. A narrow square across that line is cut there only where the veil bends across it
  // enough to show; the ground under it is cut either way.
  const Rect view{{0, 0}, {10, 10}};
  struct Case {
    float peak;
    bool isCut;
  };
  for (const int axis : {0, 1}) {
    for (const Case& test : {Case{0.005f, false}, Case{0.5f, true}}) {
      const std::vector<float> along{0, 5, 10};
      const std::vector<float> across{0, 10};
      DrawList::Shade veil{axis == 0 ? along : across, axis == 0 ? across : along, {}};
      for (std::size_t row = 0; row < veil.ys.size(); ++row) {
        for (std::size_t column = 0; column < veil.xs.size(); ++column) {
          const std::size_t line = axis == 0 ? column : row;
          const float floor = 0.3f * static_cast<float>(axis == 0 ? row : column);
          veil.colours.push_back({0, 0, 0, floor + (line == 1 ? test.peak : 0)});
        }
      }
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      const auto fill = [&](const Rect& area, bool blends) { FillRect(list, area, blends, {200, 0, 0, 255}); };
      fill(view, false);
      Rect narrow{{4, 4}, {6, 6}};
      narrow.min[axis] = 4.9f;
      narrow.max[axis] = 5.1f;
      fill(narrow, true);
      ASSERT_TRUE(list.Veil(veil, view, view));
      // The shapes as recorded, the ground's two parts, and the square's two if it is cut.
      EXPECT_EQ(list.Vertices().size(), 16u + (test.isCut ? 8u : 0u)) << "peak " << test.peak << " along " << axis;
    }
  }
}

TEST_F(DrawingTest, AListDrawnFrameAfterFrameCutsForEachFramesVeilAsAFreshListWould) {
  // Narrow squares across the lines of veils that bend gently or sharply there: whether each is cut hangs on how much
  // the veil bends across it. Frames follow one another with veils of the same lines in other colours, or the same
  // colours on other lines, and each must come out byte for byte as a list that never drew would make it.
  const Rect view{{0, 0}, {10, 10}};
  const auto ridge = [](std::vector<float> xs, float alpha) {
    return DrawList::Shade{
        std::move(xs),
        {0, 10},
        {{0, 0, 0, 0}, {0, 0, 0, alpha}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, alpha}, {0, 0, 0, 0}}};
  };
  const DrawList::Shade gentle = ridge({0, 5, 10}, 0.005f);
  const DrawList::Shade sharp = ridge({0, 5, 10}, 0.5f);
  const DrawList::Shade moved = ridge({0, 9.9f, 10}, 0.5f);
  const auto draw = [&](DrawList& list, const DrawList::Shade& veil) {
    list.Clear();
    list.view = view;
    list.pixelsPerUnit = 10;
    const auto fill = [&](const Rect& area, bool blends) { FillRect(list, area, blends, {200, 0, 0, 255}); };
    fill(view, false);
    for (const float x : {5.0f, 9.9f}) fill({{x - 0.1f, 4}, {x + 0.1f, 6}}, true);
    for (const float x : {5.0f, 9.9f}) fill({{x - 0.01f, 7}, {x + 0.01f, 8}}, true);
    ASSERT_TRUE(list.Veil(veil, view, view));
  };
  struct Frame {
    const char* name;
    const DrawList::Shade* veil;
  };
  const Frame frames[] = {
      {"gently", &gentle},
      {"sharply on the same lines", &sharp},
      {"in the same colours on other lines", &moved},
      {"gently again", &gentle},
      {"sharply again", &sharp},
  };
  DrawList list;
  for (const Frame& frame : frames) {
    draw(list, *frame.veil);
    DrawList fresh;
    draw(fresh, *frame.veil);
    ExpectSameList(list, fresh, frame.name);
  }
}

TEST_F(DrawingTest, AVeilsColourAtEachCornerIsTheSameInWhateverOrderTheCornersCome) {
  // Small squares lie in the cells of a veil whose colour bends at every line, some beside the one before them and some
  // far from it, once from left to right and once in a scrambled order: each corner comes out in the same colours.
  using Vertex = DrawList::Vertex;
  const Rect view{{0, 0}, {10, 10}};
  DrawList::Shade veil{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 2.5f, 5, 7.5f, 10}, {}};
  for (std::size_t crossing = 0; crossing < veil.xs.size() * veil.ys.size(); ++crossing) {
    const float alpha = 0.2f + 0.6f * static_cast<float>((crossing * 7) % 11) / 10;
    veil.colours.push_back({0.3f * alpha, 0.1f * static_cast<float>(crossing % 3) * alpha, 0.2f * alpha, alpha});
  }
  std::vector<Vec2> lows;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 10; ++column) lows.push_back({column + 0.3f, row * 2.5f + 0.7f});
  }
  const auto colours = [&](std::span<const Vec2> order) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
    const auto fill = [&](const Rect& area, bool blends) { FillRect(list, area, blends, {200, 150, 100, 255}); };
    fill(view, false);
    for (const Vec2 low : order) fill({low, low + 0.4f}, true);
    EXPECT_TRUE(list.Veil(veil, view, view));
    std::map<std::pair<float, float>, std::uint64_t> byPlace;
    for (const Vertex& vertex : list.Vertices()) {
      std::uint64_t both = 0;
      std::memcpy(&both, vertex.light.data(), sizeof vertex.light);
      std::memcpy(reinterpret_cast<char*>(&both) + sizeof vertex.light, vertex.dark.data(), sizeof vertex.dark);
      byPlace[{vertex.position.x, vertex.position.y}] = both;
    }
    return byPlace;
  };
  std::vector<Vec2> scrambled;
  for (std::size_t step = 0; step < lows.size(); ++step) scrambled.push_back(lows[step * 17 % lows.size()]);
  const auto inTurn = colours(lows);
  EXPECT_EQ(inTurn.size(), 4 * lows.size() + veil.xs.size() * veil.ys.size());
  EXPECT_EQ(colours(scrambled), inTurn);
}

TEST_F(DrawingTest, LightAddedUnderAFoldedVeilThatDimsIsCappedAsDrawingTheVeilWould) {
  // Light fills much of a light grey ground past white, and a smooth veil dims all. Folded, the light is capped at what
  // white becomes through the veil, which costs the light's area again instead of the view's; what lies over the light
  // in the same call as the light would be capped too, so then the veil is drawn.
  AddSoftVeil();
  struct Case {
    const char* name;
    Rect seeThrough;      ///< A see-through square drawn after the light.
    Color dark;           ///< Its dark colour: a large one that recolours takes a call of its own.
    double extraScreens;  ///< What the folded picture fills beyond the drawn one.
  };
  constexpr Color kTinted{0.2f, 0, 0.4f, 1};
  const Case cases[] = {
      {"light alone", {}, Color::Black(), 0.64 - 1},
      {"light under a large square in a call of its own", {{4, 4}, {10, 10}}, kTinted, 0.64 - 1},
      {"light under a square in the light's call", {{2, 2}, {4, 4}}, Color::Black(), 0},
  };
  const Rect view{{0, 0}, {10, 10}};
  for (const Case& test : cases) {
    const auto capture = [&](const std::string& veil) {
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      Painter painter(list);
      painter.Fill(view, {}, {.light = {0.8f, 0.8f, 0.8f, 1}});
      painter.Fill({{1, 1}, {9, 9}}, {}, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true});
      if (test.seeThrough.Size().x > 0) {
        painter.Fill(test.seeThrough, {}, {.light = {0, 0.2f, 0.9f, 0.5f}, .dark = test.dark});
      }
      painter.DrawStretched(Service<ArtCatalog>().GetSprite(veil), {{-1, -1}, {11, 11}}, {},
                            {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
      return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
    };
    const auto [drawnOverdraw, expected] = capture("soft");
    const auto [foldedOverdraw, actual] = capture("soft folded");
    EXPECT_NEAR(foldedOverdraw, drawnOverdraw + test.extraScreens, 0.01) << test.name;
    ExpectAlike(actual, expected, test.name);
  }
}

TEST_F(DrawingTest, AVeilIsDrawnOnlyRoundTheLightThatItCannotCap) {
  // Light fills a light grey ground past white, a see-through square lies over one light in its call, and a veil
  // dims all. It folds but on whole pixels round that light, and round light that crosses those, which would
  // otherwise be capped in part; the rest of the light is capped. After light over the ground that folded and took it
  // past white, it is drawn over all. All looks as drawing the veil would.
  AddBlankVeil();
  struct Case {
    const char* name;
    std::vector<Rect> lights;  ///< The square lies over the first.
    Rect uncapped;             ///< Where light is left uncapped, within a pixel or two.
    float capped;              ///< The screens of light capped.
    bool isPastWhite = false;  ///< Light over all comes first, after the ground.
  };
  const Case cases[] = {
      {"one light covered", {{{1, 1}, {3, 3}}, {{5, 5}, {9, 9}}}, {{1, 1}, {3, 3}}, 0.16f},
      {"a light across it",
       {{{1, 1}, {3, 3}}, {{2.5f, 2.5f}, {4.5f, 4.5f}}, {{6, 6}, {9, 9}}},
       {{1, 1}, {4.5f, 4.5f}},
       0.09f},
      {"after light past white", {{{1, 1}, {3, 3}}, {{5, 5}, {9, 9}}}, {}, 0, true},
  };
  const Rect view{{0, 0}, {10, 10}};
  for (const Case& test : cases) {
    // The light over all folds alike in both, and does not quite as drawing it would where the square lies.
    const auto capture = [&](const std::string& veil) {
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      Painter painter(list);
      painter.Fill(view, {}, {.light = {0.8f, 0.8f, 0.8f, 1}});
      if (test.isPastWhite) {
        painter.DrawStretched(Service<ArtCatalog>().GetSprite("blank"), view, {},
                              {.light = {0.5f, 0.4f, 0.3f, 1}, .additive = true});
      }
      for (const Rect& light : test.lights) {
        painter.Fill(light, {}, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true});
        if (&light == &test.lights.front()) {
          painter.Fill(Rect::Around(light.min + light.Size() / 2.0f, light.Size() / 2.0f), {},
                       {.light = {0, 0.2f, 0.9f, 0.5f}});
        }
      }
      painter.DrawStretched(Service<ArtCatalog>().GetSprite(veil), view, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
      return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
    };
    const auto [drawnOverdraw, expected] = capture("white");
    const auto [foldedOverdraw, actual] = capture("blank");
    if (test.isPastWhite) {
      EXPECT_NEAR(foldedOverdraw, drawnOverdraw, 1e-3) << test.name;
    } else {
      const Vec2 least = test.uncapped.Size() + 0.2f;
      const Vec2 most = test.uncapped.Size() + 0.4f;
      EXPECT_THAT(
          foldedOverdraw - (drawnOverdraw - 1 + test.capped),
          testing::AllOf(testing::Ge(least.x * least.y / 100 - 1e-3), testing::Le(most.x * most.y / 100 + 1e-3)))
          << test.name;
    }
    int mostApart = 0;
    for (std::size_t byte = 0; byte < actual.bytes.size(); ++byte) {
      mostApart = std::max(mostApart, std::abs(actual.bytes[byte] - expected.bytes[byte]));
    }
    EXPECT_LE(mostApart, 2) << test.name;
  }
}

TEST_F(DrawingTest, AVeilThatDimsOverColoursThatFoldedLightTookPastWhiteLooksAsDrawingBothWould) {
  // Light takes a red ground past white, and a veil that dims lies over all: drawn, the light fills the red to white
  // before the veil dims it. Folded, the red is capped at white right after all that the light lay over, and only
  // round where the light could take a colour past white: not what is drawn after the light, nor a dark ground under
  // light that takes only a bright corner past white.
  AddBlankVeil();
  AddSoftVeil();
  struct Case {
    const char* name;
    float ground;
    bool isSoft = false;                     ///< The light is soft, brightest at the view's corners; else even.
    bool hasSquare = false;                  ///< A see-through square comes between the light and the veil.
    bool dimsTwice = false;                  ///< A second veil dims all after the first.
    std::pair<double, double> capped{1, 1};  ///< The least and most screens that the cap fills.
  };
  const Case cases[] = {
      {"even light", 0.8f},
      {"a square between the light and the veil", 0.8f, false, true},
      {"two veils that dim", 0.8f, false, false, true},
      {"soft light past white only at a bright corner", 0.3f, true, false, false, {0.0064, 0.02}},
  };
  const Rect view{{0, 0}, {10, 10}};
  for (const Case& test : cases) {
    const auto capture = [&](bool folds) {
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      Painter painter(list);
      const auto veil = [&](const char* drawn, const char* folded) -> const Sprite& {
        return Service<ArtCatalog>().GetSprite(folds ? folded : drawn);
      };
      painter.Fill(view, {}, {.light = {test.ground, 0.2f, 0.1f, 1}});
      if (test.isSoft) {
        painter.Fill({{0, 0}, {0.8f, 0.8f}}, {}, {.light = {0.9f, 0.2f, 0.1f, 1}});
        painter.DrawStretched(veil("soft", "soft folded"), {{-1, -1}, {11, 11}}, {},
                              {.light = {0.8f, 0.3f, 0.2f, 1}, .additive = true});
      } else {
        painter.DrawStretched(veil("white", "blank"), view, {}, {.light = {0.5f, 0.3f, 0.2f, 1}, .additive = true});
      }
      if (test.hasSquare) painter.Fill({{2, 2}, {6, 6}}, {}, {.light = {0.3f, 0.3f, 0.9f, 0.6f}});
      painter.DrawStretched(veil("white", "blank"), view, {}, {.light = {0.1f, 0, 0.2f, 0.5f}});
      if (test.dimsTwice) painter.DrawStretched(veil("white", "blank"), view, {}, {.light = {0, 0.1f, 0, 0.3f}});
      return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
    };
    const auto [drawnOverdraw, expected] = capture(false);
    const auto [foldedOverdraw, actual] = capture(true);
    const int veils = test.dimsTwice ? 3 : 2;
    EXPECT_THAT(foldedOverdraw - (drawnOverdraw - veils),
                testing::AllOf(testing::Ge(test.capped.first - 1e-3), testing::Le(test.capped.second + 1e-3)))
        << test.name;
    int mostApart = 0;
    for (std::size_t byte = 0; byte < actual.bytes.size(); ++byte) {
      mostApart = std::max(mostApart, std::abs(actual.bytes[byte] - expected.bytes[byte]));
    }
    // Soft light is drawn from its picture, which its folded lines match to a step or two near the view's edges.
    EXPECT_LE(mostApart, test.isSoft ? 2 : 1) << test.name;
  }
}

TEST_F(DrawingTest, LightThatAVeilAddsOverASeeThroughShapeOnAGlowLooksAsDrawingTheVeilWould) {
  // A glow adds light to a grey ground, a see-through square lies over some of it, and a veil adds light over all.
  // Drawn, the veil's light is added once over what the square made of the glow, and the GPU fills that to white
  // once; folded, the glow and the veil's light would fill the colour under the square to white before the square
  // dims it. There the veil is drawn, on whole pixels round where the square lies over the glow, and folded
  // elsewhere; past half the view, more than a busy frame could spare, it is folded over all as before.
  AddBlankVeil();
  struct Case {
    const char* name;
    Rect glow;
    Rect square;
    Rect unfolded;  ///< Where the veil is drawn, within a pixel or two.
    bool isFoldedAnyway = false;
  };
  const Case cases[] = {
      {"a square across the glow", {{1, 1}, {5, 5}}, {{3, 3}, {7, 7}}, {{3, 3}, {5, 5}}},
      {"a square beside the glow", {{1, 1}, {3, 3}}, {{6, 6}, {9, 9}}, {}},
      {"a square over most of a wide glow", {{0, 0}, {10, 8}}, {{0, 1}, {10, 9}}, {}, true},
  };
  const Rect view{{0, 0}, {10, 10}};
  for (const Case& test : cases) {
    const auto capture = [&](const std::string& veil) {
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      Painter painter(list);
      painter.Fill(view, {}, {.light = {0.4f, 0.4f, 0.4f, 1}});
      painter.Fill(test.glow, {}, {.light = {0.7f, 0.5f, 0.3f, 1}, .additive = true});
      painter.Fill(test.square, {}, {.light = {0.2f, 0.3f, 0.9f, 0.5f}});
      painter.DrawStretched(Service<ArtCatalog>().GetSprite(veil), view, {},
                            {.light = {0.4f, 0.4f, 0.3f, 1}, .additive = true});
      return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
    };
    const auto [drawnOverdraw, expected] = capture("white");
    const auto [foldedOverdraw, actual] = capture("blank");
    const Vec2 least = test.unfolded.Size().x > 0 ? test.unfolded.Size() + 0.2f : Vec2(0);
    const Vec2 most = test.unfolded.Size().x > 0 ? test.unfolded.Size() + 0.4f : Vec2(0);
    EXPECT_THAT(foldedOverdraw - (drawnOverdraw - 1),
                testing::AllOf(testing::Ge(least.x * least.y / 100 - 1e-3), testing::Le(most.x * most.y / 100 + 1e-3)))
        << test.name;
    if (test.isFoldedAnyway) continue;
    int mostApart = 0;
    for (std::size_t byte = 0; byte < actual.bytes.size(); ++byte) {
      mostApart = std::max(mostApart, std::abs(actual.bytes[byte] - expected.bytes[byte]));
    }
    EXPECT_LE(mostApart, 2) << test.name;
  }
}

TEST_F(DrawingTest, VeilsCutOnlyTheShapesThatTheirLinesCrossAndEachShapeWhole) {
  // The ground is cut into the 16 cells of the lines at 1, 5 and 9, a square across the line at 5 in two, and the
  // squares that lie between lines not at all, nor one across a line too narrow for the veil to bend within it. A
  // second veil along the same lines cuts nothing more.
  AddSoftVeil();
  const Rect view{{0, 0}, {10, 10}};
  DrawList list;
  list.view = view;
  list.pixelsPerUnit = 10;
  Painter painter(list);
  painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
  constexpr int kSquares = 50;
  for (int square = 0; square < kSquares; ++square) {
    const Vec2 corner(1.5f + square % 5 * 0.6f, 1.5f + square / 5 * 0.3f);
    painter.Fill({corner, corner + 0.2f}, {}, {.light = {0, 0, 1, 0.5f}});
  }
  painter.Fill({{4, 6}, {6, 7}}, {}, {.light = {0, 1, 0, 0.5f}});
  painter.Fill({{4.995f, 8}, {5.005f, 8.01f}}, {}, {.light = {0, 1, 0, 0.5f}});
  const Sprite& veil = Service<ArtCatalog>().GetSprite("soft folded");
  painter.DrawStretched(veil, {{-1, -1}, {11, 11}}, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
  painter.DrawStretched(veil, {{-1, -1}, {11, 11}}, {}, {.light = {1, 0.6f, 0.2f, 0.3f}, .additive = true});

  constexpr std::size_t kRecorded = 4 + 4 * kSquares + 4 + 4;
  EXPECT_EQ(list.Vertices().size(), kRecorded + 16 * 4 + 2 * 4);
  EXPECT_NEAR(list.Overdraw(), 1 + (kSquares * 0.04 + 2) / 100, 1e-3);
}

/// A convex shape cut along each line of `xs` that crosses it and then each part along each line of `ys`, by walking
/// round it, each crossing worked out from the lower of its two corners: the parts, in the order that they are drawn.
std::vector<std::vector<DrawList::Vertex>> CutInTurn(const std::vector<DrawList::Vertex>& shape,
                                                     const std::vector<float>& xs, const std::vector<float>& ys) {
  using Vertex = DrawList::Vertex;
  const auto split = [](const std::vector<Vertex>& part, int axis, float at) {
    std::pair<std::vector<Vertex>, std::vector<Vertex>> halves;
    for (std::size_t index = 0; index < part.size(); ++index) {
      const Vertex& corner = part[index];
      const Vertex& next = part[(index + 1) % part.size()];
      const float depth = corner.position[axis] - at;
      const float nextDepth = next.position[axis] - at;
      if (depth <= 0) halves.first.push_back(corner);
      if (depth >= 0) halves.second.push_back(corner);
      if (depth * nextDepth < 0) {
        const bool isCornerLower =
            std::pair(corner.position.x, corner.position.y) < std::pair(next.position.x, next.position.y);
        const Vertex& from = isCornerLower ? corner : next;
        const Vertex& to = isCornerLower ? next : corner;
        const float share = (at - from.position[axis]) / (to.position[axis] - from.position[axis]);
        Vertex crossing{from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share,
                        from.light, from.dark};
        crossing.position[axis] = at;
        halves.first.push_back(crossing);
        halves.second.push_back(crossing);
      }
    }
    return halves;
  };
  const auto crosses = [](const std::vector<Vertex>& part, int axis, float at) {
    const auto [low, high] = std::ranges::minmax(part, {}, [&](const Vertex& corner) { return corner.position[axis]; });
    return low.position[axis] < at && at < high.position[axis];
  };
  std::vector<std::vector<Vertex>> parts;
  const auto cutRows = [&](std::vector<Vertex> column) {
    for (const float y : ys) {
      if (!crosses(column, 1, y)) continue;
      auto [below, above] = split(column, 1, y);
      parts.push_back(below);
      column = above;
    }
    parts.push_back(column);
  };
  std::vector<Vertex> rest = shape;
  for (const float x : xs) {
    if (!crosses(rest, 0, x)) continue;
    auto [left, right] = split(rest, 0, x);
    cutRows(left);
    rest = right;
  }
  cutRows(rest);
  return parts;
}

TEST_F(DrawingTest, AnUprightRectangleIsCutAsCuttingItsColumnsAndThenTheirRowsInTurnWould) {
  // The same parts, corners and texture coordinates, to the bit and in the same order, whichever corner the rectangle
  // starts from and whichever way it turns: both the ground under it and it are cut so.
  using Vertex = DrawList::Vertex;
  const Rect view{{0, 0}, {10, 10}};
  const std::vector<float> xs{1, 2.7f, 4.1f, 6.3f, 9};
  const std::vector<float> ys{1.5f, 3.3f, 7.9f};
  DrawList::Shade veil{xs, ys, {}};
  for (std::size_t crossing = 0; crossing < xs.size() * ys.size(); ++crossing) {
    const float alpha = crossing % 2 == 0 ? 0.2f : 0.7f;
    veil.colours.push_back({0.1f * alpha, 0, 0, alpha});
  }
  const auto corner = [](Vec2 at, std::array<std::uint8_t, 4> light) {
    return Vertex{at, at * 0.1f + 0.05f, light, {}};
  };
  const std::vector<Vertex> ground{corner({0, 0}, {90, 90, 90, 255}), corner({10, 0}, {90, 90, 90, 255}),
                                   corner({10, 10}, {90, 90, 90, 255}), corner({0, 10}, {90, 90, 90, 255})};
  const std::array<Vec2, 4> around{{{0.4f, 2.2f}, {7.3f, 2.2f}, {7.3f, 8.6f}, {0.4f, 8.6f}}};
  for (int first = 0; first < 4; ++first) {
    for (const int step : {1, 3}) {
      std::vector<Vertex> rectangle;
      for (int index = 0; index < 4; ++index) {
        rectangle.push_back(corner(around[(first + index * step) % 4], {0, 0, 160, 128}));
      }
      DrawList list;
      list.view = view;
      list.pixelsPerUnit = 10;
      std::ranges::copy(ground, list.AddShape({.blends = false}, false, view, view, 4).begin());
      std::ranges::copy(rectangle, list.AddShape({}, false, view, {around[0], around[2]}, 4).begin());
      ASSERT_TRUE(list.Veil(veil, view, view));

      std::vector<std::vector<Vertex>> expected = CutInTurn(ground, xs, ys);
      std::ranges::copy(CutInTurn(rectangle, xs, ys), std::back_inserter(expected));
      std::vector<std::vector<Vertex>> actual;
      for (const DrawList::Batch& batch : list.Batches()) {
        for (std::size_t index = 0; index < batch.indices.size(); index += 6) {
          actual.emplace_back(list.Vertices().begin() + batch.indices[index],
                              list.Vertices().begin() + batch.indices[index + 5] + 1);
        }
      }
      const std::string name = fmt::format("from corner {}, turning by {}", first, step);
      ASSERT_EQ(actual.size(), expected.size()) << name;
      for (std::size_t part = 0; part < actual.size(); ++part) {
        ASSERT_EQ(actual[part].size(), expected[part].size()) << name << ", part " << part;
        for (std::size_t index = 0; index < actual[part].size(); ++index) {
          const Vertex& have = actual[part][index];
          const Vertex& want = expected[part][index];
          EXPECT_EQ(std::memcmp(&have, &want, offsetof(Vertex, light)), 0) << name << ", part " << part;
        }
      }
    }
  }
}

TEST_F(DrawingTest, ATurnedOrManySidedShapeIsCutAsCuttingItsColumnsAndThenTheirRowsInTurnWould) {
  // The same parts, corners and texture coordinates, to the bit and in the same order, for a turned square, a hexagon
  // and a triangle across the lines of a veil, each in a call of its own over a ground that is cut too.
  using Vertex = DrawList::Vertex;
  const Rect view{{0, 0}, {10, 10}};
  const std::vector<float> xs{1, 2.7f, 4.1f, 6.3f, 9};
  const std::vector<float> ys{1.5f, 3.3f, 5.2f, 7.9f};
  DrawList::Shade veil{xs, ys, {}};
  for (std::size_t crossing = 0; crossing < xs.size() * ys.size(); ++crossing) {
    const float alpha = crossing % 2 == 0 ? 0.2f : 0.7f;
    veil.colours.push_back({0.1f * alpha, 0, 0, alpha});
  }
  const auto corner = [](Vec2 at, std::array<std::uint8_t, 4> light) {
    return Vertex{at, at * 0.1f + 0.05f, light, {}};
  };
  const auto round = [&](Vec2 middle, float radius, int corners, float turn) {
    std::vector<Vertex> shape;
    for (int index = 0; index < corners; ++index) {
      const float angle = turn + 6.2831853f * static_cast<float>(index) / static_cast<float>(corners);
      shape.push_back(corner(middle + radius * Vec2(std::cos(angle), std::sin(angle)), {0, 0, 160, 128}));
    }
    return shape;
  };
  const std::vector<Vertex> ground{corner({0, 0}, {90, 90, 90, 255}), corner({10, 0}, {90, 90, 90, 255}),
                                   corner({10, 10}, {90, 90, 90, 255}), corner({0, 10}, {90, 90, 90, 255})};
  const std::vector<std::vector<Vertex>> shapes{
      round({5, 5}, 3.4f, 4, 0.5f),
      round({3.2f, 6.1f}, 2.3f, 6, 0.2f),
      {corner({1.2f, 1.1f}, {0, 90, 0, 200}), corner({8.6f, 2.3f}, {0, 90, 0, 200}),
       corner({4.4f, 9.2f}, {0, 90, 0, 200})},
  };
  DrawList list;
  list.view = view;
  list.pixelsPerUnit = 10;
  std::ranges::copy(ground, list.AddShape({.blends = false}, false, view, view, 4).begin());
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    // Each in a clip of its own, so in a call of its own.
    const Rect clip{{0, 0}, {10, 10 - 0.1f * static_cast<float>(index)}};
    std::ranges::copy(shapes[index], list.AddShape({}, false, clip, clip, shapes[index].size()).begin());
  }
  ASSERT_TRUE(list.Veil(veil, view, view));

  std::vector<std::vector<Vertex>> expected = CutInTurn(ground, xs, ys);
  for (const std::vector<Vertex>& shape : shapes)
    std::ranges::copy(CutInTurn(shape, xs, ys), std::back_inserter(expected));
  // Each part is a fan of triangles from its first corner.
  std::vector<std::vector<Vertex>> actual;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (std::size_t index = 0; index < batch.indices.size();) {
      const std::uint32_t first = batch.indices[index];
      std::uint32_t last = first;
      for (; index < batch.indices.size() && batch.indices[index] == first; index += 3) last = batch.indices[index + 2];
      actual.emplace_back(list.Vertices().begin() + first, list.Vertices().begin() + last + 1);
    }
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t part = 0; part < actual.size(); ++part) {
    ASSERT_EQ(actual[part].size(), expected[part].size()) << "part " << part;
    for (std::size_t index = 0; index < actual[part].size(); ++index) {
      const Vertex& have = actual[part][index];
      const Vertex& want = expected[part][index];
      EXPECT_EQ(std::memcmp(&have, &want, offsetof(Vertex, light)), 0) << "part " << part << ", corner " << index;
    }
  }
  EXPECT_GT(actual.size(), 40u);
}

TEST_F(DrawingTest, AFrameWithMoreToCutThanItsBudgetDrawsItsVeilInstead) {
  // See-through strips across the view, each cut in four by the veil's columns, until the frame's corners run out.
  // Those cut before then look as they did, and the veil is drawn over all.
  AddSoftVeil();
  const Rect view{{0, 0}, {10, 10}};
  constexpr int kStrips = DrawList::kMostCutCorners / 16 + 20;
  const auto capture = [&](const std::string& veil) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 10;
    Painter painter(list);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    for (int strip = 0; strip < kStrips; ++strip) {
      const float low = 10.0f * strip / kStrips;
      painter.Fill({{0, low}, {10, low + 10.0f / kStrips}}, {}, {.light = {strip % 2 == 0 ? 1.0f : 0.0f, 0, 1, 0.5f}});
    }
    painter.DrawStretched(Service<ArtCatalog>().GetSprite(veil), {{-1, -1}, {11, 11}}, {},
                          {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
    EXPECT_GT(list.Vertices().size(), std::size_t{4} * kStrips);
    return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
  };
  const auto [drawnOverdraw, expected] = capture("soft");
  const auto [foldedOverdraw, actual] = capture("soft folded");
  EXPECT_NEAR(foldedOverdraw, drawnOverdraw, 0.01);
  ExpectAlike(actual, expected, "past the budget");
}

TEST_F(DrawingTest, APictureWithClearCornersIsDrawnAsTheShapeRoundItsInk) {
  // A red diamond, turned, over grey: drawn round its ink it looks as drawn whole, and fills half as much.
  constexpr int kSide = 16;
  Picture diamond(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool isInked = std::abs(x + 0.5f - kSide / 2.0f) + std::abs(y + 0.5f - kSide / 2.0f) < kSide / 2.0f - 1;
      diamond.At(x, y)[0] = 255;
      diamond.At(x, y)[3] = isInked ? 255 : 0;
    }
  }
  Sprite whole = *Service<ArtCatalog>().AddPicture("diamond", diamond);
  Sprite outlined = whole;
  outlined.id = "outlined diamond";
  outlined.hull = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  Service<ArtCatalog>().Add(outlined);
  const Rect view{{0, 0}, {10, 10}};
  const auto capture = [&](const std::string& id) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 20;  // large enough to be worth parting
    Painter painter(list);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    const float scale = 6.0f / kSide;
    const Vec2 across = scale * Vec2(std::cos(0.35f), std::sin(0.35f));
    const Affine turned{across, {-across.y, across.x}, {5, 5}};
    painter.DrawSprite(Service<ArtCatalog>().GetSprite(id), turned, {});
    return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
  };
  const auto [wholeOverdraw, expected] = capture("diamond");
  const auto [outlinedOverdraw, actual] = capture("outlined diamond");
  EXPECT_NEAR(wholeOverdraw, 1.36, 0.01);
  EXPECT_NEAR(outlinedOverdraw, 1.18, 0.01);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        ASSERT_NEAR(actual.At(x, y)[channel], expected.At(x, y)[channel], 1) << x << ", " << y;
      }
    }
  }
}

TEST_F(DrawingTest, ARingIsDrawnAsThePartsRoundItsClearMiddle) {
  // A green frame with a round clear middle, over grey, drawn whole and in the parts between its edges and a clear
  // shape of sixteen corners in the middle, two pixels short of the ink, beyond the reach of filtering.
  constexpr int kSide = 32;
  constexpr float kInner = 11;
  const Picture ring = GreenRing(kSide, kInner);
  Sprite whole = *Service<ArtCatalog>().AddPicture("ring", ring);
  Sprite parted = whole;
  parted.id = "parted ring";
  const std::vector<Vec2> hole = ClearMiddle(kSide, kInner);
  parted.ringParts = RingParts({}, hole);
  ASSERT_EQ(parted.ringParts.size(), 16);
  Service<ArtCatalog>().Add(parted);
  const Rect view{{0, 0}, {10, 10}};
  const auto capture = [&](const std::string& id) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 20;  // large enough to be worth parting
    Painter painter(list);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    const float scale = 8.0f / kSide;
    painter.DrawSprite(Service<ArtCatalog>().GetSprite(id), {{scale, 0}, {0, scale}, {5, 5}}, {.additive = true});
    return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
  };
  const auto [wholeOverdraw, expected] = capture("ring");
  const auto [partedOverdraw, actual] = capture("parted ring");
  EXPECT_NEAR(wholeOverdraw, 1.64, 0.01);
  // Less the clear middle, a polygon of sixteen corners inside a circle of radius 11 of 32 pixels.
  EXPECT_NEAR(partedOverdraw, 1.64 - 0.64 * 8 * std::sin(std::numbers::pi / 8) * std::pow(kInner / kSide, 2), 0.01);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        ASSERT_NEAR(actual.At(x, y)[channel], expected.At(x, y)[channel], 1) << x << ", " << y;
      }
    }
  }
}

TEST_F(DrawingTest, ASmallSpriteIsRecordedAsDrawingItWouldBe) {
  // Pictures of 64 pixels: plain, with clear corners, with ink in its left half, a ring, and white all over.
  const Rect frame = Rect::Around({}, Vec2(64));
  Sprite plain{"plain", 1, {{0, 0.25f}, {0.25f, 0}}, frame, frame, {}};
  plain.pageSize = {256, 256};
  Sprite outlined = plain;
  outlined.hull = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  Sprite inked = plain;
  inked.ink = {{{0, 0}, {0.5f, 1}}};
  Sprite ring = plain;
  ring.ringParts = RingParts({}, {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.7f, 0.7f}, {0.3f, 0.7f}});
  // Ink drawn whole in the shape round it, as it covers less; shapes round the ink of twelve corners, as where the
  // picture's edges cut one of eight, and of more.
  Sprite inkedWhole = inked;
  inkedWhole.hull = outlined.hull;
  inkedWhole.hullBeforeInk = true;
  const auto roundOf = [&](int corners) {
    Sprite round = plain;
    for (int corner = 0; corner < corners; ++corner) {
      const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / static_cast<float>(corners);
      round.hull.push_back({0.5f + 0.5f * std::cos(turn), 0.5f + 0.5f * std::sin(turn)});
    }
    return round;
  };
  const Sprite twelve = roundOf(12);
  const Sprite thirteen = roundOf(13);
  const Sprite& blank = AddBlankVeil();

  const auto turned = [](float pixels, float degrees, Vec2 at) {
    const float scale = pixels / 64 / kPixelsPerUnit;
    const Vec2 across = scale * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    return Affine{across, {-across.y, across.x}, at};
  };
  const Vec2 middle = kField.Centre();
  struct Case {
    std::string name;
    const Sprite& sprite;
    Affine placement;
    Paint paint{};
    bool isCut = false;
  };
  const std::vector<Case> cases{
      {"turned, large enough for its outline", outlined, turned(60, 30, middle)},
      {"turned, too small for its outline", outlined, turned(40, 30, middle)},
      {"mirrored", outlined, {{-0.5f, 0}, {0, 0.5f}, middle}},
      {"plain and turned", plain, turned(20, 75, middle)},
      {"upright, with ink, large", inked, turned(120, 0, middle)},
      {"upright, with ink, small", inked, turned(80, 0, middle)},
      {"upright, with ink, large, drawn in the shape round it", inkedWhole, turned(120, 0, middle)},
      {"outlined in twelve corners", twelve, turned(60, 30, middle)},
      {"outlined in more corners", thirteen, turned(60, 30, middle)},
      {"a ring drawn large", ring, turned(120, 10, middle)},
      {"a ring drawn small", ring, turned(70, 10, middle)},
      {"cut", outlined, turned(60, 30, middle), {}, true},
      {"off the view", outlined, turned(60, 30, kField.max + 5.0f)},
      {"faded out", outlined, turned(60, 30, middle), {.light = {1, 1, 1, 0}}},
      {"lit, dark and grey",
       plain,
       turned(20, 75, middle),
       {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f}},
      {"adding light", outlined, turned(60, 30, middle), {.light = {1, 0.5f, 0.5f, 0.7f}, .additive = true}},
      {"over the whole view", blank, {{20, 0}, {0, 20}, middle}, {.light = {0.2f, 0.3f, 0.4f, 0.5f}}},
  };
  const auto record = [&](const Case& drawn, bool small) {
    auto list = std::make_unique<DrawList>();
    Painter painter(*list);
    painter.Fill(kField, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    painter.SetOffset({0.25f, -0.5f});
    if (drawn.isCut) painter.PushCut(middle, {1, 1});
    small ? painter.DrawSmallSprite(drawn.sprite, drawn.placement, drawn.paint)
          : painter.DrawSprite(drawn.sprite, drawn.placement, drawn.paint);
    return list;
  };
  for (const Case& drawn : cases) ExpectSameList(*record(drawn, true), *record(drawn, false), drawn.name);
}

TEST_F(DrawingTest, SmallSpritesDrawnInTurnAreRecordedAsDrawingEachWouldBe) {
  // Seven kinds of picture, from pages with and without copies, one repeating, with and without the shape round their
  // ink, of up to twelve corners, five pictures of each: more than the painter keeps the shapes of, so that some take
  // another's place. Each is drawn at sizes that take each copy of its page, with its outline and without, turned, and
  // in its turn among the others.
  const Rect frame = Rect::Around({}, Vec2(64));
  Sprite plain{"plain", 1, {{0, 0.25f}, {0.25f, 0}}, frame, frame, {}};
  plain.pageSize = {256, 256};
  Sprite outlined = plain;
  outlined.hull = {{0.5f, 0}, {1, 0.3f}, {0.8f, 1}, {0.2f, 1}, {0, 0.3f}};
  Sprite wide = outlined;
  wide.page = 2;
  wide.pageSize = {512, 128};
  wide.uv = {{0.5f, 1}, {0.625f, 0.5f}};
  Sprite copyless = plain;
  copyless.page = 3;
  copyless.pageSize = {8, 8};
  Sprite tile = plain;
  tile.page = 4;
  tile.repeats = true;
  tile.uv = {{0, 2}, {2, 0}};
  Sprite diamond = outlined;
  diamond.page = 5;
  diamond.hull = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  Sprite cut = outlined;
  cut.page = 6;
  cut.hull = {{0.2f, 0}, {0.8f, 0}, {1, 0.1f}, {1, 0.5f},     {0.95f, 0.8f}, {0.9f, 1},
              {0.1f, 1}, {0, 0.9f}, {0, 0.6f}, {0.02f, 0.3f}, {0.05f, 0.1f}, {0.1f, 0.02f}};
  std::vector<Sprite> pictures;
  for (int round = 0; round < 5; ++round) {
    pictures.insert(pictures.end(), {plain, outlined, wide, copyless, tile, diamond, cut});
  }

  const auto record = [&](bool small) {
    auto list = std::make_unique<DrawList>();
    Painter painter(*list);
    painter.SetOffset({0.25f, -0.5f});
    int turn = 0;
    for (const float pixels : {60.0f, 10.0f, 40.0f, 20.0f}) {
      for (const Sprite& picture : pictures) {
        const float degrees = 17.0f * ++turn;
        const float scale = pixels / 64 / kPixelsPerUnit;
        const Vec2 across = scale * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
        const Affine placement{across, {-across.y, across.x}, kField.Centre() + Vec2(turn % 7 - 3, turn % 5 - 2)};
        const Paint paint{.light = {1, 0.8f, 0.6f, 0.9f}, .additive = turn % 3 == 0};
        small ? painter.DrawSmallSprite(picture, placement, paint) : painter.DrawSprite(picture, placement, paint);
      }
    }
    return list;
  };
  ExpectSameList(*record(true), *record(false), "in turn");
}

TEST_F(DrawingTest, ATintedShapeIsRecordedAsDrawingItWithItsColoursWouldBe) {
  // Two corners of a band's part fade out, as at its edge.
  Sprite page{"page", 1, {{0, 0.25f}, {0.25f, 0}}, Rect::Around({}, Vec2(64)), Rect::Around({}, Vec2(64)), {}};
  page.pageSize = {256, 256};
  const Color shown{1, 0.5f, 0.25f, 0.8f};
  const Color faded{1, 0.5f, 0.25f, 0};
  const std::array band{Corner{{-1, -1}, {0, 0.25f}, faded}, Corner{{1, -1}, {0.25f, 0.25f}, faded},
                        Corner{{1.2f, 1}, {0.25f, 0}, shown}, Corner{{-0.8f, 1}, {0, 0}, shown}};
  std::array whole = band;
  for (Corner& corner : whole) corner.position *= 20.0f;
  struct Case {
    std::string name;
    const Sprite* sprite;
    std::span<const Corner> corners;
    Paint paint{};
    bool isCut = false;
  };
  const std::vector<Case> cases{
      {"plain", nullptr, band},
      {"from a page, lit, dark and grey",
       &page,
       band,
       {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f}},
      {"adding light", &page, band, {.additive = true}},
      {"cut", nullptr, band, {}, true},
      {"faded out", nullptr, band, {.light = {1, 1, 1, 0}}},
      {"over the whole view", nullptr, whole, {.light = {1, 1, 1, 0.5f}}},
  };
  const auto record = [&](const Case& drawn, bool tinted) {
    auto list = std::make_unique<DrawList>();
    Painter painter(*list);
    painter.Fill(kField, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    painter.SetOffset({0.25f, -0.5f});
    if (drawn.isCut) painter.PushCut({0.5f, 0}, {1, 1});
    std::vector<Painter::Tint> tints;
    for (const Corner& corner : drawn.corners) tints.push_back(Painter::TintOf(corner.color, drawn.paint));
    tinted ? painter.DrawTinted(drawn.sprite, drawn.corners, tints, drawn.paint)
           : painter.DrawPolygon(drawn.sprite, drawn.corners, drawn.paint);
    return list;
  };
  for (const Case& drawn : cases) ExpectSameList(*record(drawn, true), *record(drawn, false), drawn.name);
}

TEST_F(DrawingTest, ABandsLanesBetweenTwoRungsAreRecordedAsDrawingEachWithItsColoursWouldBe) {
  // Two rungs of a band, across it: a plain band's three lanes, clear at its edges, or a picture's two, which meet in
  // its middle. One pair lies upright and solid, so that its middle lane hides what is under it.
  Sprite page{"page", 1, {{0, 0.25f}, {0.25f, 0}}, Rect::Around({}, Vec2(64)), Rect::Around({}, Vec2(64)), {}};
  page.pageSize = {256, 256};
  Sprite opaque = page;
  opaque.opaque = true;
  const Color shown{1, 0.5f, 0.25f, 0.8f};
  const auto rungAt = [](Vec2 left, Vec2 right, float v, const Color& color, bool isPlain) {
    Painter::Rung rung;
    for (std::size_t side = 0; side < rung.sides.size(); ++side) {
      const float across = static_cast<float>(side) / 3;
      Color made = color;
      if (isPlain && (side == 0 || side == 3)) made.a *= 0;
      rung.sides[side] = {left + (right - left) * across, {across * 0.25f, v}, made};
    }
    return rung;
  };
  struct Case {
    std::string name;
    const Sprite* sprite;
    std::array<Vec2, 4> ends;  ///< Where the two rungs start and end.
    Paint paint{};
    Color color{1, 0.5f, 0.25f, 0.8f};
    bool isCut = false;
  };
  const std::array<Vec2, 4> slanted{Vec2(-1, -1), Vec2(1, -1.2f), Vec2(-0.8f, 1), Vec2(1.2f, 1.1f)};
  const std::array<Vec2, 4> upright{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)};
  const std::array<Vec2, 4> whole{Vec2(-30, -30), Vec2(30, -30), Vec2(-30, 30), Vec2(30, 30)};
  const std::array<Vec2, 4> away{Vec2(90, 90), Vec2(92, 90), Vec2(90, 92), Vec2(92, 92)};
  const std::vector<Case> cases{
      {"plain", nullptr, slanted},
      {"plain, upright and solid", nullptr, upright, {}, {1, 0.5f, 0.25f, 1}},
      {"from an opaque page, upright and solid", &opaque, upright, {}, {1, 1, 1, 1}},
      {"from a page, lit, dark and grey",
       &page,
       slanted,
       {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f}},
      {"adding light", &page, slanted, {.additive = true}},
      {"cut", nullptr, slanted, {}, shown, true},
      {"faded out", nullptr, slanted, {.light = {1, 1, 1, 0}}},
      {"over the whole view", nullptr, whole, {.light = {1, 1, 1, 0.5f}}},
      {"off the view", &page, away},
  };
  const auto record = [&](const Case& drawn, bool asLanes) {
    auto list = std::make_unique<DrawList>();
    Painter painter(*list);
    painter.Fill(kField, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    painter.SetOffset({0.25f, -0.5f});
    if (drawn.isCut) painter.PushCut({0.5f, 0}, {1, 1});
    const bool isPlain = !drawn.sprite;
    std::array rungs{rungAt(drawn.ends[0], drawn.ends[1], 0, drawn.color, isPlain),
                     rungAt(drawn.ends[2], drawn.ends[3], 0.25f, drawn.color, isPlain)};
    for (Painter::Rung& rung : rungs) {
      for (std::size_t side = 0; side < rung.sides.size(); ++side) {
        rung.tints[side] = Painter::TintOf(rung.sides[side].color, drawn.paint);
      }
    }
    if (asLanes) {
      painter.DrawLanes(drawn.sprite, rungs[0], rungs[1], drawn.paint);
      return list;
    }
    const std::vector<std::array<std::size_t, 2>> lanes =
        isPlain ? std::vector<std::array<std::size_t, 2>>{{0, 1}, {1, 2}, {2, 3}}
                : std::vector<std::array<std::size_t, 2>>{{0, 1}, {2, 3}};
    for (const auto& [low, high] : lanes) {
      const std::array corners{rungs[0].sides[low], rungs[1].sides[low], rungs[1].sides[high], rungs[0].sides[high]};
      painter.DrawPolygon(drawn.sprite, corners, drawn.paint);
    }
    return list;
  };
  for (const Case& drawn : cases) ExpectSameList(*record(drawn, true), *record(drawn, false), drawn.name);
}

TEST_F(DrawingTest, AColourMadeClearTakesOneTintUnderAPaintWhateverItWas) {
  // A plain band's edges are its colours made clear, whose tint it works out once for all of them.
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  const float kNothing = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Color> colours{{1, 0.5f, 0.25f, 0.8f},
                                   {3, 2, 1, 1},
                                   {-1, 0, -0.0f, -0.5f},
                                   {kInfinite, 1, 1, kInfinite},
                                   {1, kNothing, 1, kNothing}};
  const std::vector<Paint> paints{
      {},
      {.additive = true},
      {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f},
      {.light = {kInfinite, 1, 1, kInfinite}, .dark = {kInfinite, 0, 0, 1}},
  };
  for (std::size_t paint = 0; paint < paints.size(); ++paint) {
    Color clear = Color::White();
    clear.a *= 0;
    const Painter::Tint expected = Painter::TintOf(clear, paints[paint]);
    for (Color colour : colours) {
      colour.a *= 0;
      const Painter::Tint tint = Painter::TintOf(colour, paints[paint]);
      EXPECT_EQ(tint.light, expected.light) << "paint " << paint << ", red " << colour.r;
      EXPECT_EQ(tint.dark, expected.dark) << "paint " << paint << ", red " << colour.r;
    }
  }
}

TEST_F(DrawingTest, AStretchedRingIsDrawnByItsInkOrRoundItsClearMiddleWhicheverSparesMore) {
  // A green frame round a clear middle of radius 13 of 32 pixels, over grey, stretched over a tall area as a vignette
  // is, its ink in four bands round the middle square: drawn whole, by its ink, and in the parts round its middle.
  constexpr int kSide = 32;
  constexpr float kInner = 11;
  const Picture ring = GreenRing(kSide, kInner);
  Sprite whole = *Service<ArtCatalog>().AddPicture("vignette", ring);
  // uv runs from (0, 1) at the lower left to (1, 0); the bands leave out the middle square, a quarter of it.
  Sprite inked = whole;
  inked.id = "inked vignette";
  inked.ink = {{{0, 0}, {1, 0.25f}}, {{0, 0.75f}, {1, 1}}, {{0, 0.25f}, {0.25f, 0.75f}}, {{0.75f, 0.25f}, {1, 0.75f}}};
  const std::vector<Vec2> hole = ClearMiddle(kSide, kInner);
  Sprite parted = inked;
  parted.id = "parted vignette";
  parted.ringParts = RingParts({}, hole);
  parted.ringBeforeInk = CoversLessThanInk(parted.ringParts, parted.ink, parted.uv);
  EXPECT_TRUE(parted.ringBeforeInk);
  // A band round the edge alone covers less than the parts round the middle.
  EXPECT_FALSE(CoversLessThanInk(parted.ringParts, {{{0, 0}, {1, 0.25f}}}, parted.uv));
  Service<ArtCatalog>().Add(inked);
  Service<ArtCatalog>().Add(parted);

  const Rect view{{0, 0}, {10, 10}};
  const auto capture = [&](const std::string& id) {
    DrawList list;
    list.view = view;
    list.pixelsPerUnit = 20;  // large enough to be worth parting
    Painter painter(list);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    painter.DrawStretched(Service<ArtCatalog>().GetSprite(id), {{2, 1}, {8, 9}}, {}, {});
    return std::pair(list.Overdraw(), Service<Display>().Capture(list, 100, 100, Color::Black()));
  };
  const auto [wholeOverdraw, expected] = capture("vignette");
  EXPECT_NEAR(wholeOverdraw, 1.48, 0.01);
  const double holeShare = 8 * std::sin(std::numbers::pi / 8) * std::pow(kInner / kSide, 2);
  const auto [inkedOverdraw, byInk] = capture("inked vignette");
  EXPECT_NEAR(inkedOverdraw, 1 + 0.48 * 0.75, 0.01);
  const auto [partedOverdraw, byParts] = capture("parted vignette");
  EXPECT_NEAR(partedOverdraw, 1 + 0.48 * (1 - holeShare), 0.01);
  for (const Picture* actual : {&byInk, &byParts}) {
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        for (int channel = 0; channel < 3; ++channel) {
          ASSERT_NEAR(actual->At(x, y)[channel], expected.At(x, y)[channel], 1) << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(DrawingTest, ARepeatingTextureIsDrawnOnlyWhereItHasInk) {
  Sprite tile;
  tile.ink = {{{0.25f, 0}, {0.5f, 1}}};
  DrawList list;
  Painter(list).DrawPatch(&tile, {{0, 0}, {4, 1}}, {{-0.625f, 1}, {0.375f, 0}}, {}, {});
  std::set<std::pair<float, float>> placeAndTexel;
  for (const DrawList::Vertex& vertex : list.Vertices()) placeAndTexel.emplace(vertex.position.x, vertex.uv.x);
  using testing::Pair;
  EXPECT_THAT(placeAndTexel, ElementsAre(Pair(0, 0.375f), Pair(0.5f, 0.5f), Pair(3.5f, 0.25f), Pair(4, 0.375f)));
}

TEST_F(DrawingTest, APictureWithClearPartsSkipsThemOnlyWhenDrawnLarge) {
  // Ink only in the picture's left half; or in a diamond, whose shape has only four corners more than a square.
  Sprite ring{"ring", 0, {{0, 1}, {1, 0}}, Rect::Around({}, Vec2(64)), Rect::Around({}, Vec2(64)), {}};
  ring.ink = {{{0, 0}, {0.5f, 1}}};
  Sprite diamond = ring;
  diamond.ink.clear();
  diamond.hull = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  const auto drawnArea = [&](const Sprite& sprite, float side) {
    DrawList list;
    const float scale = side / 64;
    Painter(list).DrawSprite(sprite, {{scale, 0}, {0, scale}, {}}, {});
    return static_cast<float>(list.Overdraw()) * list.view.Size().x * list.view.Size().y / (side * side);
  };
  const float pixel = 1 / kPixelsPerUnit;
  EXPECT_NEAR(drawnArea(ring, 90 * pixel), 1, 1e-3);
  EXPECT_NEAR(drawnArea(ring, 110 * pixel), 0.5f, 1e-3);
  EXPECT_NEAR(drawnArea(diamond, 40 * pixel), 1, 1e-3);
  EXPECT_NEAR(drawnArea(diamond, 60 * pixel), 0.5f, 1e-3);
  // With both, drawn large it takes whichever covers less: the diamond over ink in all but a corner, the ink in a
  // quarter over the diamond.
  for (const auto& [ink, covered] : {std::pair{Rect{{0, 0}, {0.9f, 1}}, 0.5f}, {Rect{{0, 0}, {0.5f, 0.5f}}, 0.25f}}) {
    Sprite both = diamond;
    both.ink = {ink};
    both.hullBeforeInk = CoversLessThanInk({both.hull}, both.ink, both.uv);
    EXPECT_NEAR(drawnArea(both, 90 * pixel), 0.5f, 1e-3);
    EXPECT_NEAR(drawnArea(both, 110 * pixel), covered, 1e-3);
  }
}

TEST_F(DrawingTest, AFlashSparesTheShadowAndAShakeMovesOnlyThePicture) {
  Node* root = Make(R"(
tint: { color: [1, 1, 1, 0.5], darkColor: white }
sprite: b
children: { shadow: { sprite: { art: a, layer: Shadows } } }
)");
  Service<Camera>().shakeOffset = {1, 0};
  const auto vertices = Drawn().Vertices();
  EXPECT_THAT(vertices[0].light, ElementsAre(128, 128, 128, 128));
  EXPECT_THAT(vertices[0].dark, ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(vertices[4].dark, ElementsAre(128, 128, 128, 0));
  EXPECT_NEAR(vertices[4].position.x, 0.5f, 1e-4f);
  EXPECT_EQ(root->Position().x, 0);
}

TEST_F(DrawingTest, ANineSliceKeepsItsBordersUntilTheyMeet) {
  const Sprite panel{"panel", 0, {{0, 1}, {1, 0}}, {{-19, -20}, {19, 20}}, {{-20, -20}, {20, 20}}, {10, 0, 10, 0}};
  const auto columnEdges = [&](float width) {
    DrawList list;
    list.view = Rect::Around({}, Vec2(1000));
    Painter(list).DrawStretched(panel, {{0, 0}, {width, 40}}, {}, {});
    std::set<float> edges;
    for (const DrawList::Vertex& vertex : list.Vertices()) edges.insert(vertex.position.x);
    return edges;
  };
  EXPECT_THAT(columnEdges(200), ElementsAre(1, 10, 190, 199));
  EXPECT_THAT(columnEdges(10), ElementsAre(0.5f, 5, 9.5f));
}

TEST_F(DrawingTest, VisibleHooksNeedNoDrawing) {
  struct Watcher : Behaviour {
    void OnVisible() override { seen += '+'; }
    void OnInvisible() override { seen += '-'; }
    std::string seen;
  };
  Node* node = Make("{at: [0, 7.8], sprite: a}");
  const Watcher* watcher = node->Add<Watcher>();
  for (const float y : {7.8f, 7.6f, 0.0f, -7.8f, 0.0f}) {
    node->SetPosition({0, y});
    RunFrames(1);
  }
  node->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(watcher->seen, "+-+-");
}

TEST_F(DrawingTest, AnEffectBurstsWhereItWasPutAndEndsWithItsLastChild) {
  Node* effect = Make(R"(
particles: { art: a, burst: 5, lifetime: 0.2, duration: 0.1, ending: Deactivate }
children: { smoke: { particles: { art: b, delay: 0.3, rate: 30, duration: 0.2, lifetime: 0.5 } } }
)");
  for (const Vec2 place : {Vec2(2, 3), Vec2(-1, 0)}) {
    effect->SetActive(true);
    effect->SetPosition(place);
    RunFrames(1);
    ASSERT_EQ(effect->Get<ParticleSystem>()->Particles().size(), 5);
    EXPECT_EQ(effect->Get<ParticleSystem>()->Particles()[0].position, place);
    RunSeconds(0.8f);
    EXPECT_TRUE(effect->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(effect->IsActive());
  }
}

TEST_F(DrawingTest, AParticleIsDrawnWhileAnyOfItsPictureShowsHoweverItIsTurnedOrStretched) {
  // A particle of a unit square beyond each edge of the view, upright, turned, wider than tall, or stretched along its
  // way to the right: where its picture reaches a hundredth of a unit into the view it is drawn, and where it stops
  // as far short of it, not.
  struct Case {
    std::string name;
    std::string recipe;  ///< What the recipe adds to a burst of one.
    float angle = 0;
    Vec2 velocity{};
    Vec2 reach;  ///< How far its picture reaches from its place along each axis.
  };
  const float corner = std::sqrt(2.0f) / 2;
  const std::vector<Case> cases{
      {"upright", "", 0, {}, {0.5f, 0.5f}},
      {"turned", "", 45, {}, {corner, corner}},
      {"wider than tall", ", aspect: [2, 1]", 0, {}, {1, 0.5f}},
      {"stretched", ", alignToMotion: true, stretch: 1", 0, {1, 0}, {1, 0.5f}},
  };
  constexpr float kInto = 0.01f;
  for (const Case& drawn : cases) {
    Node* node = Make("particles: {art: a, burst: 1, lifetime: 100" + drawn.recipe + "}");
    RunFrames(1);
    auto* system = node->Get<ParticleSystem>();
    ASSERT_EQ(system->Particles().size(), 1) << drawn.name;
    Particle& particle = system->Particles()[0];
    particle.angle = drawn.angle;
    particle.velocity = drawn.velocity;
    const std::array<std::pair<Vec2, Vec2>, 4> edges{{{{kField.max.x, 0}, {1, 0}},
                                                      {{kField.min.x, 0}, {-1, 0}},
                                                      {{0, kField.max.y}, {0, 1}},
                                                      {{0, kField.min.y}, {0, -1}}}};
    for (const auto& [edge, outwards] : edges) {
      const float reach = glm::dot(glm::abs(outwards), drawn.reach);
      particle.position = edge + outwards * (reach - kInto);
      EXPECT_FALSE(Drawn().Vertices().empty())
          << drawn.name << " reaching in past " << outwards.x << ", " << outwards.y;
      particle.position = edge + outwards * (reach + kInto);
      EXPECT_TRUE(Drawn().Vertices().empty()) << drawn.name << " short of " << outwards.x << ", " << outwards.y;
    }
    node->Destroy();
    RunFrames(1);
  }
}

TEST_F(DrawingTest, StoppedParticlesLiveOnAndStandStillInAPause) {
  auto* flame =
      Make("particles: {art: a, loop: true, rate: 60, speed: 2, arc: 0, heading: 180}")->Get<ParticleSystem>();
  RunSeconds(0.5f);
  flame->Stop();
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_NEAR(flame->Particles().size(), 30, 1);
  EXPECT_NEAR(flame->Particles()[0].position.y, -1, 0.1f);
  Time::SetScale(1);
  RunSeconds(1.1f);
  EXPECT_FALSE(flame->IsAlive());
}

TEST_F(DrawingTest, ATrailReachesBackItsTimeAndLeavesNoStreakOnReuse) {
  Node* node = Make("trail: {art: a, time: 0.25}");
  const auto fly = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      node->Translate({0, 0.1f});
      RunFrames(1);
    }
    const auto [low, high] = std::ranges::minmax(Drawn().Vertices(), {}, [](const auto& it) { return it.position.y; });
    return high.position.y - low.position.y;
  };
  EXPECT_NEAR(fly(40), 1.5f, 0.02f);
  node->SetActive(false);
  node->SetActive(true);
  node->SetPosition({0, -5});
  EXPECT_NEAR(fly(3), 0.2f, 0.02f);
}

TEST_F(DrawingTest, AFlipBookLoopsOrHolds) {
  Node* looping = Make("{sprite: {}, flipBook: {frames: [a, b, c], framesPerSecond: 10}}");
  Node* holding = Make("{sprite: {}, flipBook: {frames: [a, b, c], framesPerSecond: 10, loop: false}}");
  RunSeconds(0.45f);
  EXPECT_EQ(looping->Get<SpriteRenderer>()->sprite->id, "b");
  EXPECT_EQ(holding->Get<SpriteRenderer>()->sprite->id, "c");
}

TEST_F(DrawingTest, UnknownArtIsAFaultWithItsLine) {
  EXPECT_THAT([] { Make("at: [0, 0]\nsprite: nowhere/nothing"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("test:2")));
}

TEST_F(DrawingTest, TextWrapsAtSpacesAndShrinksBeforeItSplitsAWord) {
  TextLayout layout;
  layout.Set("ember", {.size = 30});
  const float word = layout.Size().x;

  layout.Set("ember ember ember\nember", {.size = 30, .wrap = true}, {word * 2.5f, 0});
  EXPECT_EQ(layout.LineCount(), 3);
  layout.Set("ember", {.size = 30, .minSize = 12, .wrap = true}, {word * 0.7f, 0});
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_NEAR(layout.FittedFontSize(), 21, 1);
  layout.Set("ember", {.size = 30, .wrap = true}, {word * 0.7f, 40});
  EXPECT_EQ(layout.LineCount(), 2);
  EXPECT_TRUE(layout.Overflows());
}

TEST_F(DrawingTest, ALongNameEndsInAnEllipsisWithinItsBoxAtTheSmallestSize) {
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
