// The hive, which lets out swarms of bees, and the two homing rammers: the bee and the grown-in Vy G1.

#include "battle/flow/GameController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/VolleyClock.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// Drifts down and, once it has been seen, lets out a swarm of five batches of bees every `timeShoot` + 3 s.
class Enemy_VyHB final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Optional("posSpawnBee", posSpawnBee);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    volley.Start(timeShoot, firstTimeShoot);
    isAllowShooting = false;
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Move() override {
    EnemyMoveStraight::Move();
    if (IsEnemyInScreen()) isAllowShooting = true;
  }

  void Shoot() override {
    if (!isAllowShooting || !volley.IsDue()) return;
    const bool lets = RollShot();
    if (lets) DoShot();
    volley.timeShootCounter = lets ? -kSwarmRest : 0;
  }

  void Die() override {
    shootOperation.Stop();
    if (DieAsCountedWreck()) PlayAnimation(EAnimState::ANI_DIE, false);
  }

 private:
  static constexpr float kSwarmRest = 3;
  static constexpr int kBatches = 5;
  static constexpr float kBatchGap = 0.6f;
  static constexpr float kScatter = 0.2f;

  void DoShot() { shootOperation = StartRoutine(IEShoot()); }

  Routine IEShoot() {
    PlayAnimation(EAnimState::ANI_ATTACK, true);
    co_await Seconds(0.5f);
    for (int batch = 0; batch < kBatches; ++batch) {
      InitEnemy();
      co_await Seconds(kBatchGap);
    }
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  /// One batch: one or two bees about the hive's mouth.
  void InitEnemy() {
    const Vec2 mouth = posSpawnBee ? posSpawnBee->Position() : Position();
    for (int bee = Random::Range(1, 3); bee > 0; --bee) {
      const Vec2 scatter(Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter));
      Summon(TypeEnemy::Enemy_VyBee1, mouth + scatter);
    }
  }

  Ref<Node> posSpawnBee;
  VolleyClock volley;
  bool isAllowShooting = false;
  RoutineHandle shootOperation;
};

/// Turns toward the dragon for its aiming time and then flies straight on along its last heading. It leaves by any
/// edge, but only once it has been on the screen.
class HomingRammer : public EnemyMoveStraight {
 public:
  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    isMoveForward = false;
    tmpTimeMoveForward = 0;
    const Collider* dragon = Battle().shipController->GetNode()->Get<Collider>();
    offset = dragon ? dragon->Offset() : Vec2{};
    GetNode()->SetAngle(StartAngle());
    GetPlayerDirection();
    isInScreenOnce = false;
  }

  void Move() override {
    if (IsEnemyInScreen()) isInScreenOnce = true;
    if (!isMoveForward) {
      tmpTimeMoveForward += Time::Delta();
      GetPlayerDirection();
      isMoveForward = tmpTimeMoveForward >= TimeMoveForward;
    }
    TurnToward(*GetNode(), rotationZ, moveSpeed() * TurnFactor());
    EnemyMoveStraight::Move();
  }

  void CheckEnemyReachOutBottomBoundary() override {
    if (isInScreenOnce && !Helper::IsCheckEnemyTarget(Position(), kExitMargin)) Escape();
  }

  /// Seconds for which it follows the dragon.
  float TimeMoveForward = 1.5f;

 protected:
  virtual float StartAngle() const = 0;
  virtual float TurnFactor() const { return 1; }

 private:
  /// Aims at the middle of the dragon's collider.
  void GetPlayerDirection() { rotationZ = FacingAngle(Position(), DragonPosition() + offset); }

  float tmpTimeMoveForward = 0;
  bool isMoveForward = false;
  float rotationZ = 0;
  Vec2 offset{};
  bool isInScreenOnce = false;
};

/// A bee of the hive. Its HP grows less with the level than other kinds', and in the world-score mode as in the
/// campaign.
class Enemy_VyBee1 final : public HomingRammer {
 public:
  void SetHP() override {
    BaseHP = enemyData->hp;
    const GameMode mode = GameController::Mode();
    if (mode == GameMode::ENDLESS || mode == GameMode::PVP) {
      hp = hpMax = GrownHp(TableHp());
      return;
    }
    const float share = Battle().data.IsConfigNewHp ? kNewHpShare : kWaveBonusShare;
    hp = hpMax = GrownByLevel(TableHp(), share);
  }

 private:
  static constexpr float kNewHpShare = 0.3f;
  static constexpr float kWaveBonusShare = 0.2f;

  float StartAngle() const override { return Random::Range(0.0f, 360.0f); }
};

/// A rammer that grows in, out of reach, over 0.3 s, and turns half as fast again as a bee. The fourth boss's neck
/// guns summon it too.
class Enemy_VyG1 final : public HomingRammer {
 public:
  void Bind(Fields& fields) override {
    HomingRammer::Bind(fields);
    fields.Optional("tScale", tScale);
  }

  void InitInfor(const InfoWave* wave) override {
    HomingRammer::InitInfor(wave);
    speedRotation = kSpeedRotation;
    componentData->ActiveBoxCollider(false);
    Node& grows = tScale ? *tScale : *GetNode();
    const Vec2 fullSize = grows.LocalScale();
    grows.SetLocalScale(0);
    tween::Scale(&grows, fullSize, kGrowSeconds).BindTo(ThisLife()).OnComplete([this] {
      if (!isDie) componentData->ActiveBoxCollider(true);
    });
  }

  void Die() override {
    HomingRammer::Die();
    tween::KillInside(GetNode());
  }

  float speedRotation = 2;

 private:
  static constexpr float kSpeedRotation = 1.5f;
  static constexpr float kGrowSeconds = 0.3f;

  float StartAngle() const override { return static_cast<float>(Random::Range(0, 360)); }
  float TurnFactor() const override { return speedRotation; }

  Ref<Node> tScale;
};

PYRE_BEHAVIOUR(Enemy_VyHB);
PYRE_BEHAVIOUR(Enemy_VyBee1);
PYRE_BEHAVIOUR(Enemy_VyG1);

}  // namespace
}  // namespace pyre
