#pragma once

#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyController.h"
#include "combat/enemy/VolleyClock.h"
#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// Plays an effect again from its start.
inline void Restart(Node* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
}

/// A flight along a direction that is zero, where the dragon sat on the enemy, goes straight down.
inline Vec2 FlightAlong(Vec2 direction) { return direction == Vec2(0) ? kDown : direction; }

inline void Show(Node* effect, bool isShown) {
  if (effect) effect->SetActive(isShown);
}

/// A flyer that may leave the field by any edge: once it has been on the screen, it goes back to its pool when it is
/// that far beyond any edge; before, only when it is that far below the bottom.
template <class Mover>
class LeavesByAnyEdge : public Mover {
 public:
  void CheckEnemyReachOutBottomBoundary() override {
    if (this->hasEnteredScreen) return this->LeaveOutside(EnemyController::kExitMargin);
    this->LeaveBelow(EnemyController::kExitMargin);
  }
};

/// What the small shooters of the second series share: their emitter, a gate, and one clock that counts only while the
/// gate is open and the enemy is on the screen.
template <class Mover>
class VyShooter : public Mover {
 public:
  void Check(Fields& fields) override {
    Mover::Check(fields);
    this->ExpectWeapons(fields, 1);
  }

 protected:
  /// Takes the emitter and gives wave 0 the first weapon slot; the first volley is due `firstTimeShoot` after the gate
  /// opens. The gate starts shut.
  void StartShooter() {
    multibulletController = this->componentData->bulletController.template As<MultiBulletController>();
    if (multibulletController) this->ArmWaves({0});
    volley.Start(this->timeShoot, this->firstTimeShoot);
    isAllowShooting = false;
  }

  /// Counts one frame while the gate is open. When a volley falls due the clock goes on from `reset`, which a kind
  /// makes negative to rest for longer after a volley.
  bool IsDue(float reset = 0) {
    if (!isAllowShooting || !volley.IsDue()) return false;
    volley.timeShootCounter = reset;
    return true;
  }

  MultiBulletController* multibulletController = nullptr;
  /// Its `timeShootCounter` is the kind's.
  VolleyClock volley;
  bool isAllowShooting = false;
};

}  // namespace pyre
