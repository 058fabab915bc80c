/*
 * Fills the coin shop's rows and its half-day video from fixed tables, and passes a tap on a row
 * to that row's Sell.
 */
#include "online/analytics/AnalyticsNames.h"
#include "shop/currency/CurrencyOffers.h"

namespace pyre {
namespace {

const SavedKey<std::string> kTimeResetVideoCoin(Store::Cloud, "timeResetVideoCoin");

// Larger packs give more per gem: 200, 220, then 240 coins.
constexpr std::array<GemOffer, 3> kOffers{
    {{50, {TypeGift::Coin, 10'000}}, {100, {TypeGift::Coin, 22'000}}, {200, {TypeGift::Coin, 48'000}}}};
constexpr HalfDayVideo::Terms kVideo{&kTimeResetVideoCoin, Analytics::video_coin, /*coins=*/500, /*energy=*/3};

}  // namespace

/// The shop page's coins (template `shop/coins`).
class PopupShopCoin final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("rows", rows);
    fields.Required("video", video);
    Offer("BuyCoin", &PopupShopCoin::BuyCoin);
  }

  void OnStart() override {
    for (std::size_t row = 0; row < kOffers.size(); ++row) rows[row]->Show(kOffers[row]);
    video->Init(kVideo);
  }

 private:
  void BuyCoin(int row) { rows.at(row)->Sell(Analytics::shop_coin); }

  // Sized by kOffers, so the unchecked index in OnStart stays in range.
  std::array<Ref<GemOfferCell>, kOffers.size()> rows;
  Ref<HalfDayVideo> video;
};

PYRE_BEHAVIOUR(PopupShopCoin);

}  // namespace pyre
