#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "foundation/Hooks.h"
#include "foundation/profile/SaleOffers.h"
#include "foundation/tables/rewards/Gift.h"

// What the battle's screens ask of the layers above them. The battle loads each popup from its usual template, keeps
// it and shows it; the hook, which knows the popup's class, fills it in.
namespace pyre {

class Node;
class UICanvas;

/// The reward popups and the gift box.
struct BattleGiftHooks {
  virtual ~BattleGiftHooks() = default;

  /// Lists the gifts, and grants them.
  virtual void InitGift(UICanvas& /*popup*/, const GiftList&, int /*columns*/, const std::string& /*placement*/) {}
  virtual void SetInfo(UICanvas& /*popup*/, TypeGift, bool /*isHideBG*/) {}
  virtual void InitGiftPack(UICanvas& /*popup*/, IdPack, Action /*onClaim*/) {}
  /// Puts the gift box under `parent` if it is due in a battle.
  virtual void CheckShowGiftBox(Node* /*parent*/) {}
};

/// The pack offers and the deal buttons.
struct BattleShopHooks {
  virtual ~BattleShopHooks() = default;

  virtual void InitPack(UICanvas& /*popup*/, IdPack, Action /*onObtained*/) {}

  /// Each adds a deal's button, one that opens its offer in battle, to a row; the result presses that button.
  virtual Action ActiveBtnLimitedDeal(Node* /*row*/, TypePackLimitedDeal, IdPack, int /*slot*/) { return {}; }
  virtual Action ActiveBtnEventDeal(Node* /*row*/, TypePackEventDeal, IdPack) { return {}; }
  virtual Action ActiveBtnSaleSpecialEvents(Node* /*row*/, TypePackBigSaleDeal, IdPack) { return {}; }
};

}  // namespace pyre
