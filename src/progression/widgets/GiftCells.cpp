#include "progression/widgets/GiftCells.h"

#include "engine/ui/Ui.h"

namespace pyre {

PYRE_BEHAVIOUR(GiftCells);

void GiftCells::Bind(Fields& fields) {
  fields.Required("prefabGift", prefabGift);
  fields.Optional("cellSize", cellSize);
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
    if (columns <= 0) columns = grid->Columns();
    grid->SetColumns(std::min(columns, count));
  }
}

Node* GiftCells::AddCell() {
  Node* cell = prefabGift.InstantiateInactive(GetNode());
  if (cellSize > 0) cell->GetOrAdd<RectTransform>().SetSize(Vec2(cellSize));
  if (Appear* appear = cell->Get<Appear>()) appear->SetDelay(stagger * static_cast<float>(listGift.size() + 1));
  return cell;
}

}  // namespace pyre
