// The Grave Engine: a tank with a twin turret, a beam and a rack of rockets.

#include "combat/bullets/BulletController.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/patterns/CustomWaveCurveBullet.h"
#include "enemies/tanks/Tank.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

class TR2BodyPart final : public PartEnemy {};

class TR2DoubleGunFollowPart final : public TankGun {
 public:
  TR2DoubleGunFollowPart() : TankGun({.waves = 2, .weaponSlot = 0, .rotateSpeed = 20, .restSeconds = 3}) {}
};

/// Cannot be hit, and dies with the laser.
class TR2RocketPart final : public PartEnemy {
 public:
  void Check(Fields& fields) override {
    PartEnemy::Check(fields);
    ExpectWeapons(fields, 1);
    Emitter().ExpectWaves<CustomWaveCurveBullet>(fields, 0, 0);
  }

  void InitPartEnemy(EnemyController* owner) override {
    PartEnemy::InitPartEnemy(owner);
    ArmAllWaves(kSlot);
  }

 private:
  static constexpr int kSlot = 2;

  void PartDoShoot() override {
    Emitter().Shoot();
    enemyController->Anim().SetTrigger("rockets");
    Rearm();
  }
};

class TR2LaserPart final : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Required("laserParticle", laserParticle);
  }

  void InitPartEnemy(EnemyController* owner) override {
    PartEnemy::InitPartEnemy(owner);
    laserParticle->Init(this, true, Quarry::DamageOfPercent(owner->bulletAtks.at(kSlot)));
  }

  void Disarm() override {
    PartEnemy::Disarm();
    laserParticle->OnOwnerControllerDie();
  }

  void Die() override {
    rocketPart->ForceDie();
    PartEnemy::Die();
  }

  Ref<TR2RocketPart> rocketPart;

 private:
  static constexpr int kSlot = 1;
  static constexpr float kRestSeconds = 4.6f;

  void PartDoShoot() override {
    laserParticle->StartAttack();
    enemyController->Anim().SetTrigger("laser");
    Timers::After(ThisLife(), kRestSeconds, [this] { Rearm(); });
  }

  Ref<BulletDirectionLaserParticle> laserParticle;
};

class EnemyTR2Controller final : public Tank {
 public:
  void Check(Fields& fields) override {
    Tank::Check(fields);
    doubleGunRotates = RequirePart<TR2DoubleGunFollowPart>(fields, listParts);
    laserPart = RequirePart<TR2LaserPart>(fields, listParts);
    rocketPart = RequirePart<TR2RocketPart>(fields, listParts);
    bodyPart = RequirePart<TR2BodyPart>(fields, listParts).Get();
    laserPart->rocketPart = rocketPart;
  }

  void InitInfor(const InfoWave* wave) override {
    Tank::InitInfor(wave);
    dataTr2 = &enemyData->As<EnemyDataTR2>();
  }

 private:
  static constexpr float kGunGap = 1;

  bool HasGuns() const override { return !laserPart->isDie || !doubleGunRotates->isDie; }

  void OnAppearDone() override {
    rocketPart->ActiveBoxCollider(false);
    StartRoutine(StartGuns());
  }

  Routine StartGuns() {
    rocketPart->StartPartActionByPhase(dataTr2->rocket_timeShoot, dataTr2->rocket_shootPercent);
    co_await Seconds(kGunGap);
    laserPart->StartPartActionByPhase(dataTr2->laser_timeShoot, dataTr2->laser_shootPercent);
    co_await Seconds(kGunGap);
    doubleGunRotates->StartPartActionByPhase(dataTr2->doublegunrotate_timeShoot, dataTr2->doublegunrotate_shootPercent);
  }

  const EnemyDataTR2* dataTr2 = nullptr;
  Ref<TR2DoubleGunFollowPart> doubleGunRotates;
  Ref<TR2LaserPart> laserPart;
  Ref<TR2RocketPart> rocketPart;
};

PYRE_BEHAVIOUR(TR2BodyPart);
PYRE_BEHAVIOUR(TR2DoubleGunFollowPart);
PYRE_BEHAVIOUR(TR2RocketPart);
PYRE_BEHAVIOUR(TR2LaserPart);
PYRE_BEHAVIOUR(EnemyTR2Controller);

}  // namespace
}  // namespace pyre
