/*
 * Runs a pickup from its drop to its return to the pool. Init picks a landing point and arms the
 * item; Move then plays the pop-in, and after that lets it fall or fly to the dragon. Being
 * switched off is the signal for collection: OnDisable calls ActiveItem, which plays the sound,
 * returns the item and adds score in the modes that keep one. An item that falls below the field
 * goes back through CheckDisable instead.
 */
#include "battle/items/BaseItem.h"

#include "battle/flow/GameController.h"
#include "battle/items/ItemController.h"
#include "battle/modes/ModeHooks.h"
#include "combat/CombatRules.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameEvents.h"
#include "foundation/rules/PvpRules.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kEdgeMargin = 0.25f;
/// The share of the way to its target that a popping item covers in a frame.
constexpr float kDriftShare = 0.1f;

void CreditBot(TypeItem type) {
  Battle().data.scoreBot += Helper::GetScoreItemBot(type);
  EventManager::Instance().Raise(EventChangeScoreBot());
}

float HomingSpeed() {
  const PlayerData& rules = Tables().playerData;
  // The magnet is recognised by the pickup range being exactly the magnet's range from the tables.
  const bool hasMagnet = Battle().data.distanceMaxItem == rules.distanceMagnetItem;
  return rules.speedMoveItem * (hasMagnet ? rules.ratioSpeedItemSpeed : 1);
}

}  // namespace

void BaseItem::Bind(Fields& fields) {
  fields.Required("type", type);
  fields.Optional("speed", speed);
  fields.Optional("speedScale", speedScale);
  fields.Optional("v3Start", v3Start);
  fields.Optional("offset", offset);
  fields.Optional("offsetY", offsetY);
}

void BaseItem::Init() {
  GetNode()->SetLocalScale(v3Start);
  const Vec2 drop = Position();
  // Keeps the landing point inside the side edges, even for a drop right beside one.
  target.x = std::clamp(Random::Range(drop.x - offset, drop.x + offset), kField.min.x + kEdgeMargin,
                        kField.max.x - kEdgeMargin);
  target.y = Random::Range(drop.y - offsetY, drop.y - offset);
  isDisableByPlayer = true;
}

bool BaseItem::IsShowEffectSpawn() {
  const Vec2 scale = GetNode()->LocalScale();
  // The pop-in lasts until the scale passes 1: from 0.5 at 2.5 a second, that takes about 0.2
  // seconds.
  if (scale.x > 1) return true;
  GetNode()->SetLocalScale(scale + speedScale * Time::Delta());
  SetPosition(Lerp(Position(), target, kDriftShare));
  return false;
}

void BaseItem::Move() {
  if (!IsShowEffectSpawn()) return;
  if (IsCheckMoveFollowPlayer()) {
    SetPosition(MoveTowards(Position(), Battle().shipController->Position(), HomingSpeed() * Time::Delta()));
  } else {
    GetNode()->Translate(kDown * speed * Time::Delta());
  }
  CheckDisable();
}

bool BaseItem::IsCheckMoveFollowPlayer() const {
  const ShipController* dragon = Battle().shipController;
  if (!dragon || dragon->IsDie) return false;
  const Vec2 way = dragon->Position() - Position();
  // Compares squared lengths, so `distanceMaxItem` is a squared range: 9 reaches 3 units.
  return glm::dot(way, way) <= Battle().data.distanceMaxItem;
}

void BaseItem::CheckDisable() {
  if (Position().y >= kField.min.y) return;
  Battle().itemController->DestroyItem(this);
  if (GameController::Mode() == GameMode::PVP) CreditBot(type);
}

void BaseItem::OnDisable() {
  // Its own switch is still on when it only goes with the scene.
  if (!isDisableByPlayer || IsActiveSelf() || !GameController::Existing()) return;
  // Switched off outside play, the item just returns to the pool, with no sound or score.
  if (Battle().FsmController.Is(GameState::InGame)) {
    ActiveItem(Battle().shipController);
  } else {
    Battle().itemController->DestroyItem(this);
  }
}

void BaseItem::ActiveItem(ShipController*) {
  Consume();
  const GameMode mode = GameController::Mode();
  if (mode != GameMode::WORLD_SCORE && mode != GameMode::PVP) return;
  Battle().data.score += Helper::GetScoreItem(type);
  if (mode == GameMode::WORLD_SCORE) return Hooks<WorldScoreHooks>().UpdateScore();
  EventManager::Instance().Raise(EventChangeScorePvp());
  // In PvP the bot scores for the item here as well as when it falls out in CheckDisable.
  CreditBot(type);
}

void BaseItem::Consume() {
  SoundManager::Instance()->PlaySoundFxItem(ToInt(type));
  Battle().itemController->DestroyItem(this);
}

}  // namespace pyre
