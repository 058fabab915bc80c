/*
 * Lists the controls and texts on the screen by walking the root canvases in drawing order,
 * parents before children. Collect narrows the clip on the way down and describes what is left
 * visible; controls are also probed through UiSystem's hit test for a point that a touch can
 * reach. FindReachableControl searches that list from the front.
 */
#include "engine/ui/UiInspection.h"

#include <ranges>

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace pyre {
namespace {

/// Where a control is probed, as shares of its visible area. A dimmer is free only near its edges.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},  {0.2f, 0.5f},  {0.8f, 0.5f},  {0.5f, 0.2f}, {0.5f, 0.8f},
                            {0.5f, 0.02f}, {0.5f, 0.98f}, {0.02f, 0.5f}, {0.98f, 0.5f}};
constexpr float kSliver = kUnitsPerPixel;

Rect ToScreen(const Rect& world) { return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)}; }

bool HasArea(const Rect& area) { return area.Size().x > kSliver && area.Size().y > kSliver; }

std::optional<Vec2> FindTapPoint(const Control& control, const Rect& visible) {
  for (const Vec2& share : kProbes) {
    const Vec2 point = visible.min + visible.Size() * share;
    // ControlAt works in world units, while the item keeps screen pixels. The first probe that
    // reaches this very control wins, so the centre is preferred.
    if (Service<UiSystem>().ControlAt(point) == &control) return Camera::WorldToScreen(point);
  }
  return std::nullopt;
}

std::string Words(const Text& text) { return text.format.markup ? WithoutMarkup(text.GetText()) : text.GetText(); }

UiItem ItemOf(const UiElement& element, std::string kind) {
  UiItem item;
  item.node = element.GetNode();
  item.kind = std::move(kind);
  item.area = ToScreen(element.GetRect()->WorldArea());
  return item;
}

UiItem Describe(const Control& control, const Rect& visible) {
  UiItem item = ItemOf(control, control.Kind());
  item.usable = control.IsUsable();
  item.tapPoint = FindTapPoint(control, visible);
  // A control that clips gets no text, as the first words under it would be part of its content.
  const Text* caption = control.GetRect()->clips ? nullptr : control.GetNode()->GetInChildren<Text>();
  if (caption) item.text = Words(*caption);
  return item;
}

UiItem Describe(const Text& text, bool isClipped) {
  UiItem item = ItemOf(text, "text");
  item.text = Words(text);
  // Only the left and right edges count, with a pixel of slack, and clipped words may run off the
  // screen without overflowing.
  const bool isOffScreen = item.area.min.x < -1 || item.area.max.x > kScreenSize.x + 1;
  item.overflows = text.Overflows() || (isOffScreen && !isClipped);
  return item;
}

void Collect(Node& node, std::optional<Rect> clip, std::vector<UiItem>& items) {
  const CanvasGroup* group = node.Get<CanvasGroup>();
  if (!node.IsActiveSelf() || (group && group->GetAlpha() <= 0) || node.Get<WorldAnchor>()) return;

  if (const RectTransform* rect = node.Get<RectTransform>()) {
    const Rect visible = rect->WorldArea().Intersection(clip.value_or(kField));
    const Control* control = node.Get<Control>();
    const Text* text = node.Get<Text>();
    if (HasArea(visible) && control && control->IsLive()) items.push_back(Describe(*control, visible));
    if (HasArea(visible) && text && text->IsLive() && text->GetAlpha() > 0 && !text->GetText().empty()) {
      items.push_back(Describe(*text, clip.has_value()));
    }
    // Set after the node's own items, so it binds only what is below; clip is a copy, so siblings
    // keep theirs.
    if (rect->clips) clip = visible;
  }
  for (const auto& child : node.Children()) Collect(*child, clip, items);
}

/// Whether the last step names the node and the steps before it name nodes above it, in order.
bool HasPath(const Node* node, std::string_view path) {
  std::vector<std::string_view> steps = Split(path, '/');
  if (node->Name() != steps.back()) return false;
  // Nodes between the steps are skipped: shop/buy also fits a buy under shop/row.
  for (; node && !steps.empty(); node = node->Parent()) {
    if (node->Name() == steps.back()) steps.pop_back();
  }
  return steps.empty();
}

}  // namespace

std::vector<UiItem> InspectUi() {
  std::vector<UiItem> items;
  for (const Canvas* canvas : Service<UiSystem>().RootCanvases()) Collect(*canvas->GetNode(), std::nullopt, items);
  return items;
}

std::optional<UiItem> FindReachableControl(std::string_view name) {
  const std::vector<UiItem> items = InspectUi();
  for (const UiItem& item : items | std::views::reverse) {
    // Texts have no tap point, so only controls can match; an unusable one matches too.
    if (item.tapPoint && (HasPath(item.node, name) || item.text == name)) return item;
  }
  return std::nullopt;
}

}  // namespace pyre
