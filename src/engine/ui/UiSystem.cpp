/*
 * Routes the pointer to interface controls in the input phase and lays out unsettled root canvases
 * in the layout phase. Hit tests go from front to back and give a node, from which the controls on
 * it and above it are found. The touch record carries a press from frame to frame: it begins with
 * at most one pressed control, and a move past the threshold may hand it to a control that takes
 * the drag, which cancels the press.
 */
#include "engine/ui/UiSystem.h"

#include <ranges>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace pyre {
namespace {

/// A finger may wander this far and still tap.
constexpr float kDragThreshold = 12 * kUnitsPerPixel;

Control* LiveControl(const Node& node) {
  Control* control = node.Get<Control>();
  return control && control->IsLive() ? control : nullptr;
}

Node* HitTest(Node& node, Vec2 point) {
  if (!node.IsActiveSelf()) return nullptr;
  const CanvasGroup* group = node.Get<CanvasGroup>();
  if (group && !group->IsTouchable()) return nullptr;
  const RectTransform* rect = node.Get<RectTransform>();
  if (rect && rect->clips && !rect->Contains(point)) return nullptr;

  const bool held = group && group->IsHeld();
  // Later siblings are drawn over earlier ones, so they are tried first. A held group answers with
  // its own node, so no control below it is touched.
  for (const auto& child : node.Children() | std::views::reverse) {
    if (Node* hit = HitTest(*child, point)) return held ? &node : hit;
  }
  if (held) return rect && rect->Contains(point) ? &node : nullptr;
  if (const Control* control = LiveControl(node); control && control->Covers(point)) return &node;
  // A blocking node without a live control still ends the search, so the touch reaches nothing
  // behind it.
  return rect && rect->blocks && rect->Contains(point) ? &node : nullptr;
}

/// A lifted node takes touches on its whole rectangle, as it may be a mere picture on a button.
Node* HitTestLifted(Node& node, Vec2 point) {
  if (Node* hit = HitTest(node, point)) return hit;
  const RectTransform* rect = node.Get<RectTransform>();
  return rect && rect->Contains(point) ? &node : nullptr;
}

/// The usable controls on a node and above it, innermost first.
std::vector<Control*> ControlsAround(const Node* node) {
  std::vector<Control*> controls;
  for (; node; node = node->Parent()) {
    if (Control* control = LiveControl(*node); control && control->IsUsable()) controls.push_back(control);
  }
  return controls;
}

Control* FindDragTaker(const Node* node, Vec2 travel) {
  const std::vector<Control*> controls = ControlsAround(node);
  // Wanted is tried on all the controls before AtEnd, so an outer control that wants the drag
  // beats an inner one at its end.
  for (auto claim : {Control::DragClaim::Wanted, Control::DragClaim::AtEnd}) {
    for (Control* control : controls) {
      if (control->ClaimDrag(travel) == claim) return control;
    }
  }
  return nullptr;
}

/// Sorts as the canvas is drawn: its order, then its place in the scene's tree.
std::vector<int> DrawingRank(const Canvas* canvas) {
  std::vector<int> rank;
  for (const Node* at = canvas->GetNode(); at; at = at->Parent()) rank.push_back(at->SiblingIndex());
  rank.push_back(canvas->order);
  // The order comes first, then the sibling indices from the root down: order 0 at path 2, 1 gives
  // 0, 2, 1, which sorts before 0, 3.
  std::ranges::reverse(rank);
  return rank;
}

}  // namespace

UiSystem::UiSystem() {
  Engine::Current().OnPhase(Phase::Input, [this] { Guard(nullptr, [this] { FollowPointer(); }); });
  Engine::Current().OnPhase(Phase::Layout, [this] { LayOut(); });
}

void UiSystem::LayOut() {
  // What a layout changes itself does not unsettle it, so a still canvas costs nothing.
  for (Canvas* canvas : canvases) {
    if (canvas->IsRoot() && canvas->TakeUnsettled()) {
      Guard(canvas, [canvas] { RectTransform::Of(*canvas->GetNode()).UpdateLayout(); });
    }
  }
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  std::ranges::copy_if(canvases, std::back_inserter(roots), &Canvas::IsRoot);
  std::ranges::sort(roots, {}, DrawingRank);
  return roots;
}

