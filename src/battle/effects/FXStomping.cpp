#include "battle/effects/FXStomping.h"

#include "battle/scenery/SceneryHooks.h"

namespace pyre {

PYRE_BEHAVIOUR(FXStomping);

void FXStomping::Bind(Fields& fields) { fields.Optional("timeDestroy", timeDestroy); }

void FXStomping::OnFrame() {
  timeActive += Time::Delta();
  if (timeActive <= timeDestroy) {
    GetNode()->Translate(-kUp * kGroundSpeed * Time::Delta());
    return;
  }
  timeActive = 0;
  // A copy, because the owner clears the callback while it runs.
  if (const auto handBack = actionDestroy) {
    handBack(this);
  } else {
    GetNode()->Destroy();
  }
}

}  // namespace pyre
