#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "engine/render/DrawingTest.h"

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

class ClearPartsTest : public DrawingTest {};

TEST_F(ClearPartsTest, APictureWithClearCornersIsDrawnAsTheShapeRoundItsInk) {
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
    ViewList list(view, 20);  // large enough to be worth parting
    Painter painter(list);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    const float scale = 6.0f / kSide;
    const Vec2 across = scale * Vec2(std::cos(0.35f), std::sin(0.35f));
    const Affine turned{across, {-across.y, across.x}, {5, 5}};
    painter.DrawSprite(Art(id), turned, {});
    return ShotOf(list);
  };
  const auto [wholeOverdraw, expected] = capture("diamond");
  const auto [outlinedOverdraw, actual] = capture("outlined diamond");
  EXPECT_NEAR(wholeOverdraw, 1.36, 0.01);
  EXPECT_NEAR(outlinedOverdraw, 1.18, 0.01);
  ExpectSameToTheEye(actual, expected, "outlined");
}

TEST_F(ClearPartsTest, ARingIsDrawnAsThePartsRoundItsClearMiddle) {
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
    ViewList list(view, 20);  // large enough to be worth parting
    Painter painter(list);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    const float scale = 8.0f / kSide;
    painter.DrawSprite(Art(id), {{scale, 0}, {0, scale}, {5, 5}}, {.additive = true});
    return ShotOf(list);
  };
  const auto [wholeOverdraw, expected] = capture("ring");
  const auto [partedOverdraw, actual] = capture("parted ring");
  EXPECT_NEAR(wholeOverdraw, 1.64, 0.01);
  // Less the clear middle, a polygon of sixteen corners inside a circle of radius 11 of 32 pixels.
  EXPECT_NEAR(partedOverdraw, 1.64 - 0.64 * 8 * std::sin(std::numbers::pi / 8) * std::pow(kInner / kSide, 2), 0.01);
  ExpectSameToTheEye(actual, expected, "parted");
}

TEST_F(ClearPartsTest, AStretchedRingIsDrawnByItsInkOrRoundItsClearMiddleWhicheverSparesMore) {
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
    ViewList list(view, 20);  // large enough to be worth parting
    Painter painter(list);
    painter.Fill(view, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
    painter.DrawStretched(Art(id), {{2, 1}, {8, 9}}, {}, {});
    return ShotOf(list);
  };
  const auto [wholeOverdraw, expected] = capture("vignette");
  EXPECT_NEAR(wholeOverdraw, 1.48, 0.01);
  const double holeShare = 8 * std::sin(std::numbers::pi / 8) * std::pow(kInner / kSide, 2);
  const auto [inkedOverdraw, byInk] = capture("inked vignette");
  EXPECT_NEAR(inkedOverdraw, 1 + 0.48 * 0.75, 0.01);
  const auto [partedOverdraw, byParts] = capture("parted vignette");
  EXPECT_NEAR(partedOverdraw, 1 + 0.48 * (1 - holeShare), 0.01);
  ExpectSameToTheEye(byInk, expected, "by its ink");
  ExpectSameToTheEye(byParts, expected, "in its parts");
}

TEST_F(ClearPartsTest, ARepeatingTextureIsDrawnOnlyWhereItHasInk) {
  Sprite tile;
  tile.ink = {{{0.25f, 0}, {0.5f, 1}}};
  DrawList list;
  Painter(list).DrawPatch(&tile, {{0, 0}, {4, 1}}, {{-0.625f, 1}, {0.375f, 0}}, {}, {});
  std::set<std::pair<float, float>> placeAndTexel;
  for (const DrawList::Vertex& vertex : list.Vertices()) placeAndTexel.emplace(vertex.position.x, vertex.uv.x);
  using testing::Pair;
  EXPECT_THAT(placeAndTexel, ElementsAre(Pair(0, 0.375f), Pair(0.5f, 0.5f), Pair(3.5f, 0.25f), Pair(4, 0.375f)));
}

TEST_F(ClearPartsTest, APictureWithClearPartsSkipsThemOnlyWhenDrawnLarge) {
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

}  // namespace
}  // namespace pyre
