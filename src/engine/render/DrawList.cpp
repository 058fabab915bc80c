#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pyre {
namespace {

/// To save a call, up to this share of the view may be drawn with a dearer material than it needs: one that blends,
/// recolours, or reads a texture for plain colour.
constexpr float kSpareShare = 0.1f;

/// A byte from a value from 0 to 255, rounded half up.
std::uint8_t Rounded(float value) { return static_cast<std::uint8_t>(value + 0.5f); }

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
  vertexCount = 0;
  batchCount = 0;
  hidesBackground = false;
  unseenPages.clear();
}

std::span<DrawList::Vertex> DrawList::AddShape(const Material& material, bool adds, const Rect& clip,
                                               const Rect& bounds, std::size_t corners) {
  const Rect shown = bounds.Intersection(clip);
  if (!material.blends) Hide(shown);

  // A shape may join any batch from the last one that it overlaps onwards. Lights add up the same in any order.
  const CellSpan span = SpanOf(shown);
  const std::size_t index = BatchFor(material, clip, AreaOf(shown), LatestIn(span, adds));
  footprints[index].any.Add(span);
  if (!adds) footprints[index].covering.Add(span);

  // A fan of triangles round the first corner. Appended, not resized, which would clear them first.
  std::vector<std::uint32_t>& indices = batches[index].indices;
  const auto first = static_cast<std::uint32_t>(vertexCount);
  for (std::uint32_t corner = 2; corner < corners; ++corner) {
    indices.push_back(first);
    indices.push_back(first + corner - 1);
    indices.push_back(first + corner);
  }
  vertexCount += corners;
  if (vertices.size() < vertexCount) vertices.resize(std::max(vertexCount, 2 * vertices.size()));
  return std::span(vertices).subspan(first, corners);
}

void DrawList::Cover(const Rect& shown) {
  if (!Holds(shown, view)) return;
  for (const Batch& batch : Batches()) NoteUnseen(batch.texture);
  Hide(shown);
}

void DrawList::Hide(const Rect& shown) {
  if (!Holds(shown, view)) return;
  vertexCount = 0;
  batchCount = 0;
  hidesBackground = true;
}

void DrawList::NoteUnseen(int texture) {
  if (texture >= 0 && std::ranges::count(unseenPages, texture) == 0) unseenPages.push_back(texture);
}

Color DrawList::Fade::At(float y) const {
  const float share = highY != lowY ? std::clamp((y - lowY) / (highY - lowY), 0.0f, 1.0f) : 0;
  return Lerp(low, high, share);
}

bool DrawList::Veil(const Fade& veil, const Rect& clip, const Rect& bounds) {
  const auto isGlyph = [](const Batch& batch) { return batch.texture == kGlyphTexture; };
  // Light that adds may have filled a colour to white before the veil dims it, which dimming it first would not.
  const auto isGreyOrAdds = [](const Vertex& vertex) {
    return vertex.dark[3] != 0 || (vertex.light[3] == 0 && vertex.light[0] + vertex.light[1] + vertex.light[2] > 0);
  };
  if (!hidesBackground || !Holds(bounds.Intersection(clip), view) || std::ranges::any_of(Batches(), isGlyph) ||
      std::ranges::any_of(Vertices(), isGreyOrAdds)) {
    return false;
  }

  // Seen through the veil, a colour c becomes c (1 - a) + veil; so does what each shape adds to what lies under it,
  // for the share that it covers. A veil that fades does so along straight lines, as
  // the colours between a shape's corners do, so it may be worked out at the corners.
  for (Vertex& vertex : std::span(vertices).first(vertexCount)) {
    const Color colour = veil.At(vertex.position.y);
    const float keep = 1 - colour.a;
    const float covers = vertex.light[3] / 255.0f;
    const std::array tint{colour.r, colour.g, colour.b};
    for (std::size_t channel = 0; channel < tint.size(); ++channel) {
      const float added = tint[channel] * 255 * covers;
      vertex.light[channel] = Rounded(vertex.light[channel] * keep + added);
      vertex.dark[channel] = Rounded(vertex.dark[channel] * keep + added);
    }
  }
  const auto tints = [](const Color& colour) { return colour.r + colour.g + colour.b > 0; };
  if (tints(veil.low) || tints(veil.high)) {
    for (std::size_t index = 0; index < batchCount; ++index) batches[index].recolours = true;
  }
  return true;
}

void DrawList::Coverage::Reset() {
  std::fill(rows.begin() + std::min(lowRow, highRow + 1), rows.begin() + highRow + 1, 0);
  anyRow = 0;
  lowRow = kRows;
  highRow = -1;
}

void DrawList::Coverage::Add(const CellSpan& span) {
  for (int row = span.low; row <= span.high; ++row) rows[row] |= span.columns;
  anyRow |= span.columns;
  lowRow = std::min(lowRow, span.low);
  highRow = std::max(highRow, span.high);
}

bool DrawList::Coverage::Overlaps(const CellSpan& span) const {
  if (!(anyRow & span.columns)) return false;
  const int last = std::min(highRow, span.high);
  for (int row = std::max(lowRow, span.low); row <= last; ++row) {
    if (rows[row] & span.columns) return true;
  }
  return false;
}

std::size_t DrawList::LatestIn(const CellSpan& span, bool adds) const {
  for (std::size_t index = batchCount; index-- > 0;) {
    const Footprint& footprint = footprints[index];
    if ((adds ? footprint.covering : footprint.any).Overlaps(span)) return index;
  }
  return 0;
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

DrawList::CellSpan DrawList::SpanOf(const Rect& area) const {
  const Vec2 cells(kColumns, kRows);
  const auto cellAt = [&](Vec2 point) {
    const Vec2 cell = (point - view.min) / view.Size() * cells;
    return glm::ivec2(cell.x > 0 ? std::min(cell.x, cells.x - 1) : 0, cell.y > 0 ? std::min(cell.y, cells.y - 1) : 0);
  };
  const glm::ivec2 low = cellAt(area.min);
  const glm::ivec2 high = cellAt(area.max);
  const int width = high.x - low.x;
  return {low.y, high.y, width < 0 ? 0 : (~std::uint64_t{0} >> (kColumns - 1 - width)) << low.x};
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

  if (batchCount == batches.size()) {
    batches.emplace_back();
    footprints.emplace_back();
  }
  footprints[batchCount].any.Reset();
  footprints[batchCount].covering.Reset();
  Batch& batch = batches[batchCount];
  static_cast<Material&>(batch) = material;
  batch.clip = clip;
  batch.area = area;
  batch.indices.clear();
  return batchCount++;
}

}  // namespace pyre
