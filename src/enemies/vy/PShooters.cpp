// The P shooters of the second series: straight flyers and swimmers that fire in short scripted attacks. Three of
// them lie under the water, out of reach, and rise only to attack.

#include <functional>

#include "combat/enemy/HealthBarManager.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/vy/VyShooter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

/// The frame of the family: the clock set up, and a death that leaves a wreck to sink with the mover.
class VyPShooter : public VyShooter<EnemyMoveStraight> {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyShooter::InitInfor(wave);
    StartShooter();
  }

  void Die() override {
    if (isDie) return;
    CancelAttack();
    ShowAniDie();
    DieAsCountedWreck();
  }

  void ShowAniDie() override { PlayAnimation(EAnimState::ANI_DIE, false); }

 protected:
  virtual void CancelAttack() { ieDoShot.Stop(); }

  /// Restarts its attack routine.
  void Attack(Routine routine) {
    ieDoShot.Stop();
    ieDoShot = StartRoutine(std::move(routine));
  }

  /// Under the water: no bar, no shadow, out of reach.
  void Submerge() {
    ShowBar(false);
    if (Node* shadow = componentData->transShadowEnemy) shadow->SetActive(false);
    componentData->ActiveBoxCollider(false);
  }

  void ShowBar(bool isShown) const {
    if (HealthBarManager* bar = componentData->healthManager) bar->ActiveHpbar(isShown);
  }

  /// Up and in reach.
  void Surface(bool isUp) const {
    componentData->ActiveBoxCollider(isUp);
    ShowBar(isUp);
  }

  RoutineHandle ieDoShot;
};

/// Fires every wave half a second into its attack clip.
class EnemyVyP1 final : public VyPShooter {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyPShooter::InitInfor(wave);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Move() override {
    VyPShooter::Move();
    if (IsEnemyInScreen()) isAllowShooting = true;
  }

  void Shoot() override {
    if (IsDue() && RollShot()) shootOperation = StartRoutine(Salvo());
  }

 private:
  void CancelAttack() override { shootOperation.Stop(); }

  Routine Salvo() {
    PlayAnimation(EAnimState::ANI_ATTACK, false);
    co_await Seconds(0.5f);
    Emitter().Shoot();
    co_await Seconds(0.667f);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  RoutineHandle shootOperation;
};

/// Faces the middle of the field, and shuts its gate while it attacks. A failed roll leaves the gate shut for good.
class EnemyVyP2 final : public VyPShooter {
 public:
  void Bind(Fields& fields) override {
    VyPShooter::Bind(fields);
    fields.Optional("tranRotation", tranRotation);
  }

