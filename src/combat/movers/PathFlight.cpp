/*
 * Builds enemy flights and holds them while the battle is out of play: the flight is paused, and a
 * routine on the enemy resumes it.
 */
#include "combat/movers/PathFlight.h"

#include "battle/flow/GameController.h"

namespace pyre {
namespace {

Routine PlayOnceInPlay(Tween flight) {
  co_await Until([] { return Battle().isActionIngame; });
  flight.Play();
}

}  // namespace

Tween FlyPath(Behaviour& enemy, const std::vector<Vec2>& points, float speed, bool isLoop) {
  // Speed-based, so the number is a rate and not a duration.
  const Tween flight = tween::Path(enemy.GetNode(), points, speed, isLoop).SetSpeedBased().SetEase(Ease::Linear);
  return isLoop ? flight.SetLoops(Tween::kForever) : flight;
}

bool HoldUnlessInPlay(Behaviour& enemy, const Tween& flight) {
  if (Battle().isActionIngame) return true;
  enemy.StartRoutine(PlayOnceInPlay(flight.Pause()));
  return false;
}

}  // namespace pyre