std::vector<const Node*> UiSystem::LiftedNodes() const {
  std::vector<const Node*> nodes;
  for (const Canvas* canvas : canvases) {
    if (canvas->Lifted() && canvas->IsRoot()) nodes.push_back(canvas->Lifted());
  }
  return nodes;
}

bool UiSystem::IsLifted(const Node* node) const {
  return std::ranges::any_of(LiftedNodes(), [node](const Node* top) { return node == top || node->IsInside(top); });
}

Node* UiSystem::NodeAt(Vec2 worldPoint) const {
  const std::vector<Canvas*> roots = RootCanvases();
  for (const Canvas* canvas : roots | std::views::reverse) {
    // A lifted node comes before the rest of its own canvas, but not before a canvas in front.
    Node* hit = canvas->Lifted() ? HitTestLifted(*canvas->Lifted(), worldPoint) : nullptr;
    if (!hit) hit = HitTest(*canvas->GetNode(), worldPoint);
    if (hit) return hit;
  }
  return nullptr;
}

Control* UiSystem::ControlAt(Vec2 worldPoint) const { return ControlOf(NodeAt(worldPoint)); }

Control* UiSystem::ControlOf(Node* node) const {
  if (!node) return nullptr;
  return IsLifted(node) ? node->GetInParents<Control>() : LiveControl(*node);
}

void UiSystem::FollowPointer() {
  const Input& input = Service<Input>();
  const Vec2 point = input.PointerWorldPosition();
  if (input.PointerPressed()) {
    Press(point);
  } else if (input.PointerHeld()) {
    Move(point);
  } else if (input.PointerReleased()) {
    // A fast flick may pass the threshold only in its last frame; this makes it a drag instead of
    // a click.
    if (!touch.dragged) Move(point);
    EndDrag();
    // A click needs the release to be over the control that was pressed; a drag has already
    // emptied the press.
    EndPress(touch.pressed && ControlAt(point) == touch.pressed);
  } else {
    touch = {};
    if (input.Wheel() != 0) TurnWheel(point, input.Wheel());
  }
}

void UiSystem::Press(Vec2 point) {
  // Closes a touch whose release was never seen, so OnPointerDown and OnDragBegin still get their
  // counterparts.
  EndDrag();
  EndPress(false);
  Node* node = NodeAt(point);
  touch = {point, node != nullptr, node && !IsLifted(node), node, nullptr, nullptr};

  bool isSpent = false;
  // The loop does not stop at the first catch, so every usable control around can halt its
  // movement. A spent press presses nothing but may still become a drag.
  for (Control* around : ControlsAround(node)) isSpent |= around->OnPointerCatch();
  Control* control = ControlOf(node);
  if (isSpent || !control || !control->IsUsable()) return;
  touch.pressed = control;
  control->OnPointerDown(point);
}

void UiSystem::Move(Vec2 point) {
  if (touch.pressed && !touch.pressed->IsLive()) EndPress(false);
  // mayDrag stays set while nobody takes the drag, so later moves ask again with the new travel.
  if (touch.mayDrag && Distance(point, touch.start) > kDragThreshold) BeginDrag(point);
  if (!touch.dragged) return;
  if (touch.dragged->IsUsable()) {
    touch.dragged->OnDrag(point);
  } else {
    EndDrag();
  }
}

// After a jump of 30 pixels the drag begins at 12, and Move then sends the point at 30 in the same
// frame.
void UiSystem::BeginDrag(Vec2 point) {
  const Vec2 travel = point - touch.start;
  touch.dragged = FindDragTaker(touch.node, travel);
  if (!touch.dragged) return;
  touch.mayDrag = false;
  // Starting at the threshold, the content neither jumps nor loses what a fast finger has already travelled.
  touch.dragged->OnDragBegin(touch.start + Normalized(travel) * kDragThreshold);
  EndPress(false);
}

void UiSystem::EndPress(bool clicked) {
  // Cleared before the call, so a callback that leads back here does not release the control
  // twice.
  if (Control* control = std::exchange(touch.pressed, nullptr)) control->OnPointerUp(clicked);
}

void UiSystem::EndDrag() {
  if (Control* control = std::exchange(touch.dragged, nullptr)) control->OnDragEnd();
}

void UiSystem::TurnWheel(Vec2 point, float notches) const {
  const Node* node = NodeAt(point);
  if (!node || IsLifted(node)) return;
  for (Control* control : ControlsAround(node)) {
    if (control->OnWheel(notches)) return;
  }
}

}  // namespace pyre
