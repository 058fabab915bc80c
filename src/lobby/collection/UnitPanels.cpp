/*
 * Draws the two panels that describe the selected unit, each with a filled state and an empty one.
 * UIIndexDragon swaps its details for an invitation to pick a unit, while GrowthPanel keeps its
 * frame for the kind and puts out whatever depends on a unit. Neither panel keeps the unit, so the
 * page must call them again after each change.
 */
#include "lobby/collection/UnitPanels.h"

#include "engine/ui/Ui.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/tables/GameData.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/ElementInfoSkill.h"
#include "lobby/collection/FXUpgrade.h"
#include "lobby/collection/UnitViews.h"

namespace pyre {
namespace {

struct Invitation {
  const char* icon;
  const char* textKey;
};

Invitation InvitationFor(TAB_DRAGON kind) {
  if (kind == TAB_DRAGON::PET) return {"icons/pet", "lb_PickPet"};
  if (kind == TAB_DRAGON::RUNSTONE) return {"icons/rune", "lb_PickRune"};
  // Dragons share this answer with any kind that is not named above.
  return {"icons/dragon", "lb_PickDragon"};
}

}  // namespace

PYRE_BEHAVIOUR(UIIndexDragon);
PYRE_BEHAVIOUR(GrowthPanel);

void UIIndexDragon::Bind(Fields& fields) {
  fields.Required("gDetails", gDetails);
  fields.Required("txtName", txtName);
  fields.Required("listStar", listStar);
  fields.Required("stats", stats);
  fields.Required("listSkill", listSkill);
  fields.Required("gNone", gNone);
  fields.Required("imgNone", imgNone);
  fields.Required("txtNone", txtNone);
}

void UIIndexDragon::InitInfo(Unit unit, bool isUpdateLevel) {
  gNone->SetActive(false);
  gDetails->SetActive(true);
  txtName->SetText(unit.Name());
  ShowFirst(listStar, unit.Grade().star);
  stats->Show(unit, isUpdateLevel);
  for (const auto& skill : listSkill) skill->SetInfo(unit);
}

void UIIndexDragon::HideAll(TAB_DRAGON kind) {
  gDetails->SetActive(false);
  gNone->SetActive(true);
  const Invitation invitation = InvitationFor(kind);
  imgNone->SetSprite(invitation.icon);
  txtNone->SetKey(invitation.textKey);
}

void GrowthPanel::Bind(Fields& fields) {
  fields.Required("pips", pips);
  fields.Required("litPips", litPips);
  fields.Required("pipLine", pipLine);
  fields.Required("gFullUpgrade", gFullUpgrade);
  fields.Required("gFXUpgrade", gFXUpgrade);
  fields.Required("btnUpgrade", btnUpgrade);
  fields.Required("gPrice", gPrice);
  fields.Required("gUpgradeMax", gUpgradeMax);
  fields.Required("imgFragment", imgFragment);
  fields.Required("fragments", fragments);
  fields.Required("btnEvolve", btnEvolve);
  fields.Required("gEvolveReady", gEvolveReady);
  fields.Required("gEvolveMax", gEvolveMax);
}

void GrowthPanel::Show(Unit unit) {
  ShowKind(unit.kind, unit.Grade().level);
  btnUpgrade->SetInteractable(Collection::CanUpgrade(unit));
  btnUpgrade->Get<PriceButton>()->SetPrice(Collection::UpgradePrice(unit));
  gPrice->SetActive(!unit.IsMaxLevel());
  gUpgradeMax->SetActive(unit.IsMaxLevel());

  const FragmentStock stock(unit);
  const bool canEvolve = Collection::CanEvolve(unit);
  fragments->Show(stock);
  btnEvolve->SetInteractable(canEvolve);
  // The button goes by CanEvolve alone, while the ready mark also needs enough fragments. A unit
  // may therefore have a live button and no mark.
  gEvolveReady->SetActive(canEvolve && stock.Total() >= stock.needed);
  gEvolveMax->SetActive(unit.IsMaxStar());
}

void GrowthPanel::Clear(TAB_DRAGON kind) {
  // Level 0 lights no pip, yet the row still has the right length for the kind.
  ShowKind(kind, 0);
  fragments->Clear();
  btnUpgrade->SetInteractable(false);
  btnEvolve->SetInteractable(false);
  // With no unit there is neither a price nor a maximum to state, so both sides of each pair go
  // dark.
  for (const auto& mark : {gPrice, gUpgradeMax, gEvolveReady, gEvolveMax}) mark->SetActive(false);
}

void GrowthPanel::ShowKind(TAB_DRAGON kind, int level) {
  const int levels = Helper::HighestGrade(kind).level;
  ShowFirst(pips, levels);
  ShowFirst(litPips, level);
  // The line joins the pips, so ten levels have nine gaps: level 4 fills 3 / 9, level 1 fills
  // nothing and level 10 fills it all. The clamp turns the -1 / 9 of level 0 into 0.
  pipLine->SetFill(Clamp01(static_cast<float>(level - 1) / static_cast<float>(levels - 1)));
  gFullUpgrade->SetActive(level >= levels);
  Tables().dataUI.GetInfoGift(UnitKind(kind).GeneralFragment()).icon.ShowOn(*imgFragment);
}

void GrowthPanel::ActiveFxUpgrade(int level) {
  // One effect serves all the pips and moves to the one it is needed on. Levels count from 1 and
  // pips from 0, so level 5 flashes pips[4]; a level of 0 would throw.
  gFXUpgrade->GetNode()->SetParent(pips.at(level - 1), false);
  gFXUpgrade->Play();
}

}  // namespace pyre
