#pragma once

#include "combat/enemy/MiniBoss.h"
#include "combat/movers/EnemyMovePathLoop.h"

namespace pyre {

/// A mini-boss that circles its wave's loop, faster once it is enraged. It opens fire once its entry path is flown.
template <class Mover, class Record>
class LoopingMiniBoss : public MiniBoss<Mover, Record> {
 protected:
  static constexpr float kTintSeconds = 0.5f;
  static constexpr float kEnragedPace = 1.5f;

  virtual bool IsEnraged() const = 0;

  /// A run of the loop begun while it is enraged is flown faster; the run that is under way keeps its pace.
  void OnCompletePath(EMovePhase phase) override {
    if (phase == EMovePhase::MoveCustom) return;
    this->MoveByTweenPath(EMovePhase::MoveLoop, this->moveSpeed() * (IsEnraged() ? kEnragedPace : 1));
    if (phase == EMovePhase::MoveStart) this->Engage();
  }
};

/// A looping mini-boss that flies off by a route of its template when it is beaten.
template <class Mover, class Record>
class FleeingMiniBoss : public LoopingMiniBoss<Mover, Record> {
 public:
  void Bind(Fields& fields) override {
    LoopingMiniBoss<Mover, Record>::Bind(fields);
    fields.Required("pathDeadLeft", pathDeadLeft);
    fields.Required("pathDeadRight", pathDeadRight);
  }

  void Die() override {
    if (this->DieAsWreck()) RunAway();
  }

 protected:
  static constexpr float kHastyFlightPace = 2;

  /// Starts the `MoveCustom` phase, at whose end it leaves the battle.
  virtual void RunAway() = 0;

  void OnCompletePath(EMovePhase phase) override {
    if (phase == EMovePhase::MoveCustom) return this->RemoveEnemyToPool();
    LoopingMiniBoss<Mover, Record>::OnCompletePath(phase);
  }

  bool IsOnLeft() const { return this->Position().x <= 0; }
  void FleeByNearSide(float pace) {
    this->FlyAway(IsOnLeft() ? pathDeadLeft : pathDeadRight, pace * this->moveSpeed());
  }

  /// It seems to be far away a few seconds into its flight.
  void ShrinkIntoDistance() {
    constexpr float kFarScale = 0.3f;
    constexpr float kSeconds = 2;
    tween::Scale(this->GetNode(), kFarScale, kSeconds);
  }

  Route pathDeadLeft;
  Route pathDeadRight;
};

}  // namespace pyre
