#include "engine/render/DrawList.h"

#include <algorithm>
#include <optional>

namespace pyre {
namespace {

/// To save a call, up to this share of the view may be drawn with a dearer material than it needs: one that blends,
/// recolours, or reads a texture for plain colour.
constexpr float kSpareShare = 0.1f;

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// The material that draws what both need, if one call can.
std::optional<DrawList::Material> Serving(const DrawList::Material& a, const DrawList::Material& b) {
  const bool plainJoinsB = a.texture == DrawList::kPlainTexture && b.showsPlain;
  if (a.texture != b.texture && !plainJoinsB && !(b.texture == DrawList::kPlainTexture && a.showsPlain)) {
    return std::nullopt;
  }
  const DrawList::Material& textured = plainJoinsB ? b : a;
  return DrawList::Material{textured.texture, textured.showsPlain, a.blends || b.blends, a.recolours || b.recolours};
}

bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kRoundingError = 1e-3f;
  return outer.Contains(inner.min + kRoundingError) && outer.Contains(inner.max - kRoundingError);
}

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  batchCount = 0;
  grid = {};
}

std::span<DrawList::Vertex> DrawList::AddShape(const Material& material, bool adds, const Rect& clip,
                                               const Rect& bounds, std::size_t corners) {
  const Rect shown = bounds.Intersection(clip);
  if (!material.blends && Holds(shown, view)) Clear();

  // A shape may join any batch from the last one that it overlaps onwards. Lights add up the same in any order.
  const glm::ivec2 low = CellAt(shown.min);
  const glm::ivec2 high = CellAt(shown.max);
  std::uint16_t earliest = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) earliest = std::max(earliest, adds ? grid[y][x].covering : grid[y][x].any);
  }
  const auto index = static_cast<std::uint16_t>(BatchFor(material, clip, AreaOf(shown), earliest));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      Cell& cell = grid[y][x];
      cell = {std::max(cell.any, index), adds ? cell.covering : index};
    }
  }

  std::vector<std::uint32_t>& indices = batches[index].indices;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::uint32_t corner = 2; corner < corners; ++corner) {
    indices.insert(indices.end(), {first, first + corner - 1, first + corner});
  }
  vertices.resize(first + corners);
  return std::span(vertices).last(corners);
}

glm::ivec2 DrawList::CellAt(Vec2 point) const {
  const Vec2 cells(kColumns, kRows);
  const Vec2 cell = (point - view.min) / view.Size() * cells;
  return {cell.x > 0 ? std::min(cell.x, cells.x - 1) : 0, cell.y > 0 ? std::min(cell.y, cells.y - 1) : 0};
}

std::size_t DrawList::BatchFor(const Material& material, const Rect& clip, float area, std::size_t earliest) {
  const float spareArea = kSpareShare * AreaOf(view);
  for (std::size_t index = earliest; index < batchCount; ++index) {
    Batch& batch = batches[index];
    if (batch.clip.min != clip.min || batch.clip.max != clip.max) continue;
    Material& shared = batch;
    const std::optional<Material> both = Serving(shared, material);
    if (!both || (*both != shared && batch.area > spareArea) || (*both != material && area > spareArea)) continue;
    shared = *both;
    batch.area += area;
    return index;
  }

  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount];
  static_cast<Material&>(batch) = material;
  batch.clip = clip;
  batch.area = area;
  batch.indices.clear();
  return batchCount++;
}

}  // namespace pyre
