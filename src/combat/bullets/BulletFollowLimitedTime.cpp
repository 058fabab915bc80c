/*
 * Takes a rocket through three states: a tween carries it to a point, it turns after the dragon
 * for a set time, and then it keeps its last heading. `SetupInfoBullet` has to come before
 * `Init(x, y)`, which works out the tween's length from `speedMove`. The tween and the timer are
 * bound to this life of the bullet, and they alone advance the state.
 */
#include "combat/bullets/BulletFollowLimitedTime.h"

#include "battle/flow/GameController.h"
#include "combat/shots/Quarry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Timers.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletFollowLimitedTime);

void BulletFollowLimitedTime::Bind(Fields& fields) {
  fields.Optional("speed", authoredSpeed);
  speedMove = authoredSpeed;
  fields.Optional("agility", speedRotate);
  transAnimation = GetNode();
  fields.Optional("turns", transAnimation);
  fields.Optional("shadow", tranShadow);
  fields.Optional("exhaust", objTrail);
}

void BulletFollowLimitedTime::SetupInfoBullet(float ratioDamg, float followSeconds, float speed) {
  SetDamagePercent(ratioDamg);
  timeMoveFollow = followSeconds;
  speedMove = speed != 0 ? speed : authoredSpeed;
  transAnimation->SetAngle(0);
}

void BulletFollowLimitedTime::Init(float x, float y) {
  stateMove = StateMove::MoveForward;
  if (objTrail) objTrail->SetActive(false);
  // Measured from where the bullet stands now, so it must be placed first. At a speed of 2, a
  // distance of 4 takes 4 seconds.
  const float seconds = Distance(Position(), {x, y}) / (speedMove / 2);
  tween::Move(GetNode(), {x, y}, seconds).BindTo(ThisLife()).OnComplete([this] { Ignite(); });
}

void BulletFollowLimitedTime::Ignite() {
  stateMove = StateMove::MoveFolow;
  if (objTrail) objTrail->SetActive(true);
  Timers::After(ThisLife(), timeMoveFollow, [this] { stateMove = StateMove::MoveOutScreen; });
}

void BulletFollowLimitedTime::OnFrame() {
  const bool isBattleHeld = GameController::Instantiated() && !Battle().FsmController.Is(GameState::InGame);
  // While coasting, the tween owns the position, and flying here as well would add a second
  // movement.
  if (isBattleHeld || stateMove == StateMove::MoveForward) return;
  Fly(kDown * speedMove);
  if (stateMove == StateMove::MoveFolow) RotationFollowTarget(Quarry::Position());
}

void BulletFollowLimitedTime::RotationFollowTarget(Vec2 target) {
  // A target at the origin counts as none and turns the rocket back to angle 0. Otherwise the
  // vector points away from the target, because the rocket flies along its down direction.
  const float wanted = target == Vec2{} ? 0 : HeadingOf(Position() - target);
  // The product is a fraction of the remaining turn: at 50, a frame of 0.02 seconds gives 1, the
  // whole turn at once.
  transAnimation->SetAngle(NlerpAngle(transAnimation->Angle(), wanted, speedRotate * Time::Delta()));
  if (tranShadow) tranShadow->SetAngle(transAnimation->Angle());
}

}  // namespace pyre
