/*
 * Turns seconds into the season's time text, fills the season popups and opens them. The three
 * open functions go through one helper, which keeps each popup's reference in a shared record, so
 * the next opening and the closing function find it there. When a popup is ready it is stored,
 * shown and then filled with the values of this call. The season popup then counts itself down
 * frame by frame and leaves the screen when its time is used up.
 */
#include "modes/worldscore/SeasonPopups.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "foundation/managers/GameManager.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/screens/PathPrefabs.h"
#include "lobby/LobbyController.h"

namespace pyre {
namespace {

constexpr int kDay = 24 * 3600;

/// The popups of the season, made once and kept while the lobby stands.
struct SeasonPopupsKept {
  Ref<PopupSeasionEndWS> popupSeasionEndWS;
  Ref<PopupInfoRewardsRanking> popupInfoRewardsRanking;
  Ref<PopupNotiYourRankingLastSeasonWS> lastRank;
};

// `kept` is captured by reference and written when the popup arrives, so it has to outlive the
// request; the callers pass fields of the service's record. `present` is copied, as the caller's
// own may be gone by then.
template <class Popup>
void OpenKept(Ref<Popup>& kept, const char* path, std::function<void(Popup&)> present) {
  GameManager::Instance()->GetInstanceAsync<Popup>(
      kept,
      [&kept, present](Popup* popup) {
        kept = popup;
        popup->Show(true, false);
        present(*popup);
      },
      path, Lobby().popupTranform2.Get());
}

}  // namespace

std::string SeasonTimeText(double seconds) {
  // Part seconds are dropped and a negative time counts as 0. For example, 93784.9 gives 93784,
  // which is 1 day, 2 hours, 3 minutes and 4 seconds, and shows as days and hours.
  const int total = std::max(0, static_cast<int>(std::floor(seconds)));
  const int days = total / kDay, hours = total % kDay / 3600, minutes = total % 3600 / 60, rest = total % 60;
  if (days >= 1) return Helper::FormatTimeIgnorMinute(days, hours, true);
  if (hours >= 1) return Helper::FormatTimeIgnorSecond(hours, minutes, true);
  return Helper::FormatTime(minutes, rest, true);
}

void PopupSeasionEndWS::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtTime", txtTime);
  fields.Required("objEndsIn", objEndsIn);
  fields.Required("objStartsIn", objStartsIn);
}

void PopupSeasionEndWS::Init(int season, double timeRemain, bool isMaintain) {
  isCounting = false;
  _timeReset = timeRemain;
  _time = 0;
  txtTitle->SetText(Localize("tit_season", season));
  objEndsIn->SetActive(!isMaintain);
  objStartsIn->SetActive(isMaintain);
  // The text is set at once, since the countdown first rewrites it after a full second.
  SetLayouTimeRemain(_timeReset);
  isCounting = true;
}

void PopupSeasionEndWS::SetLayouTimeRemain(double seconds) { txtTime->SetText(SeasonTimeText(seconds)); }

void PopupSeasionEndWS::UpdateTimeRemain() {
  if (!isCounting) return;
  _time += Time::RealDelta();
  if (_time >= 1) {
    // The whole gathered time is taken off, not just 1, so a long frame of 1.3 seconds costs 1.3
    // and the countdown does not fall behind.
    _timeReset -= _time;
    _time = 0;
    SetLayouTimeRemain(_timeReset);
  }
  if (_timeReset <= 0) {
    _timeReset = 0;
    // Counting stops before the popup closes, so later frames do not press back again.
    isCounting = false;
    OnBackPressed();
  }
}

void ElementReward::SetLayout(int count) { txtCount->SetText(ShownNumber(count)); }

void PopupInfoRewardsRanking::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("cells", cells);
}

void PopupInfoRewardsRanking::Init(const std::vector<net::Reward>& info) {
  // The shorter list sets the end: rewards beyond the last cell are not shown.
  for (std::size_t i = 0; i < cells.size() && i < info.size(); ++i) cells[i]->SetLayout(info[i].Amount);
}

void PopupNotiYourRankingLastSeasonWS::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtMessage", txtMessage);
}

void PopupNotiYourRankingLastSeasonWS::SetLayout(int rank) {
  txtMessage->SetText(Localize("lb_noti_rank_last_reward_ws", rank));
}

void OpenSeasonPopup(int season, double timeRemain, bool isMaintain) {
  OpenKept<PopupSeasionEndWS>(Service<SeasonPopupsKept>().popupSeasionEndWS, PathPrefabs::POPUP_SEASON_END_WS,
                              [=](PopupSeasionEndWS& popup) { popup.Init(season, timeRemain, isMaintain); });
}

void OpenRewardsPopup(const std::vector<net::Reward>& rewards) {
  // The list is copied into the callback, which may run after the caller's list is gone.
  OpenKept<PopupInfoRewardsRanking>(Service<SeasonPopupsKept>().popupInfoRewardsRanking,
                                    PathPrefabs::POPUP_REWARDS_RANKING_WS,
                                    [rewards](PopupInfoRewardsRanking& popup) { popup.Init(rewards); });
}

void OpenPopupNotiLastRankSeasonWS(int rank) {
  OpenKept<PopupNotiYourRankingLastSeasonWS>(
      Service<SeasonPopupsKept>().lastRank, PathPrefabs::POPUP_RANKING_LAST_SEASON_WS,
      [rank](PopupNotiYourRankingLastSeasonWS& popup) { popup.SetLayout(rank); });
}

void CloseSeasonPopups() {
  // A popup not yet opened is null here. The notice of last season's rank is left as it is.
  auto& kept = Service<SeasonPopupsKept>();
  if (kept.popupSeasionEndWS && kept.popupSeasionEndWS->IsShow()) kept.popupSeasionEndWS->Show(false, false);
  if (kept.popupInfoRewardsRanking && kept.popupInfoRewardsRanking->IsShow())
    kept.popupInfoRewardsRanking->Show(false, false);
}

PYRE_BEHAVIOUR(PopupSeasionEndWS);
PYRE_BEHAVIOUR(ElementReward);
PYRE_BEHAVIOUR(PopupInfoRewardsRanking);
PYRE_BEHAVIOUR(PopupNotiYourRankingLastSeasonWS);

}  // namespace pyre
