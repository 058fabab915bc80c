// The heavy gunships that hold the upper field, each with its own way of firing.

#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "combat/shots/patterns/NwayShots.h"
#include "combat/shots/patterns/SpiralShots.h"
#include "enemies/machines/GunRing.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

using LoopShooter = TimedShooter<EnemyMovePathLoop>;

constexpr float kDoubleShotGap = 0.5f;

/// The raider: slides down to a station, faces the dragon and fires for a while, then slides back up.
class EnemyH1AI final : public TimedShooter<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    TimedShooter::Bind(fields);
    fields.Optional("distanceTargetY", distanceTargetY);
    fields.Optional("timeGun", timeGun);
  }

  void Check(Fields& fields) override {
    TimedShooter::Check(fields);
    ExpectWeapons(fields, 1, GunCount());
  }

  void InitInfor(const InfoWave* wave) override {
    TimedShooter::InitInfor(wave);
    shootPercent = 100;
    // The first wait is zero, but Raid keeps the volley disarmed during the slide in, so firing
    // starts on station.
    volley.Start(timeShoot, 0);
    StartRoutine(Raid());
  }

  void Move() override {
    // Armed also means on station. While it slides it does not aim, and so does not fight the turn
    // back to 0 in Raid.
    if (!volley.isArmed) return;
    // Each call covers 15 percent of the angle that is left: from 90 degrees off it turns 13.5,
    // then about 11.5, slowing as it comes into line.
    GetNode()->SetAngle(SlerpAngle(GetNode()->Angle(), FacingAngle(Position(), DragonPosition()), kTurnPerFrame));
  }

 private:
  static constexpr float kSlideSeconds = 2;
  static constexpr float kTurnBackSeconds = 0.5f;
  static constexpr float kTurnPerFrame = 0.15f;

  int GunCount() const { return static_cast<int>(Emitter().listWave.size()); }

  void ArmWeapons() override {
    // Each gun is a weapon of its own, with the same number as its wave.
    for (int gun = 0; gun < GunCount(); ++gun) ArmWaves({gun}, gun);
  }

  Routine Raid() {
    const float startY = Position().y;
    volley.isArmed = false;
    componentData->ActiveBoxCollider(false);
    // The station is relative: the ship stops distanceTargetY below wherever the wave placed it.
    co_await tween::MoveY(GetNode(), startY - distanceTargetY, kSlideSeconds);
    volley.isArmed = true;
    componentData->ActiveBoxCollider(true);
    // The slide in has already used 2 seconds of timeGun. With the default of 8 it fights for 6,
    // and the whole raid lasts 10. A timeGun of 2 leaves no time on station.
    co_await Seconds(timeGun - kSlideSeconds);
    volley.isArmed = false;
    // Not awaited: it straightens up in the first half second of the slide back.
    tween::Rotate(GetNode(), 0, kTurnBackSeconds);
    co_await tween::MoveY(GetNode(), startY, kSlideSeconds);
    // Goes straight to the pool without passing through Die, since it left unbeaten.
    RemoveEnemyToPool();
  }

  void DoShot() override { StartRoutine(IEShoot()); }

  Routine IEShoot() {
    Emitter().Shoot();
    co_await Seconds(kDoubleShotGap);
    Emitter().Shoot();
  }

  float distanceTargetY = 6;
  /// Its stay, the slide in included.
  float timeGun = 8;
};

/// The manta: two aimed shots. One with an `EnemyDataH1_2PathLoop` record also slows down to spin a spiral.
class EnemyH1PathLoopController final : public LoopShooter {
 public:
  void Check(Fields& fields) override {
    LoopShooter::Check(fields);
    // Only this type needs the special record and the spiral gun. The other mantas stop at the
    // base checks.
    if (typeEnemy != TypeEnemy::Enemy_H1_2_PathLoop) return;
    fields.Expect(dynamic_cast<const EnemyDataH1_2PathLoop*>(Tables().listDataEnemy.Find(typeEnemy)),
                  "its record must be an EnemyDataH1_2PathLoop");
    ExpectWeapons(fields, kGunCount, kGunCount);
    Emitter().ExpectWaves<SkornSpiralShot>(fields, kSpiral, kSpiral);
  }

  void InitInfor(const InfoWave* wave) override {
    LoopShooter::InitInfor(wave);
    const auto* data = dynamic_cast<const EnemyDataH1_2PathLoop*>(enemyData);
    // An ordinary record gives null here. Such a manta keeps the base's timing and leaves its
    // spiral clock unstarted.
    if (!data) return;
    volley.interval = data->intervalTargetPlayer;
    // The first spiral waits a full interval on top of firstTimeShoot: with an interval of 5 and a
    // first wait of 1 it comes after 6 seconds.
    spiralClock.Start(data->intervalSpiralCircle, data->intervalSpiralCircle + firstTimeShoot);
    ArmWaves({kSpiral}, kSpiral);
  }

  void Shoot() override {
    LoopShooter::Shoot();
    // The spiral has its own clock, so it neither delays the aimed shots nor waits for them, and
    // both may fire in the same call.
    if (spiralClock.Fires(shootPercent)) SpinSpiral();
  }

