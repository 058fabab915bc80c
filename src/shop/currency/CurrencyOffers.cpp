/*
 * Sells coins or energy for gems, and rewards a video once per half day. A GemOfferCell must get
 * its offer from Show before Sell, which grants the goods only if the price was paid. HalfDayVideo
 * runs in a circle: GetTimeReset shows the button or a countdown, a watched video leads to Reward,
 * and Reward stores the window and calls GetTimeReset again.
 */
#include "shop/currency/CurrencyOffers.h"

#include "engine/data/Format.h"
#include "engine/ui/Ui.h"
#include "online/ads/AdManager.h"
#include "online/analytics/Analytics.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/Countdown.h"
#include "progression/widgets/PriceButton.h"
#include "shop/ResetWindow.h"

namespace pyre {
namespace {

constexpr ResetWindow kVideoWindow = ResetWindow::HalfDay();

}  // namespace

PYRE_BEHAVIOUR(GemOfferCell);
PYRE_BEHAVIOUR(HalfDayVideo);

void GemOfferCell::Bind(Fields& fields) {
  fields.Required("txtAmount", txtAmount);
  fields.Required("btnBuy", btnBuy);
}

void GemOfferCell::Show(GemOffer value) {
  goods = value.goods;
  txtAmount->SetText(Format(goods.type == TypeGift::Energy ? "x{0}" : "{0}", goods.amount));
  btnBuy->SetPrice({TypeMoney::Diamond, value.gems});
}

void GemOfferCell::SetInteractable(bool isInteractable) { btnBuy->Get<Button>()->SetInteractable(isInteractable); }

bool GemOfferCell::IsAffordable() const { return btnBuy->GetPrice().IsAffordable(); }

void GemOfferCell::Sell(std::string_view source) const {
  if (btnBuy->Pay(source)) GrantInFlight(goods, source, Position());
}

void HalfDayVideo::Bind(Fields& fields) {
  fields.Required("btnVideo", btnVideo);
  fields.Required("gVideoOff", gVideoOff);
  fields.Required("txtTimeReset", txtTimeReset);
  fields.Required("txtCoinVideo", txtCoinVideo);
  fields.Required("txtEnergyVideo", txtEnergyVideo);
  Offer("OnClickVideo", &HalfDayVideo::OnClickVideo);
}

void HalfDayVideo::Init(Terms value) {
  terms = value;
  txtCoinVideo->SetText(terms.coins);
  txtEnergyVideo->SetText(terms.energy);
  GetTimeReset();
}

void HalfDayVideo::GetTimeReset() {
  const bool isActiveVideo = kVideoWindow.HasPassed(terms.watched->Get());
  btnVideo->SetActive(isActiveVideo);
  gVideoOff->SetActive(!isActiveVideo);
  // At the window's end the countdown calls this method again, which brings the button back.
  if (!isActiveVideo) txtTimeReset->Until(kVideoWindow.End(), [this] { GetTimeReset(); });
}

void HalfDayVideo::OnClickVideo() {
  OfferVideo(this, terms.placement, [this] { Reward(); });
}

void HalfDayVideo::Reward() {
  GrantInFlight({TypeGift::Coin, terms.coins}, terms.placement, txtCoinVideo->Position());
  GrantInFlight({TypeGift::Energy, terms.energy}, terms.placement, txtEnergyVideo->Position());
  // Watched at 15:00, this stores 11:59:59, and the button returns at 23:59:59. It must be stored
  // before GetTimeReset reads it, or the button would stay. Half a second before noon it stores
  // 23:59:59 of the day before, which is already over, so the next half day's video is not used
  // up.
  terms.watched->Set(kVideoWindow.StartAround(Clock::Now()));
  GetTimeReset();
  Analytics::LogClickVideo(terms.placement);
}

}  // namespace pyre
