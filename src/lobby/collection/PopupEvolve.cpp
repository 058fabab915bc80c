/*
 * Runs an evolution from the comparison to the display of its result. InitInfo takes the selected
 * unit from the collection and fills both sides; the confirm button then lets Collection::Evolve
 * decide. On success the collection is told and the popup closes, otherwise the player is told how
 * many fragments are short. PopupEvolveSuccess afterwards shows the unit with its new grade.
 */
#include "lobby/collection/PopupEvolve.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/ElementDragonLobby.h"
#include "lobby/collection/ElementInfoSkill.h"
#include "lobby/collection/UISelectDragon.h"
#include "lobby/collection/UnitViews.h"
#include "shop/currency/ShopPrompts.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupEvolve);
PYRE_BEHAVIOUR(ElementDragonEvolveSuccess);
PYRE_BEHAVIOUR(PopupEvolveSuccess);

void PopupEvolve::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtName", txtName);
  fields.Required("dragonCurrent", dragonCurrent);
  fields.Required("dragonEvolve", dragonEvolve);
  fields.Required("listSkill", listSkill);
  fields.Required("stats", stats);
  fields.Required("fragments", fragments);
  fields.Required("img_Fragment_Evolve", img_Fragment_Evolve);
  fields.Required("txt_Fragment_Evolve", txt_Fragment_Evolve);
  fields.Required("img_Fragment_Evolve_All", img_Fragment_Evolve_All);
  fields.Required("txt_Fragment_Evolve_all", txt_Fragment_Evolve_all);
  fields.Required("btnConfirm", btnConfirm);
  Offer("OnClickEvolve", &PopupEvolve::OnClickEvolve);
  Offer("OnClickInfoFragment", &PopupEvolve::OnClickInfoFragment);
  Offer("OnClickInfoFragmentAll", &PopupEvolve::OnClickInfoFragmentAll);
}

void PopupEvolve::InitInfo(UISelectDragon& collection) {
  dataDragon = &collection;
  unit = collection.Selected().value();
  txtName->SetText(unit.Name());
  dragonCurrent->SetInfo(unit);
  // The same unit goes to both cards; only the isEvolve field of a card makes it show the next
  // star.
  dragonEvolve->SetInfo(unit);
  for (const auto& skill : listSkill) skill->SetInfo(unit);
  stats->Show(unit);

  const FragmentStock stock(unit);
  fragments->Show(stock);
  Tables().dataUI.GetInfoGift(unit.Row().typeFragment).icon.ShowOn(*img_Fragment_Evolve);
  Tables().dataUI.GetInfoGift(unit.Kind().GeneralFragment()).icon.ShowOn(*img_Fragment_Evolve_All);
  txt_Fragment_Evolve->SetText(stock.own);
  txt_Fragment_Evolve_all->SetText(stock.general);
  // The same test by which Evolve refuses: 30 own and 5 general against 40 needed make 35, and the
  // button is grey.
  btnConfirm->GetOrAdd<CanvasGroup>().SetGrey(stock.Total() < stock.needed);
}

void PopupEvolve::OnClickEvolve() {
  // A refused Evolve has spent nothing, so the stock read in OpenChestShop is still the one that
  // fell short.
  if (!Collection::Evolve(unit)) return OpenChestShop();
  // The collection hears of it before this popup goes back.
  dataDragon->EvolveSuccess();
  OnBackPressed();
}

// Hides this popup behind the prompt. When it is shown again InitInfo runs once more, so that
// fragments gained meanwhile count.
void PopupEvolve::OpenChestShop() {
  SoundManager::Instance()->PlaySoundButton();
  const FragmentStock stock(unit);
  Lobby().OpenPopupNotEnoughResource(TypeEnoughResource::Fragment,
                                     Localize("lb_evolve_short", stock.Total(), stock.needed), Hiding(this),
                                     Showing(this, [this] { InitInfo(*dataDragon); }));
}

void PopupEvolve::OnClickInfoFragment() { Lobby().OpenPopupInfo(unit.Row().typeFragment); }

void PopupEvolve::OnClickInfoFragmentAll() { Lobby().OpenPopupInfo(unit.Kind().GeneralFragment()); }

void ElementDragonEvolveSuccess::Bind(Fields& fields) {
  fields.Required("pose", pose);
  fields.Required("txtLevel", txtLevel);
  fields.Required("listStar", listStar);
}

// Expects the grade after the evolution: a unit that has just reached 4 stars lights 3 of these
// marks.
void ElementDragonEvolveSuccess::SetInfo(Unit unit) {
  pose->Show(unit);
  txtLevel->SetText(Localize("lb_UnitLevel", LevelText(unit)));
  // The new star has a mark of its own, which follows these.
  ShowFirst(listStar, unit.Grade().star - 1);
}

void PopupEvolveSuccess::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  BindOrOwn(fields, "dragon", dragon);
  fields.Required("txtName", txtName);
  fields.Required("stats", stats);
  fields.Required("listSkill", listSkill);
}

void PopupEvolveSuccess::InitInfo(Unit unit) {
  dragon->SetInfo(unit);
  txtName->SetText(unit.Name());
  stats->Show(unit);
  // The star is already counted in the grade here, so isEvolve must stay off in these icons, or
  // they would count one too many.
  for (const auto& skill : listSkill) skill->SetInfo(unit);
}

}  // namespace pyre
