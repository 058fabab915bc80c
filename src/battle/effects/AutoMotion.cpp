/*
 * Two small motions for a node: a spin advanced by hand each frame, and a scaling left to a tween.
 */
#include "battle/effects/AutoMotion.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace pyre {

PYRE_BEHAVIOUR(AutoRotateObject);
PYRE_BEHAVIOUR(AutoScaleObject);

void AutoRotateObject::Bind(Fields& fields) {
  fields.Optional("rotateSpeed", rotateSpeed);
  fields.Optional("isRandomDirection", isRandomDirection);
}

void AutoRotateObject::OnStart() { sign = isRandomDirection && Random::Range(0, 2) == 0 ? -1 : 1; }

// The speed is in turns, hence the 360: at 0.5, a frame of 0.02 seconds adds 3.6 degrees.
void AutoRotateObject::OnFrame() { GetNode()->SetAngle(GetNode()->Angle() + Time::Delta() * rotateSpeed * 360 * sign); }

void AutoScaleObject::Bind(Fields& fields) {
  fields.Optional("initScale", initScale);
  fields.Optional("finalScale", finalScale);
  fields.Optional("timeScale", timeScale);
  fields.Optional("easeScaleStyle", easeScaleStyle);
}

void AutoScaleObject::OnEnable() {
  // Set first, since the node may still have finalScale from its last run.
  GetNode()->SetLocalScale(initScale);
  tween = pyre::tween::Scale(GetNode(), finalScale, timeScale).SetEase(easeScaleStyle);
}

}  // namespace pyre
