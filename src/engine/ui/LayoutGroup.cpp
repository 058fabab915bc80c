/*
 * Sizes and places the children of a node as a row, column or grid. ContentSize and Arrange each
 * gather the items afresh, then call the subclass's Measure or Place, which rely on that list.
 * Place works in offsets right and down from the padded top left corner, and PutAt turns them into
 * local positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Text.h"

namespace pyre {
namespace {

/// How much of the spare room comes before what is packed.
float Lead(Packing packing, float spare) {
  if (packing == Packing::Start) return 0;
  // Spread lands here too, so a lone item in a spreading line is centred. A negative spare of -20
  // gives -10, which overflows evenly on both sides.
  return packing == Packing::End ? spare : spare / 2;
}

}  // namespace

PYRE_BEHAVIOUR_AS(Row, "row", "gap");
PYRE_BEHAVIOUR_AS(Column, "column", "gap");
PYRE_BEHAVIOUR_AS(Grid, "grid", "columns");

void LayoutGroup::Bind(Fields& fields) {
  fields.Optional("gap", gap);
  fields.Optional("pad", padding);
  fields.Optional("justify", justify);
}

std::optional<Vec2> LayoutGroup::ContentSize() {
  GatherItems();
  return Measure() + padding.Total();
}

void LayoutGroup::Arrange() {
  GatherItems();
  Place(GetRect()->GetSize() - padding.Total());
}

void LayoutGroup::GatherItems() {
  items.clear();
  largestItem = {0, 0};
  for (const auto& child : GetNode()->Children()) {
    RectTransform* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (!rect || rect->IsFree()) continue;
    items.push_back(rect);
    largestItem = glm::max(largestItem, rect->GetSize());
  }
  if (!GetRect()->Hugs(0)) FitTexts(GetRect()->Width() - padding.Total().x);
}

void LayoutGroup::PutAt(const RectTransform& item, Vec2 offset) const {
  const Rect area = GetRect()->Area();
  Vec2 position{area.min.x + padding.low.x + offset.x, area.max.y - padding.high.y - offset.y};
  const Vec2 before = item.GetNode()->LocalPosition();
  for (int axis : {0, 1}) {
    // Along a stretched axis the item keeps the position it has.
    if (item.Stretches(axis)) position[axis] = before[axis];
  }
  if (position != before) item.GetNode()->SetLocalPosition(position);
}

void LineLayout::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields.Optional("align", align);
}

void LineLayout::FitTexts(float width) const {
  for (RectTransform* item : items) {
    if (!item->Hugs(0) || !item->Get<Text>()) continue;
    const bool isRow = axis == 0;
    // All but this text, gaps included: if the row measures 340 and the text 200, the others take
    // 140, and a width of 300 leaves the text 160.
    const float others = isRow ? Measure().x - item->Width() : 0;
    item->LimitWidth(std::max(width - others, 1.0f));
    if (isRow) return;
  }
}

Vec2 LineLayout::Measure() const {
  const int cross = 1 - axis;
  Vec2 total{};
  for (const RectTransform* item : items) {
    // A stretching item adds no length of its own, but still counts for a gap below.
    if (!item->Stretches(axis)) total[axis] += item->GetSize()[axis];
    if (!item->Stretches(cross)) total[cross] = std::max(total[cross], item->GetSize()[cross]);
  }
  if (!items.empty()) total[axis] += gap[axis] * static_cast<float>(items.size() - 1);
  return total;
}

void LineLayout::Place(Vec2 room) const {
  const int cross = 1 - axis;
  const float spare = room[axis] - Measure()[axis];
  const bool spreads = justify == Packing::Spread && items.size() > 1;
  // Three items of 40 with a gap of 10 in a room of 200 leave 60 spare, so the step is 10 + 30 and
  // they start at 0, 80 and 160.
  const float step = gap[axis] + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);
  float cursor = spreads ? 0 : Lead(justify, spare);
  for (const RectTransform* item : items) {
    const Vec2 size = item->GetSize();
    Vec2 corner{};
    corner[axis] = cursor;
    corner[cross] = Lead(align, room[cross] - size[cross]);
    PutAt(*item, corner + size / 2.0f);
    cursor += size[axis] + step;
  }
}

void Grid::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields.Required("columns", columns);
  fields.Optional("cell", cell);
  fields.Optional("lastRow", lastRow);
  // Measure and Place divide by the column count.
  fields.Expect(columns > 0, "a grid needs at least one column");
}

void Grid::SetColumns(int count) {
  if (std::exchange(columns, std::max(count, 1)) != columns) UnsettleLayout(*GetNode());
}

// Without an authored cell this depends on the last GatherItems.
Vec2 Grid::CellSize() const { return cell != Vec2{} ? cell : largestItem; }

Vec2 Grid::Measure() const {
  if (items.empty()) return {0, 0};
  // Rounds up, so 7 items in 3 columns make 3 rows.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  // Each pitch includes a gap, so the one after the last cell is taken off.
  return Vec2(columns, rows) * Pitch() - gap;
}

void Grid::Place(Vec2 room) const {
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = Pitch();
  const Vec2 firstCell = CellSize() / 2.0f + Vec2{Lead(justify, room.x - Measure().x), 0};
  for (int index = 0; index < count; ++index) {
    const int row = index / columns;
    // Zero for each full row; with 7 items in 3 columns the last row has 9 - 7 = 2, and only that
    // row is indented.
    const int emptyCells = std::max((row + 1) * columns - count, 0);
    const float indent = Lead(lastRow, static_cast<float>(emptyCells) * pitch.x);
    PutAt(*items[index], firstCell + Vec2(index % columns, row) * pitch + Vec2{indent, 0});
  }
}

}  // namespace pyre
