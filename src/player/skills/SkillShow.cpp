/*
 * Stages a skill's effects between Begin and End. Begin takes a caster, which the aura then
 * follows in OnLateFrame. End lets go of the caster and fades the tint, and only the finished fade
 * returns the show to its pool.
 */
#include "player/skills/SkillShow.h"

#include "battle/pools/PoolController.h"
#include "engine/motion/Tween.h"
#include "engine/render/Renderer.h"
#include "foundation/events/GameEvents.h"

namespace pyre {

PYRE_BEHAVIOUR(SkillShow);

void SkillShow::Bind(Fields& fields) {
  tint = Get<Tint>();
  fields.Expect(tint, "a skill's show needs a 'tint' to fade by");
  fields.Required("aura", aura);
  fields.Required("sustain", sustain);
  fields.Required("release", release);
}

void SkillShow::OnLateFrame() {
  if (caster) aura->SetPosition(caster->Position());
}

void SkillShow::Begin(Node& newCaster) {
  caster = &newCaster;
  aura->SetPosition(caster->Position());
  // The previous End faded this to 0, and a reused show would otherwise stay invisible.
  tint->color.a = 1;
  SetEnding(false);
  EventManager::Instance().Raise(EventShakingCamera{});
}

void SkillShow::End() {
  constexpr float kFadeSeconds = 0.8f;
  // With no caster, OnLateFrame leaves the aura where it last stood during the fade.
  caster = nullptr;
  SetEnding(true);
  tween::Fade(tint, 0, kFadeSeconds).OnComplete([this] { PoolController::Instance().Restore(this); });
}

void SkillShow::SetEnding(bool isEnding) {
  sustain->SetActive(!isEnding);
  release->SetActive(isEnding);
}

}  // namespace pyre
