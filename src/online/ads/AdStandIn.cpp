/*
 * Shows a picture with a countdown in place of a real ad and reports the ad's events to the
 * listener given to Play. Play freezes the game's time and reports the opening, OnFrame counts in
 * real time and reports the end once, and hiding the screen restores the time and reports the
 * close. A stored listener marks an ad in progress; without one, frames and hiding have no further
 * effect.
 */
#include "online/ads/AdStandIn.h"

#include "engine/core/Random.h"
#include "engine/ui/Ui.h"

namespace pyre {
namespace {

/// How much the picture has grown by the end.
constexpr float kZoom = 0.08f;

// An empty list has no valid index, so `at` throws.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return choices.at(Random::Looks().Range(0, static_cast<int>(choices.size())));
}

}  // namespace

PYRE_BEHAVIOUR(AdStandIn);

void AdStandIn::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("picture", picture);
  fields.Required("ring", ring);
  fields.Required("txtSeconds", txtSeconds);
  fields.Required("txtTip", txtTip);
  fields.Required("watching", watching);
  fields.Required("earned", earned);
  fields.Required("txtEarlyClose", txtEarlyClose);
  fields.Required("pictures", pictures);
  fields.Required("tips", tips);
  fields.Optional("videoSeconds", videoSeconds);
  fields.Optional("interstitialSeconds", interstitialSeconds);
}

void AdStandIn::Play(AdId kind, std::function<void(AdEvent)> listener) {
  const bool isVideo = kind == AdId::RewardedVideo;
  report = std::move(listener);
  length = isVideo ? videoSeconds : interstitialSeconds;
  elapsed = 0;
  picture->SetSprite(AnyOf(pictures));
  txtTip->SetKey(AnyOf(tips).key);
  txtEarlyClose->SetActive(isVideo);
  ShowProgress();

  // Read before the scale is set to zero, or there would be nothing to go back to.
  gameTimeScale = Time::Scale();
  Time::SetScale(0);
  Show(true, false);
  report(AdEvent::Opened);
  report(AdEvent::Started);
}

void AdStandIn::Show(bool isShow, bool isHideMain) {
  UICanvas::Show(isShow, isHideMain);
  if (isShow || !report) return;
  // A scale that the game set in the meantime stands.
  if (Time::Scale() == 0) Time::SetScale(gameTimeScale);
  // The listener is taken out before it is called, so Closed is reported once and a new ad started
  // from within it keeps its own listener.
  std::exchange(report, {})(AdEvent::Closed);
}

void AdStandIn::OnFrame() {
  if (!report || HasEnded()) return;
  // Game time stands still during the ad, so only the real time moves the countdown.
  elapsed += Time::RealDelta();
  ShowProgress();
  // Passed in the one frame that crosses the length; later frames return at the top, so the reward
  // is not reported twice.
  if (!HasEnded()) return;
  report(AdEvent::Ended);
  report(AdEvent::Rewarded);
}

void AdStandIn::ShowProgress() {
  // With a length of 5 and 1.25 seconds elapsed, the progress is 0.25: the picture is scaled to
  // 1.02, the ring is 0.75 full and the text shows 4, rounded up from 3.75.
  const float progress = Clamp01(elapsed / length);
  picture->GetNode()->SetLocalScale(Vec2(1 + kZoom * progress));
  ring->SetFill(1 - progress);
  txtSeconds->SetText(static_cast<int>(std::ceil(length - elapsed)));
  watching->SetActive(!HasEnded());
  earned->SetActive(HasEnded());
}

}  // namespace pyre
