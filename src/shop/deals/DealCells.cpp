/*
 * Shows packs as banners and carries a purchase from the click to the lobby. `Init` of each kind
 * of cell calls `ShowPack`, which remembers the pack and its slot, fills in the contents and hides
 * the sale badge; the cell then decides on the badge itself. A click opens the pack's offer, and a
 * successful purchase marks the slot as taken before `OnBuySuccess` lets the kind of cell react.
 * The dragon and gem cells change single steps of this path through virtual methods.
 */
#include "shop/deals/DealCells.h"

#include "engine/data/Format.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/SpriteRef.h"
#include "lobby/LobbyController.h"
#include "lobby/home/UIMainLobby.h"
#include "progression/widgets/GiftCells.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

constexpr float kSecondsBetweenSweeps = 3;

}  // namespace

void DealCell::Bind(Fields& fields) {
  fields.Required("txtXValue", txtXValue);
  fields.Required("txtPercent", txtPercent);
  fields.Required("objSale", objSale);
  fields.Required("fx", fx);
  fields.Optional("gifts", gifts);
  fields.Optional("tweenBgIcon", tweenBgIcon);
  fields.Optional("tweenIcon", tweenIcon);
  fields.Optional("isPlayAnimation", isPlayAnimation);
  Offer("OnClickBtnBuy", &DealCell::OnClickBtnBuy);
  Offer("PlayAnimationIcon", &DealCell::PlayAnimationIcon);
}

void DealCell::ShowPack(IdPack pack, int slot) {
  // The pack must be set before `Contents` is called, since that reads it. The call is virtual, so
  // a dragon cell fills in its own version of the gifts.
  id = pack;
  currentSlot = slot;
  objSale->SetActive(false);
  if (gifts) gifts->Fill(Contents());
  // A pack without a known value leaves both labels as they were.
  if (const auto value = ValueOf(id)) {
    txtXValue->SetKey(value->badgeKey);
    txtPercent->SetText(Format("{0}%", value->percent));
  }
}

GiftList DealCell::Contents() const { return ContentsOf(id); }

bool DealCell::IsTaken() const { return PlayerDataManager::IsBuySlotPack(currentSlot); }

void DealCell::OnClickBtnBuy() {
  // A cell that has made way for the next offer must not mark that one as taken.
  Lobby().OpenPopupPack(id, [cell = Ref(this)] {
    if (!cell) return;
    // The slot is marked first, so `IsTaken` already holds when `OnBuySuccess` runs.
    PlayerDataManager::SetBuySlotPack(cell->currentSlot, true);
    cell->OnBuySuccess();
  });
}

// An interval of 0 stops the sweep.
void DealCell::ActiveFxLight(bool isActive) { fx->SetShine(isActive ? kSecondsBetweenSweeps : 0); }

void DealCell::PlayAnimationBgIcon() {
  // Skipped while the banner is hidden, and for a background that moves by itself.
  if (tweenBgIcon && IsActive() && !isPlayAnimation) tweenBgIcon->Restart();
}

void DealCell::PlayAnimationIcon() {
  if (tweenIcon) tweenIcon->Restart();
}

void ElementLimitedSpecialDeal::Bind(Fields& fields) {
  DealCell::Bind(fields);
  fields.Required("btnBuy", btnBuy);
  fields.Required("listObjsDisable", listObjsDisable);
  fields.Required("listObjFx", listObjFx);
}

void ElementLimitedSpecialDeal::Init(IdPack pack, int slot, TypePackLimitedDeal kind) {
  type = kind;
  ShowPack(pack, slot);
  DisableBtn(IsTaken());
  // Must follow `DisableBtn`, which hides the badge in either case. A taken deal never shows it.
  objSale->SetActive(!IsTaken() && Helper::IsBigSale());
}

void ElementLimitedSpecialDeal::DisableBtn(bool isDisable) {
  for (const auto& part : listObjsDisable) part->SetActive(isDisable);
  for (const auto& part : listObjFx) part->SetActive(!isDisable);
  btnBuy->SetInteractable(!isDisable);
  objSale->SetActive(false);
  // Enabling the cell does not start the light; that takes a separate call to `ActiveFxLight`.
  if (isDisable) ActiveFxLight(false);
}

// A request to light a taken deal turns the light off, so callers need not check first.
void ElementLimitedSpecialDeal::ActiveFxLight(bool isActive) { DealCell::ActiveFxLight(isActive && !IsTaken()); }

void ElementLimitedSpecialDeal::OnBuySuccess() {
  Lobby().uiMainLobby->DisableBtnLimitedDeal(type);
  // The listing for reviewers has cells too, outside the rotation.
  if (currentSlot >= SlotPackRotation::kSlots) return DisableBtn(true);
  Lobby().OnLimitedDealObtained();
}

