// Folding a see-through colour, or light that adds, into the colours of all recorded under it: when it can, where the
// light under it cannot be capped and the veil is left to be drawn, and the caps on the light that can.

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/DrawListShared.h"
#include "engine/render/PageCopies.h"

namespace pyre {
namespace {

using drawList::AreaOf;
using drawList::Holds;
using drawList::Rounded;
using drawList::ShadeWalk;

}  // namespace

std::optional<Rect> DrawList::Veil(const Shade& veil, const Rect& clip, const Rect& bounds) {
  const auto isGlyph = [](const Batch& batch) { return batch.texture == kGlyphTexture; };
  Survey();
  if (!hidesBackground || !Holds(bounds.Intersection(clip), view) || std::ranges::any_of(Batches(), isGlyph) ||
      anyGrey) {
    return std::nullopt;
  }
  Rect unfolded{};
  if (anyAddedLight) {
    const std::optional<Rect> uncapped = veil.adds ? std::optional(LightUnderSeeThrough()) : UncappedLight();
    if (!uncapped) return std::nullopt;
    unfolded = *uncapped;
  }
  const bool isWhole = unfolded.Size().x <= 0;
  if (!isWhole) ClearInside(veil, unfolded, cleared);
  const Shade& folded = isWhole ? veil : cleared;
  // Colours that folded light took past white are first capped at white, which the veil then dims with the rest.
  // Where the veil is left to be drawn round light too, that may cost more than drawing it over all.
  if (!folded.adds && !whitened.empty()) {
    const float capped = FindWhitened();
    if (!isWhole && capped + AreaOf(unfolded) >= AreaOf(view)) return std::nullopt;
    CapWhitened();
  }
  if (!CutAlong(folded)) return std::nullopt;
  // Whether light takes a colour past white hangs on the colours as the veils before it left them.
  if (folded.adds) {
    Settle();
    Brighten(folded);
    const auto isBright = [](const Batch& batch) { return batch.bright; };
    if (std::ranges::any_of(Batches(), isBright)) NoteWhitened(folded);
  }
  if (veilCount - settledVeils == kMostUnsettledVeils) Settle();
  veils[veilCount - settledVeils] = folded;
  ++veilCount;
  const auto tints = [](const Color& colour) { return colour.r + colour.g + colour.b > 0; };
  if (std::ranges::any_of(folded.colours, tints)) {
    for (std::size_t index = 0; index < batchCount; ++index) batches[index].recolours = true;
  }
  if (anyAddedLight && !folded.adds) CapLight(folded);
  return unfolded;
}

void DrawList::ClearInside(const Shade& veil, const Rect& unfolded, Shade& cleared) const {
  // The rectangle lies on the edges of pixels, whose middles lie half a pixel within them: the veil changes to clear
  // between its edge and a quarter of a pixel within, where it shows nowhere.
  const float within = 0.25f / pixelsPerUnit;
  const auto addLines = [&](const std::vector<float>& own, float low, float high, std::vector<float>& lines) {
    lines.assign(own.begin(), own.end());
    lines.insert(lines.end(), {low, low + within, high - within, high});
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  };
  addLines(veil.xs, unfolded.min.x, unfolded.max.x, cleared.xs);
  addLines(veil.ys, unfolded.min.y, unfolded.max.y, cleared.ys);
  cleared.adds = veil.adds;
  cleared.colours.clear();
  const Rect clear{unfolded.min + within, unfolded.max - within};
  ShadeWalk walk(veil);
  for (const float y : cleared.ys) {
    for (const float x : cleared.xs) {
      if (clear.Contains({x, y})) {
        cleared.colours.push_back({0, 0, 0, 0});
        continue;
      }
      walk.Seek({x, y});
      cleared.colours.push_back(walk.At({x, y}));
    }
  }
}

std::optional<std::size_t> DrawList::LastLitBatch() {
  for (std::size_t index = batchCount; index-- > 0;) {
    if (std::ranges::any_of(shapes[index], [&](const Shape& shape) { return AddsLight(shape); })) return index;
  }
  return std::nullopt;
}

Rect DrawList::BoundsOfShape(const Shape& shape) {
  const std::span<const Vertex> corners = CornersOf(shape);
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners.subspan(1)) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

std::optional<Rect> DrawList::UncappedLight() {
  // The cap lies right after the last batch that adds light, so it would also cap what was drawn over light before
  // then, which may be darker than the light it hides. Caps themselves only lower the colour, as does the veil.
  const std::optional<std::size_t> last = LastLitBatch();
  lit.Reset();
  litBounds.clear();
  std::optional<Rect> covered;
  for (std::size_t index = 0; last && index <= *last; ++index) {
    if (batches[index].caps) continue;
    for (const Shape& shape : shapes[index]) {
      const Rect bounds = BoundsOfShape(shape);
      const CellSpan span = SpanOf(bounds);
      if (AddsLight(shape)) {
        lit.Add(span, false);
        litBounds.push_back(bounds);
      } else if (lit.Nears(span) && lit.Overlaps(span, false)) {
        for (const Rect& light : litBounds) {
          if (light.Overlaps(bounds)) covered = covered ? covered->Union(light) : light;
        }
      }
    }
  }
  if (!covered) return Rect{};

  // Light that crosses its edges or lies just beyond them is left uncapped too, so that each light is capped whole or
  // not at all, and none of it where the veil changes to clear.
  const float pixel = 1 / pixelsPerUnit;
  for (bool grew = true; grew;) {
    grew = false;
    const Rect reach{covered->min - 2 * pixel, covered->max + 2 * pixel};
    for (const Rect& light : litBounds) {
      if (light.Overlaps(reach) && !(covered->Contains(light.min) && covered->Contains(light.max))) {
        covered = covered->Union(light);
        grew = true;
      }
    }
  }
  return OnPixelsAround(*covered);
}

std::optional<Rect> DrawList::OnPixelsAround(const Rect& covered) const {
  // At least a pixel beyond all of it, out to the edges of pixels.
  const float pixel = 1 / pixelsPerUnit;
  const auto below = [&](float place, float low) { return low + std::floor((place - pixel - low) / pixel) * pixel; };
  const auto above = [&](float place, float low) { return low + std::ceil((place + pixel - low) / pixel) * pixel; };
  const Rect unfolded = Rect{{below(covered.min.x, view.min.x), below(covered.min.y, view.min.y)},
                             {above(covered.max.x, view.min.x), above(covered.max.y, view.min.y)}}
                            .Intersection(view);
  if (unfolded.Size().x <= 0 || unfolded.Size().y <= 0) return Rect{};
  if (AreaOf(unfolded) > kMostUnfoldedShare * AreaOf(view)) return std::nullopt;
  return unfolded;
}

Rect DrawList::LightUnderSeeThrough() {
  // Drawn, light that a veil adds is added over all that lies under it at once, and the GPU fills the sum to white
  // once. Folded, each shape takes its share of it: where light that adds already lay under a see-through shape, the
  // colours there may reach white before that shape is drawn, and it then shows less of the veil's light than drawing
  // the veil would. There the veil is drawn, where a see-through shape lies over light that adds. Where only the
  // veil's light takes the colour under such a shape past white, it shows a little less of that light.
  lit.Reset();
  litBounds.clear();
  std::optional<Rect> covered;
  for (std::size_t index = 0; index < batchCount; ++index) {
    // Caps only lower colours, and what does not blend hides what lies under it.
    if (batches[index].caps) continue;
    const bool blends = batches[index].blends;
    for (const Shape& shape : shapes[index]) {
      const bool adds = AddsLight(shape);
      if (!adds && (!blends || litBounds.empty())) continue;
      const Rect bounds = BoundsOfShape(shape);
      const CellSpan span = SpanOf(bounds);
      if (adds) {
        lit.Add(span, false);
        litBounds.push_back(bounds);
      } else if (lit.Nears(span) && lit.Overlaps(span, false)) {
        for (const Rect& light : litBounds) {
          if (!light.Overlaps(bounds)) continue;
          const Rect both = light.Intersection(bounds);
          covered = covered ? covered->Union(both) : both;
        }
      }
    }
  }
  // Past half the view, drawing it would cost more fill than a frame at its busiest has, and it is folded over all.
  return covered ? OnPixelsAround(*covered).value_or(Rect{}) : Rect{};
}

void DrawList::CapLight(const Shade& veil) {
  // Light that adds may have filled a colour to white before the veil dims it, where dimming both first fills it
  // less: white through the veil is as bright as anything under it may get. Folded light is capped there, right after
  // the last batch that adds it, by the lesser of the two, which changes nothing else that lies under the cap.
  ShadeWalk walk(veil);
  const auto whiteAt = [&](Vec2 point) {
    walk.Seek(point);
    const Color colour = walk.At(point);
    const float keep = 255 * (1 - colour.a);
    return std::array{Rounded(keep + 255 * colour.r), Rounded(keep + 255 * colour.g), Rounded(keep + 255 * colour.b),
                      std::uint8_t{255}};
  };
  const auto isWhite = [](const std::array<std::uint8_t, 4>& colour) {
    return std::ranges::all_of(colour, [](std::uint8_t channel) { return channel == 255; });
  };

  capped.clear();
  std::optional<std::size_t> lastLit;
  Rect reach{view.max, view.min};
  for (std::size_t index = 0; index < batchCount; ++index) {
    for (const Shape& shape : shapes[index]) {
      if (!AddsLight(shape)) continue;
      // Where the veil does not dim, nothing needs a cap.
      if (std::ranges::all_of(CornersOf(shape),
                              [&](const Vertex& corner) { return isWhite(whiteAt(corner.position)); })) {
        continue;
      }
      capped.push_back(shape);
      lastLit = index;
      reach = {glm::min(reach.min, batches[index].clip.min), glm::max(reach.max, batches[index].clip.max)};
    }
  }
  if (!lastLit) return;

  const std::size_t at = *lastLit + 1;
  InsertBatch(at, {.texture = kPlainTexture, .caps = true}, reach);
  for (const Shape& light : capped) {
    const Shape cap{static_cast<std::uint32_t>(vertexCount), light.corners, veilCount};
    vertexCount += light.corners;
    if (vertexRoom < vertexCount) GrowVertices();
    Rect bounds{vertices[light.first].position, vertices[light.first].position};
    for (std::uint32_t corner = 0; corner < light.corners; ++corner) {
      const Vec2 point = vertices[light.first + corner].position;
      vertices[cap.first + corner] = {point, pageCopies::kWhiteCorner, whiteAt(point), {}};
      bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    Fan(at, cap);
    const Rect shown = bounds.Intersection(reach);
    batches[at].area += AreaOf(shown);
    footprints[at].Add(SpanOf(shown), false);
  }
}

}  // namespace pyre
