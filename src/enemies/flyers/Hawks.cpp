// The risers that shoot up from the depth in one go, and fire while they still grow.

#include "enemies/basic/SideShooter.h"
#include "enemies/flyers/Riser.h"

namespace pyre {
namespace {

constexpr float kGrowSeconds = 1;

/// Glides in low, then rises and flies straight on.
class EnemyF5AIController final : public Riser<TimedShooter<EnemyMoveAI>> {
 public:
  void Move() override {
    if (volley.isArmed) GetNode()->Translate(kDown * (moveSpeed() * Time::Delta()));
  }

 private:
  static constexpr float kGlideLength = 4;
  static constexpr float kGlidePace = 0.9f;

  Routine IEMoveAI() override {
    co_await FlyTo(Position() + kDown * kGlideLength, moveSpeed() * kGlidePace, Ease::Linear);
    tween::Scale(GetNode(), 1.0f, kGrowSeconds);
    Surfaced();
  }
};

/// Flies the route of its side, and rises part of the way along it.
class EnemyF5_2AIController final : public Riser<SideShooter> {
 public:
  void Check(Fields& fields) override {
    Riser::Check(fields);
    for (const Route& route : listPathMoveSkill)
      fields.Expect(std::ssize(route.listPos) > kRisingPoint, "a path ends before the point at which it rises");
  }

 private:
  static constexpr int kRisingPoint = 3;

  Routine IEMoveAI() override {
    FlySidePath(IsOnTheRight() ? 1 : 0);
    co_return;
  }

  void OnWaypointChanged(int waypointIndex) override {
    Riser::OnWaypointChanged(waypointIndex);
    if (waypointIndex != kRisingPoint) return;
    tween::Scale(GetNode(), 1.0f, kGrowSeconds);
    Surfaced();
  }
};

PYRE_BEHAVIOUR(EnemyF5AIController);
PYRE_BEHAVIOUR(EnemyF5_2AIController);

}  // namespace
}  // namespace pyre
