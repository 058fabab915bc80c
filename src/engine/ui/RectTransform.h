#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Room left inside the four edges of a rectangle: one number, `[x, y]` or `[left, top, right, bottom]`.
struct Insets {
  Vec2 Total() const { return low + high; }

  Vec2 low{};   ///< Left and bottom.
  Vec2 high{};  ///< Right and top.
};

void ReadValue(const Data& data, Insets& insets, Fields& fields);

/// A node's rectangle in the interface (key `rect`), in screen pixels with y up.
///
/// The node's own origin is always the rectangle's centre, so it scales and turns about its middle, and moving the node
/// moves the rectangle. A side that is given no size hugs the node's picture, text or row.
class RectTransform final : public Behaviour {
 public:
  using FamilyRoot = RectTransform;
  static constexpr Family kFamily = Family::RectTransform;

  RectTransform() { JoinFamily(kFamily); }
  /// The node's rectangle; one that has none gets one that hugs its content or else fills its parent.
  static RectTransform& Of(Node& node);

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnParentChanged(bool keptWorldPose) override;
  void OnSiblingIndexChanged() override;

  /// From the anchor on the parent to the pivot on this rectangle.
  Vec2 GetAnchoredPosition() const { return GetNode()->LocalPosition() - home; }
  void SetAnchoredPosition(Vec2 position) { GetNode()->SetLocalPosition(home + position); }

  Vec2 GetSize() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  /// These fix a side that hugged its content. A side that is stretched along the parent stays so.
  void SetSize(Vec2 value);
  void SetWidth(float width) { FixSide(0, width); }
  void SetHeight(float height) { FixSide(1, height); }

  /// The room that its content has: the size, but 0 for a side that hugs without a limit.
  Vec2 SizeLimit() const;
  /// How a row or column keeps a hugging text from outgrowing it.
  void LimitWidth(float width);
  bool Hugs(int axis) const { return sides[axis] == Side::Hugging; }
  bool Stretches(int axis) const { return sides[axis] == Side::Stretched; }
  /// Whether a row, column or grid above leaves it alone.
  bool IsFree() const { return free || fillsParent || (Stretches(0) && Stretches(1)); }

  Rect Area() const { return Rect::Around({0, 0}, size); }
  Rect WorldArea() const { return GetNode()->World().Bounds(Area()); }
  Vec2 ToLocal(Vec2 worldPoint) const { return GetNode()->World().Inverse().Point(worldPoint); }
  /// `reach` widens the rectangle on every side.
  bool Contains(Vec2 worldPoint, float reach = 0) const;

  /// Lays out this node and all under it now. It happens anyway at the end of a frame in which something under its
  /// canvas changed.
  void UpdateLayout();

  /// Nothing under this node is drawn or touched outside the rectangle.
  bool clips = false;
  /// Touches on the rectangle do not reach what lies behind it.
  bool blocks = false;

 private:
  enum class Side { Hugging, Fixed, Stretched };

  static void LayOutChildren(Node& node, Vec2 room);

  void OnLiveChanged() override;
  /// Has both the canvas that it was laid out under and the one that it is under now lay out again.
  void Unsettle();
  void BindAnchor(Fields& fields);
  void FixSide(int axis, float length);
  void LayOut(Vec2 room);
  bool HugContent();
  Vec2 FindRoom() const;
  void Place(Vec2 room);

  std::array<Side, 2> sides{Side::Hugging, Side::Hugging};
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{};
  Vec2 minSize{};
  float widthLimit = 0;
  Insets margin;
  /// Where the node stands in its parent at an anchored position of zero.
  Vec2 home{};
  /// The parent that it was last switched on or moved under.
  Ref<Node> placedUnder;
  bool authored = false;
  bool free = false;
  bool fillsParent = true;
};

}  // namespace pyre
