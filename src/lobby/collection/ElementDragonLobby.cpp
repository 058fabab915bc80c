/*
 * Fills the unit cards of the collection's grid and of the evolve popup. Both derive from
 * UnitCard, whose ShowCard draws the art, portrait, stars and level, and each adds its own fields
 * after calling the base Bind.
 */
#include "lobby/collection/ElementDragonLobby.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/SpriteRef.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/UnitViews.h"

namespace pyre {
namespace {

constexpr int kEpicStars = 4;

// An event unit gets the legendary card whatever its rank. Otherwise the default rank decides, not
// the stars gained since: 4 and up is epic, 2 and 3 rare, the rest common.
std::string CardArtOf(const InfoUnitData& row) {
  if (row.typeUnlock == TypeUnlock::EVENT) return "ui/card-legendary";
  if (row.rankDefault >= kEpicStars) return "ui/card-epic";
  return row.rankDefault > 1 ? "ui/card-rare" : "ui/card-common";
}

}  // namespace

PYRE_BEHAVIOUR(ElementDragonLobby);
PYRE_BEHAVIOUR(ElementDragonEvolve);

void UnitCard::Bind(Fields& fields) {
  BindOrOwn(fields, "imgBack", imgBack);
  fields.Required("imgIcon", imgIcon);
  fields.Required("gBoder", gBoder);
  fields.Required("txtLevel", txtLevel);
  fields.Required("listStar", listStar);
  fields.Optional("txtStars", txtStars);
}

void UnitCard::ShowCard(Unit unit, int starsAhead) {
  const std::string art = CardArtOf(unit.Row());
  imgBack->SetSprite(art);
  // Every card art needs a second sprite of the same name ending in "-frame".
  gBoder->SetSprite(art + "-frame");
  PortraitOf(unit).ShowOn(*imgIcon);
  const int stars = unit.Grade().star + starsAhead;
  ShowFirst(listStar, stars);
  if (txtStars) txtStars->SetText(stars);
  txtLevel->SetText(LevelText(unit, starsAhead));
}

void ElementDragonLobby::Bind(Fields& fields) {
  UnitCard::Bind(fields);
  fields.Required("gLock", gLock);
  fields.Required("gSlot", gSlot);
  fields.Required("txtSlot", txtSlot);
  fields.Required("gSelected", gSelected);
}

void ElementDragonLobby::InitInfo(Unit unit, int editedSlot) {
  ShowCard(unit, 0);
  const int slot = unit.Slot();
  gLock->SetActive(!unit.IsOwned());
  gSlot->SetActive(slot >= 0);
  txtSlot->SetText(slot + 1);
  // A unit outside the team has a negative slot, so editedSlot must be a real one; a matching
  // negative value would mark such units as selected.
  gSelected->SetActive(slot == editedSlot);
}

void ElementDragonEvolve::Bind(Fields& fields) {
  UnitCard::Bind(fields);
  // Without this field the card shows the unit as it is; with it set, SetInfo draws the same unit
  // one star higher.
  fields.Optional("isEvolve", isEvolve);
}

}  // namespace pyre
