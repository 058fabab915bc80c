/*
 * Shows one skill of a unit as open or locked, by comparing the unit's stars with the star the
 * skill needs. SetInfo keeps the unit, and a later tap passes it on to the skill popup.
 */
#include "lobby/collection/ElementInfoSkill.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/collection/UnitViews.h"

namespace pyre {

PYRE_BEHAVIOUR(ElementInfoSkill);
PYRE_BEHAVIOUR(ElementInfoSkillSelectDragon);

void ElementInfoSkill::Bind(Fields& fields) {
  fields.Required("idSkill", idSkill);
  fields.Optional("isEvolve", isEvolve);
  fields.Required("iconSkill", iconSkill);
  fields.Required("gLock", gLock);
  fields.Required("txtStar", txtStar);
  fields.Optional("gFXSkill", gFXSkill);
  Offer("OnClickSkill", &ElementInfoSkill::OnClickSkill);
}

void ElementInfoSkill::SetInfo(Unit shown) {
  // Stored first, because the star counts and Icon() below all read it.
  unit = shown;
  const bool isOpen = IsUnLockSkill();
  (isOpen ? Icon() : Icon().Greyed()).ShowOn(*iconSkill);
  gLock->SetActive(!isOpen);
  txtStar->SetText(StarNeeded());
  // Equal, not at least: with isEvolve a 3-star unit counts as 4, so a skill of star 4 is open and
  // shines, while one of star 2 is merely open.
  if (gFXSkill) gFXSkill->SetActive(StarsCounted() == StarNeeded());
}

const SpriteRef& ElementInfoSkill::Icon() const {
  return unit.kind == TAB_DRAGON::RUNSTONE ? SkillOf(unit.kind, idSkill).sprEnable : SkillIconOf(unit, idSkill);
}

int ElementInfoSkill::StarNeeded() const { return Collection::StarOfSkill(unit.kind, idSkill); }

void ElementInfoSkill::OnClickSkill() { Lobby().OpenPopupInfoSkill(unit.type, unit.kind, idSkill, IsUnLockSkill()); }

const SpriteRef& ElementInfoSkillSelectDragon::Icon() const { return SkillIconOf(unit, idSkill); }

}  // namespace pyre
