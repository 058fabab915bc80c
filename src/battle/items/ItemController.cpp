/*
 * Keeps the battle's pickups from spawn to pool and runs the effects that they set off. Ordinary
 * pickups live in listItems, where UpdateItems moves them each frame until DestroyItem takes them
 * off; borrowed dragons are spawned here too, but look after themselves and don't enter that list.
 * A collected pickup calls one of the Active methods, which changes the ship or the battle data at
 * once and, for a timed kind, leaves a routine to undo the change. Those routines, the auras and
 * the HUD cells share one duration, timeLive, which Init reads from the tables, so Init has to
 * come before the first pickup.
 */
#include "battle/items/ItemController.h"

#include "battle/effects/FX.h"
#include "battle/flow/GameController.h"
#include "battle/hud/ElementUiItem.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/BaseItem.h"
#include "battle/items/ItemDragonCampaign.h"
#include "battle/level/LevelController.h"
#include "battle/pools/PoolController.h"
#include "engine/core/Random.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {
namespace {

constexpr int kPreloadedCoins = 50;
constexpr int kPreloadedOthers = 3;
constexpr float kMarkerScale = 1.6f;
constexpr TypeDragon kFirstLevelDragon = TypeDragon::Dragon07;
constexpr Rect kDragonWaitingArea{{-2, -4.5f}, {2, 0}};

PoolController& Pools() { return PoolController::Instance(); }

FX* AttachEffect(TypeEffectExploision type, ShipController& ship) {
  return Pools().SpawnUnder<FX>(IngameData::GetEffect(type), ship.GetNode());
}

/// Gives the dragon an aura for that long, in place of the one of its kind that it may still wear.
void RenewAura(Ref<FX>& aura, TypeEffectExploision type, ShipController& ship, float seconds) {
  ship.shipData->RemoveFX(aura);
  aura = AttachEffect(type, ship);
  // The aura carries its own despawn time; the routines that end the magnet and the speedup don't
  // touch it.
  aura->timeDespawn = seconds;
}

// Works on the planned time of the wave, not on a running clock. The first dragon needs a wave
// later than TimeDelayPath, and a further one needs TimeCooldown since the wave of the last drop.
// With a Number of 2, a delay of 5 and a cooldown of 10, a wave at 6 can drop the first, one at 15
// is refused (15 - 6 = 9), one at 16 drops the second, and then the count stops the rest.
bool IsDragonDue(float waveTime) {
  const LevelController& level = *Battle().levelController;
  const ItemDragonCustom& rule = level.itemDragonCustom;
  const IngameData& data = Battle().data;
  if (!level.IsSpawnItemDragon || data.NumberItemDragon >= rule.Number) return false;
  if (data.NumberItemDragon == 0) return waveTime > rule.TimeDelayPath;
  return waveTime - data.TimeSpawnItemDragon >= rule.TimeCooldown;
}

}  // namespace

PYRE_BEHAVIOUR(ItemController);

void ItemController::Bind(Fields& fields) { fields.Required("listPrefabItems", listPrefabItems); }

void ItemController::Init() {
  listItems.clear();
  queueItemMove.clear();
  timeLive = Tables().playerData.timeItemLive;
  PreLoadItemsPool();
}

void ItemController::PreLoadItemsPool() const {
  for (const auto& [type, source] : listPrefabItems) {
    Pools().PreLoad(source, type == TypeItem::Coin ? kPreloadedCoins : kPreloadedOthers);
  }
}

void ItemController::UpdateItems() {
  // Goes by index because an item's Move may take it off the list. Erasing shifts the next item
  // into the same place, so the index advances only if the item is still there. With A, B and C,
  // if B goes at index 1, C slides to 1 and is still moved in this frame.
  for (std::size_t index = 0; index < listItems.size();) {
    BaseItem* item = listItems[index];
    item->Move();
    const bool isStillThere = index < listItems.size() && listItems[index] == item;
    if (isStillThere) ++index;
  }
}

void ItemController::SpawnItem(TypeItem type, Vec2 position) {
  // at() throws for a kind that has no entry in listPrefabItems, so each kind that can drop needs
  // one.
  BaseItem* item = Pools().Spawn<BaseItem>(listPrefabItems.at(type), position);
  item->Init();
  listItems.emplace_back(item);
}

void ItemController::DestroyItem(BaseItem* item) {
  // The object will be used again, so the flag is cleared before it goes back; otherwise its next
  // life would begin with it set.
  item->isDisableByPlayer = false;
  std::erase(listItems, item);
  Pools().Restore(item);
}

void ItemController::ActiveHealthItem(ShipController* ship, float bonusHp) {
  ship->Heal(bonusHp);
  AttachEffect(TypeEffectExploision::Eff_Item_Health, *ship);
}

void ItemController::ActiveShieldItem(ShipController* ship) {
  // The shield may break on an enemy before its time is up. The routine keeps running then and
  // merely turns off a shield that is already off, while a new pickup replaces the routine, so an
  // old one can't cut a new shield short.
  ship->shipData->ActiveShieldItem(true);
  // Holds a Ref and tests it when the time is up, since the dragon may be gone by then.
  RestartEffect(IEDisableShield, [dragon = Ref(ship)] {
    if (dragon) dragon->shipData->ActiveShieldItem(false);
  });
  SpawnItemMove(TypeItem::Shield, ship);
}

