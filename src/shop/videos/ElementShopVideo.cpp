/*
 * Runs an offer that pays out for a video a limited number of times in each window. The derived
 * class supplies the terms and the reward, while the count and the window's start live in the
 * save. A tap leads to OnWatched, through WaitForVideo or directly for players who need no video,
 * and OnWatched counts, redraws, grants and logs in that order.
 */
#include "shop/videos/ElementShopVideo.h"

#include "engine/data/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/WaitingCanvas.h"
#include "lobby/LobbyController.h"
#include "online/ads/AdManager.h"
#include "online/analytics/Analytics.h"
#include "progression/widgets/Countdown.h"

namespace pyre {
namespace {

constexpr int kUsualLimit = 5;
/// An ad that is still loading is given two seconds.
constexpr int kTries = 4;
constexpr float kSecondsBetweenTries = 0.5f;

void LogIfNoVideo(RewardAdStatus status) {
  if (status == RewardAdStatus::NoInternet) {
    Analytics::LogEventByName("Monetize_reward_no_internet");
    Analytics::LogEventByName("Monetize_interstitial_no_internet");
  } else if (status == RewardAdStatus::NoVideoNoInterstitialReward) {
    Analytics::LogEventByName("Monetize_no_reward");
    Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
  }
}

}  // namespace

void ElementShopVideo::Bind(Fields& fields) {
  fields.Required("gVideo_On", gVideo_On);
  fields.Required("gVideo_Off", gVideo_Off);
  fields.Required("txtCountVideo", txtCountVideo);
  fields.Required("txtTimeReset", txtTimeReset);
  Offer("OnClickVideo", &ElementShopVideo::OnClickVideo);
}

void ElementShopVideo::OnStart() {
  // A remote limit of 0 or less withdraws the offer before any listener or countdown is set up.
  if (Limit() <= 0) return SetActive(false);
  Lobby().actionUpdateLanguage.Add(this, &ElementShopVideo::ShowReward);
  ShowReward();
  GetTimeReset();
}

int ElementShopVideo::Limit() const { return ZentorRemoteConfig::GetIntConfig(GetTerms().limitKey, kUsualLimit); }

// A negative count in the save reads as 0, so the number left cannot exceed the limit.
int ElementShopVideo::Watched() const { return GetTerms().watched.GetClamped(0, kLargestCount); }

void ElementShopVideo::GetTimeReset() {
  const Terms& terms = GetTerms();
  const std::string start = terms.windowStart.Get();
  if (terms.window.HasPassed(start)) {
    // An empty start means that no window was saved before, so there is none to close: the count
    // stands and only the start is written.
    if (!start.empty()) terms.watched.Set(0);
    terms.windowStart.Set(terms.window.Start());
  }
  ActiveVideo();
  // The end of the countdown runs this method again, which opens the next window and starts the
  // next countdown, so a page left open renews itself.
  txtTimeReset->Until(terms.window.End(), [this] { GetTimeReset(); });
}

void ElementShopVideo::ActiveVideo() {
  // The remote limit can fall below what was already watched: with a limit of 3 and 5 watched, 0
  // are left and not -2.
  const int left = std::max(Limit() - Watched(), 0);
  gVideo_On->SetActive(left > 0);
  gVideo_Off->SetActive(left == 0);
  txtCountVideo->SetText(Format("{0}/{1}", left, Limit()));
}

void ElementShopVideo::OnClickVideo() {
  if (PlayerDataManager::CheckNoVideo()) return OnWatched();
  StartRoutine(WaitForVideo());
}

Routine ElementShopVideo::WaitForVideo() {
  // The reward may arrive after the cell is gone, so the callback holds a Ref and tests it instead
  // of capturing this.
  const auto onRewarded = [cell = Ref(this)](int) {
    if (cell) cell->OnWatched();
  };
  WaitingCanvas::Instance()->Show();
  auto status = RewardAdStatus::NoVideoNoInterstitialReward;
  for (int tries = 0; tries < kTries; ++tries) {
    status = AdManager::Instance()->ShowAdsReward(onRewarded, GetTerms().placement, /*isAutoLog=*/false);
    // Only this status is worth another try. Any other, a missing connection included, ends the
    // wait at once.
    if (status != RewardAdStatus::NoVideoNoInterstitialReward) break;
    co_await Seconds(kSecondsBetweenTries);
  }
  WaitingCanvas::Instance()->Hide();
  WarnIfNoVideo(status);
  LogIfNoVideo(status);
}

void ElementShopVideo::OnWatched() {
  // The count is saved and drawn before the reward is granted, so the button already shows the new
  // number when the gifts appear.
  GetTerms().watched.Set(Watched() + 1);
  ActiveVideo();
  GrantReward();
  Analytics::LogClickVideo(GetTerms().placement);
}

}  // namespace pyre
