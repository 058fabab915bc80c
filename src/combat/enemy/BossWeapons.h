#pragma once

#include <optional>

#include "combat/enemy/EnemyController.h"

namespace pyre {

class MultiBulletController;
class SkornLinearShot;

/// Two streams of an emitter that bend alike. Each volley draws one turn, 15 to 35 degrees a second one way or 20 to
/// 30 the other, and one heading between 130 and 160 degrees for both; then the whole emitter fires.
void FireCurvingPair(MultiBulletController& emitter, SkornLinearShot& first, SkornLinearShot& second);

/// A homing rocket of the first series let in above the field, within 2 of the middle. It is an ordinary enemy from
/// then on: no one's minion, and no part of the level's total. `speed` replaces its own where given.
EnemyController* LaunchR2(const InfoWave* wave, std::optional<float> speed = {});

/// One frame of a node's turn toward an angle along the shorter way, by the share `rate` x frame time.
void SwingToward(Node& node, float angle, float rate);

}  // namespace pyre
