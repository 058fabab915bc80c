/*
 * Routes rewards to whichever screen is standing: the lobby if it exists, otherwise the battle's
 * interface. PresentGifts and PresentGiftsAndChests go through the reward popup, while
 * GrantInFlight saves the gift itself and then only animates it. Battle code reaches the popups
 * the other way round, through the hooks that InstallBattleGiftHooks puts in place.
 */
#include "progression/gifts/Gifting.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "battle/screens/BattleUiHooks.h"
#include "engine/scene/Timers.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/StoredChests.h"
#include "lobby/LobbyController.h"
#include "progression/gifts/GiftBox.h"
#include "progression/gifts/PopupInfo.h"
#include "progression/gifts/PopupReceiveGift.h"
#include "progression/gifts/PopupReceiveGiftPack.h"
#include "shop/UITopLobby.h"

namespace pyre {
namespace {

constexpr float kPauseBeforeChests = 0.3f;

// Each popup arrives as a plain UICanvas and is cast to the type that the method fills. The cast
// is to a reference, so a popup of another type throws std::bad_cast.
class GiftsInBattle final : public BattleGiftHooks {
 public:
  void InitGift(UICanvas& popup, const GiftList& gifts, int columns, const std::string& placement) override {
    // The last argument is isSaveGift: filling the popup from a battle also grants the gifts.
    dynamic_cast<PopupReceiveGift&>(popup).InitGift(gifts, columns, placement, true);
  }

  void SetInfo(UICanvas& popup, TypeGift type, bool isHideBG) override {
    dynamic_cast<PopupInfo&>(popup).SetInfo(type, isHideBG);
  }

  void InitGiftPack(UICanvas& popup, IdPack pack, Action onClaim) override {
    auto& contents = dynamic_cast<PopupReceiveGiftPack&>(popup);
    contents.actionClaim = std::move(onClaim);
    contents.InitGift(pack);
  }

  void CheckShowGiftBox(Node* parent) override { GiftBox::Instance()->SetAnchor(GiftBoxStation::BattleResult, parent); }
};

}  // namespace

// Without a lobby this counts on a running battle, which it does not check for as ExplainGift
// does.
void PresentGifts(const GiftList& gifts, std::string_view placement) {
  if (LobbyController::Instantiated()) {
    Lobby().OpenPopupGift(gifts, std::string(placement), kGiftColumns);
  } else {
    Battle().uiIngame->OpenPopupGift(gifts, std::string(placement), kGiftColumns);
  }
}

void PresentGiftsAndChests(const GiftList& gifts, std::string_view placement, int columns) {
  // Saved before the popup opens, so the chests do not depend on the player closing it.
  StoredChests::Add(gifts);
  Lobby().OpenPopupGift(gifts, std::string(placement), columns,
                        [] { Timers::After(&Lobby(), kPauseBeforeChests, [] { Lobby().CheckConsumeIAP(); }); });
}

void ExplainGift(TypeGift type, bool isHideBG) {
  if (LobbyController::Instantiated()) {
    Lobby().OpenPopupInfo(type, isHideBG);
  } else if (GameController::Instantiated()) {
    Battle().uiIngame->OpenPopupInfo(type, isHideBG);
  }
}

// Grants nothing. It starts one flight for each coin or gem entry, whatever its amount, and passes
// over other kinds: two coin entries and one of energy make two flights.
void FlyToCurrencyBar(const GiftList& gifts, Vec2 from) {
  if (!LobbyController::Instantiated()) return;
  const UITopLobby& bar = *Lobby().uiTopLobby;
  for (const DataElementGift& gift : gifts) {
    if (gift.type == TypeGift::Coin) PlayerDataManager::RunMoveItem(TypeMoveItem::Coin, from, bar.PosIconCoin());
    if (gift.type == TypeGift::Gem) PlayerDataManager::RunMoveItem(TypeMoveItem::Gem, from, bar.PosIconDiamond());
  }
}

void GrantInFlight(DataElementGift gift, std::string_view placement, Vec2 from) {
  // Energy has its own branch because FlyToCurrencyBar knows only coins and gems. This branch
  // reads the lobby's bar unchecked, so the lobby must exist.
  if (gift.type == TypeGift::Energy) {
    RunningProfile().AddEnergy(gift.amount, /*isAnim=*/true);
    return PlayerDataManager::RunMoveItem(TypeMoveItem::Enegry, from, Lobby().uiTopLobby->PosIconEnergy());
  }
  // Saved first; the flight is only for show, and a kind without one is still granted.
  Helper::SaveGift(gift.amount, gift.type, std::string(placement), /*isAnimation=*/true);
  FlyToCurrencyBar({gift}, from);
}

void OpenShopFor(TypeMoney money) {
  if (!LobbyController::Instantiated()) return;
  if (money == TypeMoney::Coin) Lobby().OpenUIShopCoin();
  if (money == TypeMoney::Diamond) Lobby().OpenUIShopGem();
}

// Has to run before a battle screen asks for these hooks.
void InstallBattleGiftHooks() { InstallHooks<BattleGiftHooks>(std::make_unique<GiftsInBattle>()); }

}  // namespace pyre
