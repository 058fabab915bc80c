/*
 * Turns anchors, margins and content into a size and a position for interface rectangles. Room
 * flows down the tree and content sizes decide the hugging sides: LayOut places a rectangle, lays
 * out its children in its size, lets it hug its elements, repeats the first two steps if that
 * changed the size, and arranges the elements last. A change of size or parent places the
 * rectangle at once by the present size of the one above, and Unsettle asks the canvases for a
 * full pass later.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiElement.h"

namespace pyre {
namespace {

/// A share of the parent's side, or this for the whole of it.
constexpr float kStretch = -1;
constexpr float kNoticeableLength = 0.1f;
constexpr Vec2 kMiddle{0.5f, 0.5f};

struct NamedAnchor {
  std::string_view name;
  Vec2 point;
};

constexpr NamedAnchor kAnchors[] = {
    {"center", kMiddle},          {"top", {0.5f, 1}},
    {"bottom", {0.5f, 0}},        {"left", {0, 0.5f}},
    {"right", {1, 0.5f}},         {"topLeft", {0, 1}},
    {"topRight", {1, 1}},         {"bottomLeft", {0, 0}},
    {"bottomRight", {1, 0}},      {"fill", {kStretch, kStretch}},
    {"across", {kStretch, 0.5f}}, {"down", {0.5f, kStretch}},
    {"topEdge", {kStretch, 1}},   {"bottomEdge", {kStretch, 0}},
    {"leftEdge", {0, kStretch}},  {"rightEdge", {1, kStretch}},
};

Vec2 ReadPoint(const Data* data, Vec2 fallback) {
  if (!data) return fallback;
  if (data->IsList()) return Read<Vec2>(*data);
  for (const auto& [name, point] : kAnchors) {
    if (name == data->Text()) return point;
  }
  data->Fail("'" + data->Text() + "' is not an anchor");
}

}  // namespace

PYRE_BEHAVIOUR_AS(RectTransform, "rect", "anchor");

void ReadValue(const Data& data, Insets& insets, Fields&) {
  if (data.IsList() && data.Items().size() == 4) {
    const auto [left, top, right, bottom] = Read<std::array<float, 4>>(data);
    // A list of 1, 2, 3, 4 becomes low (1, 4) and high (3, 2), as y points up.
    insets = {{left, bottom}, {right, top}};
  } else {
    insets.low = insets.high = Read<Vec2>(data);
  }
}

RectTransform& RectTransform::Of(Node& node) {
  RectTransform* own = node.Get<RectTransform>();
  return own ? *own : *node.Add<RectTransform>();
}

void RectTransform::Bind(Fields& fields) {
  authored = true;
  fillsParent = false;
  fields.Optional("size", size);
  fields.Optional("min", minSize);
  fields.Optional("margin", margin);
  fields.Optional("free", free);
  fields.Optional("clip", clips);
  fields.Optional("block", blocks);
  // Needs the size to be read already, since a side with a size above 0 becomes fixed.
  BindAnchor(fields);
  if (Vec2 at{}; fields.Optional("at", at)) SetAnchoredPosition(at);
}

void RectTransform::BindAnchor(Fields& fields) {
  anchor = ReadPoint(fields.Take("anchor"), kMiddle);
  // Without a pivot the anchor serves as one, so topRight puts the rectangle's top right corner on
  // the parent's.
  pivot = ReadPoint(fields.Take("pivot"), anchor);
  for (int axis : {0, 1}) {
    sides[axis] = anchor[axis] == kStretch ? Side::Stretched : size[axis] > 0 ? Side::Fixed : Side::Hugging;
    fields.Expect(Stretches(axis) || pivot[axis] != kStretch, "a pivot is a point, not an edge");
  }
}

void RectTransform::OnEnable() {
  Place(FindRoom());
  // Hugging changes the size and with it the distance from pivot to centre, so home is worked out
  // again.
  if (HugContent()) Place(FindRoom());
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
  const Vec2 position = GetNode()->LocalPosition();
  Place(FindRoom());
  // Place has shifted the node to keep its anchored position; a kept world pose needs the old
  // local position instead.
  if (keptWorldPose) GetNode()->SetLocalPosition(position);
  Unsettle();
}

void RectTransform::OnSiblingIndexChanged() { Unsettle(); }

void RectTransform::OnLiveChanged() { Unsettle(); }

void RectTransform::Unsettle() {
  // The canvases over the old parent lose a part and must be told too, as the walk up from the
  // node may no longer meet them.
  if (placedUnder && placedUnder.Get() != GetNode()->Parent()) UnsettleLayout(*placedUnder);
  placedUnder = GetNode()->Parent();
  UnsettleLayout(*GetNode());
}

void RectTransform::SetSize(Vec2 value) {
  SetWidth(value.x);
  SetHeight(value.y);
}

void RectTransform::FixSide(int axis, float length) {
  if (Stretches(axis)) return;
  if (sides[axis] != Side::Fixed || size[axis] != length) Unsettle();
  sides[axis] = Side::Fixed;
  size[axis] = length;
  fillsParent = false;
  Place(FindRoom());
}

Vec2 RectTransform::SizeLimit() const { return {Hugs(0) ? widthLimit : size.x, Hugs(1) ? 0 : size.y}; }

void RectTransform::LimitWidth(float width) {
  if (std::abs(width - widthLimit) < kNoticeableLength) return;
  widthLimit = width;
  UpdateLayout();
}

bool RectTransform::Contains(Vec2 worldPoint, float reach) const {
  const Vec2 scale = GetNode()->Scale();
  // A zero scale cannot be inverted for ToLocal. The reach counts on both sides: width 100 and
  // reach 10 test a width of 120.
  return scale.x * scale.y != 0 && Rect::Around({0, 0}, size + 2 * reach).Contains(ToLocal(worldPoint));
}

void RectTransform::UpdateLayout() { LayOut(FindRoom()); }

void RectTransform::LayOut(Vec2 room) {
  Place(room);
  LayOutChildren(*GetNode(), size);
  if (HugContent()) {
    // Home depends on the size, and stretched children were laid out in the old one, so both steps
    // run again.
    Place(room);
    LayOutChildren(*GetNode(), size);
  }
  ForEachElement(*GetNode(), [](UiElement& element) { element.Arrange(); });
}

void RectTransform::LayOutChildren(Node& node, Vec2 room) {
  if (node.Get<WorldAnchor>()) return;
  for (const auto& child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (RectTransform* rect = child->Get<RectTransform>()) {
      rect->LayOut(room);
    } else {
      LayOutChildren(*child, room);
    }
  }
}

/// Says whether the size changed.
bool RectTransform::HugContent() {
  if (!Hugs(0) && !Hugs(1)) return false;
  std::optional<Vec2> content;
  // A picture of 80 by 20 and a text of 60 by 40 give 80 by 40; elements without a content size do
  // not count.
  ForEachElement(*GetNode(), [&](UiElement& element) {
    if (const auto wanted = element.ContentSize()) content = glm::max(*wanted, content.value_or(*wanted));
  });
  fillsParent = !content && !authored;
  const Vec2 hugged = fillsParent ? FindRoom() : glm::max(content.value_or(minSize), minSize);
  const Vec2 before = size;
  for (int axis : {0, 1}) {
    if (Hugs(axis)) size[axis] = hugged[axis];
  }
  return size != before;
}

Vec2 RectTransform::FindRoom() const {
  const Node* parent = GetNode()->Parent();
  const RectTransform* outer = parent ? parent->GetInParents<RectTransform>(true) : nullptr;
  return outer ? outer->size : kScreenSize;
}

// Stretched, a room of 400 with margins 10 and 30 gives size 360 and home -10. Otherwise, room
// 400, size 100 and an anchor and pivot of 1 give home 150, so the far edge meets the parent's at
// 200.
void RectTransform::Place(Vec2 room) {
  Vec2 newHome{};
  for (int axis : {0, 1}) {
    if (Stretches(axis)) {
      size[axis] = std::max(room[axis] - margin.Total()[axis], 0.0f);
      newHome[axis] = (margin.low[axis] - margin.high[axis]) / 2;
    } else {
      if (fillsParent && Hugs(axis)) size[axis] = room[axis];
      newHome[axis] = (anchor[axis] - 0.5f) * room[axis] + (0.5f - pivot[axis]) * size[axis];
    }
  }
  if (newHome == home) return;
  // Read before home changes, as it is measured from home.
  const Vec2 at = GetAnchoredPosition();
  home = newHome;
  SetAnchoredPosition(at);
}

}  // namespace pyre
