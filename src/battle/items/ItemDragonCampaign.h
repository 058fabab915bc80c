#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// A dragon in a bubble. Touched, it takes the player's place for a while, a level or a star stronger.
class ItemDragonCampaign final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  void Setup(int id);
  /// Grows on its way there; it can be touched once it has arrived.
  void Move(Vec2 target);
  void SetupTutorials();

 private:
  void MoveOut();
  void Lend();
  /// Sets the level and star that the lent dragon fights with, and announces the gain.
  void RaiseGrade(int currentDragon) const;

  Ref<Collider> box;
  int idShip = 0;
  float secondsAlive = 0;
  bool isMoveOut = false;
};

}  // namespace pyre
