/*
 * Sells soul stones through rows that take a video, a pack purchase or gems, all built on one base
 * that binds the count and the click. The popup's InitInfo has each row fill itself in, then
 * writes the balance. Video and gem rows credit their stones and start the flight in one step,
 * while a pack's row only starts the flight. Rows do not touch the balance on the popup, which
 * follows the change event.
 */
#include "shop/soul/PopupShopDragonSoul.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/events/GameEvents.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "online/ads/AdManager.h"
#include "online/analytics/Analytics.h"
#include "progression/widgets/PriceButton.h"
#include "shop/packs/IapController.h"
#include "shop/packs/PackRules.h"
#include "shop/soul/UIDragonSoul.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

void SetSoulScreensActive(bool isActive) {
  // The soul screen may be missing, or may have been closed, so it comes back only if it exists
  // and IsShow() still holds.
  if (Lobby().uIDragonSoul) Lobby().uIDragonSoul->SetActive(isActive && Lobby().uIDragonSoul->IsShow());
  Lobby().popupShopDragonSoul->SetActive(isActive);
}

}  // namespace

/// A few stones for each of the day's videos.
class ElementVideoShopVy final : public SoulStoneOffer {
 public:
  void Bind(Fields& fields) override {
    SoulStoneOffer::Bind(fields);
    fields.Required("price", price);
    fields.Required("objVideoOn", objVideoOn);
    fields.Required("objOff", objOff);
  }

  void InitInfo() override {
    // The refill comes before the count is drawn, and its time is saved at once, so later openings
    // on the same day keep what is left.
    if (Helper::CheckNewDay(Save::GetTimeResetShopVy(), /*isUnbiasedTime=*/false)) {
      Save::SetNumberVideoSoulStone(kVideosADay);
      Save::SetTimeResetShopVy(Clock::Now().ToString());
    }
    txtCount->SetText(kStonesPerVideo);
    ShowVideosLeft();
  }

 private:
  void OnClick() override {
    SoundManager::Instance()->PlaySoundButton();
    // The count drops and the stones arrive when OfferVideo calls back, not at the tap.
    OfferVideo(this, Analytics::video_soul_stone, [this] {
      Save::SetNumberVideoSoulStone(Save::GetNumberVideoSoulStone() - 1);
      AddStones(kStonesPerVideo);
      ShowVideosLeft();
    });
  }

  void ShowVideosLeft() {
    const int left = Save::GetNumberVideoSoulStone();
    // With 3 videos left this reads 3/5, with the first part coloured.
    price->SetText(Format("<color=#FEA816>{0}/</color>{1}", left, kVideosADay));
    objVideoOn->SetActive(left > 0);
    objOff->SetActive(left <= 0);
  }

  static constexpr int kVideosADay = 5;
  static constexpr int kStonesPerVideo = 5;
  Ref<Text> price;
  Ref<Node> objVideoOn;
  Ref<Node> objOff;
};

/// A pack of stones.
class ElementShopVy final : public SoulStoneOffer {
 public:
  void Bind(Fields& fields) override {
    SoulStoneOffer::Bind(fields);
    fields.Required("idPack", idPack);
  }

  // The count comes from the first entry of the pack's contents, so the pack needs at least one,
  // and its stones must stand first.
  void InitInfo() override { txtCount->SetText(ContentsOf(idPack).front().amount); }

 private:
  void OnClick() override { IapController::Buy(idPack, this, &ElementShopVy::OnPurchaseSucess); }

  void OnPurchaseSucess(IdPack, bool isSuccess) {
    // FlyStones and not AddStones, as this row does not credit the stones itself. A failed
    // purchase changes nothing here.
    if (isSuccess) FlyStones();
  }

  IdPack idPack = IdPack::NONE;
};

/// Stones for gems.
class ElementGemShopVy final : public SoulStoneOffer {
 public:
  void Bind(Fields& fields) override {
    SoulStoneOffer::Bind(fields);
    fields.Required("btnBuy", btnBuy);
  }

  void InitInfo() override {
    txtCount->SetText(COUNT_VY);
    btnBuy->SetPrice({TypeMoney::Diamond, PRICE_VY});
  }

 private:
  void OnClick() override {
    SoundManager::Instance()->PlaySoundButton();
    if (!btnBuy->GetPrice().IsAffordable()) {
      // With too few gems nothing is paid. The gem shop gets one callback that hides the soul
      // screens and one that brings them back.
      return Lobby().OpenUIShopGem([] { SetSoulScreensActive(false); }, [] { SetSoulScreensActive(true); });
    }
    btnBuy->Pay("shop_vy");
    AddStones(COUNT_VY);
  }

  static constexpr int PRICE_VY = 500;
  static constexpr int COUNT_VY = 500;
  Ref<PriceButton> btnBuy;
};

PYRE_BEHAVIOUR(ElementVideoShopVy);
PYRE_BEHAVIOUR(ElementShopVy);
PYRE_BEHAVIOUR(ElementGemShopVy);
PYRE_BEHAVIOUR(PopupShopDragonSoul);

void SoulStoneOffer::Bind(Fields& fields) {
  fields.Required("txtCount", txtCount);
  // The pointer is to a virtual method, so a click reaches the OnClick of the row's own class and
  // derived rows need not offer it again.
  Offer("OnClick", &SoulStoneOffer::OnClick);
}

void SoulStoneOffer::AddStones(int amount) const {
  Helper::SaveGift(amount, TypeGift::Soul_Stone, "", true);
  FlyStones();
}

void SoulStoneOffer::FlyStones() const {
  // Inactive parents are searched too, so the shop is found even while it is hidden. The result is
  // used untested: a row has to sit under a PopupShopDragonSoul.
  const auto* shop = GetNode()->GetInParents<PopupShopDragonSoul>(/*includeInactive=*/true);
  Save::RunMoveItem(TypeMoveItem::Dragon_Soul, Position(), shop->posVy->Position());
}

void PopupShopDragonSoul::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listElement", listElement);
  fields.Required("posVy", posVy);
  fields.Required("txtStone", txtStone);
}

void PopupShopDragonSoul::OnStart() {
  // A change of the balance from any source rewrites the counter, so rows need not call the popup
  // after a sale.
  EventManager::Instance().AddListener<EventChangeSoulStone>(this, [this](const auto&) { ShowStones(); });
}

void PopupShopDragonSoul::InitInfo() {
  for (const auto& offer : listElement) offer->InitInfo();
  ShowStones();
}

void PopupShopDragonSoul::ShowStones() { txtStone->SetText(ShownNumber(Save::GetSoulStone())); }

}  // namespace pyre
