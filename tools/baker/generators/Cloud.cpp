/*
 * Draws a cloud as a flat dark underside covered by scalloped puffs, painted from the highest to
 * the lowest so that lower ones overlap those behind.
 */
#include <algorithm>

#include "Landscape.h"

namespace pyre::landscape {
namespace {

struct Puff {
  Point centre;
  float radius;
};

/// Large puffs heaped in the middle, small ones trailing off to both ends; the highest come first.
std::vector<Puff> Heap(Sketch& sketch, Point radius, int count) {
  std::vector<Puff> puffs;
  for (int i = 0; i < count; ++i) {
    // Each puff falls at random within its own slice of -1 to 1, so none of the width stays bare:
    // of 44, the first lies between -1 and -0.95.
    const float across = 2 * (i + sketch.Roll(0, 1)) / count - 1;
    const float fullness = 1 - across * across;
    const float height = sketch.Roll(-0.75f, 0.35f) * fullness + 0.3f;
    const float size = sketch.Roll(0.26f, 0.56f) * (0.38f + 0.7f * fullness);
    puffs.push_back({Point{across * 0.9f, height} * radius, size * radius.y});
  }
  std::ranges::stable_sort(puffs, {}, [](const Puff& puff) { return puff.centre.y; });
  return puffs;
}

}  // namespace

void DrawCloud(Sketch& sketch, const Recipe& recipe) {
  const Point radius = recipe.Pair("radius");
  const Tones tones = recipe.Material("tones", "#ffffff #dcecfa #a3c0e8");
  sketch.Fill(Ellipse({0, radius.y * 0.48f}, radius * Point{0.92f, 0.3f}), tones.dark);
  for (const Puff& puff : Heap(sketch, radius, int(recipe.Number("count", 44)))) {
    // Puffs in the upper half keep the full light; below the middle they darken with depth.
    const float lowness = std::clamp(puff.centre.y / radius.y, 0.f, 1.f);
    const Tones lit{tones.light.Toward(tones.mid, lowness), tones.mid.Toward(tones.dark, lowness * 0.4f), tones.dark};
    const Outline rim = Blob(sketch, Point{1.12f, 0.9f} * puff.radius, 10, 0.07f);
    sketch.Fill(Scalloped(Shifted(rim, puff.centre), 0.36f), sketch.TopLit(lit));
  }
}

}  // namespace pyre::landscape
