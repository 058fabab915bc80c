/*
 * Gives the pack popups what sets them apart from the common offer: their own layouts, animations,
 * purchase steps and the profile record that they mark as bought. Opening and buying stay in
 * BasePopupPack, which calls the overrides here: ShowContents when a pack is shown,
 * SetupBoughtPack once it is obtained. The dragon pack also raises a flag that the rotating deal
 * reads while the purchase runs.
 */
#include "shop/packs/PackPopups.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "shop/packs/IapController.h"
#include "shop/packs/PackCells.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

// Counted from zero, so the bonus has to be the fourth entry of the dragon pack's contents.
constexpr int kDragonPackBonusEntry = 3;
constexpr float kSecondsBetweenActions = 4;

// Both go on track 0: the first plays once, and the idle loop is queued to follow it.
void PlayThenIdle(Skeleton& skeleton, const std::string& once, const std::string& idle) {
  skeleton.SetAnimation(0, once, false);
  skeleton.AddAnimation(0, idle, true);
}

void ShowCompanion(ElementGiftPackDragon& cell, TypeGift companion) {
  // Shown through AsOffered, as the grant does it, so the cell may show fragments in place of the
  // companion.
  const DataElementGift gift = AsOffered({companion, 1});
  cell.SetLayout(gift.type, gift.amount);
}

}  // namespace

/// The starter pack's picture, which makes an entrance at every showing.
class AnimStarterPack final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    BindOrOwn(fields, "skeletonAnimation", skeletonAnimation);
    fields.Required("ANI_APPEAR", ANI_APPEAR);
    fields.Required("ANI_IDLE", ANI_IDLE);
  }

  void OnEnable() override { PlayThenIdle(*skeletonAnimation, ANI_APPEAR, ANI_IDLE); }

 private:
  Ref<Skeleton> skeletonAnimation;
  std::string ANI_APPEAR;
  std::string ANI_IDLE;
};

PYRE_BEHAVIOUR(AnimStarterPack);
PYRE_BEHAVIOUR(PopupStarterPack);
PYRE_BEHAVIOUR(PopupSupplyPack);
PYRE_BEHAVIOUR(PopupFragmentPack);
PYRE_BEHAVIOUR(PopupRoyalGoldPack);
PYRE_BEHAVIOUR(PopupPackDragon5);
PYRE_BEHAVIOUR(PopupBigSaleHalloween);

float OfferOfTheDay::SecondsOnOffer() const { return Helper::GetTimeRemainingShowPack(""); }

// Marks the event deal's record, where the base would mark the rotating deal's.
void PopupStarterPack::SetupBoughtPack() {
  if (auto& deal = RunningProfile().InfoEventDealPack) deal->IsBought = true;
}

// Does not call the base, whose short timer would run the opener's action while the list may still
// be open. Here the action waits for the claim, and so does forgetting the chosen fragments. The
// action is copied because the popup closes before then.
void PopupFragmentPack::OnPurchaseSucess(IdPack idpack, bool) {
  IapController::ShowContents(idpack, [onClaim = actionSucess] {
    ForgetChosenFragments();
    if (onClaim) onClaim();
  });
  SetupBoughtPack();
  OnBackPressed();
}

void PopupRoyalGoldPack::OnPurchaseSucess(IdPack idpack, bool isSuccess) {
  BasePopupPack::OnPurchaseSucess(idpack, isSuccess);
  PlayerDataManager::SetIdsDragonSold("");
}

void PopupPackDragon5::Bind(Fields& fields) {
  BasePopupPack::Bind(fields);
  fields.Required("listObjIcon", listObjIcon);
  // ShowContents pairs pictures and dragons by index, so both lists must have the same length and
  // order.
  fields.Expect(listObjIcon.size() == kDragonsOnSale.size(), "there must be a picture for each dragon on sale");
  fields.Required("imgIcon", imgIcon);
  fields.Required("txtDragon", txtDragon);
  fields.Required("giftPet", giftPet);
  fields.Required("giftRS", giftRS);
  fields.Required("elementBonusPack", elementBonusPack);
}

void PopupPackDragon5::ShowContents() {
  // Lowered at each showing, so that an earlier purchase doesn't make a later unlock look like
  // this pack's own.
  IsBuyIap = false;
  const TypeGift dragon = DragonOnSale();
  for (std::size_t index = 0; index < listObjIcon.size(); ++index) {
    listObjIcon[index]->SetActive(kDragonsOnSale[index] == dragon);
  }
  Tables().dataUI.GetInfoGift(dragon).iconShopPack.ShowOn(*imgIcon);
  txtDragon->SetText(Tables().NameOf(*WholeUnitOf(dragon)));
  ShowCompanion(*giftPet, TypeGift::Pet05);
  ShowCompanion(*giftRS, TypeGift::RS05);
  const DataElementGift& bonus = ContentsOf(id).at(kDragonPackBonusEntry);
  elementBonusPack->SetLayout(bonus.type, bonus.amount);
}

void PopupPackDragon5::OnClickBuy() {
  // Raised before the base call, because the dragon is granted inside it and the rotating deal
  // checks this flag when it hears of the unlock.
  IsBuyIap = true;
  BasePopupPack::OnClickBuy();
}

void PopupBigSaleHalloween::Bind(Fields& fields) {
  OfferOfTheDay::Bind(fields);
  fields.Required("cells", cells);
  fields.Required("skeletonAnimation", skeletonAnimation);
  fields.Required("ANI_IDLE", ANI_IDLE);
  fields.Required("ANI_ACTION", ANI_ACTION);
}

void PopupBigSaleHalloween::ShowContents() {
  const GiftList& contents = ContentsOf(id);
  // The pictures belong to the template, so cells and contents must be in the same order, with at
  // least one cell for each entry.
  for (std::size_t index = 0; index < contents.size(); ++index) cells.at(index)->SetLayout(contents[index].amount);
  // Starts halfway, at 2 of 4 seconds: the first action comes about 2 seconds after opening, later
  // ones about 4 seconds apart.
  time = kSecondsBetweenActions / 2;
  skeletonAnimation->SetAnimation(0, ANI_IDLE, true);
}

void PopupBigSaleHalloween::OnFrame() {
  time += Time::Delta();
  if (time <= kSecondsBetweenActions) return;
  time = 0;
  PlayThenIdle(*skeletonAnimation, ANI_ACTION, ANI_IDLE);
}

void PopupBigSaleHalloween::SetupBoughtPack() {
  if (auto& deal = RunningProfile().InfoBigSaleSpecialEventPack) deal->IsBought = true;
}

}  // namespace pyre
