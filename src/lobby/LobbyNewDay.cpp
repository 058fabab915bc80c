/*
 * Runs the lobby's once-a-day checks: the login calendar, the daily gift and the two premium
 * passes. Each compares a saved time with today through the shared day helpers, then updates a
 * badge, opens a popup or ends a pass. The popups for calendar and daily gift open by themselves
 * only once while their GameManager flag stays set.
 */
#include "engine/core/Clock.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/home/UIMainLobby.h"
#include "shop/UITopLobby.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

constexpr int kLoginCalendarDays = 7;
constexpr int kShortPassDays = 7;
constexpr int kLongPassDays = 30;
constexpr int kPassRewardColumns = 5;

bool IsNewDay(const std::string& since) { return Helper::CheckNewDay(since, true); }

int DaysSince(const std::string& moment) { return Helper::GetCountDay(moment, true); }

// Works on a copy, so turning a random fragment into a concrete gift leaves the shared table as it
// was.
GiftList DailyRewardOf(IdPack pass) {
  GiftList gifts = Tables().iapConfig.dictInfoPackage.at(pass).listRewardPack;
  for (DataElementGift& gift : gifts) {
    if (IsRandomFragment(gift.type)) gift.type = Helper::ResolveRandomGift(gift.type);
  }
  return gifts;
}

}  // namespace

void LobbyController::Check7DayLogin() {
  const bool isRunning = Save::GetToday7DayReward() < kLoginCalendarDays;
  uiMainLobby->Active7DayLogin(isRunning);
  if (!isRunning) return;
  const bool isDue = IsNewDay(Save::GetTimeLogin7DayReward());
  uiMainLobby->ActiveNoti7Day(isDue);
  // The order matters: the flag is raised only when a reward is due, so a check made too early
  // doesn't use up the automatic opening.
  if (!isDue || std::exchange(GameManager::Instance()->isAutoShown7Day, true)) return;
  OpenPopup7DayLogin();
}

void LobbyController::CheckDailyLogin() {
  GameManager& game = *GameManager::Instance();
  const bool isDue = IsNewDay(Save::GetTimeLogin());
  uiMainLobby->ActiveNotiDailYGift(isDue);
  if (!isDue) game.IsDailyGiftClaimed = true;
  if (!isDue || std::exchange(game.isAutoShownDaily, true)) return;
  OpenPopupDailyGift();
}

void LobbyController::CheckPremium7Day() {
  if (!Save::GetPurchaseSuccess7D() || !IsNewDay(Save::GetTimeClaimRewardPremium7D())) return;
  // Expiry comes before the gift: a day count of 6 still pays out, 7 ends the pass with no gift.
  if (DaysSince(Save::GetTimePurchasePremium7D()) >= kShortPassDays) {
    Save::SetPurchaseSuccess7D(false);
    EndPass(IdPack::PREMIUM_7DAY);
    return;
  }
  // The claim is saved before the popup opens, so a second check on the same day stops at the
  // first line.
  Save::SetTimeClaimRewardPremium7D(Clock::ResistantNow().ToString());
  Save::SetCountPremium7D(Save::GetCountPremium7D() + 1);
  OpenPopupGift(DailyRewardOf(IdPack::PREMIUM_7DAY), "", kPassRewardColumns);
}

void LobbyController::CheckPremium30Day() {
  if (!Save::GetPurchaseSuccess30D() || !IsNewDay(Save::GetTimeClaimRewardPremium30D())) return;
  if (DaysSince(Save::GetTimePurchasePremium30D()) >= kLongPassDays) {
    Save::SetPurchaseSuccess30D(false);
    EndPass(IdPack::PREMIUM_30DAY);
    return;
  }
  Save::SetTimeClaimRewardPremium30D(Clock::ResistantNow().ToString());
  Save::SetCountPremium30D(Save::GetCountPremium30D() + 1);
  OpenPopupGift(DailyRewardOf(IdPack::PREMIUM_30DAY), "", kPassRewardColumns);
}

void LobbyController::EndPass(IdPack pass) {
  uiMainLobby->ActivePremium7D();
  uiMainLobby->ActivePremium30D();
  uiTopLobby->CheckUnlimitedMeat();
  OnPassEnded(pass);
}

}  // namespace pyre
