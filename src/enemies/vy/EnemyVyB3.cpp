// The wasp carrier of the second series: it flies at the dragon with two escorts and a bomb on its back, and lets them
// go two seconds after it comes into view.

#include <array>

#include "battle/flow/GameController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/LifeRef.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"

namespace pyre {
namespace {

class Enemy_VyB3;

/// What rides on the carrier until it is let go: it moves by itself only once launched.
class VyB3Passenger : public EnemyMoveStraight {
 public:
  void InitInfor(const InfoWave* wave) override {
    isAttack = isInScreenOnce = false;
    GetNode()->SetAngle(0);
    EnemyMoveStraight::InitInfor(wave);
  }

  void Move() override {
    if (isAttack) EnemyMoveStraight::Move();
  }

  /// Only once it has been in view; a launched escort counts as such at once.
  void CheckEnemyReachOutBottomBoundary() override {
    if (isInScreenOnce && !Helper::IsCheckEnemyTarget(Position(), kExitMargin)) Escape();
  }

  virtual void Attack() = 0;

  /// Off its anchor, in the battle's own space.
  void Detach() { GetNode()->SetParent(nullptr); }
  bool IsRiding() const { return !isAttack && GetNode()->Parent(); }

  LifeRef<Enemy_VyB3> myParent;
  bool isAttack = false;
  bool isInScreenOnce = false;

 protected:
  void OnEnterScreen() override { isInScreenOnce = true; }
  void OnDied() override;
};

/// Dives straight at where the dragon was when it was let go.
class Enemy_VyB3_Bomb final : public VyB3Passenger {
 public:
  void Attack() override {
    Detach();
    GetNode()->SetAngle(FacingAngle(Position(), DragonPosition()));
    isAttack = true;
  }
};

/// Turns round and flies back up the field, within 20 degrees of straight up, turning as it goes.
class Enemy_VyB3_Enemy final : public VyB3Passenger {
 public:
  static constexpr int kLeastHeading = 160;
  static constexpr int kMostHeading = 199;

  void Attack() override {
    constexpr float kTurnSeconds = 0.5f;
    Detach();
    isAttack = isInScreenOnce = true;
    tween::Rotate(GetNode(), static_cast<float>(Random::Range(kLeastHeading, kMostHeading + 1)), kTurnSeconds);
  }

 protected:
  void OnDied() override {
    VyB3Passenger::OnDied();
    isAttack = isInScreenOnce = false;
  }
};

class Enemy_VyB3 final : public EnemyMoveStraight {
 public:
  static constexpr float TIMEATTACK = 2;

  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Required("posEnemy1", posEnemy1);
    fields.Required("posEnemy2", posEnemy2);
    fields.Required("posBomb", posBomb);
  }

  void InitInfor(const InfoWave* wave) override {
    subscription.Stop();
    EnemyMoveStraight::InitInfor(wave);
    KillPassengers();
    enemy1 = InitEnemy<Enemy_VyB3_Enemy>(TypeEnemy::Enemy_VyB3_Enemy, posEnemy1);
    enemy2 = InitEnemy<Enemy_VyB3_Enemy>(TypeEnemy::Enemy_VyB3_Enemy, posEnemy2);
    bomb = InitEnemy<Enemy_VyB3_Bomb>(TypeEnemy::Enemy_VyB3_Bomb, posBomb);
    GetNode()->SetAngle(FacingAngle(Position(), DragonPosition()));
  }

  void Die() override {
    subscription.Stop();
    if (isDie) return;
    KillPassengers();
    EnemyMoveStraight::Die();
  }

  void CheckEnemyReachOutBottomBoundary() override { LeaveOutside(kExitMargin); }

  /// A passenger has died: those that are dead are forgotten.
  void CheckEnemyChildDie() {
    for (auto* passenger : Passengers()) {
      if (*passenger && (*passenger)->isDie) *passenger = nullptr;
    }
  }

  /// Leaving, it takes with it those that still ride, which would otherwise stay in the battle, switched off with it.
  void RemoveEnemyToPool() override {
    for (auto* passenger : Passengers()) {
      if (*passenger && (*passenger)->IsRiding()) {
        (*passenger)->Detach();
        (*passenger)->RemoveEnemyToPool();
      }
      *passenger = nullptr;
    }
    EnemyMoveStraight::RemoveEnemyToPool();
  }

 protected:
  void OnEnterScreen() override {
    subscription.Stop();
    subscription = StartRoutine(IEAttack());
  }

 private:
  std::array<LifeRef<VyB3Passenger>*, 3> Passengers() { return {&enemy1, &enemy2, &bomb}; }

  template <class Passenger>
  LifeRef<VyB3Passenger> InitEnemy(TypeEnemy kind, Node* anchor) {
    auto& passenger = dynamic_cast<Passenger&>(*Summon(kind, {0, 0}));
    passenger.GetNode()->SetParent(anchor, false);
    passenger.GetNode()->SetLocalPosition({0, 0});
    passenger.myParent = this;
    return &passenger;
  }

  /// Every passenger that it still has, launched or not, dies with its blast and drops.
  void KillPassengers() {
    for (auto* passenger : Passengers()) {
      if (VyB3Passenger* held = std::exchange(*passenger, nullptr)) {
        held->Detach();
        held->ForceDie();
      }
    }
  }

  Routine IEAttack() {
    co_await Seconds(TIMEATTACK);
    Attack();
  }

  /// The bomb goes only while an escort is with it.
  void Attack() {
    const bool escorted = (enemy1 && !enemy1->isDie) || (enemy2 && !enemy2->isDie);
    if (bomb && !bomb->isDie && escorted) bomb->Attack();
    for (VyB3Passenger* escort : {enemy1.Get(), enemy2.Get()}) {
      if (escort && !escort->isDie) escort->Attack();
    }
  }

  Ref<Node> posEnemy1;
  Ref<Node> posEnemy2;
  Ref<Node> posBomb;
  LifeRef<VyB3Passenger> enemy1;
  LifeRef<VyB3Passenger> enemy2;
  LifeRef<VyB3Passenger> bomb;
  RoutineHandle subscription;
};

void VyB3Passenger::OnDied() {
  EnemyMoveStraight::OnDied();
  Detach();
  if (myParent) myParent->CheckEnemyChildDie();
}

PYRE_BEHAVIOUR(Enemy_VyB3);
PYRE_BEHAVIOUR(Enemy_VyB3_Bomb);
PYRE_BEHAVIOUR(Enemy_VyB3_Enemy);

}  // namespace
}  // namespace pyre
