/*
 * Turns a lean into a looping clip on one skeleton, and lets a shadow repeat the leans that arrive
 * as AnimationPetEvent. The clip names may come from the bound fields, so Check tests them against
 * the skeleton that Bind has found. Whichever lean is played, the call ends in SetAnimation.
 */
#include "player/AnimationShipManager.h"

#include "engine/animation/Skeleton.h"
#include "foundation/events/GameEvents.h"

namespace pyre {

PYRE_BEHAVIOUR(AnimationShipManager);
PYRE_BEHAVIOUR(ShadowPlayer);

void AnimationShipManager::Bind(Fields& fields) {
  fields.Optional("ANI_UP", ANI_UP);
  fields.Optional("ANI_DOWN", ANI_DOWN);
  fields.Optional("ANI_LEFT", ANI_LEFT);
  fields.Optional("ANI_RIGHT", ANI_RIGHT);
  fields.Optional("ANI_FLY", ANI_FLY);
  BindOrOwn(fields, "skeletonAnimation", skeletonAnimation);
  fields.Expect(skeletonAnimation, "there is no skeleton to play on");
}

void AnimationShipManager::Check(Fields& fields) {
  for (const std::string& name : {ANI_UP, ANI_DOWN, ANI_LEFT, ANI_RIGHT, ANI_FLY}) {
    fields.Expect(skeletonAnimation->HasAnimation(name), "the skeleton has no clip '" + name + "'");
  }
}

void AnimationShipManager::SetAnimation(const std::string& name, bool loop, float timeScale) {
  // Every clip goes to index 0, and the speed is set on what the call returns. Each call must
  // therefore bring its own speed: 1.2 for level flight, 1 for the leans.
  skeletonAnimation->SetAnimation(0, name, loop).timeScale = timeScale;
}

void AnimationShipManager::Play(TypeAniDragon type) {
  switch (type) {
    case TypeAniDragon::LEFT:
      return SkewLeft();
    case TypeAniDragon::RIGHT:
      return SkewRight();
    case TypeAniDragon::UP:
      return MoveUp();
    case TypeAniDragon::DOWN:
      return MoveDown();
    // A value without a case of its own also gives level flight, so no lean is left playing by
    // mistake.
    default:
      return Fly();
  }
}

void ShadowPlayer::Bind(Fields& fields) {
  BindOrOwn(fields, "animationShadow", animationShadow);
  fields.Expect(animationShadow, "a shadow needs an AnimationShipManager");
}

void ShadowPlayer::OnCreate() { EventManager::Instance().AddListener(this, &ShadowPlayer::OnAnimation); }

void ShadowPlayer::OnAnimation(const AnimationPetEvent& event) { animationShadow->Play(event.type); }

}  // namespace pyre
