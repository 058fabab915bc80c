#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace pyre {

/// What a node of the interface hands down to those under it as it is drawn.
struct UiLook {
  Paint paint;
  /// Moves the picture only, in world space: a button gives under the finger while its touch area stays put.
  Affine warp;
};

/// Has the canvases over the node lay it out again at the end of the frame: for whatever changes how the interface is
/// laid out, as a size, a text, a picture or which parts are switched on. Moving a node does not.
void UnsettleLayout(const Node& node);

/// Base of all that is laid out, drawn or touched in the interface.
class UiElement : public Behaviour {
 public:
  using FamilyRoot = UiElement;
  static constexpr Family kFamily = Family::UiElement;

  UiElement() { JoinFamily(kFamily); }
  void Build(Fields&) override { GetRect(); }
  void OnCreate() override { GetRect(); }

  RectTransform* GetRect() const;

  /// The size that a hugging rectangle takes from this element.
  virtual std::optional<Vec2> ContentSize() { return std::nullopt; }
  /// Places the node's children, once all their sizes are known.
  virtual void Arrange() {}
  /// Changes how this node and all under it are drawn.
  virtual void Restyle(UiLook&) const {}
  virtual void Draw(Painter&, const Affine& /*toWorld*/, const Paint&) {}

 protected:
  void OnLiveChanged() override { UnsettleLayout(*GetNode()); }

 private:
  mutable Ref<RectTransform> rect;
};

/// Calls `visit` with each of the node's elements that is switched on.
template <class Visit>
void ForEachElement(const Node& node, Visit visit) {
  for (std::size_t index = 0; index < node.Behaviours().size(); ++index) {
    Behaviour& behaviour = *node.Behaviours()[index];
    if (behaviour.IsOf(Family::UiElement) && behaviour.IsEnabled()) visit(static_cast<UiElement&>(behaviour));
  }
}

/// An element with a colour: a picture or a text.
class Graphic : public UiElement {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float GetAlpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

 protected:
  Color color;
};

/// An element that takes touches. One that is not interactable still keeps them from what lies behind it.
class Control : public UiElement {
 public:
  /// How much a control wants a drag. One that is at its end takes it only when nobody around it has room to move.
  enum class DragClaim { None, AtEnd, Wanted };

  void Bind(Fields& fields) override;

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Whether it is on, interactable, and in no group that is not.
  bool IsUsable() const;
  bool Covers(Vec2 worldPoint) const { return GetRect()->Contains(worldPoint, reach); }

  /// How the inspection names this kind of control.
  virtual const char* Kind() const = 0;

  // What the finger does, in world units. Every press ends in one release, also when a drag takes it over.
  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnPointerUp(bool /*clicked*/) {}
  /// Asked of all controls around a press first. True when it only stopped something that moved, and is spent.
  virtual bool OnPointerCatch() { return false; }
  virtual DragClaim ClaimDrag(Vec2 /*travel*/) const { return DragClaim::None; }
  virtual void OnDragBegin(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}
  /// True when it used the wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }

 private:
  bool interactable = true;
  float reach = 0;
};

}  // namespace pyre
