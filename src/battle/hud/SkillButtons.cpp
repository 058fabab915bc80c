/*
 * Runs the HUD's skill buttons from the press through the cooldown and back to ready. A press
 * finds the dragon that is to cast, fires its skill and starts a cooldown with that skill's own
 * time. A frame timer then counts down, and at its end the button is unlocked, reset and lit. The
 * two kinds of button share all this and differ only in the icon list and in which skill they
 * fire.
 */
#include "battle/hud/SkillButtons.h"

#include "battle/flow/GameController.h"
#include "battle/hud/TimedNotice.h"
#include "engine/core/Time.h"
#include "engine/ui/Ui.h"
#include "foundation/TutorialHooks.h"
#include "foundation/events/GameEvents.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

constexpr float kReminderSeconds = 4;

// Does nothing unless the skill lesson is due, so an ordinary press leaves the time scale alone.
void FinishSkillLesson() {
  TutorialHooks& tutorial = Hooks<TutorialHooks>();
  if (!tutorial.CheckStatusTutorials(StepTut::Use_Skill_Ship)) return;
  tutorial.DoneAction(StepTut::Use_Skill_Ship);
  tutorial.HideTutorial();
  Time::SetScale(1);
}

}  // namespace

PYRE_BEHAVIOUR(ElementBtnSkillDragon);
PYRE_BEHAVIOUR(ElementBtnSkillSS);

void BaseElementBtnSkill::Bind(Fields& fields) {
  BindOrOwn(fields, "btnSkill", btnSkill);
  fields.Required("icon", icon);
  fields.Required("imgDisable", imgDisable);
  fields.Required("txtCountDown", txtCountDown);
  fields.Required("objLight", objLight);
  fields.Required("objLightNoti", objLightNoti);
  fields.Required("fxClickSkin", fxClickSkin);
  Offer("OnClickBtnSkill", &BaseElementBtnSkill::OnClickBtnSkill);
}

void BaseElementBtnSkill::Init() {
  EventManager::Instance().AddListener(this, &BaseElementBtnSkill::OnPlayerDie);
  Reset();
}

// Back to the ready look, with no cooldown. It doesn't unlock the button: callers that want it
// ready must call `SetInteractable(true)` first, or `SetNotiLight` returns without starting the
// reminder.
void BaseElementBtnSkill::Reset() {
  cooldown.Dispose();
  imgDisable->SetActive(false);
  txtCountDown->SetText("");
  objLight->SetActive(true);
  SetNotiLight();
}

void BaseElementBtnSkill::SetNotiLight() {
  if (!btnSkill->IsInteractable()) return;
  cancerLightNoti.Dispose();
  // Asks again at each tick, since the button may have been locked after the timer started. The
  // old timer is dropped first, so that repeated resets don't stack up.
  cancerLightNoti = Timers::Every(this, kReminderSeconds, [this] { ActiveLightNoti(btnSkill->IsInteractable()); });
}

void BaseElementBtnSkill::SetInteractable(bool isInteractable) { btnSkill->SetInteractable(isInteractable); }

void BaseElementBtnSkill::ActiveLightNoti(bool isActive) { objLightNoti->SetActive(isActive); }

void BaseElementBtnSkill::ActiveBgDisable(bool isActive) {
  imgDisable->SetActive(isActive);
  imgDisable->SetFill(1);
  objLight->SetActive(!isActive);
  if (!isActive) return;
  // A button on cooldown must not call for a press, so both the reminder and its light go off.
  cancerLightNoti.Dispose();
  ActiveLightNoti(false);
}

// Returns the button's own dragon while it is active, otherwise the battle's current one, and null
// if neither can cast. Callers must then leave the button as it is and start no cooldown.
ShipController* BaseElementBtnSkill::Caster() const {
  // A cooldown may run out as the dragon flies off, and a skill cast then would never end.
  if (Battle().FsmController.Is(GameState::GameOver)) return nullptr;
  // A borrowed dragon takes over the buttons of the one that it replaces.
  ShipController* caster = dragon && dragon->IsActive() ? dragon : Battle().shipController;
  return caster && caster->IsActive() ? caster : nullptr;
}

void BaseElementBtnSkill::StartCooldown(float seconds) {
  SetInteractable(false);
  ActiveBgDisable(true);
  Replay(*fxClickSkin);
  timeCountDown = seconds;
  // The count begins one second down: with 10 seconds the button first shows 9 and a fill of 0.9,
  // and is ready after 9.
  timeLeft = seconds - 1;
  ShowCooldown();
  cooldown.Dispose();
  cooldown = Timers::EveryFrame(this, [this] { UpdateSkill(); });
}

void BaseElementBtnSkill::UpdateSkill() {
  timeLeft -= Time::Delta();
  if (timeLeft > 0) return ShowCooldown();
  // Unlocked before `Reset`, which starts the reminder only on a button that can be pressed.
  SetInteractable(true);
  Reset();
  ActiveLightNoti(true);
}

void BaseElementBtnSkill::ShowCooldown() {
  imgDisable->SetFill(timeLeft / timeCountDown);
  // Rounded up, so 8.2 shows as 9 and the last second reads 1, not 0.
  txtCountDown->SetText(static_cast<int>(std::ceil(timeLeft)));
}

void ElementBtnSkillDragon::SetIconSkill(int idSkill, ShipController* ship) {
  InitDragon(ship);
  SpriteOrFirst(Tables().dataUIIngame.listSpriteSkillDragon, idSkill).ShowOn(*icon);
}

void ElementBtnSkillDragon::InitDragon(ShipController* ship) { dragon = ship; }

void ElementBtnSkillDragon::Setup() {
  SetInteractable(true);
  Reset();
}

void ElementBtnSkillDragon::OnClickBtnSkill() {
  ShipController* caster = Caster();
  if (!caster) return;
  SoundManager::Instance()->PlaySoundFxActiveSkill();
  caster->ActiveSkill();
  // The time comes from the dragon that cast, which may be a borrowed one and not the button's
  // own.
  StartCooldown(caster->TimeCountDownSkill);
  FinishSkillLesson();
}

void ElementBtnSkillSS::Init(int idSkill, ShipController* ship) {
  dragon = ship;
  SpriteOrFirst(Tables().dataUIIngame.listSpriteSkillRS, idSkill).ShowOn(*icon);
}

void ElementBtnSkillSS::OnClickBtnSkill() {
  const ShipController* caster = Caster();
  // A dragon without `ss` has nothing to fire here, so the press is ignored and costs no cooldown.
  if (!caster || !caster->ss) return;
  caster->ss->ActiveSkill();
  StartCooldown(caster->ss->TimeCountDownSkill);
}

}  // namespace pyre
