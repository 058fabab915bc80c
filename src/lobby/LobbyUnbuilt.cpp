#include "lobby/LobbyController.h"

// Stand-ins for the areas that are not in the game yet. A real definition takes their place; the file goes with the
// last.
namespace pyre {

// The shop area.
[[gnu::weak]] void LobbyController::BindShop(Fields&) {}
[[gnu::weak]] void LobbyController::SetUpShop() {}
[[gnu::weak]] void LobbyController::OfferBigSales() {}
[[gnu::weak]] void LobbyController::OnShopPageShown() {}
[[gnu::weak]] void LobbyController::OnLimitedDealObtained() {}
[[gnu::weak]] void LobbyController::OnEventDealSoldOut() {}
[[gnu::weak]] void LobbyController::OnSeasonalDealObtained() {}
[[gnu::weak]] void LobbyController::ShowEnergyCountdown(const std::optional<std::string>&) {}
[[gnu::weak]] void LobbyController::OpenUIShopGem(Action, Action) {}
[[gnu::weak]] void LobbyController::OpenUIShopCoin(Action, Action) {}
[[gnu::weak]] void LobbyController::OpenUIShopChest(Action, Action) {}
[[gnu::weak]] void LobbyController::OnDragonBought() {}
[[gnu::weak]] void LobbyController::OpenPopupShopEnergy() {}
[[gnu::weak]] void LobbyController::OpenShopIosReview() {}

}  // namespace pyre
