/*
 * Restarts a short effect on each call and lets only the latest call's timer end it.
 */
#include "lobby/collection/FXUpgrade.h"

#include "engine/scene/Timers.h"

namespace pyre {

PYRE_BEHAVIOUR(FXUpgrade);

void FXUpgrade::Play() {
  SetActive(false);
  if (!GetNode()->Parent()->IsActive()) return;
  SetActive(true);
  // With 0.5 seconds, plays at 0 and 0.3 end at 0.8: the timer at 0.5 finds 1 against 2.
  Timers::After(this, timeDestroy, [this, play = ++plays] {
    if (play == plays) SetActive(false);
  });
}

}  // namespace pyre
