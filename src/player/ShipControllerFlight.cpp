/*
 * Moves the dragon, by the player's input, as a bot, or along scripted flights. Steer picks the
 * source on each update: a stop flag outranks the bot, and an unfinished landing holds back the
 * player unless a finger is steering. Scripted flights run as tweens, and only those kept in
 * tweenAutoMove or landing can be cancelled by KillAllTweens.
 */
#include "battle/flow/GameController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/tables/GameData.h"
#include "player/PlayerInput.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {
namespace {

/// The dragon's middle keeps this far from the sides and the bottom, so that no more than a wing tip leaves the field,
/// and its tail stays above the skill buttons' row.
constexpr float kSideMargin = 0.8f;
constexpr float kBottomMargin = 1;
constexpr Rect kFlyingRoom{{kField.min.x + kSideMargin, kField.min.y + kBottomMargin},
                           {kField.max.x - kSideMargin, kField.max.y - 1}};
constexpr float kFlyOffHeight = kField.max.y + 5;
constexpr float kFlyOffSeconds = 1.5f;
constexpr float kTakeOverSeconds = 0.3f;

constexpr float kBotHeight = -5;
constexpr float kBotSpeed = 0.65f;
constexpr float kBotRoaming = 3;
constexpr float kBotAimError = 1;
constexpr float kBotReach = kField.max.x - 0.6f;

/// Under a random enemy if that can be killed, and else anywhere.
float PickBotColumn() {
  const auto& enemies = Battle().listEnemy;
  const EnemyController* enemy = enemies.empty() ? nullptr : Random::Pick(enemies).Get();
  const bool isPrey = enemy && !enemy->isDie && Helper::IsEnemyCanDie(enemy->typeEnemy);
  const float column = isPrey ? enemy->Position().x : Random::Range(-kBotRoaming, kBotRoaming);
  // The aim error is added before the clamp, so even a bot that misses stays within reach of the
  // field.
  return std::clamp(column + Random::Range(-kBotAimError, kBotAimError), -kBotReach, kBotReach);
}

}  // namespace

void ShipController::Steer() {
  if (isStopMove) return;
  if (isAutoMove) return AutoMoveAI();
  const PlayerInput& input = *Battle().playerInput;
  // Play starts while the dragon is still landing, and the finger does not have to wait for that.
  if (input.IsSteering()) landing.Kill();
  if (landing.IsActive()) return;
  const bool isSwiped = typeControl == TypeControl::SWIPE;
  // A swipe is a movement and is added to the present place, while a touch is already a point in
  // the world.
  target = isSwiped ? Position() + input.v3Output : input.v3Output;
  shipData->SetAnimation(Position(), target);
  Move(target, isSwiped ? Tables().dataGameConfig.speedMoveMaxDragon : input.speedMove);
}

void ShipController::Move(Vec2 v3Input, float speed) {
  const float distance = Distance(Position(), v3Input);
  // The step grows with the square of the distance: at speed 5 and 0.02 seconds, a goal 3 units
  // away gives 0.9, and one half a unit away gives 0.1. The floor of 1 keeps the last stretch from
  // slowing to a crawl.
  const float haste = std::max(distance * distance, 1.0f);
  SetPosition(MoveTowards(Position(), v3Input, haste * speed * Time::Delta()));
}

void ShipController::KeepOnScreen() { SetPosition(glm::clamp(Position(), kFlyingRoom.min, kFlyingRoom.max)); }

void ShipController::AutoMoveAI() {
  if (tweenAutoMove.IsActive()) return;
  const float column = PickBotColumn();
  // The time follows from the sideways distance alone: 1.3 units take 2 seconds.
  const float seconds = std::abs(column - Position().x) / kBotSpeed;
  tweenAutoMove = tween::Move(GetNode(), {column, kBotHeight}, seconds).SetEase(Ease::Linear);
}

void ShipController::StopAutoMove() {
  // This also sets isStopMove, which only the end of the flight below clears, so Steer does not
  // interfere on the way.
  KillAllTweens();
  tweenAutoMove =
      tween::Move(GetNode(), Helper::GetPosDragonTarget(0), kTakeOverSeconds).SetEase(Ease::Linear).OnComplete([this] {
        isStopMove = false;
      });
}

void ShipController::KillAllTweens() {
  isStopMove = true;
  tweenAutoMove.Kill();
  landing.Kill();
}

void ShipController::MoveStartGame(Vec2 destination, float time, Action moveDone) {
  shipData->SetAnimation(TypeAniDragon::UP);
  tween::Move(GetNode(), destination, time).OnComplete(std::move(moveDone));
}

void ShipController::RunAnimationScale(Vec2 v3Scale, float time, int index, Action done) {
  shipData->SetAnimation(TypeAniDragon::DOWN);
  // Only the move is kept in landing. A finger that cuts it short leaves the scaling to finish,
  // and with it the call to done.
  landing = tween::Move(GetNode(), Helper::GetPosDragonTarget(index), time);
  tween::Scale(GetNode(), v3Scale, time).OnComplete(std::move(done));
}

void ShipController::MoveFinished(Action moveFinished) {
  SetParentPet(true);
  // The goal lies above the room that KeepOnScreen allows, so UpdateState must not run during this
  // flight or it would pull the dragon back.
  tween::MoveY(GetNode(), kFlyOffHeight, kFlyOffSeconds).SetEase(Ease::InBack).OnComplete(std::move(moveFinished));
  StartRoutine(shipData->SetAniMoveFinished());
}

}  // namespace pyre
