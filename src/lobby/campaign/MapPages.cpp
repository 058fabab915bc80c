/*
 * Scrolls a tall column of map pages and keeps three of them active around the middle of the view.
 * Scrolling up the map moves the content down, so its position runs from zero to negative values.
 */
#include "lobby/campaign/MapPages.h"

#include <algorithm>

#include "engine/ui/Ui.h"

namespace pyre {
namespace {

constexpr int kActivePages = 3;

}  // namespace

PYRE_BEHAVIOUR(MapPages);

void MapPages::Bind(Fields& fields) {
  fields.Required("list", list);
  fields.Required("recContent", recContent);
  fields.Expect(list.size() >= kActivePages, "a map needs at least three pages");
}

void MapPages::ScrollTo(int page, Node& cell) {
  const float height = RectTransform::Of(cell).GetAnchoredPosition().y + static_cast<float>(page) * kPageHeight;
  recContent->SetAnchoredPosition({0, -std::clamp(height, 0.0f, recContent->Height() - kPageHeight)});
  OptimizeListView();
}

void MapPages::OptimizeListView() {
  const int count = static_cast<int>(list.size());
  // With the content at -2860 the middle is 640 + 2860 = 3500, which falls on page 2, so pages 1
  // to 3 are active. At either end the window shifts inward and still holds three.
  const float middle = kPageHeight / 2 - recContent->GetAnchoredPosition().y;
  const int page = std::clamp(static_cast<int>(middle / kPageHeight), 0, count - 1);
  if (std::exchange(indexCurrent, page) == page) return;
  const int first = std::clamp(page - 1, 0, count - kActivePages);
  for (int index = 0; index < count; ++index) list[index]->SetActive(index >= first && index < first + kActivePages);
}

}  // namespace pyre
