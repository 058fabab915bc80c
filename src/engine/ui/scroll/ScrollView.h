#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/scroll/ScrollAxis.h"

namespace pyre {

PYRE_ENUM(ScrollDirection, Horizontal, Vertical);

/// A window on its descendant `content`, which the finger drags along one axis (key `scroll`).
/// Code may also move or tween the content's rectangle directly. `SetInteractable(false)` turns swiping off.
class ScrollView : public Control {
 public:
  void Bind(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override;
  const char* Kind() const override { return "scroll"; }
  bool OnPointerCatch() override;
  DragClaim ClaimDrag(Vec2 travel) const override;
  void OnDragBegin(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { dragging = false; }
  bool OnWheel(float notches) override;

  RectTransform* Content() const { return content; }

  /// How far the content is scrolled from its top or left end.
  float GetOffset() const;
  float MaxOffset() const;
  /// Goes there, or as near as the ends allow, at once or over some real seconds.
  void ScrollTo(float offset, float seconds = 0);
  /// The offset that puts a descendant's top or left edge at the view's own.
  float OffsetOf(const Node* item) const;
  /// Scrolls a descendant to the middle of the view.
  void CenterOn(const Node* item, float seconds = 0);
  /// Ends a glide or a `ScrollTo`.
  void StopMovement();

  /// Whether a drag that it has no room for goes to a view around it. Drags across its axis always do.
  bool handsOver = true;

 protected:
  /// Where the content's node may rest along the axis.
  virtual ScrollAxis::Range Limits() const;

  bool IsDragging() const { return dragging; }
  bool IsTravelling() const { return trip.has_value(); }
  /// Of the offset, in pixels a second.
  float Speed() const { return motion.Velocity() * Forward(); }

  ScrollDirection direction = ScrollDirection::Vertical;

 private:
  struct Trip {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
  };

  int Axis() const { return ToInt(direction); }
  /// Which way the content moves as the offset grows.
  float Forward() const { return direction == ScrollDirection::Vertical ? 1 : -1; }
  float Start() const;
  float ContentPosition() const { return content->GetNode()->LocalPosition()[Axis()]; }
  void MoveContent(float position);
  Rect AreaInView(const Node* item) const;
  void Travel();
  void Glide();

  Ref<RectTransform> content;
  ScrollAxis motion;
  std::optional<Trip> trip;
  float grabbedAt = 0;
  bool dragging = false;
};

/// Shows the children of its `content` side by side, one at a time, and snaps to whole pages (key `pages`).
class PageView final : public ScrollView {
 public:
  void Bind(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override;
  void Arrange() override;
  const char* Kind() const override { return "pages"; }
  bool OnPointerCatch() override { return false; }
  void OnDragEnd() override;
  bool OnWheel(float) override { return false; }

  int CurrentPage() const { return page; }
  int PageCount() const { return Content()->GetNode()->ChildCount(); }
  /// Slides there, also while swiping is off, and raises `onPageChanged` inside the call, even for the current page.
  /// A view that has not been shown yet opens on that page.
  void GoToPage(int index);

  Signal<int> onPageChanged;

 private:
  ScrollAxis::Range Limits() const override;
  float PageOffset() const { return static_cast<float>(page) * GetRect()->Width(); }

  int page = 0;
  bool shown = false;
};

}  // namespace pyre
