// Two scripted kinds of the second series: a hopper that charges a dragon that comes within its reach, and a roller
// that stops to attack between its rolls.

#include <vector>

#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/vy/VyShooter.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"

namespace pyre {
namespace {

/// Hops about below its place in small random steps, firing on its clock, until the dragon is within `radius` at the
/// end of a hop; then it charges in a straight line at where the dragon was, and fires no more.
class EnemyVyBA1 final : public LeavesByAnyEdge<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    LeavesByAnyEdge::Bind(fields);
    fields.Optional("offsetX", offsetX);
    fields.Optional("speed", speed);
    fields.Optional("radius", radius);
    fields.Optional("fxHop", fxHop);
    fields.Expect(speed > 0, "a hopper's speed is more than 0");
  }

  void InitInfor(const InfoWave* wave) override {
    LeavesByAnyEdge::InitInfor(wave);
    v3Root = Position();
    isMoveToPlayer = false;
    dirMove = Vec2(0);
    Hop();
    volley.Start(timeShoot, firstTimeShoot);
  }

  void Move() override {
    if (isMoveToPlayer) GetNode()->Translate(dirMove * (moveSpeed() * Time::Delta()));
  }

  void Shoot() override {
    if (!isMoveToPlayer && volley.IsDue() && RollShot()) Emitter().Shoot();
  }

  void Die() override {
    LeavesByAnyEdge::Die();
    tweenMove.Kill();
  }

 private:
  void Hop() {
    const Vec2 from = Position();
    const Vec2 to(Random::Range(v3Root.x - offsetX, v3Root.x + offsetX), from.y - Random::Range(0.1f, 0.2f));
    tweenMove =
        tween::Move(GetNode(), to, Distance(from, to) / speed).BindTo(ThisLife()).OnComplete([this] { Land(); });
  }

  /// Only here does it look for the dragon.
  void Land() {
    Restart(fxHop);
    const Vec2 toDragon = DragonPosition() - Position();
    if (Length(toDragon) > radius) return Hop();
    isMoveToPlayer = true;
    dirMove = FlightAlong(Normalized(toDragon));
  }

  float offsetX = 0.8f;
  Vec2 v3Root{};
  float speed = 1;
  float radius = 3;
  Ref<Node> fxHop;
  bool isMoveToPlayer = false;
  Vec2 dirMove{};
  /// Its `timeShootCounter` is the kind's.
  VolleyClock volley;
  Tween tweenMove;
};

/// Rolls for 2 s, straight down fast or slanting toward the middle, then stops for 2 s to attack; it can be hit only
/// in those stops. Killed, it plays its death on the field and drifts down until it is below it.
class EnemyVyCA1 final : public EnemyMoveStraight {
 public:
  enum class State { IDLE_ATTACK, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT };

  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Optional("timeState", timeState);
    fields.Optional("gExplodingDie", gExplodingDie);
  }

  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    ExpectWeapons(fields, 1);
    fields.Expect(componentData->animator, "a roller needs an animator");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    tmp = 0;
    currentState = State::MOVE_DOWN;
    isOnEnter = false;
    listIdStates = {State::MOVE_LEFT, State::MOVE_RIGHT};
    componentData->ActiveBoxCollider(false);
    Show(gExplodingDie, false);
  }

  void Move() override {
    const bool isFirstFrame = !std::exchange(isOnEnter, true);
    const float pace = moveSpeed() * Time::Delta();
    switch (currentState) {
      case State::IDLE_ATTACK:
        if (isFirstFrame && !isDie) StartRoutine(Attack());
        GetNode()->Translate(kDown * pace);
        break;
      case State::MOVE_DOWN:
        GetNode()->Translate(kDown * (pace * kRollPace));
        break;
      case State::MOVE_LEFT:
        GetNode()->Translate(Vec2(-1, -1) * pace);
        break;
      case State::MOVE_RIGHT:
        GetNode()->Translate(Vec2(1, -1) * pace);
        break;
    }
    if (!isDie) CountState();
  }

  void Die() override {
    if (!DieAsWreck()) return;
    Anim().SetTrigger("die");
    currentState = State::IDLE_ATTACK;
    Show(gExplodingDie, true);
  }

 private:
  static constexpr float kRollPace = 1.5f;

  void CountState() {
    tmp += Time::Delta();
    if (tmp <= timeState) return;
    tmp = 0;
    componentData->ActiveBoxCollider(false);
    isOnEnter = false;
    if (currentState == State::IDLE_ATTACK) {
      // Never toward the nearer side.
      listIdStates = {State::MOVE_DOWN, Position().x < 0 ? State::MOVE_RIGHT : State::MOVE_LEFT};
      currentState = listIdStates[Random::Range(0, 2)];
    } else {
      currentState = State::IDLE_ATTACK;
    }
    Anim().SetTrigger("changeState");
    StartRoutine(Roll(currentState));
  }

  Routine Roll(State state) {
    co_await Seconds(0.5f);
    if (state == State::MOVE_DOWN) Anim().SetTrigger("roll_vertical");
    if (state == State::MOVE_LEFT) Anim().SetTrigger("roll_left");
    if (state == State::MOVE_RIGHT) Anim().SetTrigger("roll_right");
  }

  /// A death does not stop an attack that has begun.
  Routine Attack() {
    co_await Seconds(0.7f);
    componentData->ActiveBoxCollider(true);
    Anim().SetTrigger("attack");
    co_await Seconds(0.8f);
    if (IsEnemyInScreen()) Emitter().Shoot();
  }

  State currentState = State::MOVE_DOWN;
  float timeState = 2;
  float tmp = 0;
  std::vector<State> listIdStates;
  bool isOnEnter = false;
  Ref<Node> gExplodingDie;
};

PYRE_BEHAVIOUR(EnemyVyBA1);
PYRE_BEHAVIOUR(EnemyVyCA1);

}  // namespace
}  // namespace pyre