  void InitInfor(const InfoWave* wave) override {
    VyPShooter::InitInfor(wave);
    isAllowShooting = true;
    if (tranRotation) tranRotation->SetLocalScale(Vec2(Position().x < 0 ? -1 : 1, 1));
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Shoot() override {
    if (!IsDue()) return;
    isAllowShooting = false;
    if (!RollShot()) return;
    coroutineShoot.Stop();
    coroutineShoot = StartRoutine(Salvo());
  }

 private:
  void CancelAttack() override { coroutineShoot.Stop(); }

  Routine Salvo() {
    PlayAnimation(EAnimState::ANI_ATTACK, false);
    co_await Seconds(0.5f);
    Emitter().Shoot();
    co_await Seconds(1);
    isAllowShooting = true;
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  Ref<Node> tranRotation;
  RoutineHandle coroutineShoot;
};

/// Fires 0.4 s into its attack, on a timer of its own that a death does not stop.
class Enemy_VyP3 final : public VyPShooter {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyPShooter::InitInfor(wave);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Move() override {
    VyPShooter::Move();
    if (IsEnemyInScreen()) isAllowShooting = true;
  }

  void Shoot() override {
    if (!IsDue() || !RollShot()) return;
    PlayAnimation(EAnimState::ANI_ATTACK, false, 1, [this] {
      if (isDie) return PlayAnimation(EAnimState::ANI_DIE, false);
      PlayAnimation(EAnimState::ANI_IDLE, true);
    });
    Timers::After(ThisLife(), kDelayShot, [this] { Emitter().Shoot(); });
  }

 private:
  static constexpr float kDelayShot = 0.4f;
};

/// Lies under the water. Each time its clock falls due it rises, fires if the roll lets it, and sinks again.
class EnemyVyP5 final : public VyPShooter {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyPShooter::InitInfor(wave);
    Submerge();
    Show(fxWater_Down, false);
    Show(fxWater_Up, false);
    Show(fxWater_Loop_Down, true);
    Show(fxWater_Loop_Up, false);
    PlayAnimation(EAnimState::ANI_DOWN, false);
  }

  void Move() override {
    VyPShooter::Move();
    if (IsEnemyInScreen()) isAllowShooting = true;
  }

  void Shoot() override {
    if (IsDue(-kRest)) Attack(RiseAndFire());
  }

  void Die() override {
    if (isDie) return;
    VyPShooter::Die();
    Show(fxWater_Loop_Up, true);
    Show(fxWater_Loop_Down, false);
  }

 private:
  static constexpr float kRest = 5;

  void Bind(Fields& fields) override {
    VyPShooter::Bind(fields);
    fields.Optional("fxWater_Down", fxWater_Down);
    fields.Optional("fxWater_Up", fxWater_Up);
    fields.Optional("fxWater_Loop_Down", fxWater_Loop_Down);
    fields.Optional("fxWater_Loop_Up", fxWater_Loop_Up);
  }

  Routine RiseAndFire() {
    Show(fxWater_Down, false);
    Restart(fxWater_Up);
    Show(fxWater_Loop_Up, true);
    co_await Seconds(0.3f);
    Show(fxWater_Loop_Down, false);
    PlayAnimation(EAnimState::ANI_UP, false);
    co_await Seconds(0.833f);
    Surface(true);
    co_await Seconds(0.5f);
    if (RollShot()) {
      PlayAnimation(EAnimState::ANI_ATTACK, false);
      co_await Seconds(0.5f);
      Wave(0).Shot();
      co_await Seconds(0.667f);
    } else {
      co_await Seconds(0.667f);
    }
    PlayAnimation(EAnimState::ANI_IDLE, true);
    co_await Seconds(2);
    Show(fxWater_Down, true);
    PlayAnimation(EAnimState::ANI_DOWN, false);
    Show(fxWater_Loop_Down, true);
    co_await Seconds(0.667f);
    Show(fxWater_Loop_Up, false);
    Surface(false);
  }

  Ref<Node> fxWater_Down;
  Ref<Node> fxWater_Up;
  Ref<Node> fxWater_Loop_Down;
  Ref<Node> fxWater_Loop_Up;
};

/// Passes on the events of a skeleton that its list names, each with its place in the list.
class EventAnimationVyP6 final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Optional("skeletonAnimation", skeletonAnimation);
    fields.Optional("listEventName", listEventName);
    if (!skeletonAnimation) skeletonAnimation = GetNode()->GetInChildren<Skeleton>(true);
    if (skeletonAnimation) {
      skeletonAnimation->eventRaised.Add(
          Life(this), [this](TrackEntry& entry, const std::string& name) { HandleEvent(entry, name); });
    }
  }

  void HandleEvent(TrackEntry&, const std::string& name) const {
    for (int index = 0; index < std::ssize(listEventName); ++index) {
      if (listEventName[index] == name && OnAttackEvent) OnAttackEvent(index);
    }
  }

  Ref<Skeleton> skeletonAnimation;
  std::vector<std::string> listEventName;
  std::function<void(int)> OnAttackEvent;
};

/// A swimmer that rises only when its roll lets it, and fires wave 0 on each attack event of its clip.
class EnemyVyP6 final : public VyPShooter {
 public:
  void Bind(Fields& fields) override {
    VyPShooter::Bind(fields);
    fields.Optional("eventManager", eventManager);
  }

