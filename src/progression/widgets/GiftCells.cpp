/*
 * Keeps a pool of cells under its node: Resize adds those that are lacking, shows the first
 * `count` and hides the rest, and Fill then writes a gift into each. On a grid the columns are set
 * before FitCells, which reads them back to work out the rows.
 */
#include "progression/widgets/GiftCells.h"

#include "engine/ui/Ui.h"

namespace pyre {

PYRE_BEHAVIOUR(GiftCells);

void GiftCells::Bind(Fields& fields) {
  fields.Required("prefabGift", prefabGift);
  fields.Optional("cellSize", cellSize);
  fields.Optional("room", room);
  fields.Optional("stagger", stagger);
  if (const Grid* grid = Get<Grid>()) columns = grid->Columns();
}

void GiftCells::Fill(const GiftList& gifts, bool isClaimed) {
  Resize(static_cast<int>(gifts.size()));
  for (int index = 0; index < std::ssize(gifts); ++index) {
    Cell(index).Show(gifts[index]);
    Cell(index).SetClaimed(isClaimed);
  }
}

void GiftCells::Resize(int count) {
  while (std::ssize(listGift) < count) listGift.emplace_back(AddCell());
  for (int index = 0; index < std::ssize(listGift); ++index) listGift[index]->SetActive(index < count);
  if (Grid* grid = Get<Grid>()) {
    // Remembered before the grid is narrowed: after two gifts in a grid of four, six gifts get
    // four columns again.
    if (columns <= 0) columns = grid->Columns();
    grid->SetColumns(std::min(columns, count));
    if (room) FitCells(*grid, count);
  }
}

void GiftCells::FitCells(const Grid& grid, int count) const {
  const Vec2 gap = grid.Pitch() - grid.CellSize();
  const int rows = std::max((count + grid.Columns() - 1) / grid.Columns(), 1);
  // One gap is added because n cells have only n - 1 gaps between them: a room 430 wide with gaps
  // of 10 and 4 columns gives 440 / 4 - 10 = 100.
  const Vec2 largest = (*room + gap) / Vec2(grid.Columns(), rows) - gap;
  const float side = std::min({cellSize, largest.x, largest.y});
  for (const Ref<Node>& cell : listGift) cell->Get<RectTransform>()->SetSize(Vec2(side));
}

Node* GiftCells::AddCell() {
  Node* cell = prefabGift.InstantiateInactive(GetNode());
  if (cellSize > 0) cell->GetOrAdd<RectTransform>().SetSize(Vec2(cellSize));
  // The new cell is not in the list yet, so at 0.05 the first waits 0.05 s and the second 0.1 s.
  if (Appear* appear = cell->Get<Appear>()) appear->SetDelay(stagger * static_cast<float>(listGift.size() + 1));
  return cell;
}

}  // namespace pyre
