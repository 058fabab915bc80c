/*
 * Scrolls content inside a clipping rectangle and builds a paged view on top of it. Positions are
 * the content node's own coordinate along the axis, while offsets count from the top or left end;
 * Start and Forward convert between them. Each late frame does nothing during a drag, else
 * advances a timed trip, else glides. The paged view replaces the glide with a snap to its current
 * page.
 */
#include "engine/ui/scroll/ScrollView.h"

#include "engine/motion/Ease.h"

namespace pyre {
namespace {

/// A press on a list that glides faster than this stops it and clicks nothing.
constexpr float kCatchSpeed = 150;
constexpr float kWheelStep = 140;
constexpr float kWheelSeconds = 0.18f;
constexpr float kEndTolerance = 1;

constexpr float kPageTurnSeconds = 0.3f;
constexpr float kPageFlickSpeed = 350;
constexpr float kPageTurnShare = 0.3f;

}  // namespace

PYRE_BEHAVIOUR_AS(ScrollView, "scroll", "direction");
PYRE_BEHAVIOUR_AS(PageView, "pages", "start");

void ScrollView::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Optional("direction", direction);
  fields.Optional("handOver", handsOver);
  Ref<Node> contentNode;
  fields.Required("content", contentNode);
  content = &RectTransform::Of(*contentNode);
  GetRect()->clips = true;
}

void ScrollView::OnDisable() {
  dragging = false;
  motion.Stop();
}

ScrollAxis::Range ScrollView::Limits() const {
  // Half the excess lies on either side: content 1000 long in a view of 600 may rest from -200 to
  // 200.
  const float slack = (content->GetSize() - GetRect()->GetSize())[Axis()] / 2;
  if (slack > 0) return {-slack, slack};
  // Content that fits has one resting place, where its anchored position is zero, so both limits
  // are equal.
  const float home = ContentPosition() - content->GetAnchoredPosition()[Axis()];
  return {home, home};
}

// With limits of -200 and 200, a vertical list starts at -200 and moves up as the offset grows; a
// horizontal one starts at 200 and moves left.
float ScrollView::Start() const { return Forward() > 0 ? Limits().low : Limits().high; }

float ScrollView::GetOffset() const { return (ContentPosition() - Start()) * Forward(); }

float ScrollView::MaxOffset() const { return Limits().high - Limits().low; }

void ScrollView::MoveContent(float position) {
  Vec2 place = content->GetNode()->LocalPosition();
  place[Axis()] = position;
  content->GetNode()->SetLocalPosition(place);
}

void ScrollView::ScrollTo(float offset, float seconds) {
  // The limits come from the sizes, so the layout has to be current before the offset is clamped.
  GetRect()->UpdateLayout();
  StopMovement();
  dragging = false;
  const float target = std::clamp(offset, 0.0f, MaxOffset());
  if (seconds > 0) {
    trip = Trip{GetOffset(), target, seconds};
  } else {
    MoveContent(Start() + target * Forward());
  }
}

Rect ScrollView::AreaInView(const Node* item) const {
  GetRect()->UpdateLayout();
  const RectTransform* rect = item->Get<RectTransform>();
  return (GetNode()->World().Inverse() * item->World()).Bounds(rect ? rect->Area() : Rect{});
}

float ScrollView::OffsetOf(const Node* item) const {
  const Rect area = AreaInView(item);
  const Rect view = GetRect()->Area();
  // Adds the gap between the two edges to the present offset: with the view's top at 300, the
  // item's at 100 and an offset of 50, the result is 250.
  return GetOffset() + (direction == ScrollDirection::Vertical ? view.max.y - area.max.y : area.min.x - view.min.x);
}

void ScrollView::CenterOn(const Node* item, float seconds) {
  const float centre = AreaInView(item).Centre()[Axis()];
  ScrollTo(GetOffset() - centre * Forward(), seconds);
}

void ScrollView::StopMovement() {
  motion.Stop();
  trip.reset();
}

void ScrollView::OnLateFrame() {
  if (dragging) return;
  if (trip) {
    Travel();
  } else {
    Glide();
  }
}

void ScrollView::Travel() {
  trip->elapsed += Time::RealDelta();
  const float progress = Clamp01(trip->elapsed / trip->seconds);
  // The trip holds offsets and the start is looked up each frame, so it still lands correctly if
  // the limits change on the way.
  MoveContent(Start() + Lerp(trip->from, trip->to, Eased(Ease::OutCubic, progress)) * Forward());
  if (progress >= 1) trip.reset();
}

