// The dreadnought's phases, states of its animator: it flies in from far off, hovers about the upper field with its
// tail gun, fights with its wings on another layer, and its wreck slides down once it has fallen.

#include "battle/flow/GameController.h"
#include "bosses/boss2/Boss2Controller.h"
#include "combat/enemy/PartGroups.h"
#include "combat/enemy/StateAction.h"
#include "foundation/managers/GameManager.h"

namespace pyre::Boss2 {
namespace {

class MoveFirstAction final : public StateAction<Boss2Controller> {
 public:
  void Bind(Fields& fields) override { fields.Optional("v3Target", v3Target); }

 private:
  void Enter(Animator& animator) override {
    constexpr float kDiveSeconds = 3;
    constexpr float kCloseSeconds = 1.5f;
    Boss2Controller& controller = *bossController;
    controller.SetupStartMove();
    Node* boss = controller.GetNode();
    const Ref<Animator> graph(&animator);
    tween::NewSequence(boss)
        .Append(tween::Move(boss, v3Target, kDiveSeconds).SetEase(Ease::InCubic))
        .AppendCallback([graph] {
          if (graph) graph->SetTrigger("fly");
        })
        .Append(tween::Scale(boss, 1, kCloseSeconds))
        .Join(tween::Move(boss, {0, 0}, kCloseSeconds))
        .OnComplete([graph] {
          if (graph) graph->SetTrigger("moveRandom");
        });
  }

  Vec2 v3Target{0, 3};
};

/// Hovers from side to side of the upper field, and fires its tail gun every 5 s.
class MoveAIAction final : public StateAction<Boss2Controller> {
 public:
  static constexpr float TIME_SHOOT_TAIL = 5;

  void Bind(Fields& fields) override { fields.Optional("speed", speed); }

  /// Right of the middle for an odd index, left for an even one.
  static Vec2 RandomDestinationMove(int index) {
    const bool isRight = index % 2 == 1;
    const float x = isRight ? Random::Range(0.5f, 2.0f) : Random::Range(-2.0f, -0.5f);
    return {x, Random::Range(1.5f, 4.5f)};
  }

 private:
  void Enter(Animator&) override {
    bossController->componentData->ActiveBoxCollider(true);
    gunTail = bossController->GunTail();
    destination = RandomDestinationMove(index);
  }

  void Frame(Animator& animator) override {
    constexpr float kNear = 0.2f;
    constexpr float kTailDelay = 0.5f;
    Boss2Controller& controller = *bossController;
    controller.SetPosition(MoveTowards(controller.Position(), destination, speed * Time::Delta()));
    if (Distance(controller.Position(), destination) < kNear) destination = RandomDestinationMove(++index);
    tmp += Time::Delta();
    if (tmp <= TIME_SHOOT_TAIL) return;
    tmp = 0;
    animator.SetTrigger("headAttack");
    Timers::After(controller.ThisLife(), kTailDelay, [gun = gunTail] {
      if (gun && CanFire(*gun)) gun->PartDoShoot();
    });
  }

  Vec2 destination{};
  float speed = 1;
  int index = 1;
  Ref<PartGunBoss2> gunTail;
  float tmp = 0;
};

/// The wings: an upper volley at once, the next 3 s later and then every 1 or 2 s; lower ones from 5 s on, every 2 s.
class AttackPhase1Action final : public StateAction<Boss2Controller> {
 public:
  static constexpr float TIME_GUN_2 = 2;
  static constexpr float TIME_DELAY_2 = 5;

  void Bind(Fields& fields) override { fields.Optional("timeGun_1", timeGun_1); }

 private:
  void Enter(Animator&) override { time_1 = timeGun_1; }

  void Frame(Animator&) override {
    constexpr float kFirstGap = 3;
    time_1 += Time::Delta();
    if (time_1 > timeGun_1) {
      timeGun_1 = std::exchange(isGunAppear, true) ? static_cast<float>(Random::Range(1, 3)) : kFirstGap;
      time_1 = 0;
      bossController->ShootGunPhase1_1();
    }
    time_2 += Time::Delta();
    if (time_2 > TIME_DELAY_2) isGun_2 = true;
    if (isGun_2 && time_2 > TIME_GUN_2) {
      time_2 = 0;
      bossController->ShootGunPhase1_2();
    }
  }

  float time_1 = 0;
  float timeGun_1 = 3;
  float time_2 = 0;
  bool isGun_2 = false;
  bool isGunAppear = false;
};

/// New upper guns every 3 s from 1.5 s on; the miniboss comes out after 5 s, and its beam is ordered every 10 s.
class AttackPhase2Action final : public StateAction<Boss2Controller> {
 public:
  static constexpr float TIME_SHOOT_GUN = 3;
  static constexpr float TIME_DELAY_LAZE = 10;

 private:
  void Enter(Animator& animator) override {
    constexpr float kFirstVolley = 1.5f;
    constexpr float kMinibossDelay = 5;
    time = kFirstVolley;
    animator.SetTrigger("attackTopLeftAppear");
    animator.SetTrigger("attackTopRightAppear");
    animator.SetTrigger("liveAgain");
    Timers::After(bossController->ThisLife(), kMinibossDelay,
                  [boss = bossController, graph = Ref<Animator>(&animator)] {
                    if (boss && boss->CanStillFire() && graph) graph->SetTrigger("appearMiniboss");
                  });
  }

  void Frame(Animator& animator) override {
    time += Time::Delta();
    if (time > TIME_SHOOT_GUN) {
      time = 0;
      bossController->ShootGunPhase2_1();
    }
    timeLaze += Time::Delta();
    if (timeLaze > TIME_DELAY_LAZE) {
      timeLaze = 0;
      animator.SetBool("minibossAttack", true);
      bossController->ShootGunPhase2_2();
    }
  }

  float time = 0;
  float timeLaze = 0;
};

/// The wreck slides down while the battle is in play.
class MoveDieAction final : public StateAction<Boss2Controller> {
 public:
  void Bind(Fields& fields) override { fields.Optional("speed", speed); }

 private:
  bool IsWreckState() const override { return true; }

  void Frame(Animator&) override {
    if (!Battle().FsmController.Is(GameState::InGame)) return;
    bossController->SetPosition(bossController->Position() + Vec2{0, -speed * Time::Delta()});
  }

  float speed = 0.65f;
};

/// A state of its graph with nothing to do.
class DieAction final : public StateAction<Boss2Controller> {};

PYRE_STATE_SCRIPT(MoveFirstAction);
PYRE_STATE_SCRIPT(MoveAIAction);
PYRE_STATE_SCRIPT(AttackPhase1Action);
PYRE_STATE_SCRIPT(AttackPhase2Action);
PYRE_STATE_SCRIPT(MoveDieAction);
PYRE_STATE_SCRIPT(DieAction);

}  // namespace
}  // namespace pyre::Boss2
