#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace pyre {
namespace {

/// To save a call, up to this share of the view may be drawn with a dearer material than it needs: one that blends,
/// recolours, or reads a texture for plain colour.
constexpr float kSpareShare = 0.1f;

/// A byte from a value from 0 to 255, rounded half up.
std::uint8_t Rounded(float value) { return static_cast<std::uint8_t>(std::min(value, 255.0f) + 0.5f); }

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// The material that draws what both need, if one call can.
std::optional<DrawList::Material> Serving(const DrawList::Material& a, const DrawList::Material& b) {
  const bool plainJoinsB = a.texture == DrawList::kPlainTexture && b.showsPlain;
  // Colours kept at half do not mix with others.
  if (a.bright != b.bright) return std::nullopt;
  if (a.texture != b.texture && !plainJoinsB && !(b.texture == DrawList::kPlainTexture && a.showsPlain)) {
    return std::nullopt;
  }
  const DrawList::Material& textured = plainJoinsB ? b : a;
  return DrawList::Material{textured.texture, textured.showsPlain, a.blends || b.blends, a.recolours || b.recolours,
                            a.bright};
}

/// Compared whole, which takes no branch for each side.
bool IsSame(const Rect& a, const Rect& b) {
  return (a.min.x == b.min.x) & (a.min.y == b.min.y) & (a.max.x == b.max.x) & (a.max.y == b.max.y);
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

  const CellSpan span = SpanOf(shown);
  const std::size_t index = BatchFor(material, clip, AreaOf(shown), span, adds);
  footprints[index].Add(span, adds);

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

Color DrawList::Shade::At(Vec2 point) const {
  // The lines on either side of the point, and how far it lies from the first towards the second.
  const auto between = [](std::span<const float> lines, float at) {
    struct Place {
      std::size_t low, high;
      float share;
    };
    if (lines.size() < 2 || at <= lines.front()) return Place{0, 0, 0};
    if (at >= lines.back()) return Place{lines.size() - 1, lines.size() - 1, 0};
    const auto high = static_cast<std::size_t>(std::ranges::upper_bound(lines, at) - lines.begin());
    return Place{high - 1, high, (at - lines[high - 1]) / (lines[high] - lines[high - 1])};
  };
  const auto column = between(xs, point.x);
  const auto row = between(ys, point.y);
  const auto along = [&](std::size_t y) {
    return Lerp(colours[y * xs.size() + column.low], colours[y * xs.size() + column.high], column.share);
  };
  return Lerp(along(row.low), along(row.high), row.share);
}

bool DrawList::Veil(const Shade& veil, const Rect& clip, const Rect& bounds) {
  const auto isGlyph = [](const Batch& batch) { return batch.texture == kGlyphTexture; };
  const auto isGrey = [](const Vertex& vertex) { return vertex.dark[3] != 0; };
  // Light that adds may have filled a colour to white before a veil dims it, which dimming it first would not.
  const auto adds = [](const Vertex& vertex) {
    return vertex.light[3] == 0 && vertex.light[0] + vertex.light[1] + vertex.light[2] > 0;
  };
  const auto refuses = [&](const Vertex& vertex) { return isGrey(vertex) || (!veil.adds && adds(vertex)); };
  if (!hidesBackground || !Holds(bounds.Intersection(clip), view) || std::ranges::any_of(Batches(), isGlyph) ||
      std::ranges::any_of(Vertices(), refuses)) {
    return false;
  }
  CutAlong(veil.xs, veil.ys);

  // Which batch each vertex is in matters only where colours are kept at half.
  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  const bool anyBright = veil.adds || std::ranges::any_of(Batches(), &Batch::bright);
  batchOfVertex.assign(vertexCount, anyBright ? kUnused : 0);
  if (anyBright) {
    for (std::size_t index = 0; index < batchCount; ++index) {
      for (const std::uint32_t vertex : batches[index].indices)
        batchOfVertex[vertex] = static_cast<std::uint32_t>(index);
    }
    if (veil.adds) Brighten(veil);
  }
  // Seen through a veil, a colour c becomes c (1 - a) + veil; so does what each shape adds to what lies under it,
  // for the share that it covers. Light that adds is added so to each shape too. Both change linearly between the
  // lines of the grid, as the colours between a shape's corners do, so they may be worked out at the corners.
  for (std::size_t index = 0; index < vertexCount; ++index) {
    if (batchOfVertex[index] == kUnused) continue;
    Vertex& vertex = vertices[index];
    const Color colour = veil.At(vertex.position);
    const float keep = veil.adds ? 1 : 1 - colour.a;
    const float strength = batches[batchOfVertex[index]].bright ? 2.0f : 1.0f;
    const float covers = vertex.light[3] / strength;
    const std::array tint{colour.r, colour.g, colour.b};
    for (std::size_t channel = 0; channel < tint.size(); ++channel) {
      const float added = tint[channel] * covers;
      vertex.light[channel] = Rounded(vertex.light[channel] * keep + added);
      vertex.dark[channel] = Rounded(vertex.dark[channel] * keep + added);
    }
  }
  const auto tints = [](const Color& colour) { return colour.r + colour.g + colour.b > 0; };
  if (std::ranges::any_of(veil.colours, tints)) {
    for (std::size_t index = 0; index < batchCount; ++index) batches[index].recolours = true;
  }
  return true;
}

void DrawList::Brighten(const Shade& light) {
  // A batch that light would take past white keeps its colours at half from now on.
  brightened.assign(batchCount, false);
  for (std::size_t index = 0; index < vertexCount; ++index) {
    const std::uint32_t batch = batchOfVertex[index];
    if (batch == std::numeric_limits<std::uint32_t>::max() || batches[batch].bright || brightened[batch]) continue;
    const Vertex& vertex = vertices[index];
    const Color colour = light.At(vertex.position);
    const float covers = vertex.light[3] / 255.0f;
    const std::array tint{colour.r, colour.g, colour.b};
    for (std::size_t channel = 0; channel < tint.size(); ++channel) {
      const float most = std::max(vertex.light[channel], vertex.dark[channel]) + tint[channel] * 255 * covers;
      if (most > 255.5f) brightened[batch] = true;
    }
  }
  for (std::size_t index = 0; index < vertexCount; ++index) {
    const std::uint32_t batch = batchOfVertex[index];
    if (batch == std::numeric_limits<std::uint32_t>::max() || !brightened[batch]) continue;
    for (std::size_t channel = 0; channel < 3; ++channel) {
      vertices[index].light[channel] = Rounded(vertices[index].light[channel] / 2.0f);
      vertices[index].dark[channel] = Rounded(vertices[index].dark[channel] / 2.0f);
    }
  }
  for (std::size_t index = 0; index < batchCount; ++index) batches[index].bright |= brightened[index];
}

namespace {

/// Where the edge from one corner to another crosses the line where coordinate `axis` is `at`. Worked out from the
/// lower corner, so that both shapes on an edge get the same point.
DrawList::Vertex Crossing(const DrawList::Vertex& one, const DrawList::Vertex& other, int axis, float at) {
  const bool isOneLower = std::pair(one.position.x, one.position.y) < std::pair(other.position.x, other.position.y);
  const DrawList::Vertex& from = isOneLower ? one : other;
  const DrawList::Vertex& to = isOneLower ? other : one;
  const float share = (at - from.position[axis]) / (to.position[axis] - from.position[axis]);
  DrawList::Vertex crossing{
      from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share, {}, {}};
  crossing.position[axis] = at;
  for (std::size_t channel = 0; channel < crossing.light.size(); ++channel) {
    crossing.light[channel] = Rounded(glm::mix<float>(from.light[channel], to.light[channel], share));
    crossing.dark[channel] = Rounded(glm::mix<float>(from.dark[channel], to.dark[channel], share));
  }
  return crossing;
}

/// Splits a convex shape along the line where coordinate `axis` is `at`, into the parts below and above it.
void Split(std::span<const DrawList::Vertex> shape, int axis, float at, std::vector<DrawList::Vertex>& below,
           std::vector<DrawList::Vertex>& above) {
  below.clear();
  above.clear();
  for (std::size_t index = 0; index < shape.size(); ++index) {
    const DrawList::Vertex& corner = shape[index];
    const DrawList::Vertex& next = shape[(index + 1) % shape.size()];
    const float depth = corner.position[axis] - at;
    const float nextDepth = next.position[axis] - at;
    if (depth <= 0) below.push_back(corner);
    if (depth >= 0) above.push_back(corner);
    if ((depth < 0 && nextDepth > 0) || (depth > 0 && nextDepth < 0)) {
      below.push_back(Crossing(corner, next, axis, at));
      above.push_back(below.back());
    }
  }
}

/// The lines strictly between `low` and `high`.
std::span<const float> LinesWithin(std::span<const float> lines, float low, float high) {
  const auto first = std::ranges::upper_bound(lines, low);
  return {first, std::lower_bound(first, lines.end(), high)};
}

}  // namespace

void DrawList::CutAlong(std::span<const float> xs, std::span<const float> ys) {
  // Lines outside the view cut nothing drawn, such as those of an even veil or one that fades from edge to edge.
  if (LinesWithin(xs, view.min.x, view.max.x).empty() && LinesWithin(ys, view.min.y, view.max.y).empty()) return;
  std::vector<Vertex> shape, below, above, rowBelow, rowAbove;
  // Adds a part cut from a triangle, as a fan of triangles, once its rows are cut too.
  const auto cutRows = [&](std::vector<std::uint32_t>& indices, std::vector<Vertex> part) {
    const auto lowest = std::ranges::min(part, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const auto highest = std::ranges::max(part, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const auto add = [&](std::span<const Vertex> piece) {
      if (piece.size() < 3) return;
      const std::uint32_t first = AddVertex(piece[0]);
      std::uint32_t previous = AddVertex(piece[1]);
      for (std::size_t corner = 2; corner < piece.size(); ++corner) {
        const std::uint32_t next = AddVertex(piece[corner]);
        indices.insert(indices.end(), {first, previous, next});
        previous = next;
      }
    };
    for (const float y : LinesWithin(ys, lowest.position.y, highest.position.y)) {
      Split(part, 1, y, rowBelow, rowAbove);
      add(rowBelow);
      part.swap(rowAbove);
    }
    add(part);
  };

  for (std::size_t index = 0; index < batchCount; ++index) {
    std::vector<std::uint32_t>& indices = batches[index].indices;
    uncut.swap(indices);
    indices.clear();
    for (std::size_t first = 0; first < uncut.size(); first += 3) {
      shape = {vertices[uncut[first]], vertices[uncut[first + 1]], vertices[uncut[first + 2]]};
      const auto [left, right] = std::ranges::minmax({shape[0].position.x, shape[1].position.x, shape[2].position.x});
      const auto [low, high] = std::ranges::minmax({shape[0].position.y, shape[1].position.y, shape[2].position.y});
      const std::span<const float> columns = LinesWithin(xs, left, right);
      if (columns.empty() && LinesWithin(ys, low, high).empty()) {
        indices.insert(indices.end(), uncut.begin() + static_cast<std::ptrdiff_t>(first),
                       uncut.begin() + static_cast<std::ptrdiff_t>(first + 3));
        continue;
      }
      for (const float x : columns) {
        Split(shape, 0, x, below, above);
        if (below.size() >= 3) cutRows(indices, below);
        shape.swap(above);
      }
      if (shape.size() >= 3) cutRows(indices, shape);
    }
  }
}

std::uint32_t DrawList::AddVertex(const Vertex& vertex) {
  if (vertices.size() == vertexCount) vertices.resize(std::max<std::size_t>(64, 2 * vertices.size()));
  vertices[vertexCount] = vertex;
  return static_cast<std::uint32_t>(vertexCount++);
}

void DrawList::Footprint::Reset() {
  std::fill(rows.begin() + std::min(lowRow, highRow + 1), rows.begin() + highRow + 1, Row{});
  anyColumns = 0;
  lowRow = kRows;
  highRow = -1;
}

void DrawList::Footprint::Add(const CellSpan& span, bool adds) {
  const std::uint64_t covering = adds ? 0 : span.columns;
  for (int row = span.low; row <= span.high; ++row) {
    rows[row].any |= span.columns;
    rows[row].covering |= covering;
  }
  anyColumns |= span.columns;
  lowRow = std::min(lowRow, span.low);
  highRow = std::max(highRow, span.high);
}

bool DrawList::Footprint::Overlaps(const CellSpan& span, bool adds) const {
  const int last = std::min(highRow, span.high);
  for (int row = std::max(lowRow, span.low); row <= last; ++row) {
    if ((adds ? rows[row].covering : rows[row].any) & span.columns) return true;
  }
  return false;
}

std::size_t DrawList::LatestIn(const CellSpan& span, bool adds) const {
  for (std::size_t index = batchCount; index-- > 0;) {
    if (footprints[index].Nears(span) && footprints[index].Overlaps(span, adds)) return index;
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
  const auto cellAt = [](float place, float low, float cellsPerUnit, int cells) {
    const float cell = (place - low) * cellsPerUnit;
    return cell > 0 ? static_cast<int>(std::min(cell, cells - 1.0f)) : 0;
  };
  const float columnsPerUnit = kColumns / (view.max.x - view.min.x);
  const float rowsPerUnit = kRows / (view.max.y - view.min.y);
  const int left = cellAt(area.min.x, view.min.x, columnsPerUnit, kColumns);
  const int width = cellAt(area.max.x, view.min.x, columnsPerUnit, kColumns) - left;
  return {cellAt(area.min.y, view.min.y, rowsPerUnit, kRows), cellAt(area.max.y, view.min.y, rowsPerUnit, kRows),
          width < 0 ? 0 : (~std::uint64_t{0} >> (kColumns - 1 - width)) << left};
}

std::size_t DrawList::BatchFor(const Material& material, const Rect& clip, float area, const CellSpan& span,
                               bool adds) {
  const float spareArea = kSpareShare * AreaOf(view);
  // A shape may join any batch from the last one that it overlaps onwards. Lights add up the same in any order.
  for (std::size_t index = LatestIn(span, adds); index < batchCount; ++index) {
    Batch& batch = batches[index];
    if (!IsSame(batch.clip, clip)) continue;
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
  footprints[batchCount].Reset();
  Batch& batch = batches[batchCount];
  static_cast<Material&>(batch) = material;
  batch.clip = clip;
  batch.area = area;
  batch.indices.clear();
  return batchCount++;
}

}  // namespace pyre
