/*
 * Offers new active skills for the dragon in endless mode and puts the chosen one to use. `Setup`
 * opens the offer and deals a different skill to each cell. A click on a cell equips and saves its
 * skill, sends a copy of the icon to the skill button and closes the whole offer. The saved id
 * links one offer to the next, since the following `Setup` leaves that skill out.
 */
#include "battle/hud/SelectSkillDragonEndlessMode.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "engine/core/Random.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

PYRE_BEHAVIOUR(ElementSkillDragonEndless);
PYRE_BEHAVIOUR(SelectSkillDragonEndlessMode);

void ElementSkillDragonEndless::Bind(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("iconMove", iconMove);
  Offer("OnClickSkill", &ElementSkillDragonEndless::OnClickSkill);
}

void ElementSkillDragonEndless::Setup(TypeSkillActiveDragon skill) {
  type = skill;
  SpriteOrFirst(Tables().dataUIIngame.listSpriteSkillDragon, ToInt(skill)).ShowOn(*icon);
  iconMove->SetActive(false);
}

void ElementSkillDragonEndless::OnClickSkill() {
  ShipController* dragon = Battle().shipController;
  UiMainInGame& hud = Battle().Hud();
  // The old skill is ended before slot 0 takes the new one. The HUD button follows, so that its
  // icon and its dragon match what a press will cast.
  dragon->DisActiveSkill();
  dragon->SetupSkillActive(type, 0);
  hud.SetupBtnSkillDragon(ToInt(type), 0, dragon);
  PlayerDataManager::SetIdSkillActiveDragonEndlessMode(ToInt(type));
  SoundManager::Instance()->PlaySoundEquip();

  iconMove->SetSprite(icon->GetSprite());
  iconMove->SetActive(true);
  // Put back on the cell each time, since the last flight left it at the skill button.
  iconMove->SetPosition(Position());
  tween::Move(iconMove->GetNode(), hud.GetTransformSkillShip(0)->Position(), kFlightSeconds)
      .SetEase(Ease::InBack)
      .OnComplete([this] { iconMove->SetActive(false); });
  // Closes the offer at once, while the icon is still in flight, so a second skill can't be taken.
  GetNode()->GetInParents<SelectSkillDragonEndlessMode>()->ActiveAllBtnSkill(false);
}

void SelectSkillDragonEndlessMode::Bind(Fields& fields) {
  fields.Required("listSkillDragon", listSkillDragon);
  fields.Required("offer", offer);
}

void SelectSkillDragonEndlessMode::Setup() {
  ActiveAllBtnSkill(true);
  std::vector<TypeSkillActiveDragon> candidates = ValuesOf<TypeSkillActiveDragon>();
  // The skill in use is no choice, so it is taken out before the cells are dealt.
  std::erase(candidates, static_cast<TypeSkillActiveDragon>(PlayerDataManager::GetIdSkillActiveDragonEndlessMode()));
  for (const auto& cell : listSkillDragon) {
    cell->Setup(Random::Pick(candidates));
    // Taking out each pick keeps the cells distinct. There must be a candidate left for each cell:
    // with four skills in all, one in use, three cells use up the list.
    std::erase(candidates, cell->Type());
  }
}

void SelectSkillDragonEndlessMode::ActiveAllBtnSkill(bool isActive) { offer->SetActive(isActive); }

}  // namespace pyre