  void InitInfor(const InfoWave* wave) override {
    VyPShooter::InitInfor(wave);
    isAllowShooting = true;
    Submerge();
    PlayAnimation(EAnimState::ANI_DOWN, false);
    if (eventManager) eventManager->OnAttackEvent = [this](int index) { OnAttackEvent(index); };
  }

  void Shoot() override {
    if (IsDue(-kRest) && RollShot()) Attack(Rise());
  }

  void OnAttackEvent(int /*index*/) {
    if (CanStillFire()) Wave(0).Shot();
  }

 private:
  static constexpr float kRest = 2;

  Routine Rise() {
    PlayAnimation(EAnimState::ANI_UP, false);
    co_await Seconds(0.333f);
    Surface(true);
    PlayAnimation(EAnimState::ANI_ATTACK, false);
    co_await Seconds(1);
    PlayAnimation(EAnimState::ANI_DOWN, false);
    co_await Seconds(0.333f);
    Surface(false);
  }

  Ref<EventAnimationVyP6> eventManager;
};

/// Driven by its animator: fires every wave twice, half a second apart.
class EnemyVyP7 final : public VyPShooter {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyPShooter::InitInfor(wave);
    if (componentData->animator) Anim().Rebind();
  }

  void Move() override {
    VyPShooter::Move();
    if (IsEnemyInScreen()) isAllowShooting = true;
  }

  void Shoot() override {
    if (IsDue() && RollShot()) shootOperation = StartRoutine(Twice());
  }

  void ShowAniDie() override {
    if (componentData->animator) Anim().SetTrigger("isDie");
  }

 private:
  void CancelAttack() override { shootOperation.Stop(); }

  Routine Twice() {
    if (componentData->animator) Anim().SetTrigger("isAttack");
    co_await Seconds(0.1f);
    Emitter().Shoot();
    co_await Seconds(0.5f);
    Emitter().Shoot();
  }

  RoutineHandle shootOperation;
};

/// Rises each time its clock falls due, and fires only when the roll lets it. Killed, it sinks and is gone in a second.
class Enemy_VyP8 final : public VyPShooter {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyPShooter::InitInfor(wave);
    isAllowShooting = true;
    Submerge();
    PlayAnimation(EAnimState::ANI_DOWN, false);
  }

  void Shoot() override {
    if (IsDue(-kRest)) Attack(Rise());
  }

  void Die() override {
    if (isDie) return;
    VyPShooter::Die();
    StartRoutine(SinkAway());
  }

  void ShowAniDie() override {
    componentData->ActiveBoxCollider(false);
    PlayAnimation(EAnimState::ANI_DOWN, false);
  }

  void OnAttackEvent(int /*index*/) {
    if (CanStillFire()) Wave(0).Shot();
  }

 private:
  static constexpr float kRest = 2;

  Routine Rise() {
    PlayAnimation(EAnimState::ANI_UP, false);
    co_await Seconds(1);
    Surface(true);
    if (RollShot()) {
      PlayAnimation(EAnimState::ANI_ATTACK, false);
      co_await Seconds(0.5f);
      Wave(0).Shot();
      co_await Seconds(0.667f);
    }
    co_await Seconds(1);
    PlayAnimation(EAnimState::ANI_DOWN, false);
    co_await Seconds(1);
    Surface(false);
  }

  Routine SinkAway() {
    co_await Seconds(1);
    RemoveEnemyToPool();
  }
};

PYRE_BEHAVIOUR(EnemyVyP1);
PYRE_BEHAVIOUR(EnemyVyP2);
PYRE_BEHAVIOUR(Enemy_VyP3);
PYRE_BEHAVIOUR(EnemyVyP5);
PYRE_BEHAVIOUR(EventAnimationVyP6);
PYRE_BEHAVIOUR(EnemyVyP6);
PYRE_BEHAVIOUR(EnemyVyP7);
PYRE_BEHAVIOUR(Enemy_VyP8);

}  // namespace
}  // namespace pyre
