/*
 * Shows the 7-day and 30-day passes and sells them. The base class handles the button, the marks
 * and the purchase, while each subclass supplies the saved flag that tells whether its pass is
 * running and the lines about its daily gifts. InitInfo redraws a pass from that flag and then has
 * the shop's premium section do the same. It therefore has to run whenever a pass may have been
 * bought or ended.
 */
#include "shop/premium/PopupPremium.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "shop/packs/IapController.h"
#include "shop/packs/PackRules.h"
#include "shop/premium/UIShopPremium.h"

namespace pyre {
namespace {

// Takes the amount from the pass's entry in the tables, so the text follows the data. The contents
// of a pass are what it pays per day, not the total over its length.
void ShowDailyAmount(Text& line, const char* key, IdPack pass, TypeGift type) {
  line.SetText(Localize(key, AmountOf(ContentsOf(pass), type)));
}

}  // namespace

class PopupPremium7Day final : public ElementPopupPremium {
 public:
  // The length is used only for the text of txtDay; the saved flag read by IsOwned decides whether
  // the pass is running.
  PopupPremium7Day() : ElementPopupPremium(IdPack::PREMIUM_7DAY, 7) {}

  void Bind(Fields& fields) override {
    ElementPopupPremium::Bind(fields);
    fields.Required("txtSoulStone", txtSoulStone);
    fields.Required("txtCoin", txtCoin);
    fields.Required("txtFrament", txtFrament);
  }

 private:
  bool IsOwned() const override { return PlayerDataManager::GetPurchaseSuccess7D(); }

  void ShowTerms() override {
    ShowDailyAmount(*txtSoulStone, "lb_soul_stone_perday", idPack, TypeGift::Soul_Stone);
    ShowDailyAmount(*txtCoin, "lb_coin_perday", idPack, TypeGift::Coin);
    ShowDailyAmount(*txtFrament, "lb_special_fragment_perday", idPack, TypeGift::Fragment_Dragon_Random);
  }

  Ref<Text> txtSoulStone;
  Ref<Text> txtCoin;
  Ref<Text> txtFrament;
};

class PopupPremium30Day final : public ElementPopupPremium {
 public:
  PopupPremium30Day() : ElementPopupPremium(IdPack::PREMIUM_30DAY, 30) {}

  void Bind(Fields& fields) override {
    ElementPopupPremium::Bind(fields);
    fields.Required("txtSale", txtSale);
    fields.Required("txtGem", txtGem);
    fields.Required("txtFrament", txtFrament);
  }

 private:
  bool IsOwned() const override { return PlayerDataManager::GetPurchaseSuccess30D(); }

  void ShowTerms() override {
    txtSale->SetText(Localize("lb_save", kPercentSaved));
    ShowDailyAmount(*txtGem, "lb_gem_perday", idPack, TypeGift::Gem);
    ShowDailyAmount(*txtFrament, "lb_special_fragment_perday", idPack, TypeGift::Fragment_Dragon_Random);
  }

  // A fixed figure for the text, not worked out from the prices, so it has to be kept in step with
  // them by hand.
  static constexpr int kPercentSaved = 20;
  Ref<Text> txtSale;
  Ref<Text> txtGem;
  Ref<Text> txtFrament;
};

PYRE_BEHAVIOUR(PopupPremium7Day);
PYRE_BEHAVIOUR(PopupPremium30Day);
PYRE_BEHAVIOUR(PopupPremium);

void ElementPopupPremium::Bind(Fields& fields) {
  fields.Required("btnBuy", btnBuy);
  fields.Required("txtDay", txtDay);
  fields.Required("gPurchase", gPurchase);
  fields.Required("gPurchased", gPurchased);
  fields.Required("listTick", listTick);
  Offer("OnClickBuy", &ElementPopupPremium::OnClickBuy);
}

void ElementPopupPremium::InitInfo() {
  const bool isOwned = IsOwned();
  txtDay->SetText(Localize("lb_xDay", days));
  btnBuy->SetInteractable(!isOwned);
  gPurchase->SetActive(!isOwned);
  gPurchased->SetActive(isOwned);
  for (const auto& tick : listTick) tick->SetActive(isOwned);
  ShowTerms();
  // The section in the shop shows the same two flags, and would keep its old state after a
  // purchase made here.
  UIShopPremium::FollowSavedPasses();
}

void ElementPopupPremium::OnClickBuy() {
  // Asks the save again, since the button's state dates from the last InitInfo and the pass may
  // have become owned since.
  if (!IsOwned()) IapController::Buy(idPack, this, &ElementPopupPremium::OnPurchaseSucess);
}

void ElementPopupPremium::OnPurchaseSucess(IdPack, bool isSuccess) {
  if (isSuccess) IapController::Instance()->ShowFirstPayment();
  // Runs after a failure too, which simply redraws the pass from the save.
  InitInfo();
}

void PopupPremium::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("elementPopupPremium7D", elementPopupPremium7D);
  fields.Required("elementPopupPremium30D", elementPopupPremium30D);
}

void PopupPremium::InitInfo() {
  elementPopupPremium7D->InitInfo();
  elementPopupPremium30D->InitInfo();
}

}  // namespace pyre
