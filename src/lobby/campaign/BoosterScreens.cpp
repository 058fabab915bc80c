/*
 * Describes the boosters, sells them and gives one away after a video. Both screens take names and
 * texts from one table indexed by booster type. The popup must get SetInfo before a purchase, as
 * that sets the type and both prices; the video screen draws its booster on being shown and leaves
 * it in the profile for the battle.
 */
#include "lobby/campaign/BoosterScreens.h"

#include "engine/core/Random.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "progression/widgets/PriceButton.h"
#include "shop/currency/ShopPrompts.h"

namespace pyre {
namespace {

constexpr int kBundleSize = 5;
constexpr float kWholePercent = 100;

// The table's rows are found by the enum's number, so a change in the order of TypeAdvancedTech
// needs the same change there.
struct BoosterLooks {
  TypeGift gift;
  const char* description;
};

/// By `TypeAdvancedTech`.
constexpr std::array<BoosterLooks, kBoosterCount> kBoosters = {{
    {TypeGift::Booster_ATK, "lb_Des_Advanced_Tech_Atk"},
    {TypeGift::Booster_Firerate, "lb_Des_Advanced_Tech_Fire_Rate"},
    {TypeGift::Booster_Cooldown, "lb_Des_Advanced_Tech_Skill_Cool_Down"},
    {TypeGift::Booster_HP, "lb_Des_Advanced_Tech_Hp"},
}};

}  // namespace

PYRE_BEHAVIOUR(PopupNotEnoughAdvancedTech);
PYRE_BEHAVIOUR(UIPlayWithItem);

const DataGift& BoosterInfo(TypeAdvancedTech type) {
  return Tables().dataUI.GetInfoGift(kBoosters.at(ToInt(type)).gift);
}

std::string DescribeBooster(TypeAdvancedTech type) {
  const float bonus = Tables().dataGameConfig.listPercentBonusBoosters.at(ToInt(type));
  return Localize(kBoosters.at(ToInt(type)).description, bonus);
}

void PopupNotEnoughAdvancedTech::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("btnBuyOne", btnBuyOne);
  fields.Required("btnBuyMore", btnBuyMore);
  fields.Required("imgIcon", imgIcon);
  fields.Required("bgIcon", bgIcon);
  fields.Required("imgIconSmall1", imgIconSmall1);
  fields.Required("imgIconSmall2", imgIconSmall2);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtDes", txtDes);
  Offer("OnClickBtnBuyOne", &PopupNotEnoughAdvancedTech::OnClickBtnBuyOne);
  Offer("OnClickBtnBuyMore", &PopupNotEnoughAdvancedTech::OnClickBtnBuyMore);
}

void PopupNotEnoughAdvancedTech::SetInfo(TypeAdvancedTech type, const Sprite* icon, const Sprite* background) {
  typeAdvancedTech = type;
  for (const auto& image : {imgIcon, imgIconSmall1, imgIconSmall2}) image->SetSprite(icon);
  bgIcon->SetSprite(background);
  btnBuyOne->SetPrice({TypeMoney::Diamond, PriceDiscount(price1)});
  btnBuyMore->SetPrice({TypeMoney::Diamond, PriceDiscount(price5)});
  txtTitle->SetText(BoosterInfo(type).strName());
  txtDes->SetText(DescribeBooster(type));
}

int PopupNotEnoughAdvancedTech::PriceDiscount(int price) {
  // Multiplies before dividing, and the integer division drops the fraction: with a 20 percent
  // discount, 7 becomes 560 / 100 = 5 and 30 becomes 24.
  return (100 - PlayerDataManager::GetPercentDiscountBoosterByVip(PlayerDataManager::GetVip())) * price / 100;
}

void PopupNotEnoughAdvancedTech::OnClickBtnBuyOne() { Buy(*btnBuyOne, 1); }

void PopupNotEnoughAdvancedTech::OnClickBtnBuyMore() { Buy(*btnBuyMore, kBundleSize); }

void PopupNotEnoughAdvancedTech::Buy(const PriceButton& offer, int count) {
  // The popup closes first, whatever the outcome, so the prompt for missing currency isn't opened
  // beneath it.
  OnBackPressed();
  // Said before the shop opens, so that the player knows why it did.
  const Price& price = offer.GetPrice();
  if (!price.IsAffordable()) {
    const bool isCoins = price.money == TypeMoney::Coin;
    return Lobby().OpenPopupNotEnoughResource(isCoins ? TypeEnoughResource::Coin : TypeEnoughResource::Gem);
  }
  // The stock changes only when Pay reports success. The count is an amount to add, not a new
  // total.
  if (offer.Pay("booster")) PlayerDataManager::SetBooster(typeAdvancedTech, count);
}

void UIPlayWithItem::Bind(Fields& fields) {
  fields.Required("imgIconItem", imgIconItem);
  fields.Required("txtEnergy", txtEnergy);
  fields.Required("txtDes", txtDes);
  fields.Required("percent", percent);
  Offer("PlayGame", &UIPlayWithItem::PlayGame);
}

TypeAdvancedTech UIPlayWithItem::RandomItem() const {
  // The roll is used up kind by kind. With chances 40, 30, 20 and 10, a roll of 75 becomes 35,
  // then 5, which is below 20, so index 2 is drawn. The last kind is never tested, so the index
  // stays in range even if the chances add up to less than 100.
  float roll = Random::Range(0.0f, kWholePercent);
  int drawn = 0;
  while (drawn < kBoosterCount - 1 && roll >= percent[drawn]) roll -= percent[drawn++];
  return static_cast<TypeAdvancedTech>(drawn);
}

void UIPlayWithItem::Show(bool isShown) {
  SetActive(isShown);
  // Blocks going back while shown and lifts the block when hidden, which is why it comes before
  // the early return.
  GameManager::Instance()->isNoBack = isShown;
  if (!isShown) return;
  Profile& profile = RunningProfile();
  // Each showing draws anew and overwrites the earlier result in the profile.
  const TypeAdvancedTech drawn = RandomItem();
  profile.typeAdvancedTech_Video = ToInt(drawn);
  BoosterInfo(drawn).icon.ShowOn(*imgIconItem);
  txtDes->SetText(DescribeBooster(drawn));
  txtEnergy->SetText(profile.GetEnergyMode(static_cast<TypeModeLevel>(profile.CurrentModeSelect)));
  // Above the currency bar, whose buttons would lead away.
  GetNode()->SetParent(Lobby().popupTranform2, false);
}

void UIPlayWithItem::PlayGame() {
  SoundManager::Instance()->PlaySoundButton();
  // The block must be lifted here too, since starting the battle doesn't go through Show(false).
  GameManager::Instance()->isNoBack = false;
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
}

}  // namespace pyre
