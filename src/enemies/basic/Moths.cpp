// The shooters that bring their own routes, and need no path from their wave.

#include "enemies/basic/SideShooter.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

/// Drops into the field, and flies its route from there.
class EnemyA3AIController final : public SideShooter {
  static constexpr float kDiveDepth = 3;
  /// The dive eases out, and so takes longer than a flight at full speed.
  static constexpr float kDiveSlowness = 1.5f;

  Routine IEMoveAI() override {
    co_await NextFrame();
    const int pathIndexInUsed = IsOnTheRight() ? 0 : 1;
    co_await FlyTo({Position().x, GameManager::tranSideTop.y - kDiveDepth}, moveSpeed() / kDiveSlowness);
    FlySidePath(pathIndexInUsed);
  }
};

/// Flies its route from where it was released.
class EnemyA3_2AIController : public SideShooter {
  Routine IEMoveAI() override {
    co_await NextFrame();
    FlySidePath(IsOnTheRight() ? 1 : 0);
  }
};

class EnemyVyA32AI final : public EnemyA3_2AIController {};

/// Circles until it is killed, and fires only then.
class EnemyVyA3AI final : public SideShooter {
 public:
  void Shoot() override {}

 private:
  Routine IEMoveAI() override {
    co_await NextFrame();
    FlySidePath(IsOnTheRight() ? 0 : 1, true);
  }

  void OnDied() override {
    SideShooter::OnDied();
    Emitter().Shoot();
  }
};

PYRE_BEHAVIOUR(EnemyA3AIController);
PYRE_BEHAVIOUR(EnemyA3_2AIController);
PYRE_BEHAVIOUR(EnemyVyA32AI);
PYRE_BEHAVIOUR(EnemyVyA3AI);

}  // namespace
}  // namespace pyre