 private:
  enum Gun { kAimed, kSpiral, kGunCount };
  static constexpr float kSpiralSlowSeconds = 2;

  void DoShot() override { StartRoutine(IESShootTarget()); }

  Routine IESShootTarget() {
    Wave(kAimed).Shot();
    co_await Seconds(kDoubleShotGap);
    Wave(kAimed).Shot();
  }

  void SpinSpiral() {
    auto& spiral = Emitter().Wave<SkornSpiralShot>(kSpiral);
    // A random start from 0 to 359 keeps the gaps in the spiral from falling in the same place
    // each time.
    spiral.m_startAngle = static_cast<float>(Random::Range(0, 360));
    spiral.Shot();
    PauseTweenMoveAutoPlay(kSpiralSlowSeconds);
  }

  VolleyClock spiralClock;
};

// Adds nothing of its own: its movement and firing come from the base.
class EnemyH2PathLoopController final : public SalvoShooter<EnemyMovePathLoop> {};

/// The star fort: a ring of fans, turned by half a step on every other volley.
class EnemyH3PathLoopController final : public LoopShooter {
 public:
  void Bind(Fields& fields) override {
    LoopShooter::Bind(fields);
    fields.Optional("deltaAngle", deltaAngle);
  }

  void Check(Fields& fields) override {
    LoopShooter::Check(fields);
    // AimRing treats every wave as a fan, so all of them are checked, up to the last index.
    Emitter().ExpectWaves<SkornNwayShot>(fields, 0, static_cast<int>(Emitter().listWave.size()) - 1);
  }

  void InitInfor(const InfoWave* wave) override {
    LoopShooter::InitInfor(wave);
    // Restarting the count makes the first volley of each life a turned one.
    counter = 0;
  }

 private:
  static constexpr float kStraightDown = 180;
  static constexpr float kSlowSeconds = 0.5f;

  void DoShot() override {
    // Odd volleys are turned. With a step of 72 the first starts at 180 + 36 = 216 and goes on to
    // 288 and 360, while the second starts at 180 and goes on to 252 and 324. Five fans close the
    // circle.
    const bool isTurned = ++counter % 2 == 1;
    AimRing(Emitter(), kStraightDown + (isTurned ? deltaAngle / 2 : 0), deltaAngle);
    Emitter().Shoot();
    PauseTweenMoveAutoPlay(kSlowSeconds);
  }

  float deltaAngle = 72;
  int counter = 0;
};

/// The trident: keeps facing the dragon, and fires an aimed triple and its cannon by turns.
class EnemyH5PathLoopController final : public LoopShooter {
 public:
  void Bind(Fields& fields) override {
    LoopShooter::Bind(fields);
    fields.Required("deltaAngle", deltaAngle);
  }

  void Check(Fields& fields) override {
    LoopShooter::Check(fields);
    ExpectWeapons(fields, kGunCount, 2);
    // The check runs from kMiddle to kRight, so the prongs must stay next to each other in Gun.
    // The cannon may be any kind of shot.
    Emitter().ExpectWaves<SkornNwayShot>(fields, kMiddle, kRight);
    fields.Expect(componentData->rotationEnemy, "it needs a rotationEnemy");
  }

  void InitInfor(const InfoWave* wave) override {
    LoopShooter::InitInfor(wave);
    // The three prongs share weapon 1.
    ArmWaves({kMiddle, kLeft, kRight}, 1);
    isTripleShoot = true;
  }

 private:
  enum Gun { kCannon, kMiddle, kLeft, kRight, kGunCount };

  // Turns only the rotationEnemy part, as the ship moves along its path.
  void OnUpdateMovePath() override { TurnToDragon(*componentData->rotationEnemy, rotateSpeed); }

  void DoShot() override {
    // The exchange flips the flag and returns its old value, so true fires the triple now and
    // leaves the cannon for the next volley.
    if (!std::exchange(isTripleShoot, !isTripleShoot)) return Wave(kCannon).Shot();
    // All three prongs share the heading taken from the middle gun. With an aim of 180 and a
    // deltaAngle of 15 they fire at 180, 195 and 165, which keeps the spread even.
    const float aim = HeadingOf(DragonPosition() - Wave(kMiddle).Position());
    FireProng(kMiddle, aim);
    FireProng(kLeft, aim + deltaAngle);
    FireProng(kRight, aim - deltaAngle);
  }

  void FireProng(Gun gun, float heading) const {
    auto& prong = Emitter().Wave<SkornNwayShot>(gun);
    prong.m_centerAngle = heading;
    prong.Shot();
  }

  float deltaAngle = 0;
  bool isTripleShoot = true;
};

PYRE_BEHAVIOUR(EnemyH1AI);
PYRE_BEHAVIOUR(EnemyH1PathLoopController);
PYRE_BEHAVIOUR(EnemyH2PathLoopController);
PYRE_BEHAVIOUR(EnemyH3PathLoopController);
PYRE_BEHAVIOUR(EnemyH5PathLoopController);

}  // namespace
}  // namespace pyre
