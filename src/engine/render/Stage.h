#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace pyre {

class Node;

/// Walks the scene and paints it: the world by sorting layer, then the overlays. A service.
class Stage {
 public:
  /// Paints the whole frame.
  void Draw(Painter& painter);

  /// Paints the renderers on and under `root` now, sorted among themselves: a battle template inside the interface.
  void DrawSubtree(Painter& painter, Node& root, const Paint& paint = {});

 private:
  /// The layers, from the first to the last, `UI`.
  static constexpr std::size_t kLayers = static_cast<std::size_t>(SortingLayer::UI) + 1;

  /// A place in the drawing order: the layer, then an order and a tree position for each level of grouping.
  struct SortKey {
    static constexpr int kLevels = 4;
    SortingLayer layer = SortingLayer::Default;
    std::array<std::int64_t, kLevels> levels{};

    auto operator<=>(const SortKey&) const = default;
  };

  /// What a node hands down to those under it.
  struct Context {
    SortKey key;
    int depth = 0;
    Paint paint;
    /// Whether `paint` at most fades.
    bool onlyFades = true;
  };

  struct Entry {
    SortKey key;
    const Renderer* renderer = nullptr;
    Paint paint;
    /// Its place among those of its layer, in the order of the tree.
    std::uint32_t place = 0;
  };

  void Collect(const Node& node, const Context& outer);
  /// Adds the node's renderers in the context that it was given, unless it is an overlay or has a context of its own,
  /// which are then seen to and leave nothing more to do: false.
  bool AddRenderers(const Node& node, const Context& outer);
  void CollectChildren(const Node& node, const Context& context);
  /// `Collect` for a node with a group or a tint, which gives it and those under it a context of their own.
  void CollectInOwnContext(const Node& node, const Context& outer);
  void AddOverlay(Overlay& overlay);
  void AddRenderer(const Renderer& renderer, const Context& context);
  /// Takes back the entries from `first` on, the last added.
  void DropEntries(std::size_t first);
  /// Gives the visual its place under those of the groups in `key`, to `depth`, and moves `depth` past it.
  void Place(const SortedVisual& visual, SortKey& key, int& depth);
  /// `remembersOrder` for the world's walk, which keeps each layer's order for the next frame to try first.
  void PaintCollected(Painter& painter, bool remembersOrder);
  /// Puts the entries in the order of their keys into `sorted`.
  void SortCollected(bool remembersOrder);
  /// Puts entries of one layer that share their first `level` levels, in the order of the tree, in the order of their
  /// keys.
  void SortRun(const Entry** first, const Entry** last, int level);
  /// Whether `a` comes before `b` on their layer.
  static bool SameLayerBefore(const Entry* a, const Entry* b);

  /// The first `entryCount` are this walk's; the room is kept from frame to frame, and each entry written whole.
  std::vector<Entry> entries;
  std::size_t entryCount = 0;
  /// `entries.size()`, at hand.
  std::size_t entryRoom = 0;
  /// How many entries each layer has so far, which numbers their places as they come.
  std::array<std::uint32_t, kLayers> layerCounts{};
  /// Whether an entry lies on no layer that is known, so that all are sorted as one.
  bool unlayered = false;
  std::vector<const Entry*> sorted;
  /// For each layer, where each place in the tree's order of its entries was drawn among them in the last frame.
  std::array<std::vector<std::uint32_t>, kLayers> lastPositions;
  std::vector<const Entry*> reordered;
  std::vector<Overlay*> overlays;
  /// Whether this walk takes overlays out to draw them after the world; a walk under one draws them with the rest.
  bool findsOverlays = true;
  std::int32_t sequence = 0;
};

}  // namespace pyre
