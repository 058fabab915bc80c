/*
 * Arms groups of parts for a boss's phases, either over time as a routine or at once from a table,
 * and tells when a phase's parts are all dead.
 */
#include "combat/enemy/PartPhases.h"

#include <algorithm>

namespace pyre {

bool AllDead(const std::vector<Ref<PartEnemy>>& parts) {
  return std::ranges::all_of(parts, [](const Ref<PartEnemy>& part) { return part->isDie; });
}

bool PartPhase::IsOver() const {
  return std::ranges::all_of(rows, [](const PhaseArming& row) { return AllDead(row.parts); });
}

// Delays add up: 0, 2 and 3 arm the rows at 0, 2 and 5 seconds. The rows are a copy, so they last
// as long as the routine.
Routine ArmInTurn(std::vector<PhaseArming> rows) {
  for (const PhaseArming& row : rows) {
    if (row.delay > 0) co_await Seconds(row.delay);
    for (PartEnemy* part : row.parts) {
      if (part->isDie || part->enemyController->isDie) continue;
      if (row.shows) part->SetActive(true);
      if (row.opens) part->ActiveBoxCollider(true);
      part->StartPartActionByPhase(row.interval, row.percent, row.firstDelay);
    }
  }
}

void OpenAndArm(const std::vector<Ref<PartEnemy>>& parts, std::initializer_list<PartArming> table) {
  // Dead parts need no check here, since `PartEnemy::ActiveBoxCollider` keeps their colliders off.
  for (const PartArming& row : table) parts.at(row.index)->ActiveBoxCollider(true);
  for (const PartArming& row : table) {
    PartEnemy& part = *parts.at(row.index);
    if (!part.isDie) part.StartPartActionByPhase(row.interval, row.percent, row.firstDelay);
  }
}

}  // namespace pyre
