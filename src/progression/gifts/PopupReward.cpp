/*
 * Lays out a list of gifts in one or two rows without granting any. InitGift splits the list and
 * picks how amounts are written, then FillRow fills each part.
 */
#include "progression/gifts/PopupReward.h"

#include <span>

#include "engine/data/Format.h"
#include "foundation/tables/GameData.h"
#include "progression/widgets/GiftCells.h"

namespace pyre {
namespace {

constexpr std::size_t kMostInOneRow = 3;

void FillRow(GiftCells& row, std::span<const DataElementGift> gifts, std::string_view amountPattern) {
  // An empty part hides its row, so a short list leaves the second one hidden and an empty list
  // hides both.
  row.SetActive(!gifts.empty());
  row.Resize(static_cast<int>(gifts.size()));
  for (int index = 0; index < std::ssize(gifts); ++index) {
    const auto& [type, amount] = gifts[index];
    row.Cell(index).SetInfo(Tables().dataUI.GetInfoGift(type).icon, Format(amountPattern, amount), type, true);
  }
}

}  // namespace

PYRE_BEHAVIOUR(PopupReward);

void PopupReward::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("transContent1", transContent1);
  fields.Required("transContent2", transContent2);
}

void PopupReward::InitGift(const GiftList& listDataGift) {
  const std::span gifts(listDataGift);
  const bool fitsOneRow = gifts.size() <= kMostInOneRow;
  // The second row takes the odd one: five gifts split into 2 and 3, and seven into 3 and 4.
  const std::size_t inFirstRow = fitsOneRow ? gifts.size() : gifts.size() / 2;
  const std::string_view amountPattern = fitsOneRow ? "X{0}" : "{0}";
  FillRow(*transContent1, gifts.first(inFirstRow), amountPattern);
  FillRow(*transContent2, gifts.subspan(inFirstRow), amountPattern);
}

}  // namespace pyre
