/*
 * Plays an opening animation whenever the creature is shown, then lets each completed animation
 * choose the next. A derived class only has to name another opening.
 */
#include "progression/calendars/ShowpieceAnimation.h"

#include "engine/animation/Skeleton.h"

namespace pyre {

PYRE_BEHAVIOUR(Anim34Lobby);
PYRE_BEHAVIOUR(AnimPet7DayLogin);

void Anim34Lobby::Bind(Fields& fields) {
  BindOrOwn(fields, "skeletonAnimation", skeletonAnimation);
  fields.Expect(skeletonAnimation != nullptr, "there is no skeleton to play");
  fields.Optional("ANI_ACTION", ANI_ACTION);
  fields.Optional("ANI_IDLE", ANI_IDLE);
}

void Anim34Lobby::OnStart() {
  skeletonAnimation->completed.Add(this, &Anim34Lobby::OnCompleted);
  SetAnimation(Opening(), false);
  isInited = true;
}

void Anim34Lobby::OnEnable() {
  // Does nothing until OnStart has added the completion handler and played the first opening
  // itself.
  if (isInited) SetAnimation(Opening(), false);
}

void Anim34Lobby::SetAnimation(const std::string& name, bool loop) {
  if (!name.empty()) skeletonAnimation->SetAnimation(0, name, loop);
}

void Anim34Lobby::OnCompleted(TrackEntry& entry) {
  // Anything but idle leads to idle, so "appear" is followed by "idle", then "action", then "idle"
  // again.
  SetAnimation(entry.Name() == ANI_IDLE ? ANI_ACTION : ANI_IDLE, true);
}

void AnimPet7DayLogin::Bind(Fields& fields) {
  Anim34Lobby::Bind(fields);
  fields.Optional("ANI_APPEAR", ANI_APPEAR);
}

}  // namespace pyre
