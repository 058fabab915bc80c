/*
 * Prices, sells and opens chests for two shop layouts. Both take payment through PayForChest and
 * hand the drawn gifts to PresentGifts, but UIShopChestNew draws with DrawChestGifts and
 * UIShopChest with DrawUnsharedChestGifts. In the first, a tap on a chest leads to the info popup,
 * which does the selling, while the pet chest's own handler sells at once.
 */
#include "shop/chests/UIShopChest.h"

#include "battle/modes/ModeHooks.h"
#include "foundation/rules/ChestRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "online/analytics/Analytics.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/PriceButton.h"

namespace pyre {
namespace {

Price PriceOf(TypeChest chest) { return {TypeMoney::Diamond, Tables().shopChests.PriceOf(chest)}; }

}  // namespace

PYRE_BEHAVIOUR(UIShopChestNew);
PYRE_BEHAVIOUR(UIShopChest);

bool PayForChest(TypeChest chest) {
  // Payment comes first, so a failed one leaves the feathers alone.
  if (!PriceOf(chest).Pay(Analytics::shop_chest)) return false;
  if (Hooks<FeatherEventHooks>().IsEnoughCondition()) {
    const EventLoopConfig& event = Tables().eventLoopConfig;
    const bool isSpecial = chest == TypeChest::SPECIAL_CHEST;
    PlayerDataManager::SetNumberFeather(isSpecial ? event.numberFeatherSpecialChest : event.numberFeatherNormalChest);
  }
  return true;
}

void ChestShelf::Bind(Fields& fields) {
  fields.Required("prices", prices);
  // ShowPrices indexes this list by chest without a bounds check, so a short list must be caught
  // here.
  fields.Expect(prices.size() == ValuesOf<TypeChest>().size(), "there must be a price for each chest");
}

void ChestShelf::ShowPrices() {
  for (const TypeChest chest : ValuesOf<TypeChest>()) prices[ToInt(chest)]->SetPrice(PriceOf(chest));
}

void UIShopChestNew::Bind(Fields& fields) {
  ChestShelf::Bind(fields);
  Offer("OnClickChest", &UIShopChestNew::OnClickChest);
  Offer("OnClickPetChest", &UIShopChestNew::OnClickPetChest);
}

void UIShopChestNew::OnClickChest(TypeChest chest) {
  SoundManager::Instance()->PlaySoundButton();
  Lobby().OpenPopupInfoChest(chest);
}

void UIShopChestNew::OnClickPetChest() {
  if (PayForChest(TypeChest::PET_CHEST)) OpenPetChest();
}

void UIShopChestNew::OpenRewardsChest(int amountRS, int amountPet, int amountDragon, int amountKingChest) {
  // The four amounts become one list before the draw, so 2 RS chests and 1 pet chest still make a
  // single call to ShowReward.
  ShowReward(Helper::MergeChestGifts(amountRS, amountPet, amountDragon, amountKingChest), Analytics::shop_chest);
}

void UIShopChestNew::ShowReward(const GiftList& dataGift, std::string_view placement) {
  PresentGifts(Helper::DrawChestGifts(dataGift), placement);
}

void UIShopChest::Bind(Fields& fields) {
  ChestShelf::Bind(fields);
  Offer("OnClickChest", &UIShopChest::OnClickChest);
}

void UIShopChest::OnClickChest(TypeChest chest) {
  SoundManager::Instance()->PlaySoundButton();
  // OpenChest itself charges nothing, so it must stay behind this test.
  if (PayForChest(chest)) OpenChest(chest);
}

void UIShopChest::OpenChest(TypeChest chest) {
  PresentGifts(Helper::DrawUnsharedChestGifts(Tables().shopChests.GiftsOf(chest)), Analytics::shop_chest);
}

}  // namespace pyre
