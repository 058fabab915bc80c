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

  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(starts[layer]);
    const auto last = sorted.begin() + static_cast<std::ptrdiff_t>(starts[layer + 1]);
    const auto count = static_cast<std::size_t>(last - first);
    if (count < 2) continue;
    // Whether the layer keeps the order of its keys: mostly so.
    const auto inOrder = [&] {
      for (auto at = first + 1; at != last; ++at) {
        if (!SameLayerBefore(*(at - 1), *at)) return false;
      }
      return true;
    };
    if (inOrder()) {
      // Drawn as in the last frame, where each place keeps its position.
      if (lastPosition[layer]) continue;
    } else {
      if (lastPosition[layer]) {
        reordered.resize(count);
        for (auto at = first; at != last; ++at) reordered[(*at)->place] = *at;
        std::ranges::copy(reordered, first);
      }
      SortRun(&*first, &*first + static_cast<std::ptrdiff_t>(count), 0);
    }
    if (remembersOrder) {
      std::vector<std::uint32_t>& positions = lastPositions[layer];
      positions.resize(count);
      for (std::size_t at = 0; at < count; ++at)
        positions[first[static_cast<std::ptrdiff_t>(at)]->place] = static_cast<std::uint32_t>(at);
    }
  }
}

inline bool Stage::SameLayerBefore(const Entry* a, const Entry* b) {
  for (int level = 0; level < SortKey::kLevels; ++level) {
    if (a->key.levels[level] != b->key.levels[level]) return a->key.levels[level] < b->key.levels[level];
  }
  return false;
}

void Stage::SortRun(const Entry** first, const Entry** last, int level) {
  // Each level of a key is a sorting order, the high half, and a number given as the walk came to the visual that set
  // it, the low half, so that among entries that share the levels before, those numbers rise in the tree's order. Only
  // the orders, which are few, can disagree with it: a stable pass by them puts the entries in the order of this level,
  // and those that still share it, a group's, are put in order by the next.
  const std::ptrdiff_t count = last - first;
  // A few, a group's parts say, are put in order by moving those out of it.
  constexpr std::ptrdiff_t kFewest = 12;
  if (count < kFewest) {
    for (const Entry** at = first + 1; at != last; ++at) {
      const Entry* entry = *at;
      const Entry** hole = at;
      for (; hole != first && SameLayerBefore(entry, *(hole - 1)); --hole) *hole = *(hole - 1);
      *hole = entry;
    }
    return;
  }
  const auto orderOf = [level](const Entry* entry) {
    return static_cast<std::int32_t>(entry->key.levels[level] >> 32);
  };
  constexpr int kMostOrders = 8;
  std::array<std::int32_t, kMostOrders> orders;
  std::array<std::uint32_t, kMostOrders> counts;
  int distinct = 0;
  bool rises = true;
  std::int32_t previous = orderOf(*first);
  for (const Entry** at = first; at != last; ++at) {
    const std::int32_t order = orderOf(*at);
    rises = rises && order >= previous;
    previous = order;
    int slot = 0;
    while (slot < distinct && orders[slot] != order) ++slot;
    if (slot == distinct) {
      if (distinct == kMostOrders) [[unlikely]] {
        std::sort(first, last, SameLayerBefore);
        return;
      }
      orders[distinct] = order;
      counts[distinct++] = 0;
    }
    ++counts[slot];
  }
  if (!rises) {
    std::array<std::uint32_t, kMostOrders> starts{};
    for (int slot = 0; slot < distinct; ++slot) {
      for (int other = 0; other < distinct; ++other) {
        if (orders[other] < orders[slot]) starts[slot] += counts[other];
      }
    }
    reordered.resize(static_cast<std::size_t>(count));
    for (const Entry** at = first; at != last; ++at) {
      const std::int32_t order = orderOf(*at);
      int slot = 0;
      while (orders[slot] != order) ++slot;
      reordered[starts[slot]++] = *at;
    }
    std::copy(reordered.begin(), reordered.begin() + count, first);
  }
  if (level + 1 == SortKey::kLevels) return;
  for (const Entry** run = first; run != last;) {
    const Entry** end = run + 1;
    while (end != last && (*end)->key.levels[level] == (*run)->key.levels[level]) ++end;
    if (end - run >= 2) SortRun(run, end, level + 1);
    run = end;
  }
}

}  // namespace pyre
