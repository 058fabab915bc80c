// The kinds of pickup, which differ only in what they do when collected.
#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/BaseItem.h"
#include "battle/items/ItemController.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

class ItemCoin : public BaseItem {
 public:
  void ActiveItem(ShipController* ship) override {
    BaseItem::ActiveItem(ship);
    Battle().Hud().UpdateUiCoinCollect(++Battle().data.numberCoinCollect);
  }
};

/// Spills from a broken egg; its template scatters it wider.
class ItemCoinVyEgg final : public ItemCoin {};

class ItemHealth final : public BaseItem {
 public:
  void ActiveItem(ShipController* ship) override {
    BaseItem::ActiveItem(ship);
    Battle().itemController->ActiveHealthItem(ship, Tables().playerData.percentItemHealth * ship->HpBase / 100);
  }
};

class ItemShield final : public BaseItem {
 public:
  void ActiveItem(ShipController* ship) override {
    BaseItem::ActiveItem(ship);
    Battle().itemController->ActiveShieldItem(ship);
  }
};

class ItemMagnet final : public BaseItem {
 public:
  void ActiveItem(ShipController* ship) override {
    BaseItem::ActiveItem(ship);
    Battle().itemController->ActiveMagnetItem(ship);
  }
};

class ItemSpeedUp final : public BaseItem {
 public:
  void ActiveItem(ShipController* ship) override {
    BaseItem::ActiveItem(ship);
    Battle().itemController->ActiveSpeedupItem(ship);
  }
};

/// Counts for the feather event, and for no score.
class ItemFeather final : public BaseItem {
 public:
  void ActiveItem(ShipController*) override {
    Consume();
    ++Battle().data.NumberFeather;
    Battle().Hud().UpdateUiFeathers();
  }
};

}  // namespace

PYRE_BEHAVIOUR(ItemCoin);
PYRE_BEHAVIOUR(ItemCoinVyEgg);
PYRE_BEHAVIOUR(ItemHealth);
PYRE_BEHAVIOUR(ItemShield);
PYRE_BEHAVIOUR(ItemMagnet);
PYRE_BEHAVIOUR(ItemSpeedUp);
PYRE_BEHAVIOUR(ItemFeather);

}  // namespace pyre
