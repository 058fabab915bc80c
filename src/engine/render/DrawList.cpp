#include "engine/render/DrawList.h"

#include <algorithm>

namespace pyre {
namespace {

/// How many batches back a shape looks for one of its own texture.
constexpr std::size_t kLookBack = 6;

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  batchCount = 0;
}

std::span<DrawList::Vertex> DrawList::AddShape(int texture, bool recolours, const Rect& clip, const Rect& bounds,
                                               std::size_t corners) {
  Batch& batch = BatchFor(texture, clip, bounds);
  batch.recolours |= recolours;
  batch.bounds = batch.bounds.Union(bounds);

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::uint32_t corner = 2; corner < corners; ++corner) {
    batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
  }
  vertices.resize(first + corners);
  return std::span(vertices).last(corners);
}

DrawList::Batch& DrawList::BatchFor(int texture, const Rect& clip, const Rect& bounds) {
  // A shape may join an earlier batch as long as it overlaps nothing that it would slip under.
  for (std::size_t back = 1; back <= std::min(batchCount, kLookBack); ++back) {
    Batch& batch = batches[batchCount - back];
    if (batch.texture == texture && batch.clip.min == clip.min && batch.clip.max == clip.max) return batch;
    if (batch.bounds.Overlaps(bounds)) break;
  }

  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount++];
  batch.texture = texture;
  batch.recolours = false;
  batch.clip = clip;
  batch.bounds = bounds;
  batch.indices.clear();
  return batch;
}

}  // namespace pyre
