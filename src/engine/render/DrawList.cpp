// The draw list itself: its batches, the shapes added to them and those kept to be added again, what covers and
// hides all before it, what the view comes to for the grid of cells, and how many views the triangles fill.

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/render/DrawListShared.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pyre {
namespace {

/// To save a call, up to this share of the view may be drawn with a dearer material than it needs: one that blends,
/// recolours, or reads a texture for plain colour.
constexpr float kSpareShare = 0.1f;

/// The material that draws what both need, if one call can.
std::optional<DrawList::Material> Serving(const DrawList::Material& a, const DrawList::Material& b) {
  const bool plainJoinsB = a.texture == DrawList::kPlainTexture && b.showsPlain;
  // Colours kept at half do not mix with others, nor caps with what blends.
  if (a.bright != b.bright || a.caps != b.caps) return std::nullopt;
  if (a.texture != b.texture && !plainJoinsB && !(b.texture == DrawList::kPlainTexture && a.showsPlain)) {
    return std::nullopt;
  }
  const DrawList::Material& textured = plainJoinsB ? b : a;
  return DrawList::Material{
      textured.texture, textured.showsPlain, a.blends || b.blends, a.recolours || b.recolours, a.bright, a.caps};
}

using drawList::AreaOf;
using drawList::Holds;
using drawList::IsSame;

}  // namespace

void IndexList::Grow(std::size_t added) {
  room.resize(std::max(2 * room.size(), count + added));
  roomSize = room.size();
}

// Out of the way of the shapes, which seldom find the room full.
[[gnu::noinline]] void DrawList::GrowVertices() {
  vertices.resize(std::max(vertexCount, 2 * vertices.size()));
  vertexRoom = vertices.size();
}

void DrawList::Clear() {
  keeping = nullptr;
  vertexCount = 0;
  batchCount = 0;
  joined.known = false;
  hidesBackground = false;
  unseenPages.clear();
  ForgetVertices();
}

void DrawList::ForgetVertices() {
  surveyed = 0;
  anyGrey = false;
  anyAddedLight = false;
  cutCorners = 0;
  veilCount = 0;
  settledVeils = 0;
  whitened.clear();
  whitenedLines.clear();
  whitenedLight.clear();
}

void DrawList::StartKeeping(Kept& kept) {
  kept.shapes.clear();
  kept.vertices.clear();
  keeping = &kept;
  keptFrom = vertexCount;
  keepsAll = true;
}

bool DrawList::StopKeeping() {
  Kept& kept = *std::exchange(keeping, nullptr);
  std::size_t corners = 0;
  for (const Kept::Shape& shape : kept.shapes) corners += shape.corners;
  if (!keepsAll || vertexCount - keptFrom != corners) {
    kept.shapes.clear();
    return false;
  }
  const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(keptFrom);
  kept.vertices.assign(first, first + static_cast<std::ptrdiff_t>(corners));
  return true;
}

void DrawList::AddKept(const Kept& kept) {
  // The shapes are added again under the view that they were kept under, whose scale for the grid their cells keep.
  ScaleOfView();
  const Vertex* vertex = kept.vertices.data();
  for (const Kept::Shape& shape : kept.shapes) {
    if (keeping) [[unlikely]]
      keeping->shapes.push_back(shape);
    if (!shape.material.blends) Hide(shape.shown);
    const CellSpan span{shape.lowRow, shape.highRow, shape.columns};
    const std::span<Vertex> corners = AddShown(shape.material, shape.adds, shape.clip, span, shape.area, shape.corners);
    std::copy_n(vertex, corners.size(), corners.begin());
    vertex += corners.size();
  }
}

void DrawList::Cover(const Rect& shown) {
  if (!Holds(shown, view)) return;
  for (const Batch& batch : Batches()) NoteUnseen(batch.texture);
  Hide(shown);
}

void DrawList::Hide(const Rect& shown) {
  if (!Holds(shown, view)) return;
  keepsAll = false;
  vertexCount = 0;
  batchCount = 0;
  joined.known = false;
  hidesBackground = true;
  ForgetVertices();
}

void DrawList::NoteUnseen(int texture) {
  if (texture >= 0 && std::ranges::count(unseenPages, texture) == 0) unseenPages.push_back(texture);
}

DrawList::Batch& DrawList::InsertBatch(std::size_t at, const Material& material, const Rect& clip) {
  for (Whitened& light : whitened) light.over += light.over > at ? 1 : 0;
  if (batchCount == batches.size()) {
    batches.emplace_back();
    footprints.emplace_back();
    shapes.emplace_back();
  }
  joined.known = false;
  footprints[batchCount].Reset();
  Batch& batch = batches[batchCount];
  static_cast<Material&>(batch) = material;
  batch.clip = clip;
  batch.area = 0;
  batch.indices.clear();
  shapes[batchCount].clear();
  const auto place = [&](auto& list) {
    const auto begin = list.begin();
    std::rotate(begin + static_cast<std::ptrdiff_t>(at), begin + static_cast<std::ptrdiff_t>(batchCount),
                begin + static_cast<std::ptrdiff_t>(batchCount + 1));
  };
  place(batches);
  place(footprints);
  place(shapes);
  ++batchCount;
  return batches[at];
}

void DrawList::Footprint::Reset() {
  std::fill(rows.begin() + std::min(lowRow, highRow + 1), rows.begin() + highRow + 1, Row{});
  anyColumns = 0;
  lowRow = kRows;
  highRow = -1;
}

double DrawList::Overdraw() const {
  const auto area = [](const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); };
  double filled = 0;
  for (const Batch& batch : Batches()) {
    for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
      const auto corner = [&](std::size_t index) { return vertices[batch.indices[first + index]].position; };
      const Vec2 a = corner(0), b = corner(1), c = corner(2);
      const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      const float whole = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
      if (whole > 0) filled += whole * area(bounds.Intersection(batch.clip)) / area(bounds);
    }
  }
  return filled / area(view);
}

