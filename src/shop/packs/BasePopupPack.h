#pragma once

#include "engine/core/Clock.h"
#include "foundation/ids/ShopIds.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Countdown;
class GiftCells;
class Text;

/// The frame of every pack offer (template `bases/packs/offer`): what the pack is worth, how long it is on offer, and
/// the button that obtains it, once.
class BasePopupPack : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  /// With `isShowStart` the offer leads to the shop instead of selling.
  void Init(IdPack pack, bool isShowStart);

  /// The opener's, run once the pack is obtained.
  Action actionSucess;

 protected:
  /// Turns the running offer to that pack.
  void ShowPack(IdPack pack);
  /// Fills `listRewards`, unless a family has a layout of its own.
  virtual void ShowContents();
  /// By default, what is left of the rotating deal's day.
  virtual float SecondsOnOffer() const;
  virtual void OnClickBuy();
  virtual void OnPurchaseSucess(IdPack idpack, bool isSuccess);
  /// Records the offer as taken; by default, the rotating deal.
  virtual void SetupBoughtPack();
  /// For packs of chests: stays open behind the list of contents, until the chests open.
  void CloseAfterClaim();

  IdPack id = IdPack::NONE;

 private:
  bool IsOnOffer() const;
  void UpdateBuyButton();
  void OnClickGoShop();

  Ref<Button> btnBuy;
  Ref<Node> btnGoShop;
  Ref<Node> objPriceSale;
  Ref<Node> objBigSale;
  Ref<Text> txtXValue;
  Ref<Text> txtPercent;
  Ref<Countdown> txtTimeRefresh;
  Ref<GiftCells> listRewards;
  DateTime offerEnd;
  bool isObtained = false;
};

/// Lets the battle's screens show deal buttons and open their offers.
void InstallBattleShopHooks();

}  // namespace pyre
