#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class BaseItem;
class ElementUiItem;
class ShipController;
struct InfoWave;

/// The battle's pickups: it drops and moves them, runs their timed effects and lends the borrowed dragons.
class ItemController final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init();
  /// One frame of every live pickup.
  void UpdateItems();
  void SpawnItem(TypeItem type, Vec2 position);
  /// Back to its pool, with no effect.
  void DestroyItem(BaseItem* item);
  const std::vector<Ref<BaseItem>>& ListItems() const { return listItems; }

  void ActiveHealthItem(ShipController* ship, float bonusHp);
  /// A second pickup of a kind starts its time again; nothing stacks.
  void ActiveShieldItem(ShipController* ship);
  void ActiveMagnetItem(ShipController* ship);
  void ActiveSpeedupItem(ShipController* ship);

  /// Flies the kind's emblem from the dragon to a timer cell of the HUD, if there is one to be had.
  void SpawnItemMove(TypeItem type, ShipController* ship);
  void DisActiveAllItemMove();

  /// Drops a dragon to borrow, if the level has one left and the wave is late enough.
  void DropItemDragon(const InfoWave* infoWave, Vec2 position);
  /// A place for such a dragon to wait.
  static Vec2 GetV3ItemDragon();

 private:
  /// An emblem on its way to the HUD.
  struct ItemMoveItem {
    Ref<Node> marker;
    Tween flight;
  };

  void PreLoadItemsPool() const;
  /// Runs `end` when the effects' time is over, in place of what `timer` was waiting for.
  void RestartEffect(RoutineHandle& timer, Action end);
  Routine EndEffectLater(Action end);
  void LandItemMove(Node* marker, ElementUiItem& cell);

  std::map<TypeItem, Template> listPrefabItems;
  std::vector<Ref<BaseItem>> listItems;
  std::vector<ItemMoveItem> queueItemMove;
  RoutineHandle IEDisableShield;
  RoutineHandle IEDisableMagnet;
  RoutineHandle IEDisableSpeedUp;
  float timeLive = 0;
};

}  // namespace pyre