// Out of the way of the shapes of a frame, which all find it done.
[[gnu::noinline]] void DrawList::ScaleView() const {
  ViewScale& scale = viewScale;
  scale.view = view;
  scale.low = {view.min.x, view.min.y, view.min.x, view.min.y};
  scale.spareArea = kSpareShare * AreaOf(view);
#ifdef __SSE2__
  const __m128 low = _mm_setr_ps(view.min.x, view.min.y, view.min.x, view.min.y);
  const __m128 high = _mm_setr_ps(view.max.x, view.max.y, view.max.x, view.max.y);
  _mm_store_ps(scale.cellsPerUnit.data(),
               _mm_div_ps(_mm_setr_ps(kColumns, kRows, kColumns, kRows), _mm_sub_ps(high, low)));
#else
  const float columnsPerUnit = kColumns / (view.max.x - view.min.x);
  const float rowsPerUnit = kRows / (view.max.y - view.min.y);
  scale.cellsPerUnit = {columnsPerUnit, rowsPerUnit, columnsPerUnit, rowsPerUnit};
#endif
}

// Out of the way of the short path above, which then goes into the call that adds a shape.
[[gnu::noinline]] std::size_t DrawList::SearchBatch(const Material& material, const Rect& clip, float area,
                                                    std::size_t latest) {
  const float spareArea = ScaleOfView().spareArea;
  const bool isSmall = area <= spareArea;
  const auto join = [&](std::size_t index) {
    // Colours kept at half are left to a search, as is a batch that a veil keeps so later.
    joined = {isSmall && !material.bright, material, clip, latest, index};
    return index;
  };
  for (std::size_t index = latest; index < batchCount; ++index) {
    Batch& batch = batches[index];
    if (!IsSame(batch.clip, clip)) continue;
    Material& shared = batch;
    const std::optional<Material> both = Serving(shared, material);
    if (!both || (!IsSame(*both, shared) && batch.area > spareArea) || (!IsSame(*both, material) && area > spareArea)) {
      continue;
    }
    shared = *both;
    batch.area += area;
    return join(index);
  }

  InsertBatch(batchCount, material, clip).area = area;
  return join(batchCount - 1);
}

}  // namespace pyre