void ScrollView::Glide() {
  const auto [low, high] = Limits();
  const bool isOutside = ContentPosition() < low || ContentPosition() > high;
  if (!isOutside && motion.Velocity() == 0) return;
  // Code may have filled the list and moved it in this very frame.
  if (isOutside) GetRect()->UpdateLayout();
  // Asks for the limits again, because the layout update above may have changed them.
  MoveContent(motion.Glide(ContentPosition(), Limits(), Time::RealDelta()));
}

bool ScrollView::OnPointerCatch() {
  const bool wasFast = std::abs(motion.Velocity()) > kCatchSpeed;
  motion.Stop();
  return wasFast;
}

Control::DragClaim ScrollView::ClaimDrag(Vec2 travel) const {
  const float along = travel[Axis()];
  // A drag mainly across the axis is left to others; an exact diagonal counts as along it.
  if (std::abs(along) < std::abs(travel[1 - Axis()])) return DragClaim::None;
  const float room = along > 0 ? Limits().high - ContentPosition() : ContentPosition() - Limits().low;
  return room > kEndTolerance || !handsOver ? DragClaim::Wanted : DragClaim::AtEnd;
}

void ScrollView::OnDragBegin(Vec2 point) {
  trip.reset();
  dragging = true;
  grabbedAt = GetRect()->ToLocal(point)[Axis()];
  motion.BeginDrag(ContentPosition(), Limits());
}

void ScrollView::OnDrag(Vec2 point) {
  if (!dragging) return;
  const float travel = GetRect()->ToLocal(point)[Axis()] - grabbedAt;
  MoveContent(motion.Drag(ContentPosition(), travel, Limits(), Time::RealDelta()));
}

bool ScrollView::OnWheel(float notches) {
  if (MaxOffset() <= 0) return false;
  // Notches turned during a trip add to its destination: one more downward notch on the way from 0
  // to 140 aims at 280.
  ScrollTo((trip ? trip->to : GetOffset()) - notches * kWheelStep, kWheelSeconds);
  return true;
}

void PageView::Bind(Fields& fields) {
  // Set before the base class reads the fields, so that it serves as the default for a missing
  // direction.
  direction = ScrollDirection::Horizontal;
  ScrollView::Bind(fields);
  fields.Optional("start", page);
  fields.Expect(direction == ScrollDirection::Horizontal, "pages lie side by side");
}

ScrollAxis::Range PageView::Limits() const {
  // Three pages 400 wide give -800 to 0; with no pages both limits are 0.
  return {-GetRect()->Width() * static_cast<float>(std::max(PageCount() - 1, 0)), 0};
}

void PageView::Arrange() {
  float x = 0;
  for (const auto& child : Content()->GetNode()->Children()) {
    RectTransform::Of(*child).clips = true;
    if (child->LocalPosition().x != x) child->SetLocalPosition({x, child->LocalPosition().y});
    x += GetRect()->Width();
  }
}

void PageView::OnLateFrame() {
  shown = true;
  if (IsDragging() || IsTravelling()) return ScrollView::OnLateFrame();
  // At rest the view is put on its page at once, which also corrects it after a change of width.
  // The smaller of the two offsets keeps a page beyond the last one from causing a new scroll
  // every frame.
  if (GetOffset() != std::min(PageOffset(), MaxOffset())) ScrollTo(PageOffset());
}

void PageView::OnDisable() {
  ScrollView::OnDisable();
  shown = false;
}

// Both outcomes end in ScrollTo, which clears the dragging flag and the velocity, so the speed has
// to be read before that.
void PageView::OnDragEnd() {
  if (!IsDragging()) return;
  const float pulled = (GetOffset() - PageOffset()) / GetRect()->Width();
  const bool flicked = std::abs(Speed()) > kPageFlickSpeed;
  // A flick turns the page only in the direction of the pull, so flicking back cancels even a long
  // one. Without a flick, 130 pulled on a width of 400 is 0.325 and turns, while 100 does not.
  const bool turns = flicked ? Speed() * pulled > 0 : std::abs(pulled) > kPageTurnShare;
  const int next = page + (pulled > 0 ? 1 : -1);
  if (turns && next >= 0 && next < PageCount()) {
    GoToPage(next);
  } else {
    ScrollTo(PageOffset(), kPageTurnSeconds);
  }
}

void PageView::GoToPage(int index) {
  page = std::clamp(index, 0, std::max(PageCount() - 1, 0));
  // The page offset is computed from the width, so the layout is updated before the call below
  // evaluates it.
  GetRect()->UpdateLayout();
  ScrollTo(PageOffset(), shown ? kPageTurnSeconds : 0);
  onPageChanged(page);
}

}  // namespace pyre
