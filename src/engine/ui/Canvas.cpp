/*
 * Draws a canvas by walking its nodes depth first, and holds the behaviours that fade, grey or
 * scale a subtree. Each node gets its parent's look by value, lets its enabled elements restyle
 * it, draws with it and hands it on, so a change reaches the node's descendants but not its
 * siblings. Groups and entrances work through that look, while canvases, entrances and world
 * anchors also set their node's local scale. A canvas registers with the UiSystem when enabled and
 * leaves it when disabled.
 */
#include "engine/ui/Canvas.h"

#include <array>

#include "engine/motion/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/ui/UiSystem.h"

namespace pyre {
namespace {

constexpr Color kGreyTint{0.82f, 0.83f, 0.9f, 1};
/// The share of an entrance by which it is fully opaque.
constexpr float kFadeShare = 0.55f;

/// One canvas's pass over its nodes, back to front.
class CanvasPainter {
 public:
  explicit CanvasPainter(Painter& painter) : painter(painter), lifted(Service<UiSystem>().LiftedNodes()) {}

  void Draw(Node& node, UiLook look) {
    // One look over the node's behaviours finds its rectangle, tint, anchor and the elements to draw as it restyles
    // the look.
    const RectTransform* rect = nullptr;
    const Tint* tint = nullptr;
    bool anchors = false;
    constexpr std::size_t kMostHeld = 4;
    std::array<UiElement*, kMostHeld> elements;
    std::size_t elementCount = 0;
    for (std::size_t index = 0; index < node.Behaviours().size(); ++index) {
      Behaviour& behaviour = *node.Behaviours()[index];
      if (behaviour.IsOf(Family::UiElement)) {
        if (behaviour.IsEnabled()) {
          auto& element = static_cast<UiElement&>(behaviour);
          element.Restyle(look);
          // Pointers past the fourth are not stored but still counted, so a node with six elements
          // ends at 6 and is drawn through ForEachElement below.
          if (elementCount < kMostHeld) elements[elementCount] = &element;
          ++elementCount;
        }
        anchors = anchors || behaviour.IsOf(Family::WorldAnchor);
      } else if (!rect && behaviour.IsOf(Family::RectTransform)) {
        rect = static_cast<const RectTransform*>(&behaviour);
      } else if (!tint && behaviour.IsOf(Family::Tint)) {
        tint = static_cast<const Tint*>(&behaviour);
      }
    }
    // Tested after all restyling, so a group at alpha 0, or an entrance still in its delay, skips
    // its whole subtree.
    if (look.paint.light.a <= 0) return;
    if (anchors) return Service<Stage>().DrawSubtree(painter, node, look.paint);
    if (tint && tint->IsEnabled()) look.paint = Paint{tint->color, tint->darkColor, tint->grey}.Under(look.paint);

    const Affine toWorld = look.warp * node.World();
    const bool clips = rect && rect->clips;
    const Rect area = clips ? toWorld.Bounds(rect->Area()) : Rect{};
    // Only a clipping node may be skipped when out of view, as children of any other may stick out
    // into it.
    if (clips && !painter.Shows(area)) return;

    if (elementCount <= kMostHeld) {
      for (std::size_t at = 0; at < elementCount; ++at) elements[at]->Draw(painter, toWorld, look.paint);
    } else {
      ForEachElement(node, [&](UiElement& element) { element.Draw(painter, toWorld, look.paint); });
    }
    // Pushed after the node's own elements are drawn, so the clip holds for the children alone.
    if (clips) painter.PushClip(area);
    DrawChildren(node, look);
    if (clips) painter.PopClip();
  }

 private:
  void DrawChildren(const Node& node, const UiLook& look) {
    for (const auto& child : node.Children()) {
      // Lifted nodes are left out here and not in Draw, which lets DrawOverlay pass one to Draw
      // directly.
      if (child->IsActiveSelf() && std::ranges::find(lifted, child.get()) == lifted.end()) Draw(*child, look);
    }
  }

