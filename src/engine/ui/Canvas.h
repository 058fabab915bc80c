#pragma once

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/ui/UiElement.h"

namespace pyre {

/// The root of an interface (key `canvas`): under it one unit is one screen pixel, and later nodes lie on top.
/// World positions mean the same inside and outside it. A canvas under another is a plain part of that one.
class Canvas final : public Overlay {
 public:
  using FamilyRoot = Canvas;
  static constexpr Family kFamily = Family::Canvas;

  Canvas() { JoinFamily(kFamily); }
  void Build(Fields& fields) override;
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged(bool keptWorldPose) override;

  void DrawOverlay(Painter& painter) override;
  int OverlayOrder() const override { return order; }
  bool IsRoot() const;

  /// Draws `node`, from any canvas, on top of this one and lets it be touched there, until `PutBack` or the next
  /// `Lift`.
  void Lift(Node* node) { lifted = node; }
  void PutBack() { lifted = nullptr; }
  /// Null also while the lifted node is switched off.
  Node* Lifted() const { return lifted && lifted->IsActive() ? lifted.Get() : nullptr; }

  /// Has it laid out again at the end of the frame.
  void Unsettle() { settled = false; }
  /// Whether something in it changed since it was last laid out; from then on it is taken as settled.
  bool TakeUnsettled() { return !std::exchange(settled, true); }

  /// Canvases of a higher order lie on top.
  int order = 0;

 private:
  void FitScale();

  Ref<Node> lifted;
  bool settled = false;
};

/// Fades, greys or locks its node and all under it (key `group`). At alpha 0 touches pass through; while held they
/// stop at it and reach nothing under it.
class CanvasGroup final : public UiElement {
 public:
  using FamilyRoot = CanvasGroup;
  static constexpr Family kFamily = Family::CanvasGroup;

  CanvasGroup() { JoinFamily(kFamily); }
  void Bind(Fields& fields) override;
  void Restyle(UiLook& look) const override;

  float GetAlpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  void SetGrey(bool value) { grey = value; }
  void SetTouchable(bool value) { touchable = value; }
  bool IsTouchable() const { return touchable && alpha > 0; }
  void SetHeld(bool value) { held = value; }
  bool IsHeld() const { return held; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool touchable = true;
  bool held = false;
  bool grey = false;
};

/// Eases its node in, in real time, whenever it is switched on (key `appear`).
class Appear final : public UiElement {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void Restyle(UiLook& look) const override;

  void SetDelay(float delaySeconds) { delay = delaySeconds; }

 private:
  float Progress() const { return Clamp01((elapsed - delay) / seconds); }
  void ApplyScale();

  float startScale = 1;
  float seconds = 0.25f;
  float delay = 0;
  float elapsed = 0;
  Vec2 restScale{1, 1};
};

/// A place in the interface for things of the battle (key `world`): rigs, sprites and particles on or under its node
/// keep their world units, and are drawn, faded and clipped in the interface's order.
class WorldAnchor final : public UiElement {
 public:
  using FamilyRoot = WorldAnchor;
  static constexpr Family kFamily = Family::WorldAnchor;

  WorldAnchor() { JoinFamily(kFamily); }
  void Bind(Fields& fields) override;
  std::optional<Vec2> ContentSize() override { return Vec2{}; }

  /// 1 is the size that they have in battle.
  void SetZoom(float zoom);
};

/// How a locked or disabled part of the interface is painted.
Paint GreyedOut(const Paint& paint);

}  // namespace pyre
