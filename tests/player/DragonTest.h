#pragma once

#include "combat/shots/SkornBulletManager.h"
#include "player/ShipController.h"
#include "player/ShipData.h"
#include "support/BattleTest.h"

namespace pyre {

/// A battle with an empty sky, and a dragon that has landed in it.
class DragonTest : public BattleTest {
 protected:
  static constexpr int kStarsForAllPassives = 6;

  ShipController& Fly(const Loadout& loadout) {
    loadout.Equip();
    StartSandbox();
    game->Wait(2);
    return *Battle().shipController;
  }
  ShipController& Fly(TypeDragon type, int stars = 1) { return Fly({.dragon = ToInt(type), .stars = stars}); }

  /// Brings a fallen dragon back, and waits until its shield has dropped.
  ShipController& Revive() {
    Battle().DropPendingState();
    Battle().FsmController.ChangeState(GameState::PrepareBackup);
    UntilState(GameState::InGame);
    game->Until([] { return !Battle().shipController->shipData->IsUsingShield(); }, "the revive shield to drop");
    return *Battle().shipController;
  }

  static int BulletCount() { return SkornBulletManager::Instance().Count(); }
};

}  // namespace pyre
