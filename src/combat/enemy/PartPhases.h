#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "combat/enemy/PartEnemy.h"
#include "engine/animation/Animator.h"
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
  std::optional<float> firstDelay{};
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

/// One line of a phase table that knows its parts by their places in the list: the part's gun interval, and the first
/// roll in place of a whole interval.
struct PartArming {
  PartArming(int place, float seconds, std::optional<float> first = {})
      : index(place), interval(seconds), firstDelay(first) {}

  int index;
  float interval;
  std::optional<float> firstDelay;
  float percent = 100;
};

/// Opens the colliders of a phase's living parts and arms them, in the table's order.
void OpenAndArm(const std::vector<Ref<PartEnemy>>& parts, std::initializer_list<PartArming> table);

/// The phases of a boss that opens its parts step by step, each step ended by the death of parts that it knows by
/// their places in the list. `Status` numbers the steps from 0, the first.
template <class Status>
class PhaseLadder {
 public:
  struct Step {
    std::vector<int> parts;
    /// Fired on the boss's phase graph as the step ends; none for the last, which the body's own death ends.
    std::string trigger;
  };

  explicit PhaseLadder(std::vector<Step> ofSteps) : steps(std::move(ofSteps)) {}

  /// Back to the first step, as each life begins.
  void Restart() { status = Status{}; }
  Status Current() const { return status; }
  bool Is(Status step) const { return status == step; }

  /// After a part's death: once every part of the running step is dead, the next step, and its trigger. One step at
  /// most, whatever has died of later ones.
  void Advance(const std::vector<Ref<PartEnemy>>& parts, Animator& graph) {
    const Step& step = steps.at(static_cast<std::size_t>(status));
    if (step.trigger.empty()) return;
    for (int index : step.parts) {
      if (!parts.at(index)->isDie) return;
    }
    status = static_cast<Status>(static_cast<int>(status) + 1);
    graph.SetTrigger(step.trigger);
  }

 private:
  std::vector<Step> steps;
  Status status{};
};

}  // namespace pyre
