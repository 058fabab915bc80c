#pragma once

namespace pyre {

class EnemyController;

/// How long before a volley it is announced: the moment at which the shared attack motions strike.
inline constexpr float kWindUpSeconds = 0.45f;

/// Rolls against the enemy's `shootPercent` and, if it is to fire, sets the trigger `WindUp` of its animator, if any.
bool RollAndWindUp(const EnemyController& enemy);

}  // namespace pyre
