// The Rolling Keep: a tank of following, swinging and spinning turrets.

#include "combat/enemy/PartGroups.h"
#include "combat/movers/Wander.h"
#include "enemies/tanks/Tank.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

// Adds nothing to its base; the separate type lets Check tell the body from the guns in listParts.
class TR1BodyPart final : public PartEnemy {};

class TR1GunFollowPart final : public GunPart {
 public:
  TR1GunFollowPart() : GunPart({.waves = 1, .weaponSlot = 0, .rotateSpeed = 2}) {}
};

class TR1GunRotatePart final : public SweepingGunPart {
 public:
  TR1GunRotatePart() : SweepingGunPart({.waves = 1, .weaponSlot = 1, .rotateSpeed = 30}) {}
};

/// Spins, and fires from both ends.
class TR1DoubleGunRotatePart final : public GunPart {
 public:
  TR1DoubleGunRotatePart() : GunPart({.waves = 2, .weaponSlot = 2, .rotateSpeed = 100, .restSeconds = 3}) {}

 private:
  void Aim() override {
    // Turns before pointing, so both waves get this step's angle. At 100 degrees a second a full
    // turn takes 3.6 s.
    GetNode()->Rotate(rotateSpeed * Time::Delta());
    PointWave(0, Heading());
    PointWave(1, GetNode()->Angle());
  }
};

class EnemyTR1Controller final : public Tank {
 public:
  void Check(Fields& fields) override {
    constexpr int kMostOfAKind = 8;
    Tank::Check(fields);
    // Any of the three kinds may be absent, up to eight of each are allowed, and the body part is
    // required.
    gunFollows = RequireParts<TR1GunFollowPart>(fields, listParts, 0, kMostOfAKind);
    gunRotates = RequireParts<TR1GunRotatePart>(fields, listParts, 0, kMostOfAKind);
    doubleGunRotates = RequireParts<TR1DoubleGunRotatePart>(fields, listParts, 0, kMostOfAKind);
    bodyPart = RequirePart<TR1BodyPart>(fields, listParts).Get();
  }

  void InitInfor(const InfoWave* wave) override {
    Tank::InitInfor(wave);
    dataTr1 = &enemyData->As<EnemyDataTR1>();
    // The entry flight moves the tank at first, so a wander from an earlier life must not run
    // beside it.
    wander.Stop();
  }

  void Move() override {
    if (!isDie) wander.Step(*GetNode(), moveSpeed() * kMoveSpeedScale);
  }

 private:
  static constexpr float kMoveSpeedScale = 0.1f;
  static constexpr float kBobDepth = 1.5f;
  static constexpr float kGroupGap = 1;

  // One living gun of any kind keeps the body closed.
  bool HasGuns() const override { return AnyAlive(gunFollows) || AnyAlive(gunRotates) || AnyAlive(doubleGunRotates); }

  void OnAppearDone() override {
    // The box has no width, so the tank bobs straight up and down between its station and 1.5
    // below it. IEMoveAI has set fixedAxisY by now.
    wander.Start({{0, fixedAxisY - kBobDepth}, {0, fixedAxisY}});
    StartRoutine(StartGuns());
  }

  // With four following guns and a gunfollow_timeShoot of 2, guns 0 and 1 start at 0 s, guns 2 and
  // 3 at 1 s, the swinging guns at 2 s and the spinning ones at 3 s. A lone following gun never
  // reaches index 1, so that half interval is skipped and the swinging guns start at 1 s.
  Routine StartGuns() {
    for (std::size_t index = 0; index < gunFollows.size(); ++index) {
      gunFollows[index]->StartPartActionByPhase(dataTr1->gunfollow_timeShoot, dataTr1->gunfollow_shootPercent);
      // The first pair and the rest take turns.
      if (index == 1) co_await Seconds(dataTr1->gunfollow_timeShoot / 2);
    }
    co_await Seconds(kGroupGap);
    for (GunPart* gun : gunRotates)
      gun->StartPartActionByPhase(dataTr1->gunrotate_timeShoot, dataTr1->gunrotate_shootPercent);
    co_await Seconds(kGroupGap);
    for (GunPart* gun : doubleGunRotates)
      gun->StartPartActionByPhase(dataTr1->doublegunrotate_timeShoot, dataTr1->doublegunrotate_shootPercent);
  }

  // Null until InitInfor; StartGuns reads it after the entry.
  const EnemyDataTR1* dataTr1 = nullptr;
  std::vector<Ref<TR1GunFollowPart>> gunFollows;
  std::vector<Ref<TR1GunRotatePart>> gunRotates;
  std::vector<Ref<TR1DoubleGunRotatePart>> doubleGunRotates;
  Wander wander;
};

PYRE_BEHAVIOUR(TR1BodyPart);
PYRE_BEHAVIOUR(TR1GunFollowPart);
PYRE_BEHAVIOUR(TR1GunRotatePart);
PYRE_BEHAVIOUR(TR1DoubleGunRotatePart);
PYRE_BEHAVIOUR(EnemyTR1Controller);

}  // namespace
}  // namespace pyre
