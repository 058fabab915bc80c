/*
 * Runs the popups of both login calendars. CalendarScreen fills one cell per day and shows either
 * the claim or a countdown, which fills everything again when it ends. The derived screens supply
 * the calendar, the amounts and the claim. Calendar() makes a new object on every call, so
 * progress lives in the save and not in the screen.
 */
#include "progression/calendars/CalendarScreen.h"

#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/home/UIMainLobby.h"
#include "online/ads/AdManager.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/gifts/Gifting.h"
#include "progression/quests/ElementDailyReward.h"
#include "progression/quests/QuestController.h"
#include "progression/widgets/Countdown.h"
#include "progression/widgets/ElementUIGift.h"

namespace pyre {
namespace {

constexpr int kVideoMultiplier = 2;

int VipRaisePercent() { return PlayerDataManager::GetPercentRewardDailyByVip(PlayerDataManager::GetVip()); }

}  // namespace

PYRE_BEHAVIOUR(ElementDailyGift);
PYRE_BEHAVIOUR(UIDailyGift);
PYRE_BEHAVIOUR(UI7DayLogin);

void ElementDailyGift::Bind(Fields& fields) {
  BindOrOwn(fields, "gift", gift);
  fields.Required("txtDay", txtDay);
  fields.Required("gCanClaim", gCanClaim);
  fields.Required("gCantClaimNextDay", gCantClaimNextDay);
}

void ElementDailyGift::InitInfo(int day, const DataElementGift& data, DayState state) {
  txtDay->SetText(Localize("lb_day", day));
  gift->Show(data);
  gift->SetClaimed(state == DayState::Claimed);
  // A day in the state Later gets neither of these marks.
  gCanClaim->SetActive(state == DayState::Claimable);
  gCantClaimNextDay->SetActive(state == DayState::Tomorrow);
}

void CalendarScreen::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listDailyGift", listDailyGift);
  fields.Required("gCanClaim", gCanClaim);
  fields.Required("gClaimed", gClaimed);
  fields.Required("countdown", countdown);
  fields.Expect(std::ssize(listDailyGift) == Calendar().DayCount(), "every day of the calendar needs one cell");
  Offer("OnClickClaim", [this](int) {
    // LoginCalendar::Claim does not check the date itself. Without this test a second click on the
    // same day would tick off the next day too.
    if (Calendar().IsDue()) OnClickClaim();
  });
}

void CalendarScreen::OnCreate() {
  Show(true, false);
  InitInfo();
}

void CalendarScreen::InitInfo() {
  const LoginCalendar calendar = Calendar();
  for (int day = 0; day < calendar.DayCount(); ++day) {
    // The calendar counts days from 0 and the cells show them from 1. GetCount is applied here so
    // that the cell shows what a plain claim will pay.
    const auto [type, amount] = calendar.GiftOf(day);
    listDailyGift[day]->InitInfo(day + 1, {type, GetCount(amount)}, calendar.StateOf(day));
  }
  // A finished calendar is neither due nor waiting, so both parts are hidden and no countdown
  // starts.
  const bool isWaiting = !calendar.IsDue() && !calendar.IsFinished();
  gCanClaim->SetActive(calendar.IsDue());
  gClaimed->SetActive(isWaiting);
  // DueAt comes from a time that Claim took from this same clock, so the difference is the true
  // wait.
  if (isWaiting) countdown->For(calendar.DueAt() - Clock::ResistantNow(), [this] { InitInfo(); });
}

void UIDailyGift::Bind(Fields& fields) {
  CalendarScreen::Bind(fields);
  fields.Required("txtVipBonus", txtVipBonus);
  Offer("OnClickVideo", &UIDailyGift::OnClickVideo);
}

void UIDailyGift::OnStart() {
  if (const int raise = VipRaisePercent(); raise > 0) txtVipBonus->SetText(Localize("lb_daily_vip_bonus", raise));
}

// Multiplies before dividing and drops the fraction: 15 with a raise of 10 percent is 1650 / 100,
// which gives 16.
int UIDailyGift::GetCount(int count) const { return count * (100 + VipRaisePercent()) / 100; }

void UIDailyGift::OnClickClaim() {
  const auto [type, amount] = Calendar().Claim();
  // Claim returns the plain table amount, so the VIP raise has to be applied again here.
  Grant({type, GetCount(amount)}, Analytics::daily_gift);
}

void UIDailyGift::OnClickVideo() {
  OfferVideo(this, Analytics::video_x2dailygift, [this] { ActionClickVideo(); });
}

void UIDailyGift::ActionClickVideo() {
  // Asked again because the gift may have been claimed by the time the video's reward arrives;
  // then nothing more is given.
  if (!Calendar().IsDue()) return;
  const auto [type, amount] = Calendar().Claim();
  // The video doubles the table amount and leaves out the VIP raise. A gift of 50 becomes 100,
  // while a plain claim with a 20 percent raise gives 60.
  Grant({type, amount * kVideoMultiplier}, Analytics::video_x2dailygift);
}

void UIDailyGift::Grant(const DataElementGift& gift, std::string_view placement) {
  PresentGifts({gift}, placement);
  GameManager::Instance()->IsDailyGiftClaimed = true;
  Lobby().uiMainLobby->ActiveNotiDailYGift(false);
  if (Lobby().uiQuest) Lobby().uiQuest->dailyReward->SetLayoutClaimed();
  OnBackPressed();
}

void UI7DayLogin::OnClickClaim() {
  const DataElementGift gift = Calendar().Claim();
  Lobby().uiMainLobby->ActiveNoti7Day(false);
  // Relies on the claim above being saved already: after the last day the saved count equals
  // DayCount, and the lobby's entry is switched off.
  if (Calendar().IsFinished()) Lobby().uiMainLobby->Active7DayLogin(false);
  OnBackPressed();
  PresentGifts({gift}, Analytics::_7daylogin);
}

}  // namespace pyre
