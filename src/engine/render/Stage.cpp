#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace pyre {
namespace {

bool IsShadowLayer(SortingLayer layer) {
  return layer == SortingLayer::Shadows || layer == SortingLayer::GroundShadows;
}

}  // namespace

void Stage::Draw(Painter& painter) {
  overlays.clear();
  sequence = 0;
  Collect(SceneRoot(), {}, true);
  painter.SetOffset(Service<Camera>().shakeOffset);
  PaintCollected(painter);

  painter.SetOffset({});
  for (Overlay* overlay : overlays) Guard(overlay, [&] { overlay->DrawOverlay(painter); });
}

void Stage::DrawSubtree(Painter& painter, Node& root, const Paint& paint) {
  if (!root.IsActive()) return;
  Collect(root, {.key = {}, .paint = paint}, false);
  PaintCollected(painter);
}

void Stage::Collect(Node& node, Context context, bool findsOverlays) {
  visuals.clear();
  for (const auto& behaviour : node.Behaviours()) {
    if (!behaviour->IsOf(Family::Visual) || !behaviour->IsLive()) continue;
    auto* visual = static_cast<Visual*>(behaviour.get());
    switch (visual->role) {
      case Visual::Role::Overlay:
        if (findsOverlays) return AddOverlay(static_cast<Overlay&>(*visual));
        break;
      case Visual::Role::SortingGroup:
        context = Place(static_cast<const SortingGroup&>(*visual), context);
        break;
      case Visual::Role::Tint:
        context.paint = static_cast<const Tint&>(*visual).OwnPaint().Under(context.paint);
        break;
      case Visual::Role::Renderer:
        visuals.push_back(visual);
        break;
    }
  }
  for (const Visual* visual : visuals) AddRenderer(static_cast<const Renderer&>(*visual), context);
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Collect(*child, context, findsOverlays);
  }
}

void Stage::AddOverlay(Overlay& overlay) {
  overlays.insert(std::ranges::upper_bound(overlays, overlay.OverlayOrder(), {}, &Overlay::OverlayOrder), &overlay);
}

void Stage::AddRenderer(const Renderer& renderer, const Context& context) {
  const Paint fadeOnly{.light = Color::White().WithAlpha(context.paint.light.a)};
  const Paint& outer = IsShadowLayer(renderer.sortingLayer) ? fadeOnly : context.paint;
  entries.push_back({Place(renderer, context).key, &renderer, renderer.OwnPaint().Under(outer)});
}

Stage::Context Stage::Place(const SortedVisual& visual, Context context) {
  if (visual.sortingLayer != SortingLayer::Inherit) {
    context.key = {visual.sortingLayer};
    context.depth = 0;
  }
  // Groups nested deeper than the key is long share its last level.
  context.key.levels[context.depth] = (std::int64_t{visual.sortingOrder} << 32) + ++sequence;
  context.depth = std::min(context.depth + 1, SortKey::kLevels - 1);
  return context;
}

void Stage::PaintCollected(Painter& painter) {
  sorted.clear();
  for (const Entry& entry : entries) sorted.push_back(&entry);
  std::ranges::sort(sorted, [](const Entry* a, const Entry* b) { return a->key < b->key; });
  for (const Entry* entry : sorted) Guard(entry->renderer, [&] { entry->renderer->Draw(painter, entry->paint); });
  entries.clear();
}

}  // namespace pyre
