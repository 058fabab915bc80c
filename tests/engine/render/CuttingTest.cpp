#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/render/DrawingTest.h"

namespace pyre {
namespace {

using Vertex = DrawList::Vertex;

class CuttingTest : public DrawingTest {};

TEST_F(CuttingTest, AVeilCutsANarrowShapeAcrossItsLineOnlyWhereItBendsSharplyThere) {
  // A ridge along either axis: the veil's alpha rises to its middle line and falls beyond, gently or sharply, from a
  // floor that differs across it. A narrow square across that line is cut there only where the veil bends across it
  // enough to show; the ground under it is cut either way.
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
      ViewList list;
      const auto fill = [&](const Rect& area, bool blends) { FillRect(list, area, blends, {200, 0, 0, 255}); };
      fill(kView, false);
      Rect narrow{{4, 4}, {6, 6}};
      narrow.min[axis] = 4.9f;
      narrow.max[axis] = 5.1f;
      fill(narrow, true);
      ASSERT_TRUE(list.Veil(veil, kView, kView));
      // The shapes as recorded, the ground's two parts, and the square's two if it is cut.
      EXPECT_EQ(list.Vertices().size(), 16u + (test.isCut ? 8u : 0u)) << "peak " << test.peak << " along " << axis;
    }
  }
}

TEST_F(CuttingTest, AListDrawnFrameAfterFrameCutsForEachFramesVeilAsAFreshListWould) {
  // Narrow squares across the lines of veils that bend gently or sharply there: whether each is cut hangs on how much
  // the veil bends across it. Frames follow one another with veils of the same lines in other colours, or the same
  // colours on other lines, and each must come out byte for byte as a list that never drew would make it.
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
    NextFrame(list);
    const auto fill = [&](const Rect& area, bool blends) { FillRect(list, area, blends, {200, 0, 0, 255}); };
    fill(kView, false);
    for (const float x : {5.0f, 9.9f}) fill({{x - 0.1f, 4}, {x + 0.1f, 6}}, true);
    for (const float x : {5.0f, 9.9f}) fill({{x - 0.01f, 7}, {x + 0.01f, 8}}, true);
    ASSERT_TRUE(list.Veil(veil, kView, kView));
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
  ExpectEachFrameAsFresh<Frame>(frames, [&](DrawList& list, const Frame& frame) { draw(list, *frame.veil); });
}

