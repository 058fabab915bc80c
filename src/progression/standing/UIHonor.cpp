/*
 * Draws the ladder of honor ranks and the player's standing on it from the rank table and the
 * profile's cached honor. Show reads the player's rank once and hands it to both parts, so they
 * agree. Row number and rank id are the same thing throughout, and the code allows for a player's
 * rank below 0.
 */
#include "progression/standing/UIHonor.h"

#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

const ElementHonorConfig& RankOf(int idHonor) { return Tables().honorConfig.listHonor.at(idHonor); }

// With the player at rank 2, rows 0 and 1 are PREVIOUS, row 2 is CURREENT, row 3 is NEXT1 and the
// rest are NEXT2. At rank -1, row 0 is NEXT1.
TypePositionHonor PositionOf(int idHonor, int playersRank) {
  if (idHonor < playersRank) return TypePositionHonor::PREVIOUS;
  if (idHonor == playersRank) return TypePositionHonor::CURREENT;
  return idHonor == playersRank + 1 ? TypePositionHonor::NEXT1 : TypePositionHonor::NEXT2;
}

}  // namespace

PYRE_BEHAVIOUR(ElementUIHonor);
PYRE_BEHAVIOUR(UIHonor);

void ElementUIHonor::Bind(Fields& fields) {
  BindOrOwn(fields, "imgBG", imgBG);
  fields.Required("backgrounds", backgrounds);
  fields.Expect(std::ssize(backgrounds) == CountOf<TypePositionHonor>(), "every position needs a background");
  fields.Required("details", details);
  fields.Required("gSelected", gSelected);
  fields.Required("imgTick", imgTick);
  fields.Required("imgIcon", imgIcon);
  fields.Required("txtIndex", txtIndex);
  fields.Required("txtNamw", txtNamw);
  fields.Required("txtAtk", txtAtk);
  fields.Required("txtHp", txtHp);
  fields.Required("imgProgress", imgProgress);
  fields.Required("txtHonor", txtHonor);
  fields.Required("imgSlot", imgSlot);
}

void ElementUIHonor::SetInfo(TypePositionHonor position, int idHonor) {
  const ElementHonorConfig& rank = RankOf(idHonor);
  Tables().dataUILobby.iconHonorOn.at(rank.idIcon).ShowOn(*imgIcon);
  txtIndex->SetText(rank.index);
  txtNamw->SetText(rank.nameHonor());
  txtAtk->SetText(FormatShown("{0}%", rank.atkBonus));
  txtHp->SetText(FormatShown("{0}%", rank.hpBonus));

  const int honor = RunningProfile().GetHonorCache();
  // A rank already reached needs no count: the first one needs none at all.
  const bool isReached = honor >= rank.numHonor;
  txtHonor->SetText(isReached ? Localize("lb_honor_reached") : FormatShown("{0}/{1}", honor, rank.numHonor));
  // A reached rank gets a full bar, which also keeps a rank that needs 0 honor out of the
  // division. The casts keep the fraction: 150 of 200 gives 0.75, where whole numbers would give
  // 0.
  imgProgress->SetFill(honor >= rank.numHonor ? 1 : static_cast<float>(honor) / static_cast<float>(rank.numHonor));

  const int slots = GetSlotMaxUnlock(idHonor);
  for (int slot = 0; slot < std::ssize(imgSlot); ++slot) imgSlot[slot]->SetActive(slot < slots);
  ShowPosition(position);
}

void ElementUIHonor::ShowPosition(TypePositionHonor position) {
  imgBG->SetSprite(backgrounds.at(position));
  details->SetGrey(position == TypePositionHonor::PREVIOUS);
  gSelected->SetActive(position == TypePositionHonor::CURREENT);
  // Relies on the enum's order, with PREVIOUS and CURREENT ahead of both NEXT values.
  imgTick->SetActive(position <= TypePositionHonor::CURREENT);
}

// The index of the first slot still shut equals the number of open ones, provided the table is
// sorted by idHonorUnlock. With unlock ranks 0, 0, 2, 5 and rank 2, the first shut slot is at
// index 3, so three are open. If none is shut, the result is the size of the table.
int ElementUIHonor::GetSlotMaxUnlock(int idHonor) {
  const auto& slots = Tables().honorConfig.listHonorUnlockDragonest;
  const auto isShut = [idHonor](const ElementUnlockConfig& slot) { return slot.idHonorUnlock > idHonor; };
  return static_cast<int>(std::ranges::find_if(slots, isShut) - slots.begin());
}

void UIHonor::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listHonor", listHonor);
  fields.Required("list", list);
  fields.Required("imgRank", imgRank);
  fields.Required("txtTotal", txtTotal);
  // ShowLadder uses the row number as the rank id, so an extra row would ask the table for a rank
  // it lacks.
  fields.Expect(listHonor.size() == Tables().honorConfig.listHonor.size(), "every rank needs one row");
}

void UIHonor::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (!isShown) return;
  const int rank = RunningProfile().RankHonorCache();
  ShowStanding(rank);
  ShowLadder(rank);
}

void UIHonor::ShowStanding(int rank) {
  // A player below rank 0 sees the icon of the first rank.
  Tables().dataUILobby.iconHonorOn.at(RankOf(std::max(rank, 0)).idIcon).ShowOn(*imgRank);
  txtTotal->SetText(RunningProfile().GetHonorCache());
}

// At rank 4 the list scrolls to row 3. Ranks up to 1 stay at the top, where the row before is row
// 0 or does not exist.
void UIHonor::ShowLadder(int rank) {
  for (int row = 0; row < std::ssize(listHonor); ++row) listHonor[row]->SetInfo(PositionOf(row, rank), row);
  // The player's rank comes second, under the one before it.
  list->ScrollTo(rank > 1 ? list->OffsetOf(listHonor.at(rank - 1)->GetNode()) : 0);
}

}  // namespace pyre
