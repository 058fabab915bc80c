#include "engine/render/Stage.h"

#include <algorithm>
#include <span>

#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"

namespace pyre {
namespace {

bool IsShadowLayer(SortingLayer layer) {
  return layer == SortingLayer::Shadows || layer == SortingLayer::GroundShadows;
}

/// Whether the paint keeps colours as they are and at most fades them: the paint of all that no tint is over.
bool OnlyFades(const Paint& paint) {
  return paint.light.r == 1 && paint.light.g == 1 && paint.light.b == 1 && paint.dark.r == 0 && paint.dark.g == 0 &&
         paint.dark.b == 0 && paint.grey == 0 && !paint.additive;
}

/// `own.Under(outer)` for an outer paint that only fades by `alpha`, where the blend of each colour gives it back.
Paint UnderFade(const Paint& own, float alpha) {
  return {own.light.WithAlpha(own.light.a * alpha), own.dark.WithAlpha(1), std::max(own.grey, 0.0f), own.additive};
}

}  // namespace

void Stage::Draw(Painter& painter) {
  overlays.clear();
  sequence = 0;
  findsOverlays = true;
  Collect(SceneRoot(), {});
  painter.SetOffset(Service<Camera>().shakeOffset);
  PaintCollected(painter, true);

  painter.SetOffset({});
  for (Overlay* overlay : overlays) Guard(overlay, [&] { overlay->DrawOverlay(painter); });
}

void Stage::DrawSubtree(Painter& painter, Node& root, const Paint& paint) {
  if (!root.IsActive()) return;
  findsOverlays = false;
  Collect(root, {.key = {}, .paint = paint, .onlyFades = OnlyFades(paint)});
  PaintCollected(painter, false);
}

void Stage::Collect(const Node& node, const Context& outer) {
  if (AddRenderers(node, outer)) CollectChildren(node, outer);
}

[[gnu::always_inline]] inline void Stage::CollectChildren(const Node& node, const Context& context) {
  // Most nodes are leaves, a picture or a part of one, whose renderers are all there is to them.
  for (const auto& child : node.Children()) {
    if (!child->IsActive()) continue;
    if (child->Children().empty()) {
      AddRenderers(*child, context);
    } else {
      Collect(*child, context);
    }
  }
}

[[gnu::always_inline]] inline bool Stage::AddRenderers(const Node& node, const Context& outer) {
  // Most nodes hand on what they were given, and their renderers are added as they are met. A group or a tint makes a
  // context of its own, for the renderers before it on the node too, which are then added again.
  if (!(node.BehaviourFamilies() & static_cast<unsigned char>(Family::Visual))) return true;
  const std::size_t firstEntry = entryCount;
  for (const auto& behaviour : node.Behaviours()) {
    if (!behaviour->IsOf(Family::Visual) || !behaviour->IsLive()) continue;
    const auto& visual = static_cast<const Visual&>(*behaviour);
    switch (visual.role) {
      case Visual::Role::Renderer:
        AddRenderer(static_cast<const Renderer&>(visual), outer);
        break;
      case Visual::Role::Overlay:
        if (findsOverlays) {
          DropEntries(firstEntry);
          AddOverlay(const_cast<Overlay&>(static_cast<const Overlay&>(visual)));
          return false;
        }
        break;
      case Visual::Role::SortingGroup:
      case Visual::Role::Tint:
        DropEntries(firstEntry);
        CollectInOwnContext(node, outer);
        return false;
    }
  }
  return true;
}

void Stage::CollectInOwnContext(const Node& node, const Context& outer) {
  Context own = outer;
  // The node's renderers take the context that all its groups and tints make, wherever they are listed.
  constexpr std::size_t kMostHeld = 8;
  std::array<const Renderer*, kMostHeld> renderers;
  std::size_t rendererCount = 0;
  for (const auto& behaviour : node.Behaviours()) {
    if (!behaviour->IsOf(Family::Visual) || !behaviour->IsLive()) continue;
    const auto& visual = static_cast<const Visual&>(*behaviour);
    switch (visual.role) {
      case Visual::Role::Overlay:
        if (findsOverlays) return AddOverlay(const_cast<Overlay&>(static_cast<const Overlay&>(visual)));
        break;
      case Visual::Role::SortingGroup:
        Place(static_cast<const SortedVisual&>(visual), own.key, own.depth);
        break;
      case Visual::Role::Tint:
        own.paint = static_cast<const Tint&>(visual).OwnPaint().Under(own.paint);
        own.onlyFades = OnlyFades(own.paint);
        break;
      case Visual::Role::Renderer:
        if (rendererCount < kMostHeld) renderers[rendererCount] = &static_cast<const Renderer&>(visual);
        ++rendererCount;
        break;
    }
  }
  if (rendererCount <= kMostHeld) {
    for (std::size_t at = 0; at < rendererCount; ++at) AddRenderer(*renderers[at], own);
  } else {
    for (const auto& behaviour : node.Behaviours()) {
      if (!behaviour->IsOf(Family::Visual) || !behaviour->IsLive()) continue;
      const auto& visual = static_cast<const Visual&>(*behaviour);
      if (visual.role == Visual::Role::Renderer) AddRenderer(static_cast<const Renderer&>(visual), own);
    }
  }
  CollectChildren(node, own);
}

void Stage::AddOverlay(Overlay& overlay) {
  overlays.insert(std::ranges::upper_bound(overlays, overlay.OverlayOrder(), {}, &Overlay::OverlayOrder), &overlay);
}

inline void Stage::Place(const SortedVisual& visual, SortKey& key, int& depth) {
  if (visual.sortingLayer != SortingLayer::Inherit) {
    key = {visual.sortingLayer};
    depth = 0;
  }
  // Groups nested deeper than the key is long share its last level.
  key.levels[depth] = (std::int64_t{visual.sortingOrder} << 32) + ++sequence;
  depth = std::min(depth + 1, SortKey::kLevels - 1);
}

[[gnu::always_inline]] inline void Stage::AddRenderer(const Renderer& renderer, const Context& context) {
  // A particle system with no particles, or a renderer that is all clear, leaves nothing on the list.
  if (renderer.IsOf(Family::ParticleSystem) && !static_cast<const ParticleSystem&>(renderer).HasParticles()) return;
  if (entryCount == entryRoom) [[unlikely]] {
    entryRoom = 2 * entryCount + 64;
    entries.resize(entryRoom);
  }
  Entry& entry = entries[entryCount];
  // Those on a shadow layer take only the fade of the tints over them.
  if (context.onlyFades || IsShadowLayer(renderer.sortingLayer)) {
    entry.paint = UnderFade(renderer.OwnPaint(), context.paint.light.a);
  } else {
    entry.paint = renderer.OwnPaint().Under(context.paint);
  }
  if (entry.paint.light.a <= 0) return;
  ++entryCount;
  entry.key = context.key;
  entry.renderer = &renderer;
  int depth = context.depth;
  Place(renderer, entry.key, depth);
  const auto layer = static_cast<std::size_t>(entry.key.layer);
  if (layer < kLayers) [[likely]] {
    entry.place = layerCounts[layer]++;
  } else {
    unlayered = true;
  }
}

inline void Stage::DropEntries(std::size_t first) {
  for (std::size_t at = first; at < entryCount; ++at) {
    const auto layer = static_cast<std::size_t>(entries[at].key.layer);
    if (layer < kLayers) --layerCounts[layer];
  }
  entryCount = first;
}

void Stage::PaintCollected(Painter& painter, bool remembersOrder) {
  SortCollected(remembersOrder);
  for (const Entry* entry : sorted) Guard(entry->renderer, [&] { entry->renderer->Draw(painter, entry->paint); });
  entryCount = 0;
  layerCounts = {};
  unlayered = false;
}

void Stage::SortCollected(bool remembersOrder) {
  sorted.resize(entryCount);
  if (unlayered) [[unlikely]] {
    for (std::size_t at = 0; at < entryCount; ++at) sorted[at] = &entries[at];
    std::ranges::sort(sorted, [](const Entry* a, const Entry* b) { return a->key < b->key; });
    return;
  }
  // The entries come in the order of the tree, each numbered among those of its layer as it came. Each layer is put in
  // the order that it had in the last frame, if it has as many entries and that still holds, or else in the tree's
  // order, which inside a layer is mostly the order of drawing already, and sorted by moving the few that are out of
  // it. No two keys are equal, so each way gives the order that sorting them all would.
  std::array<std::size_t, kLayers + 1> starts{};
  std::array<const std::uint32_t*, kLayers> lastPosition{};
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    const std::uint32_t count = layerCounts[layer];
    starts[layer + 1] = starts[layer] + count;
    if (remembersOrder && count >= 2 && lastPositions[layer].size() == count) {
      lastPosition[layer] = lastPositions[layer].data();
    }
  }
  for (Entry& entry : std::span(entries.data(), entryCount)) {
    const auto layer = static_cast<std::size_t>(entry.key.layer);
    const std::uint32_t* positions = lastPosition[layer];
    sorted[starts[layer] + (positions ? positions[entry.place] : entry.place)] = &entry;
  }

