/*
 * Shows the gem packs and decides which cell carries the day's discount. GetTimeReset compares the
 * saved time with the current day, has CellInTurn step through a saved random order when a new day
 * has begun, and passes the outcome to each cell's InitInfo. The countdown calls it again at the
 * end of the window, so a shop left open moves on by itself. A saved flag, shared by the cells,
 * records that the discounted pack has been bought and is cleared with each new day.
 */
#include "shop/page/UIShopGem.h"

#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/rules/Utilities.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/Countdown.h"
#include "shop/ResetWindow.h"
#include "shop/packs/IapController.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

const SavedKey<std::string> kListIdSale(Store::Cloud, "List_Id_Sale");
const SavedKey<int> kIndexSale(Store::Cloud, "Index_Sale");
const SavedKey<int> kPurchasedPackSaleOff(Store::Cloud, "Purchased_Pack_SaleOff");

/// All cells but the first take turns.
constexpr int kCellsInRotation = 5;
constexpr ResetWindow kDiscountWindow = ResetWindow::Day();

std::vector<int> DrawSaleOrder() {
  const std::vector<int> order = Helper::GenerateRandom(kCellsInRotation, 1, kCellsInRotation + 1);
  // Saved as soon as it is drawn, so that later calls read the same order instead of drawing
  // another.
  kListIdSale.Set(JsonHelper::ToJson(order));
  return order;
}

/// The cell whose turn it is, after one more step if a day has passed.
int CellInTurn(bool isNewDay) {
  std::vector<int> listPackSale = JsonHelper::FromJson<int>(kListIdSale.Get());
  // A saved list of any other length is replaced, which keeps every index from 0 to 4 valid below.
  if (listPackSale.size() != kCellsInRotation) listPackSale = DrawSaleOrder();
  int index = kIndexSale.GetWithin(0, kCellsInRotation - 1);
  if (!isNewDay) return listPackSale[index];

  if (++index == kCellsInRotation) {
    listPackSale = DrawSaleOrder();
    index = 1;
  }
  kIndexSale.Set(index);
  kPurchasedPackSaleOff.Set(0);
  return listPackSale[index];
}

}  // namespace

PYRE_BEHAVIOUR(ElementShopIAP);
PYRE_BEHAVIOUR(UIShopGem);

void ElementShopIAP::Bind(Fields& fields) {
  fields.Required("idPack", idPack);
  // Has to follow the line that reads idPack, which is the fallback. A cell without a discounted
  // pack thus has two equal ids, and InitInfo never puts it on sale.
  idPackDiscount = fields.Get("idPackDiscount", idPack);
  fields.Required("txtDiamond", txtDiamond);
  fields.Required("gNotiDiscount", gNotiDiscount);
  Offer("OnClickBuy", &ElementShopIAP::OnClickBuy);
}

void ElementShopIAP::InitInfo(bool isOnSale) {
  isDiscount = isOnSale && idPackDiscount != idPack && kPurchasedPackSaleOff.Get() != 1;
  idPackCurrent = isDiscount ? idPackDiscount : idPack;
  gNotiDiscount->SetActive(isDiscount);
  txtDiamond->SetText(ContentsOf(idPackCurrent).front().amount);
}

void ElementShopIAP::OnClickBuy() { IapController::Buy(idPackCurrent, this, &ElementShopIAP::OnPurchaseSucess); }

void ElementShopIAP::OnPurchaseSucess(IdPack idpack, bool isSuccess) {
  if (!isSuccess) return;
  // Uses the pack that was paid for, and comes before InitInfo(false) changes the amount on the
  // cell.
  FlyToCurrencyBar(ContentsOf(idpack), Position());
  // Buying a pack at its usual contents leaves the day's discount open.
  if (!isDiscount) return;
  kPurchasedPackSaleOff.Set(1);
  InitInfo(false);
}

void UIShopGem::Bind(Fields& fields) {
  fields.Required("listElement", listElement);
  fields.Required("txtTimeReset", txtTimeReset);
  fields.Optional("IsShopGemReview", IsShopGemReview);
}

void UIShopGem::Init() {
  if (IsShopGemReview) {
    InitShopReview(ZentorRemoteConfig::GetBoolConfig("config_review_iap_ios", false));
  } else {
    GetTimeReset();
  }
}

void UIShopGem::GetTimeReset() {
  const bool isReset = kDiscountWindow.HasPassed(PlayerDataManager::GetTimeResetShopIAP());
  // The start of the day is stored, not the moment of the visit, so the discount changes at the
  // day's boundary however late the player came.
  if (isReset) PlayerDataManager::SetTimeResetShopIAP(kDiscountWindow.Start());
  InitShopNormal(isReset);
  txtTimeReset->Until(kDiscountWindow.End(), [this] { GetTimeReset(); });
}

void UIShopGem::InitShopNormal(bool isReset) {
  // Called even when a weekday sale overrides its result, because it also advances the rotation
  // and clears the purchase flag. If the weekday sale names cell 0, cell 0 is discounted and
  // inTurn goes unused that day.
  const int inTurn = CellInTurn(isReset);
  const int onSale = Helper::GemCellOnWeekdaySale().value_or(inTurn);
  for (int cell = 0; cell < std::ssize(listElement); ++cell) listElement[cell]->InitInfo(cell == onSale);
}

void UIShopGem::InitShopReview(bool isDiscounted) {
  for (const auto& cell : listElement) cell->InitInfo(isDiscounted);
}

}  // namespace pyre
