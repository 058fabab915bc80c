/*
 * Builds one island as layered SVG shapes, painted back to front. DrawIsland reads the recipe,
 * rolls a single random rim around 0,0 and hands that rim first to a cliff painter and then to the
 * turf, so the two meet along one line. The cliff painters cut the rim into facets with
 * FrontFacets and paint the farthest first, letting nearer ones overlap them. All rolls come from
 * the sketch's shared dice, so adding or reordering one changes what later steps draw.
 */
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>

#include "Landscape.h"

namespace pyre::landscape {
namespace {

constexpr float kFacetWidth = 34;
constexpr float kTurfThickness = 16;
constexpr float kCourseHeight = 26;

/// A stretch of the rim whose cliff faces the viewer.
struct Facet {
  Point left;
  Point right;

  Point Middle() const { return (left + right) / 2.f; }
};

Outline Shore(Sketch& sketch, Point radius, float wobble) {
  Outline shore = Smoothed(Blob(sketch, radius, 13, wobble), 2);
  for (Point& point : shore) point += sketch.Jitter(radius * wobble * 0.1f);
  return shore;
}

/// The viewer's side of a clockwise rim, farthest first.
std::vector<Facet> FrontFacets(const Outline& rim, float leastWidth) {
  std::vector<Facet> facets;
  Point right = rim.back();
  for (const Point left : rim) {
    // Short edges are merged by leaving `right` where it is until a point is far enough away. The
    // last rim point is exempt, so the ring closes where it began even if the final edge is short.
    if (glm::distance(left, right) < leastWidth && left != rim.back()) continue;
    // On a clockwise rim with y pointing down, the near side runs from right to left, so an edge
    // whose later point has the smaller x faces the viewer.
    if (left.x < right.x) facets.push_back({left, right});
    right = left;
  }
  std::ranges::stable_sort(facets, {}, [](const Facet& facet) { return facet.Middle().y; });
  return facets;
}

// The hips are wider than the facet, so neighbouring shards overlap: for a facet 40 wide they
// reach 28 left and 25.2 right of the waist. The tip is drawn a tenth of the way toward x = 0.
void DrawShard(Sketch& sketch, const Facet& facet, float length, Rgb upper, Rgb lower) {
  const Point middle = facet.Middle();
  const float halfWidth = (facet.right.x - facet.left.x) * 0.7f;
  const Point tip{middle.x * 0.9f, middle.y + length};
  const Point waist = glm::mix(middle, tip, sketch.Roll(0.58f, 0.8f));
  const Point leftHip = waist + Point{-halfWidth, sketch.Roll(-20, 20)};
  const Point rightHip = waist + Point{halfWidth * 0.9f, sketch.Roll(-20, 20)};
  const Point spine = waist + Point{halfWidth * sketch.Roll(-0.3f, 0.3f), 10};
  sketch.Fill(Polygon({facet.left, facet.right, rightHip, tip, leftHip}), sketch.Downward({upper, lower}));
  sketch.Fill(Polygon({middle, facet.right, rightHip, tip, spine}), kShade, 0.24f);
  sketch.Fill(Polygon({leftHip, spine, tip}), kShade, 0.1f);
  sketch.Stroke(Polyline({leftHip + Point{3, 0}, spine}), upper.Toward(kWhite, 0.4f), 2.5f, 0.4f);
}

/// The underside of a floating isle: rows of shards, the inner ones longer and darker.
void DrawRoots(Sketch& sketch, const Outline& rim, float halfWidth, float depth, const Tones& rock) {
  struct Row {
    float spread;
    float length;
    Rgb upper;
    Rgb lower;
  };
  const Rgb deep = rock.dark.Toward(kShade, 0.2f);
  const Rgb dusk = rock.mid.Toward(rock.dark, 0.5f);
  // The inner row comes first, so the outer ones cover its tops. With depth 100, an inner shard at
  // the centre is 140 * 1.05 = 147 long before the roll and 88 to 154 after it.
  for (const Row& row :
       {Row{0.6f, 1.4f, dusk, deep}, Row{0.84f, 1, rock.mid, rock.dark}, Row{0.98f, 0.55f, rock.light, dusk}}) {
    for (const Facet& facet : FrontFacets(Scaled(rim, {row.spread, 0.5f + row.spread / 2}), kFacetWidth)) {
      const float centrality = 1.05f - 0.42f * std::abs(facet.Middle().x) / halfWidth;
      DrawShard(sketch, facet, depth * row.length * centrality * sketch.Roll(0.6f, 1.05f), row.upper, row.lower);
    }
  }
}

Outline Face(const Facet& facet, float from, float to) {
  return {facet.left + Point{0, from}, facet.right + Point{0, from}, facet.right + Point{0, to},
          facet.left + Point{0, to}};
}

void DrawStrata(Sketch& sketch, const Facet& facet, float depth, const Tones& rock) {
  constexpr float kBedSpacing = 58;
  for (float level = 36; level < depth - kCourseHeight; level += kBedSpacing) {
    const float top = level + sketch.Roll(-7, 7);
    sketch.Fill(Polygon(Face(facet, top, top + sketch.Roll(8, 22))), rock.dark, 0.3f);
    sketch.Fill(Polygon(Face(facet, top - 4, top)), rock.light, 0.55f);
  }
}

void DrawFissure(Sketch& sketch, const Facet& facet, float depth, const Tones& rock) {
  const float length = depth * sketch.Roll(0.35f, 0.85f);
  sketch.Fill(Polygon({facet.left, glm::mix(facet.left, facet.right, 0.4f), facet.left + Point{2, length}}), rock.light,
              0.7f);
  const Point root = facet.right + Point{0, length * 0.2f};
  sketch.Fill(Leaf(root, root + Point{0, length * 0.9f}, 7, 0), rock.dark, 0.6f);
}

void DrawMasonry(Sketch& sketch, const Facet& facet, float depth, const Tones& rock) {
  // The top and bottom courses stay plain: depth 130 gives blocks at 26, 52 and 78, the last
  // ending at 104.
  for (float level = kCourseHeight; level < depth - kCourseHeight; level += kCourseHeight) {
    const Outline block = Face(facet, level, level + kCourseHeight);
    sketch.Fill(Polygon(block), sketch.Chance(0.5f) ? rock.light : rock.dark, sketch.Roll(0, 0.22f));
    sketch.Stroke(Polyline({block[0], block[1]}), rock.dark, 2, 0.45f);
  }
  const float width = facet.right.x - facet.left.x;
  if (width < kFacetWidth) return;
  const Point crown = facet.Middle() + Point{0, 70};
  const Point opening{width * 0.24f, 20};
  // Ellipse and box share one path and both run clockwise, so they merge into an arched opening
  // instead of darkening twice where they overlap.
  sketch.Fill(Ellipse(crown, opening) + Box(crown - Point{opening.x, 0}, {opening.x * 2, depth * 0.3f}), kShade, 0.5f);
}

/// Upright cliffs, each facet lit by how far it turns from the light.
void DrawFaces(Sketch& sketch, const Outline& rim, float depth, const Tones& rock, const std::string& style) {
  // An unknown style would fall through to masonry here, which is why DrawIsland rejects it
  // beforehand.
  const auto detail = style == "strata" ? DrawStrata : style == "ice" ? DrawFissure : DrawMasonry;
  for (const Facet& facet : FrontFacets(rim, 0)) {
    // Positive when the facet's right end is nearer the viewer, as on the left side of the isle;
    // such facets go toward the light tone. An edge of 30,17.3 has a turn of 0.5 before the roll.
    const float turn = glm::normalize(facet.right - facet.left).y + sketch.Roll(-0.2f, 0.2f);
    const Rgb tone = rock.mid.Toward(turn > 0 ? rock.light : rock.dark, std::min(std::abs(turn), 0.85f));
    const Facet lapped{facet.left - Point{1, 0}, facet.right + Point{1, 0}};
    sketch.Fill(Polygon(Face(lapped, 0, depth)), sketch.Downward({tone, tone.Toward(rock.dark, 0.65f)}));
    detail(sketch, facet, depth, rock);
  }
}

/// All that the rim passes over on its way down from far above to `depth`.
std::string Sweep(const Outline& rim, float depth) {
  std::string path;
  for (const Facet& facet : FrontFacets(rim, 0)) path += Polygon(Face(facet, -depth, depth));
  return path;
}

void DrawTurf(Sketch& sketch, const Outline& rim, Point radius, const Tones& turf) {
  // Smoothed just like `top` below, so each fringe point hangs 8 to 24 under its counterpart on
  // the turf's edge.
  Outline fringe = Smoothed(rim, 1);
  for (Point& point : fringe) point.y += kTurfThickness * sketch.Roll(0.5f, 1.5f);
  sketch.Fill(Polygon(Shifted(Scaled(fringe, {0.985f, 1}), {0, kTurfThickness * 0.7f})), kShade, 0.3f);
  sketch.Fill(Scalloped(fringe, 0.25f), turf.dark);

  const std::string top = Polygon(Smoothed(rim, 1));
  sketch.Fill(top, sketch.Downward({turf.mid.Toward(turf.light, 0.55f), turf.mid, turf.mid.Toward(turf.dark, 0.2f)}));
  // Patches are placed in the whole box around the rim and would spill past it without the clip.
  sketch.BeginClip(top);
  constexpr int kPatches = 26;
  for (int patch = 0; patch < kPatches; ++patch) {
    const Outline shape = Blob(sketch, radius * Point{sketch.Roll(0.12f, 0.34f), sketch.Roll(0.07f, 0.18f)}, 12, 0.35f);
    const bool sunny = patch % 2 == 0;
    sketch.Fill(Polygon(Smoothed(Shifted(shape, sketch.Jitter(radius)), 2)), sunny ? turf.light : turf.dark,
                sunny ? 0.35f : 0.17f);
  }
  sketch.End();
  // Drawn after the clip has ended, or the outer half of the line would be cut off.
  sketch.Stroke(top, turf.light, 4, 0.85f);
}

}  // namespace

void DrawIsland(Sketch& sketch, const Recipe& recipe) {
  const Point radius = recipe.Pair("radius");
  const float depth = recipe.Number("depth");
  const std::string style = recipe.Text("cliff", "roots");
  const Tones rock = recipe.Material("rock", "#c09e86 #84708a #4c5286");
  const Outline rim = Shore(sketch, radius, recipe.Number("wobble", 0.16f));
  if (style == "roots") {
    DrawRoots(sketch, rim, radius.x, depth, rock);
  } else if (style != "strata" && style != "ice" && style != "masonry") {
    throw std::runtime_error("'" + style + "' is no kind of cliff");
  } else if (const float mist = recipe.Number("mist", 0); mist > 0) {
    // The sweep ends 0.65 of the mist above the cliff's foot and is then blurred. For depth 200
    // and mist 80 it ends at 148 with a deviation of 20, so the foot lies 2.6 deviations beyond
    // and is all but gone.
    sketch.BeginFade(Sweep(rim, depth - mist * 0.65f), mist);
    DrawFaces(sketch, rim, depth, rock, style);
    sketch.End();
  } else {
    sketch.Fill(Polygon(Shifted(rim, Point{depth * 0.25f, depth * 1.2f})), kShade, 0.22f);
    DrawFaces(sketch, rim, depth, rock, style);
  }
  DrawTurf(sketch, rim, radius, recipe.Material("turf", "#c0e08a #80bc6c #2f7558"));
}

}  // namespace pyre::landscape