  const auto sameLayerBefore = [](const Entry* a, const Entry* b) {
    for (int level = 0; level < SortKey::kLevels; ++level) {
      if (a->key.levels[level] != b->key.levels[level]) return a->key.levels[level] < b->key.levels[level];
    }
    return false;
  };
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(starts[layer]);
    const auto last = sorted.begin() + static_cast<std::ptrdiff_t>(starts[layer + 1]);
    const auto count = static_cast<std::size_t>(last - first);
    if (count < 2) continue;
    // Where the layer first leaves the order: mostly nowhere.
    const auto outOfOrder = [&] {
      auto at = first + 1;
      while (at != last && sameLayerBefore(*(at - 1), *at)) ++at;
      return at;
    };
    auto from = outOfOrder();
    if (lastPosition[layer]) {
      // Drawn as in the last frame, where each place keeps its position.
      if (from == last) continue;
      reordered.resize(count);
      for (auto at = first; at != last; ++at) reordered[(*at)->place] = *at;
      std::ranges::copy(reordered, first);
      from = outOfOrder();
    }
    // Past this many moves a layer is far from its order, and sorting it costs less.
    std::ptrdiff_t moves = 4 * (last - first) + 16;
    for (auto at = from; at != last; ++at) {
      const Entry* entry = *at;
      auto hole = at;
      for (; hole != first && sameLayerBefore(entry, *(hole - 1)); --hole) *hole = *(hole - 1);
      *hole = entry;
      moves -= at - hole;
      if (moves < 0) {
        std::sort(first, last, sameLayerBefore);
        break;
      }
    }
    if (remembersOrder) {
      std::vector<std::uint32_t>& positions = lastPositions[layer];
      positions.resize(count);
      for (std::size_t at = 0; at < count; ++at)
        positions[first[static_cast<std::ptrdiff_t>(at)]->place] = static_cast<std::uint32_t>(at);
    }
  }
}

}  // namespace pyre
