/*
 * Runs the energy shop popup: gem offers, a half-day video and a line about the next free point.
 * Show tells the currency bar when the popup opens or closes, and in between the bar sends the
 * remaining time back through the lobby to SetTime, or calls SetMaxEnergy the same way when energy
 * is full.
 */
#include "shop/currency/PopupShopEnergy.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "online/analytics/AnalyticsNames.h"
#include "shop/UITopLobby.h"
#include "shop/currency/CurrencyOffers.h"

namespace pyre {
namespace {

const SavedKey<std::string> kTimeResetVideoEnergy(Store::Cloud, "timeResetVideoEnergy");

// A third offer here needs a third cell in rows, whose size is fixed at 2; without it, at() throws
// in OnStart.
constexpr std::array<GemOffer, 2> kOffers{{{10, {TypeGift::Energy, 30}}, {30, {TypeGift::Energy, 100}}}};
constexpr HalfDayVideo::Terms kVideo{&kTimeResetVideoEnergy, Analytics::video_energy, /*coins=*/100, /*energy=*/15};

}  // namespace

PYRE_BEHAVIOUR(PopupShopEnergy);

void PopupShopEnergy::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("rows", rows);
  fields.Required("video", video);
  fields.Required("txtTime", txtTime);
  Offer("BuyEnergy", &PopupShopEnergy::BuyEnergy);
}

void PopupShopEnergy::OnStart() {
  for (std::size_t row = 0; row < kOffers.size(); ++row) rows.at(row)->Show(kOffers[row]);
  video->Init(kVideo);
}

void PopupShopEnergy::Show(bool isShown, bool isHide) {
  UICanvas::Show(isShown, isHide);
  // Under a pass, bought energy would come to nothing.
  for (const auto& row : rows) row->SetInteractable(!PlayerDataManager::CheckUnlimitedMeat());
  // Without a lobby there is no currency bar to tell.
  if (LobbyController::Instantiated()) Lobby().uiTopLobby->ShowPopupEnergy(isShown);
}

void PopupShopEnergy::SetTime(const std::string& strTime) { txtTime->SetText(Localize("lb_time_Meat", strTime)); }

void PopupShopEnergy::SetMaxEnergy() {
  txtTime->SetKey(PlayerDataManager::CheckUnlimitedMeat() ? "lb_shop_pass_energy" : "lb_full_meat");
}

void PopupShopEnergy::BuyEnergy(int row) {
  const GemOfferCell& offer = *rows.at(row);
  // Closed first, because Sell then opens the gem shop instead.
  if (!offer.IsAffordable()) OnBackPressed();
  offer.Sell(Analytics::shop_energy);
}

}  // namespace pyre