  Painter& painter;
  std::vector<const Node*> lifted;
};

}  // namespace

PYRE_BEHAVIOUR_AS(Canvas, "canvas", "order");
PYRE_BEHAVIOUR_AS(CanvasGroup, "group", "alpha");
PYRE_BEHAVIOUR_AS(Appear, "appear", "scale");
PYRE_BEHAVIOUR_AS(WorldAnchor, "world", "zoom");

void Canvas::Build(Fields&) { RectTransform::Of(*GetNode()); }

void Canvas::Bind(Fields& fields) {
  fields.Optional("order", order);
  FitScale();
}

void Canvas::OnEnable() {
  FitScale();
  RectTransform::Of(*GetNode()).UpdateLayout();
  Service<UiSystem>().Register(this);
}

void Canvas::OnDisable() { Service<UiSystem>().Unregister(this); }

void Canvas::OnParentChanged(bool) { FitScale(); }

bool Canvas::IsRoot() const {
  const Node* parent = GetNode()->Parent();
  return !parent || !parent->GetInParents<Canvas>(true);
}

// Scales multiply down the tree, so a nested canvas stays at 1 or the pixel scale would apply
// twice.
void Canvas::FitScale() { GetNode()->SetLocalScale(IsRoot() ? kUnitsPerPixel : 1); }

void Canvas::DrawOverlay(Painter& painter) {
  CanvasPainter pass(painter);
  pass.Draw(*GetNode(), {});
  // Starts from a fresh look after the whole tree, so the node lies on top and takes no fade or
  // tint from its ancestors.
  if (Node* node = Lifted()) pass.Draw(*node, {});
}

void CanvasGroup::Bind(Fields& fields) {
  fields.Optional("alpha", alpha);
  fields.Optional("interactable", interactable);
  fields.Optional("touchable", touchable);
  fields.Optional("grey", grey);
}

void CanvasGroup::Restyle(UiLook& look) const {
  look.paint.light.a *= Clamp01(alpha);
  if (grey) look.paint = GreyedOut(look.paint);
}

void Appear::Bind(Fields& fields) {
  fields.Optional("scale", startScale);
  fields.Optional("time", seconds);
  fields.Optional("delay", delay);
  fields.Expect(seconds > 0, "'time' must be above 0");
}

// Read once, since a later reading could catch a scale that ApplyScale had set midway.
void Appear::OnCreate() { restScale = GetNode()->LocalScale(); }

void Appear::OnEnable() {
  elapsed = 0;
  ApplyScale();
}

void Appear::OnFrame() {
  // Tested before time is added, so the frame that reaches the end still applies the final scale.
  // After that the scale is left alone.
  if (Progress() >= 1) return;
  elapsed += Time::RealDelta();
  ApplyScale();
}

void Appear::OnDisable() {
  if (Progress() < 1 && startScale != 1) GetNode()->SetLocalScale(restScale);
}

// Opacity runs ahead of the scale: with 0.25 seconds and no delay, the node is opaque after about
// 0.14.
void Appear::Restyle(UiLook& look) const { look.paint.light.a *= Clamp01(Progress() / kFadeShare); }

void Appear::ApplyScale() {
  if (startScale == 1) return;
  GetNode()->SetLocalScale(restScale * std::lerp(startScale, 1.0f, Eased(Ease::OutBack, Progress())));
}

void WorldAnchor::Bind(Fields& fields) { SetZoom(fields.Get("zoom", 1.0f)); }

void WorldAnchor::SetZoom(float zoom) { GetNode()->SetLocalScale(zoom * kPixelsPerUnit); }

Paint GreyedOut(const Paint& paint) {
  // Greying sets grey to 1, so a grey group inside another is not darkened by the tint twice.
  if (paint.grey >= 1) return paint;
  return {paint.light * kGreyTint, paint.dark, 1, paint.additive};
}

}  // namespace pyre
