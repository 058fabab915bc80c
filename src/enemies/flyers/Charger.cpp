// The iron ram.

#include "combat/movers/EnemyMoveStraight.h"
#include "engine/animation/Animator.h"

namespace pyre {
namespace {

/// Takes aim, charges to where the dragon was, and does so again until it is killed.
class EnemyF12 final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Optional("distanceY", distanceY);
    fields.Optional("timeIdleFollow", timeIdleFollow);
  }

  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    fields.Expect(componentData->animator, "a charger needs an animator");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    StartRoutine(Hunt());
  }

  void Move() override {
    // The ram turns only while it waits. During the charge its angle stays as the last idle frame
    // left it, so its heading shows where it will go.
    if (stateMove != StateMove::Idle_Follow) return;
    Node& node = *GetNode();
    node.SetAngle(SlerpAngle(node.Angle(), FacingAngle(Position(), DragonPosition()), kTurnPerFrame));
  }

 private:
  /// The animator's `State`.
  enum class StateMove { Move_Start, Idle_Follow, Move_Follow };

  static constexpr float kEntrySeconds = 1.5f;
  static constexpr float kTurnPerFrame = 0.15f;

  Routine Hunt() {
    Enter(StateMove::Move_Start);
    // Its collider is off until the entry is over, so nothing can touch it on the way in.
    componentData->ActiveBoxCollider(false);
    // The target is a height: from y 7 with the default distance of 4 it stops at y 3.
    co_await tween::MoveY(GetNode(), Position().y - distanceY, kEntrySeconds);
    componentData->ActiveBoxCollider(true);
    while (true) {
      Enter(StateMove::Idle_Follow);
      co_await Seconds(timeIdleFollow);
      Enter(StateMove::Move_Follow);
      // The dragon's position is read once, as the charge begins, so a dragon that moves on is
      // missed. The next wait starts when the flight has ended.
      co_await FlyTo(DragonPosition(), moveSpeed());
    }
  }

  void Enter(StateMove state) {
    stateMove = state;
    // The animator gets the enumerator's number: 0 for the entry, 1 for the wait, 2 for the
    // charge. Reordering `StateMove` would change which state plays.
    Anim().SetInteger("State", static_cast<int>(state));
  }

  float distanceY = 4;
  float timeIdleFollow = 1;
  StateMove stateMove = StateMove::Move_Start;
};

PYRE_BEHAVIOUR(EnemyF12);

}  // namespace
}  // namespace pyre
