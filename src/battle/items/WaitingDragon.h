#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class Collider;

/// A dragon in a bubble that waits a while to be touched, and then flies off the top. Touched by the player's dragon
/// in play, it takes that dragon's place; how, the kind of bubble says.
class WaitingDragon : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  void Setup(int id);

 protected:
  /// Grows on its way to `target`; once it is there it can be touched, and `arrived` runs.
  void MoveTo(Vec2 target, float seconds, Action arrived = {});
  virtual float SecondsToWait() const = 0;
  virtual float SecondsToLeave() const = 0;
  /// As it starts to leave.
  virtual void OnLeave() {}
  /// Whether it can still be touched on its way out.
  virtual bool IsTakenWhileLeaving() const { return false; }
  virtual void TakeOver() = 0;

  int idShip = 0;

 private:
  void MoveOut();

  Ref<Collider> box;
  float secondsAlive = 0;
  bool isMoveOut = false;
};

}  // namespace pyre
