#pragma once

#include "battle/items/WaitingDragon.h"

namespace pyre {

/// A dragon in a bubble. Touched, it takes the player's place for a while, a level or a star stronger.
class ItemDragonCampaign final : public WaitingDragon {
 public:
  void OnFrame() override;

  /// Grows on its way there; it can be touched once it has arrived.
  void Move(Vec2 target);
  void SetupTutorials();

 private:
  float SecondsToWait() const override;
  float SecondsToLeave() const override;
  void OnLeave() override;
  /// A lent dragon may yet be caught as it leaves.
  bool IsTakenWhileLeaving() const override { return true; }
  void TakeOver() override { Lend(); }
  void Lend();
  /// Sets the level and star that the lent dragon fights with, and announces the gain.
  void RaiseGrade(int currentDragon) const;
};

}  // namespace pyre
