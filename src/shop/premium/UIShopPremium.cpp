/*
 * Shows in the shop, for each pass, whether it is running, and hides the whole section while both
 * are. It keeps no state of its own: InitInfo reads the saved flags each time, and
 * FollowSavedPasses lets other code trigger that without holding a reference to the section.
 */
#include "shop/premium/UIShopPremium.h"

#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"

namespace pyre {

PYRE_BEHAVIOUR(UIShopPremium);

void UIShopPremium::FollowSavedPasses() {
  // Inactive nodes are searched as well, because CheckActive may have hidden the section, and it
  // has to be found again once a pass ends. In a scene without the section nothing happens.
  if (auto* section = SceneRoot().GetInChildren<UIShopPremium>(/*includeInactive=*/true)) section->InitInfo();
}

void UIShopPremium::Bind(Fields& fields) {
  fields.Required("gPurchasedPremium7D", gPurchasedPremium7D);
  fields.Required("gPurchasePremium7D", gPurchasePremium7D);
  fields.Required("gPurchasedPremium30D", gPurchasedPremium30D);
  fields.Required("gPurchasePremium30D", gPurchasePremium30D);
  Offer("OnClickBuy", &UIShopPremium::OnClickBuy);
}

void UIShopPremium::InitInfo() {
  SetLayoutPremium7D(PlayerDataManager::GetPurchaseSuccess7D());
  SetLayoutPremium30D(PlayerDataManager::GetPurchaseSuccess30D());
  CheckActive();
}

void UIShopPremium::SetLayoutPremium7D(bool isPurchased) {
  gPurchasedPremium7D->SetActive(isPurchased);
  gPurchasePremium7D->SetActive(!isPurchased);
}

void UIShopPremium::SetLayoutPremium30D(bool isPurchased) {
  gPurchasedPremium30D->SetActive(isPurchased);
  gPurchasePremium30D->SetActive(!isPurchased);
}

void UIShopPremium::CheckActive() {
  // With only the 7-day pass running the section stays, so that the other can still be bought.
  SetActive(!PlayerDataManager::GetPurchaseSuccess7D() || !PlayerDataManager::GetPurchaseSuccess30D());
}

void UIShopPremium::OnClickBuy() {
  SoundManager::Instance()->PlaySoundButton();
  // Nothing is bought here: the press opens the popup with both passes, whose own buttons start
  // the purchase.
  Lobby().OpenPopupPremium();
}

}  // namespace pyre
