/*
 * Shows another player's units in three lists, one each for dragons, pets and rune stones. The
 * popup's InitInfo sets name and picture, then sends each list through Fill, which reuses the
 * cells of earlier openings, adds more when they run out, and orders them by stars. Each cell
 * draws its own unit and keeps the star count that Fill sorts by.
 */
#include "lobby/profiles/PopupProfileUserWS.h"

#include <algorithm>

#include "engine/data/Localization.h"
#include "foundation/rules/Unit.h"
#include "foundation/tables/GameData.h"
#include "lobby/ScreenAids.h"

namespace pyre {
namespace {

const SpriteRef& EnabledIcon(TAB_DRAGON tab, int id) {
  const DataUILobby& art = Tables().dataUILobby;
  switch (tab) {
    case TAB_DRAGON::PET:
      return art.GetIconEnablePet(id);
    case TAB_DRAGON::RUNSTONE:
      return art.GetIconEnableRunestone(id);
    default:
      return art.GetIconEnableDragon(id);
  }
}

constexpr std::string_view kDefaultAvatar = "icons/profile";

// The ids come from received data and are used to look up art and table rows, so those outside 0
// to Count() - 1 must be dropped beforehand.
bool IsKnownKind(TAB_DRAGON tab, int id) { return id >= 0 && id < UnitKind(tab).Count(); }

}  // namespace

void ElementDragonProfileWS::Bind(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("listStar", listStar);
  fields.Required("imgTurn", imgTurn);
  fields.Required("txtSlot", txtSlot);
  fields.Required("listSprTurn", listSprTurn);
}

void ElementDragonProfileWS::InitInfo(TAB_DRAGON tab, const net::DataProfileWS& data) {
  EnabledIcon(tab, data.Id).ShowOn(*imgIcon);
  // A star count of 0 or less falls back to the unit's default rank. It is set before the early
  // return below, since Fill sorts units outside a slot as well.
  star = data.Star > 0 ? data.Star : Unit(tab, data.Id).Row().rankDefault;
  ShowFirst(listStar, star);
  // The turn is also an index into listSprTurn, so it is checked against that size; a unit outside
  // these ranges shows no slot mark.
  const bool isInSlot =
      data.Team >= 0 && data.Team < 3 && data.Turn >= 0 && data.Turn < static_cast<int>(listSprTurn.size());
  imgTurn->GetNode()->SetActive(isInSlot);
  if (!isInSlot) return;
  // Slots are numbered from 1, three teams to a turn: team 2 in turn 1 gives 2 + 1 * 3 + 1 = 6.
  txtSlot->SetText(std::to_string(data.Team + data.Turn * 3 + 1));
  imgTurn->SetSprite(listSprTurn[data.Turn]);
}

void PopupProfileUserWS::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("imgAvatar", imgAvatar);
  fields.Required("txtName", txtName);
  fields.Required("txtCountDragon", txtCountDragon);
  fields.Required("txtCountPet", txtCountPet);
  fields.Required("txtCountRS", txtCountRS);
  fields.Required("contentDragon", contentDragon);
  fields.Required("contentPet", contentPet);
  fields.Required("contentRS", contentRS);
  fields.Required("preFabInfo", preFabInfo);
}

void PopupProfileUserWS::InitInfo(const net::InfoProfileWS& data, const std::string& name, const Sprite* avatar) {
  txtName->SetText(name);
  // A row without a picture of its own shows the default, not the last player's.
  imgAvatar->SetSprite(avatar ? avatar : LoadSprite(kDefaultAvatar));
  InitInfoDragon(data.Dragons);
  InitInfoPet(data.Pets);
  InitInfoRS(data.RuneStone);
}

void PopupProfileUserWS::InitInfoDragon(const std::vector<net::DataProfileWS>& list) {
  Fill(TAB_DRAGON::DRAGON, list, listDragon, *contentDragon, *txtCountDragon);
}

void PopupProfileUserWS::InitInfoPet(const std::vector<net::DataProfileWS>& list) {
  Fill(TAB_DRAGON::PET, list, listPet, *contentPet, *txtCountPet);
}

void PopupProfileUserWS::InitInfoRS(const std::vector<net::DataProfileWS>& list) {
  Fill(TAB_DRAGON::RUNSTONE, list, listRS, *contentRS, *txtCountRS);
}

void PopupProfileUserWS::Fill(TAB_DRAGON tab, const std::vector<net::DataProfileWS>& list,
                              std::vector<Ref<ElementDragonProfileWS>>& cells, Node& content, Text& count) {
  // Cells left over from a longer list must not stay visible when this one is shorter.
  for (const auto& cell : cells) cell->SetActive(false);
  std::size_t used = 0;
  for (const net::DataProfileWS& entry : list) {
    if (!IsKnownKind(tab, entry.Id)) continue;  // a kind that this game does not have
    // With three cells kept and five known entries, only the last two create new ones.
    if (used == cells.size()) cells.emplace_back(preFabInfo.Instantiate<ElementDragonProfileWS>(&content));
    cells[used]->InitInfo(tab, entry);
    cells[used]->SetActive(true);
    ++used;
  }
  // Each in turn goes first, the fewest stars first: so the most stars lead, and of equal stars the later cell.
  std::vector<Ref<ElementDragonProfileWS>> order(cells.begin(), cells.end());
  // Stars of 3, 5, 3 in cells A, B, C sort to A, C, B; moving each to the front in turn leaves B,
  // C, A. Hidden cells are sorted too, without visible effect.
  std::ranges::stable_sort(order, {}, [](const Ref<ElementDragonProfileWS>& cell) { return cell->star; });
  for (const auto& cell : order) cell->GetNode()->SetAsFirstSibling();
  // Skipped entries are not counted: five entries with one unknown show as 4 of the total.
  count.SetText(FormatShown("{0}/{1}", static_cast<int>(used), UnitKind(tab).Count()));
}

PYRE_BEHAVIOUR(ElementDragonProfileWS);
PYRE_BEHAVIOUR(PopupProfileUserWS);

}  // namespace pyre