void ItemController::ActiveMagnetItem(ShipController* ship) {
  // The reach is kept in the battle data and not on the ship, so the routine that ends it needs no
  // dragon and works even after the player's dragon has been swapped.
  Battle().data.distanceMaxItem = Tables().playerData.distanceMagnetItem;
  RestartEffect(IEDisableMagnet, [] { Battle().data.distanceMaxItem = Tables().playerData.distanceNormalItem; });
  SpawnItemMove(TypeItem::Magnet, ship);
  RenewAura(ship->shipData->FxMagnet, TypeEffectExploision::Eff_Item_Magnet, *ship, timeLive);
}

void ItemController::ActiveSpeedupItem(ShipController* ship) {
  const auto [bulletRatio, fireRateRatio] = Tables().playerData.ratioItemSpeed;
  ship->SpeedupBullet(bulletRatio, fireRateRatio);
  ship->shipData->IsSpeedup = true;
  RestartEffect(IEDisableSpeedUp, [dragon = Ref(ship)] {
    // Only a dragon that is still there and active is set back to its normal fire.
    if (!dragon || !dragon->IsActive()) return;
    dragon->ResetSpeedBullet();
    dragon->shipData->IsSpeedup = false;
    dragon->GetSpeedBulletNext();
  });
  SpawnItemMove(TypeItem::SpeedUp, ship);
  RenewAura(ship->shipData->FxSpeedUp, TypeEffectExploision::Eff_Item_Speedup, *ship, timeLive);
}

// Stopping the old routine drops its end without running it, so a renewed effect stays on with no
// gap. If timeLive were 10, pickups at 0 and 6 seconds would give one end, at 16. Each kind has
// its own handle, so different effects don't cut each other off.
void ItemController::RestartEffect(RoutineHandle& timer, Action end) {
  timer.Stop();
  timer = StartRoutine(EndEffectLater(std::move(end)));
}

// `end` is taken by value so that the coroutine owns it during the wait; a reference would dangle
// once RestartEffect had returned.
Routine ItemController::EndEffectLater(Action end) {
  co_await Seconds(timeLive);
  end();
}

void ItemController::SpawnItemMove(TypeItem type, ShipController* ship) {
  if (GameController::Mode() == GameMode::WORLD_SCORE) return;
  ElementUiItem* cell = Battle().Hud().GetUiItem(type);
  if (!cell) return;
  // The cell is given its kind before the emblem sets off, but gets its time only in LandItemMove,
  // when the emblem arrives.
  cell->SetTypeItem(type, true);

  constexpr float kHalfFlight = ElementUiItem::kFlightSeconds / 2;
  Node* marker = Pools().Spawn(Template::Load("00 ItemMove/" + NameOf(type)), ship->Position());
  // A marker from the pool may still have the size that it grew to on its last flight.
  marker->SetLocalScale(1);
  const Tween flight = tween::NewSequence(marker)
                           .Append(tween::Scale(marker, kMarkerScale, kHalfFlight))
                           .Append(tween::Move(marker, cell->Position(), kHalfFlight))
                           .OnComplete([this, marker, cell] { LandItemMove(marker, *cell); });
  // Marker and tween are kept together so that DisActiveAllItemMove can stop a flight halfway and
  // still give the marker back.
  queueItemMove.push_back({marker, flight});
}

void ItemController::LandItemMove(Node* marker, ElementUiItem& cell) {
  // Leaves the queue before the marker is restored, so that DisActiveAllItemMove can't restore the
  // same marker again.
  std::erase_if(queueItemMove, [marker](const ItemMoveItem& move) { return move.marker == marker; });
  Pools().Restore(marker);
  cell.Setup(timeLive);
}

void ItemController::DisActiveAllItemMove() {
  // The exchange empties the queue before the loop starts, so nothing called from the loop can
  // alter the list being walked. Each flight is killed before its marker goes back, or the tween
  // would go on moving a pooled node.
  for (const auto& [marker, flight] : std::exchange(queueItemMove, {})) {
    flight.Kill();
    Pools().Restore(marker.Get());
  }
}

void ItemController::DropItemDragon(const InfoWave* infoWave, Vec2 position) {
  const GameMode mode = GameController::Mode();
  if (mode == GameMode::ENDLESS || mode == GameMode::WORLD_SCORE) return;
  if (!infoWave || !IsDragonDue(infoWave->timeDelay)) return;

  IngameData& data = Battle().data;
  // The first level has a fixed dragon; later ones ask the battle data, which is told which ship
  // is flying now.
  const int id = RunningProfile().CurrentLevelSelect == 1 ? ToInt(kFirstLevelDragon)
                                                          : data.GetIdItemDragon(Battle().shipController->IdShip);
  const Template source = Template::Load("00 Player/ItemDragonCampaign/" + NameOf(static_cast<TypeDragon>(id)));
  auto* pickup = Pools().Spawn<ItemDragonCampaign>(source, position);
  // One copy of the dragon itself goes into the pool at the drop, ahead of the touch that may call
  // for it.
  Pools().PreLoad(IngameData::GetAircraft(static_cast<TypeDragon>(id)), 1);
  // Setup has to come before Move: it turns the collider off, and arriving turns it on.
  pickup->Setup(id);
  pickup->Move(GetV3ItemDragon());
  ++data.NumberItemDragon;
  // Stores the wave's time, as IsDragonDue subtracts it from the time of a later wave.
  data.TimeSpawnItemDragon = infoWave->timeDelay;
}

Vec2 ItemController::GetV3ItemDragon() {
  const auto& [low, high] = kDragonWaitingArea;
  return {Random::Range(low.x, high.x), Random::Range(low.y, high.y)};
}

}  // namespace pyre
