#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "engine/render/DrawingTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

/// The side of a green ring's picture in pixels, and the radius of its clear middle.
constexpr int kRingSide = 32;
constexpr float kRingInner = 11;

/// A square of green whose alpha is 200 but in a round clear middle, two pixels wider than `kRingInner`, as `id`.
Sprite AddGreenRing(const std::string& id) {
  Picture ring(kRingSide, kRingSide);
  for (int y = 0; y < kRingSide; ++y) {
    for (int x = 0; x < kRingSide; ++x) {
      const float radius = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(kRingSide / 2.0f));
      ring.At(x, y)[1] = 255;
      ring.At(x, y)[3] = radius > kRingInner + 2 ? 200 : 0;
    }
  }
  return *Service<ArtCatalog>().AddPicture(id, ring);
}

/// A shape of sixteen corners of radius `kRingInner`, in shares of the picture, round its middle.
std::vector<Vec2> ClearMiddle() {
  std::vector<Vec2> hole;
  for (int corner = 0; corner < 16; ++corner) {
    const float angle = 2 * std::numbers::pi_v<float> * (corner + 0.5f) / 16;
    hole.push_back(Vec2(0.5f) + kRingInner / kRingSide * Vec2(std::cos(angle), std::sin(angle)));
  }
  return hole;
}

class ClearPartsTest : public DrawingTest {
 protected:
  /// Drawn whole, a picture fills so many screens, and drawn sparing its clear parts so many, looking the same.
  static void ExpectSpared(const Shot& whole, double wholeScreens, const Shot& spared, double sparedScreens,
                           const std::string& name) {
    EXPECT_NEAR(whole.overdraw, wholeScreens, 0.01) << name;
    EXPECT_NEAR(spared.overdraw, sparedScreens, 0.01) << name;
    ExpectSameToTheEye(spared.picture, whole.picture, name);
  }
};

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
  Sprite outlined = CopyOf(whole, "outlined diamond");
  outlined.hull = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  Service<ArtCatalog>().Add(outlined);
  const auto capture = [&](const std::string& id) {
    // At 20 pixels a unit, large enough to be worth parting.
    return OverGround({0.5f, 0.5f, 0.5f, 1}, 20, [&](Painter& painter) {
      const float scale = 6.0f / kSide;
      const Vec2 across = scale * Vec2(std::cos(0.35f), std::sin(0.35f));
      const Affine turned{across, {-across.y, across.x}, {5, 5}};
      painter.DrawSprite(Art(id), turned, {});
    });
  };
  const Shot drawnWhole = capture("diamond");
  ExpectSpared(drawnWhole, 1.36, capture("outlined diamond"), 1.18, "outlined");
}

TEST_F(ClearPartsTest, ARingIsDrawnAsThePartsRoundItsClearMiddle) {
  // A green frame with a round clear middle, over grey, drawn whole and in the parts between its edges and a clear
  // shape of sixteen corners in the middle, two pixels short of the ink, beyond the reach of filtering.
  Sprite whole = AddGreenRing("ring");
  Sprite parted = CopyOf(whole, "parted ring");
  const std::vector<Vec2> hole = ClearMiddle();
  parted.ringParts = RingParts({}, hole);
  ASSERT_EQ(parted.ringParts.size(), 16);
  Service<ArtCatalog>().Add(parted);
  const auto capture = [&](const std::string& id) {
    // At 20 pixels a unit, large enough to be worth parting.
    return OverGround({0.5f, 0.5f, 0.5f, 1}, 20, [&](Painter& painter) {
      const float scale = 8.0f / kRingSide;
      painter.DrawSprite(Art(id), {{scale, 0}, {0, scale}, {5, 5}}, {.additive = true});
    });
  };
  const Shot drawnWhole = capture("ring");
  // Less the clear middle, a polygon of sixteen corners inside a circle of radius 11 of 32 pixels.
  ExpectSpared(drawnWhole, 1.64, capture("parted ring"),
               1.64 - 0.64 * 8 * std::sin(std::numbers::pi / 8) * std::pow(kRingInner / kRingSide, 2), "parted");
}

TEST_F(ClearPartsTest, AStretchedRingIsDrawnByItsInkOrRoundItsClearMiddleWhicheverSparesMore) {
  // A green frame round a clear middle of radius 13 of 32 pixels, over grey, stretched over a tall area as a vignette
  // is, its ink in four bands round the middle square: drawn whole, by its ink, and in the parts round its middle.
  Sprite whole = AddGreenRing("vignette");
  // uv runs from (0, 1) at the lower left to (1, 0); the bands leave out the middle square, a quarter of it.
  Sprite inked = CopyOf(whole, "inked vignette");
  inked.ink = {{{0, 0}, {1, 0.25f}}, {{0, 0.75f}, {1, 1}}, {{0, 0.25f}, {0.25f, 0.75f}}, {{0.75f, 0.25f}, {1, 0.75f}}};
  const std::vector<Vec2> hole = ClearMiddle();
  Sprite parted = CopyOf(inked, "parted vignette");
  parted.ringParts = RingParts({}, hole);
  parted.ringBeforeInk = CoversLessThanInk(parted.ringParts, parted.ink, parted.uv);
  EXPECT_TRUE(parted.ringBeforeInk);
  // A band round the edge alone covers less than the parts round the middle.
  EXPECT_FALSE(CoversLessThanInk(parted.ringParts, {{{0, 0}, {1, 0.25f}}}, parted.uv));
  Service<ArtCatalog>().Add(inked);
  Service<ArtCatalog>().Add(parted);

  const auto capture = [&](const std::string& id) {
    // At 20 pixels a unit, large enough to be worth parting.
    return OverGround({0.5f, 0.5f, 0.5f, 1}, 20, [&](Painter& painter) {
      painter.DrawStretched(Art(id), {{2, 1}, {8, 9}}, {}, {});
    });
  };
  const auto [wholeOverdraw, expected] = capture("vignette");
  EXPECT_NEAR(wholeOverdraw, 1.48, 0.01);
  const double holeShare = 8 * std::sin(std::numbers::pi / 8) * std::pow(kRingInner / kRingSide, 2);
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
