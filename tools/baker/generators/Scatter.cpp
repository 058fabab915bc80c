/*
 * Spreads props over an ellipse, a box or a whole ground tile. DrawScatter takes places from the
 * recipe, in their given order, or lets FindPlaces pick random ones from a Plot and sort them so
 * that nearer props cover farther ones. Each prop is drawn once, cut out of the sketch as text and
 * filed for its own tile and, near the upper or lower edge, for a neighbour as well.
 */
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>

#include "Landscape.h"

namespace pyre::landscape {
namespace {

constexpr int kTriesPerPlace = 40;

/// Where things may stand: in an ellipse, in a box or anywhere on a ground tile, there perhaps only between two
/// heights.
class Plot {
 public:
  explicit Plot(const Recipe& recipe) {
    if (recipe.Has("radius")) radius = recipe.Pair("radius");
    if (recipe.Has("box")) halfBox = recipe.Pair("box") / 2.f;
    if (recipe.Has("at")) centre = recipe.Pair("at");
    if (recipe.Has("grid")) grid = recipe.Pair("grid");
    if (recipe.Has("between")) {
      relief.emplace(recipe);
      heights = recipe.Pair("between");
    }
  }

  bool IsGroundTile() const { return !radius && !halfBox; }

  Point Draw(Sketch& sketch) const {
    // Rolled even when a box or ellipse replaces it; skipping these two rolls there would shift
    // the later ones.
    Point place = kGroundSize / 2.f + sketch.Jitter(kGroundSize / 2.f);
    if (halfBox) {
      place = centre + sketch.Jitter(*halfBox);
    } else if (radius) {
      // The root spreads places evenly by area: a quarter of the rolls fall below 0.25 and so land
      // within half the radius, which holds a quarter of the ellipse.
      const float reach = std::sqrt(sketch.Roll(0, 1));
      place = centre + Direction(sketch.Roll(0, kTurn)) * *radius * reach;
    }
    // Snapping comes last, so a place may land half a cell or a little more beyond the plot's
    // edge.
    return grid ? glm::round(place / *grid) * *grid + sketch.Jitter(*grid * 0.08f) : place;
  }

  bool Admits(Point place) const {
    if (!relief) return true;
    const float height = relief->At(place);
    return height >= heights.x && height <= heights.y;
  }

  float Distance(Point a, Point b) const {
    Point apart = glm::abs(a - b);
    // Ground tiles repeat vertically, so places at y 10 and 2550 are 20 apart, not 2540.
    if (IsGroundTile()) apart.y = std::min(apart.y, kGroundSize.y - apart.y);
    return glm::length(apart);
  }

 private:
  Point centre{};
  Point heights{};
  std::optional<Point> radius;
  std::optional<Point> halfBox;
  std::optional<Point> grid;
  std::optional<Relief> relief;
};

/// Up to `count` places at least `gap` apart, farthest from the viewer first.
Outline FindPlaces(Sketch& sketch, const Plot& plot, size_t count, float gap) {
  Outline places;
  // Gives up after 40 tries per wanted place, so a crowded plot yields fewer places instead of
  // looping on.
  for (size_t attempt = 0; attempt < count * kTriesPerPlace && places.size() < count; ++attempt) {
    const Point place = plot.Draw(sketch);
    const auto crowds = [&](Point other) { return plot.Distance(place, other) < gap; };
    if (plot.Admits(place) && std::ranges::none_of(places, crowds)) places.push_back(place);
  }
  std::ranges::stable_sort(places, {}, [](Point place) { return place.y; });
  return places;
}

void DrawProp(Sketch& sketch, const Recipe& recipe) {
  const std::string name = sketch.Pick(recipe.List("of"));
  if (name.starts_with('#')) {
    sketch.Write("<use href=\"" + name + "\"/>");
    return;
  }
  const Prop& prop = Prop::Named(name);
  const std::vector<Tones> materials = recipe.Materials("tones", prop.usualTones);
  prop.draw(sketch, sketch.Pick(materials));
}

}  // namespace

void DrawScatter(Sketch& sketch, const Recipe& recipe) {
  const Plot plot(recipe);
  const Point sizes = recipe.Pair("size");
  const float gap = recipe.Number("gap", sizes.x * 0.7f);
  Outline places =
      recipe.Has("places") ? recipe.Points("places") : FindPlaces(sketch, plot, size_t(recipe.Number("count")), gap);
  const bool wraps = plot.IsGroundTile() && !recipe.Has("places");

  // What hangs over from the tile above lies behind everything, and what reaches up from the tile below lies in front.
  std::string behind;
  std::string here;
  std::string inFront;
  for (const Point place : places) {
    const size_t mark = sketch.Mark();
    sketch.Begin(place, Point{sketch.Roll(sizes.x, sizes.y) / kPropSize});
    DrawProp(sketch, recipe);
    sketch.End();
    const std::string prop = sketch.Lift(mark);
    here += prop;
    // With sizes of 60 to 100, a y over 2460 is copied behind and a y under 250 in front. The
    // second margin is wider because props stand on their place and reach mostly upward.
    if (wraps && place.y > kGroundSize.y - sizes.y) behind += prop;
    if (wraps && place.y < sizes.y * 2.5f) inFront += prop;
  }
  WriteTiles(sketch, behind, here, inFront);
}

}  // namespace pyre::landscape
