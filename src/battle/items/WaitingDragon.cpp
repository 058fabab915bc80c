/*
 * Runs the life of a bubble: Setup resets it, MoveTo brings it in, OnFrame counts its time and
 * sends it off, and a contact hands over to the subclass through TakeOver. The collider stays off
 * from Setup until the arrival.
 */
#include "battle/items/WaitingDragon.h"

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kExitHeight = kField.max.y + 1;

}  // namespace

void WaitingDragon::Bind(Fields& fields) {
  BindOrOwn(fields, "box", box);
  fields.Expect(box != nullptr, "a waiting dragon needs a collider");
}

// Bubbles come from a pool, so what the last life left behind is reset here.
void WaitingDragon::Setup(int id) {
  idShip = id;
  isMoveOut = false;
  secondsAlive = 0;
  box->SetEnabled(false);
}

void WaitingDragon::MoveTo(Vec2 target, float seconds, Action arrived) {
  GetNode()->SetLocalScale(kStartScale);
  tween::Scale(GetNode(), 1.0f, seconds);
  tween::Move(GetNode(), target, seconds).OnComplete([this, arrived = std::move(arrived)] {
    box->SetEnabled(true);
    if (arrived) arrived();
  });
}

void WaitingDragon::OnFrame() {
  if (!GameController::Existing()) return;
  // Counts from Setup, so the flight in uses up waiting time: with a flight of 2 seconds and a
  // wait of 10, the dragon rests for about 8.
  secondsAlive += Time::Delta();
  if (!isMoveOut && secondsAlive > SecondsToWait()) MoveOut();
}

// A dragon that gives back its kind as it leaves must not be taken on its way as well.
void WaitingDragon::MoveOut() {
  isMoveOut = true;
  if (!IsTakenWhileLeaving()) box->SetEnabled(false);
  OnLeave();
  tween::MoveY(GetNode(), kExitHeight, SecondsToLeave()).OnComplete([this] {
    PoolController::Instance().Restore(this);
  });
}

void WaitingDragon::OnContactEnter(Collider& other) {
  if (isMoveOut && !IsTakenWhileLeaving()) return;
  if (!other.GetNode()->HasTag("Player") || !GameController::Existing()) return;
  const GameController& battle = Battle();
  // A touch that fails this test leaves the bubble waiting.
  if (battle.isActionIngame && battle.shipController && !battle.shipController->IsDie) TakeOver();
}

}  // namespace pyre
