#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/enemy/PartEnemy.h"
#include "engine/scene/Routine.h"

namespace pyre {

/// One row of a boss's phase table: parts that are armed together, `delay` seconds after the row before, with their
/// gun's interval and chance. Their colliders come on with them unless `opens` is false; `shows` switches them on
/// first, for parts that hide until their phase.
struct PhaseArming {
  std::vector<Ref<PartEnemy>> parts;
  float interval = 0;
  float percent = 0;
  float delay = 0;
  /// The first roll after this, in place of a whole interval.
  std::optional<float> firstDelay;
  bool opens = true;
  bool shows = false;
};

/// A phase: its rows, and the animator trigger that moves the boss on once every part of them is dead.
struct PartPhase {
  std::vector<PhaseArming> rows;
  std::string trigger;

  bool IsOver() const;
};

/// Arms the rows in turn, as a routine of the boss. A part that has died meanwhile stays as it is.
Routine ArmInTurn(std::vector<PhaseArming> rows);
/// Every part of these is dead.
bool AllDead(const std::vector<Ref<PartEnemy>>& parts);

/// Parts of any class, for a row.
template <class Part>
std::vector<Ref<PartEnemy>> PartsOf(const std::vector<Ref<Part>>& parts) {
  return {parts.begin(), parts.end()};
}
template <class... Part>
std::vector<Ref<PartEnemy>> PartsOf(const Ref<Part>&... parts) {
  return {Ref<PartEnemy>(parts)...};
}

}  // namespace pyre
