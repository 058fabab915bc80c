// The Grave Engine: a tank with a twin turret, a beam and a rack of rockets.

#include "combat/enemy/PartGroups.h"
#include "enemies/tanks/Tank.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

// An empty type by which Check finds the body among the parts.
class TR2BodyPart final : public PartEnemy {};

class TR2DoubleGunFollowPart final : public GunPart {
 public:
  TR2DoubleGunFollowPart() : GunPart({.waves = 2, .weaponSlot = 0, .rotateSpeed = 20, .restSeconds = 3}) {}
};

class TR2RocketPart final : public RocketRackPart {};
class TR2LaserPart final : public LaserGunPart {};

class EnemyTR2Controller final : public Tank {
 public:
  void Check(Fields& fields) override {
    Tank::Check(fields);
    doubleGunRotates = RequirePart<TR2DoubleGunFollowPart>(fields, listParts);
    laserPart = RequirePart<TR2LaserPart>(fields, listParts);
    rocketPart = RequirePart<TR2RocketPart>(fields, listParts);
    bodyPart = RequirePart<TR2BodyPart>(fields, listParts).Get();
    // Links the beam to the rack, which can be done only after both have been found above.
    laserPart->rocketPart = rocketPart;
  }

  void InitInfor(const InfoWave* wave) override {
    Tank::InitInfor(wave);
    dataTr2 = &enemyData->As<EnemyDataTR2>();
  }

 private:
  static constexpr float kGunGap = 1;

  // The rack is left out because its collider is switched off: counting a gun that cannot be hit
  // would keep the body closed.
  bool HasGuns() const override { return !laserPart->isDie || !doubleGunRotates->isDie; }

  void OnAppearDone() override {
    // Must come after the entry has switched on the parts' colliders, which is when Tank calls
    // this method; done earlier, it would be undone.
    rocketPart->ActiveBoxCollider(false);
    StartRoutine(StartGuns());
  }

  // The rack starts at 0 s, the beam at 1 s and the twin turret at 2 s, so their first timers do
  // not run in step.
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
