/*
 * Each switch-on starts a fresh wait that ends by hiding the node; Replay forces one by switching
 * off, then on.
 */
#include "battle/hud/TimedNotice.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(TimedNotice, "TimedNotice", "seconds");

void TimedNotice::Bind(Fields& fields) { fields.Required("seconds", seconds); }

void TimedNotice::OnEnable() { StartRoutine(HideLater()); }

Routine TimedNotice::HideLater() {
  co_await Seconds(seconds);
  SetActive(false);
}

void Replay(Node& notice) {
  notice.SetActive(false);
  notice.SetActive(true);
}

}  // namespace pyre