void ElementLimitedEventDeal::Init(IdPack pack, int slot, TypePackEventDeal kind) {
  type = kind;
  ShowPack(pack, slot);
  objSale->SetActive(!Helper::IsBigSaleEventGem() && !IsTaken() && Helper::IsBigSale());
  // Comes after `ShowPack`, because the gem sale replaces `id` here and `ShowPack` would overwrite
  // its choice.
  SetPrice();
}

void ElementLimitedEventDeal::OnBuySuccess() {
  Lobby().OnEventDealSoldOut();
  Lobby().uiMainLobby->DisableBtnEventDeal(type);
}

void ElementBigSaleDeal::Init(IdPack pack, int slot, TypePackBigSaleDeal kind) {
  type = kind;
  ShowPack(pack, slot);
}

void ElementBigSaleDeal::OnBuySuccess() {
  Lobby().OnSeasonalDealObtained();
  Lobby().uiMainLobby->DisableBtnBigSaleSpecialEvent(type);
}

/// The dragon pack: the dragon on sale alive, and as a grey picture once it is taken.
class ElementDragon final : public ElementLimitedSpecialDeal {
 public:
  void Bind(Fields& fields) override {
    ElementLimitedSpecialDeal::Bind(fields);
    fields.Required("listObjIcon", listObjIcon);
    fields.Required("imgIcon", imgIcon);
    fields.Required("listSprDisableIcon", listSprDisableIcon);
    // `DisableBtn` uses one index for all three lists, so a shorter list would be read past its
    // end.
    fields.Expect(listObjIcon.size() == kDragonsOnSale.size() && listSprDisableIcon.size() == kDragonsOnSale.size(),
                  "there must be a model and a picture for each dragon on sale");
  }

  void DisableBtn(bool isDisable) override {
    ElementLimitedSpecialDeal::DisableBtn(isDisable);
    for (std::size_t index = 0; index < kDragonsOnSale.size(); ++index) {
      const bool isOnSale = kDragonsOnSale[index] == DragonOnSale();
      listObjIcon[index]->SetActive(isOnSale && !isDisable);
      // The grey picture is set even while the deal is open, and is then ready when the deal is
      // taken. If no entry matches the dragon on sale, every model stays hidden and the picture is
      // unchanged.
      if (isOnSale) listSprDisableIcon[index].Greyed().ShowOn(*imgIcon);
    }
  }

 private:
  GiftList Contents() const override {
    GiftList contents = ContentsOf(id);
    // Each gift is replaced in place by its `AsOffered` form, so the number and order of the gifts
    // stay the same.
    std::ranges::transform(contents, contents.begin(), AsOffered);
    return contents;
  }

  std::vector<Ref<Node>> listObjIcon;
  Ref<Image> imgIcon;
  SpriteRefs listSprDisableIcon;
};

// Adds nothing to its base, but gives the starter pack a behaviour of its own to register, and the
// gem sale a base to build on.
class ElementStarterPack : public ElementLimitedEventDeal {};

class ElementBigSaleHalloween final : public ElementBigSaleDeal {};

/// The gem sale, which always shows the first of its packs that is left.
class ElementBigSaleGem final : public ElementStarterPack {
 public:
  void Bind(Fields& fields) override {
    ElementStarterPack::Bind(fields);
    fields.Required("txtAmount", txtAmount);
    fields.Required("txtTitle", txtTitle);
  }

  void SetPrice() override {
    // Without this check `front()` would read from an empty list.
    if (IsSoldOut()) return;
    id = Helper::GetIdSaleBigGems().front();
    txtAmount->SetText(ContentsOf(id).front().amount);
    const std::string remoteTitle = ZentorRemoteConfig::GetStringConfig("TextSalePanelEvent_Blackfriday", "");
    // A title from the remote config replaces the one on the banner; an empty one leaves it.
    if (!remoteTitle.empty()) txtTitle->SetText(remoteTitle);
  }

  void OnClickBtnBuy() override {
    if (IsSoldOut()) return OnBuySuccess();
    // Packs may have been sold since the banner was drawn, so the choice is renewed before the
    // offer opens with `id`.
    SetPrice();
    ElementStarterPack::OnClickBtnBuy();
  }

 private:
  static bool IsSoldOut() { return Helper::GetIdSaleBigGems().empty(); }

  void OnBuySuccess() override {
    // Moves on to the next pack that is left. The lobby hears of a sold-out event just when none
    // remains, so the banner outlives the earlier purchases.
    SetPrice();
    if (IsSoldOut()) ElementStarterPack::OnBuySuccess();
  }

  Ref<Text> txtAmount;
  Ref<Text> txtTitle;
};

PYRE_BEHAVIOUR(ElementLimitedSpecialDeal);
PYRE_BEHAVIOUR(ElementDragon);
PYRE_BEHAVIOUR(ElementStarterPack);
PYRE_BEHAVIOUR(ElementBigSaleGem);
PYRE_BEHAVIOUR(ElementBigSaleHalloween);

}  // namespace pyre
