#pragma once

#include "combat/enemy/MiniBoss.h"
#include "combat/movers/EnemyMovePathLoop.h"

namespace pyre {

/// A mini-boss that circles its wave's loop, faster once it is enraged, and flies off when it is beaten.
template <class Mover, class Record>
class FleeingMiniBoss : public MiniBoss<Mover, Record> {
 public:
  void Bind(Fields& fields) override {
    MiniBoss<Mover, Record>::Bind(fields);
    fields.Required("pathDeadLeft", pathDeadLeft);
    fields.Required("pathDeadRight", pathDeadRight);
  }

  void Die() override {
    if (this->DieAsWreck()) RunAway();
  }

 protected:
  static constexpr float kTintSeconds = 0.5f;
  static constexpr float kHastyFlightPace = 2;

  virtual bool IsEnraged() const = 0;
  /// Starts the `MoveCustom` phase, at whose end it leaves the battle.
  virtual void RunAway() = 0;

  void OnCompletePath(EMovePhase phase) override {
    constexpr float kEnragedPace = 1.5f;
    if (phase == EMovePhase::MoveCustom) return this->RemoveEnemyToPool();
    this->MoveByTweenPath(EMovePhase::MoveLoop, this->moveSpeed() * (IsEnraged() ? kEnragedPace : 1));
    if (phase == EMovePhase::MoveStart) this->Engage();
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