TEST_F(CuttingTest, VeilsCutOnlyTheShapesThatTheirLinesCrossAndEachShapeWhole) {
  // The ground is cut into the 16 cells of the lines at 1, 5 and 9, a square across the line at 5 in two, and the
  // squares that lie between lines not at all, nor one across a line too narrow for the veil to bend within it. A
  // second veil along the same lines cuts nothing more.
  AddSoftVeil();
  ViewList list;
  Painter painter(list);
  painter.Fill(kView, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
  constexpr int kSquares = 50;
  for (int square = 0; square < kSquares; ++square) {
    const Vec2 corner(1.5f + square % 5 * 0.6f, 1.5f + square / 5 * 0.3f);
    painter.Fill({corner, corner + 0.2f}, {}, {.light = {0, 0, 1, 0.5f}});
  }
  painter.Fill({{4, 6}, {6, 7}}, {}, {.light = {0, 1, 0, 0.5f}});
  painter.Fill({{4.995f, 8}, {5.005f, 8.01f}}, {}, {.light = {0, 1, 0, 0.5f}});
  const Sprite& veil = Art("soft folded");
  painter.DrawStretched(veil, kBeyondView, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
  painter.DrawStretched(veil, kBeyondView, {}, {.light = {1, 0.6f, 0.2f, 0.3f}, .additive = true});

  constexpr std::size_t kRecorded = 4 + 4 * kSquares + 4 + 4;
  EXPECT_EQ(list.Vertices().size(), kRecorded + 16 * 4 + 2 * 4);
  EXPECT_NEAR(list.Overdraw(), 1 + (kSquares * 0.04 + 2) / 100, 1e-3);
}

/// A convex shape cut along each line of `xs` that crosses it and then each part along each line of `ys`, by walking
/// round it, each crossing worked out from the lower of its two corners: the parts, in the order that they are drawn.
std::vector<std::vector<Vertex>> CutInTurn(const std::vector<Vertex>& shape, const std::vector<float>& xs,
                                           const std::vector<float>& ys) {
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

/// A veil along these lines whose alpha takes turns between a fifth and 0.7 from one crossing to the next.
DrawList::Shade Checkered(const std::vector<float>& xs, const std::vector<float>& ys) {
  DrawList::Shade veil{xs, ys, {}};
  for (std::size_t crossing = 0; crossing < xs.size() * ys.size(); ++crossing) {
    const float alpha = crossing % 2 == 0 ? 0.2f : 0.7f;
    veil.colours.push_back({0.1f * alpha, 0, 0, alpha});
  }
  return veil;
}

/// A corner whose texel follows its place.
Vertex CornerAt(Vec2 at, std::array<std::uint8_t, 4> light) { return Vertex{at, at * 0.1f + 0.05f, light, {}}; }

/// The corners of an opaque grey ground over the view.
std::vector<Vertex> Ground() {
  const std::array<std::uint8_t, 4> grey{90, 90, 90, 255};
  return {CornerAt({0, 0}, grey), CornerAt({10, 0}, grey), CornerAt({10, 10}, grey), CornerAt({0, 10}, grey)};
}

/// The same parts in the same order, each of the same corners in the same places and texels, to the bit.
void ExpectSameParts(const std::vector<std::vector<Vertex>>& actual, const std::vector<std::vector<Vertex>>& expected,
                     const std::string& name) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (std::size_t part = 0; part < actual.size(); ++part) {
    ASSERT_EQ(actual[part].size(), expected[part].size()) << name << ", part " << part;
    for (std::size_t index = 0; index < actual[part].size(); ++index) {
      const Vertex& have = actual[part][index];
      const Vertex& want = expected[part][index];
      EXPECT_EQ(std::memcmp(&have, &want, offsetof(Vertex, light)), 0)
          << name << ", part " << part << ", corner " << index;
    }
  }
}

TEST_F(CuttingTest, AnUprightRectangleIsCutAsCuttingItsColumnsAndThenTheirRowsInTurnWould) {
  // The same parts, corners and texture coordinates, to the bit and in the same order, whichever corner the rectangle
  // starts from and whichever way it turns: both the ground under it and it are cut so.
  const std::vector<float> xs{1, 2.7f, 4.1f, 6.3f, 9};
  const std::vector<float> ys{1.5f, 3.3f, 7.9f};
  const DrawList::Shade veil = Checkered(xs, ys);
  const std::vector<Vertex> ground = Ground();
  const std::array<Vec2, 4> around{{{0.4f, 2.2f}, {7.3f, 2.2f}, {7.3f, 8.6f}, {0.4f, 8.6f}}};
  for (int first = 0; first < 4; ++first) {
    for (const int step : {1, 3}) {
      std::vector<Vertex> rectangle;
      for (int index = 0; index < 4; ++index) {
        rectangle.push_back(CornerAt(around[(first + index * step) % 4], {0, 0, 160, 128}));
      }
      ViewList list;
      std::ranges::copy(ground, list.AddShape({.blends = false}, false, kView, kView, 4).begin());
      std::ranges::copy(rectangle, list.AddShape({}, false, kView, {around[0], around[2]}, 4).begin());
      ASSERT_TRUE(list.Veil(veil, kView, kView));

      std::vector<std::vector<Vertex>> expected = CutInTurn(ground, xs, ys);
      std::ranges::copy(CutInTurn(rectangle, xs, ys), std::back_inserter(expected));
      std::vector<std::vector<Vertex>> actual;
      for (const DrawList::Batch& batch : list.Batches()) {
        for (std::size_t index = 0; index < batch.indices.size(); index += 6) {
          actual.emplace_back(list.Vertices().begin() + batch.indices[index],
                              list.Vertices().begin() + batch.indices[index + 5] + 1);
        }
      }
      ExpectSameParts(actual, expected, fmt::format("from corner {}, turning by {}", first, step));
    }
  }
}

TEST_F(CuttingTest, ATurnedOrManySidedShapeIsCutAsCuttingItsColumnsAndThenTheirRowsInTurnWould) {
  // The same parts, corners and texture coordinates, to the bit and in the same order, for a turned square, a hexagon
  // and a triangle across the lines of a veil, each in a call of its own over a ground that is cut too.
  const std::vector<float> xs{1, 2.7f, 4.1f, 6.3f, 9};
  const std::vector<float> ys{1.5f, 3.3f, 5.2f, 7.9f};
  const DrawList::Shade veil = Checkered(xs, ys);
  const auto round = [&](Vec2 middle, float radius, int corners, float turn) {
    std::vector<Vertex> shape;
    for (int index = 0; index < corners; ++index) {
      const float angle = turn + 6.2831853f * static_cast<float>(index) / static_cast<float>(corners);
      shape.push_back(CornerAt(middle + radius * Vec2(std::cos(angle), std::sin(angle)), {0, 0, 160, 128}));
    }
    return shape;
  };
  const std::vector<Vertex> ground = Ground();
  const std::vector<std::vector<Vertex>> shapes{
      round({5, 5}, 3.4f, 4, 0.5f),
      round({3.2f, 6.1f}, 2.3f, 6, 0.2f),
      {CornerAt({1.2f, 1.1f}, {0, 90, 0, 200}), CornerAt({8.6f, 2.3f}, {0, 90, 0, 200}),
       CornerAt({4.4f, 9.2f}, {0, 90, 0, 200})},
  };
  ViewList list;
  std::ranges::copy(ground, list.AddShape({.blends = false}, false, kView, kView, 4).begin());
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    // Each in a clip of its own, so in a call of its own.
    const Rect clip{{0, 0}, {10, 10 - 0.1f * static_cast<float>(index)}};
    std::ranges::copy(shapes[index], list.AddShape({}, false, clip, clip, shapes[index].size()).begin());
  }
  ASSERT_TRUE(list.Veil(veil, kView, kView));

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
  ExpectSameParts(actual, expected, "turned and many-sided");
  EXPECT_GT(actual.size(), 40u);
}

TEST_F(CuttingTest, AFrameWithMoreToCutThanItsBudgetDrawsItsVeilInstead) {
  // See-through strips across the view, each cut in four by the veil's columns, until the frame's corners run out.
  // Those cut before then look as they did, and the veil is drawn over all.
  AddSoftVeil();
  constexpr int kStrips = DrawList::kMostCutCorners / 16 + 20;
  const auto capture = [&](const std::string& veil) {
    return OverGround({0.5f, 0.5f, 0.5f, 1}, [&](Painter& painter, const DrawList& list) {
      for (int strip = 0; strip < kStrips; ++strip) {
        const float low = 10.0f * strip / kStrips;
        painter.Fill({{0, low}, {10, low + 10.0f / kStrips}}, {},
                     {.light = {strip % 2 == 0 ? 1.0f : 0.0f, 0, 1, 0.5f}});
      }
      painter.DrawStretched(Art(veil), kBeyondView, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
      EXPECT_GT(list.Vertices().size(), std::size_t{4} * kStrips);
    });
  };
  const Shot drawn = capture("soft");
  ExpectFoldedAlike(drawn, capture("soft folded"), 0, "past the budget");
}

}  // namespace
}  // namespace pyre
