#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// What lies above what, back to front; the interface is drawn over all of them.
/// `Inherit` sorts inside the enclosing SortingGroup, or as `Default` when there is none.
PYRE_ENUM(SortingLayer, Inherit, Background, Underwater, Scenery, GroundShadows, Ground, Clouds, Shadows, PlayerBullets,
          Default, Enemies, Items, Player, Effects, EnemyBullets, UI);

/// A component that the stage heeds as it walks the scene to draw it.
class Visual : public Behaviour {
 public:
  enum class Role { Renderer, SortingGroup, Tint, Overlay };

  using FamilyRoot = Visual;
  static constexpr Family kFamily = Family::Visual;

  explicit Visual(Role role) : role(role) { JoinFamily(kFamily); }

  const Role role;
};

/// A visual with a place in the drawing order. Equal layers and orders are drawn in the order of the scene's tree.
class SortedVisual : public Visual {
 public:
  using Visual::Visual;
  void Bind(Fields& fields) override;

  SortingLayer sortingLayer = SortingLayer::Inherit;
  int sortingOrder = 0;
};

/// Base of all that is drawn in the world.
class Renderer : public SortedVisual {
 public:
  Renderer() : SortedVisual(Role::Renderer) {}
  void Bind(Fields& fields) override;

  /// Has the visible and invisible hooks of its node's behaviours called, if any of them wants that.
  void OnStart() override;

  /// `paint` is this renderer's colours under those of the tints above it.
  virtual void Draw(Painter& painter, const Paint& paint) const = 0;

  /// The world area that it covers, if it knows.
  virtual std::optional<Rect> Bounds() const { return std::nullopt; }

  /// Whether it is switched on and its bounds touch the field. Does not depend on anything being drawn.
  bool IsVisible() const;

  Paint OwnPaint() const { return {color, darkColor, 0, additive}; }

  Color color{1, 1, 1, 1};
  Color darkColor{0, 0, 0, 1};
  bool additive = false;
};

/// Sorts the renderers on and under its node as one, so that two creatures never interleave their limbs.
/// A renderer or group that names a layer of its own (a shadow, a muzzle flash) leaves the group.
class SortingGroup final : public SortedVisual {
 public:
  SortingGroup() : SortedVisual(Role::SortingGroup) {}
};

/// Tints, flashes, greys or fades all renderers on and under its node. Those on a shadow layer only fade.
class Tint final : public Visual {
 public:
  using FamilyRoot = Tint;
  static constexpr Family kFamily = Family::Tint;

  Tint() : Visual(Role::Tint) { JoinFamily(kFamily); }
  void Bind(Fields& fields) override;

  Paint OwnPaint() const { return {color, darkColor, grey}; }

  Color color{1, 1, 1, 1};
  Color darkColor{0, 0, 0, 1};
  float grey = 0;
};

/// Takes its node and all under it out of the world's drawing, to draw them itself afterwards: a UI canvas.
class Overlay : public Visual {
 public:
  Overlay() : Visual(Role::Overlay) {}

  /// Called after the world is drawn, unshaken, by rising `OverlayOrder`. Not called for an overlay under another.
  virtual void DrawOverlay(Painter& painter) = 0;
  virtual int OverlayOrder() const { return 0; }
};

}  // namespace pyre
