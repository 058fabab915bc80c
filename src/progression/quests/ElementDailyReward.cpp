/*
 * Switches the daily gift's row between waiting and claimed, changing its buttons and its place in
 * the list together.
 */
#include "progression/quests/ElementDailyReward.h"

#include "lobby/LobbyController.h"
#include "progression/calendars/LoginCalendar.h"

namespace pyre {

PYRE_BEHAVIOUR(ElementDailyReward);

void ElementDailyReward::Bind(Fields& fields) {
  fields.Required("btnOpen", btnOpen);
  fields.Required("btnClaim", btnClaim);
  fields.Required("objComplete", objComplete);
  Offer("OpenDailyGift", [](int) { Lobby().OpenPopupDailyGift(); });
}

// The row counts as claimed only if the flag is set and the calendar has nothing due.
// SetLayoutClaimed skips both tests.
void ElementDailyReward::SetLayout() {
  // The flag lasts the whole run, which may go past midnight.
  Present(GameManager::Instance()->IsDailyGiftClaimed && !LoginCalendar::Daily().IsDue());
}

void ElementDailyReward::Present(bool isClaimed) {
  btnOpen->SetActive(isClaimed);
  btnClaim->SetActive(!isClaimed);
  objComplete->SetActive(!isClaimed);
  if (isClaimed) {
    GetNode()->SetAsLastSibling();
  } else {
    GetNode()->SetAsFirstSibling();
  }
}

}  // namespace pyre
