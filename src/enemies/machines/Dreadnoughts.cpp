// The gunships that change their weapon once their first health bar is gone.

#include "combat/enemy/HealthBarManager.h"
#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "combat/shots/patterns/LinearShots.h"
#include "combat/shots/patterns/NwayShots.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

/// Sets its animator's `Breached`, for the armour to come off, as the first bar runs out.
class Dreadnought : public TimedShooter<EnemyMovePathLoop> {
 public:
  void Check(Fields& fields) override {
    TimedShooter::Check(fields);
    fields.Expect(componentData->healthManager && componentData->animator, "it needs a health bar and an animator");
  }

  void InitInfor(const InfoWave* wave) override {
    TimedShooter::InitInfor(wave);
    // Cleared on each setup, so every life starts with the first weapon.
    isBreached = false;
    componentData->healthManager->OnFinishHealthBarCallback = [this](int bar) { OnFinishHealthBarCallback(bar); };
  }

 protected:
  virtual void OnBreached() = 0;

  bool isBreached = false;

 private:
  void OnFinishHealthBarCallback(int indexBar) {
    // Later bars change nothing, and neither does a bar that empties when the ship is already
    // dead.
    if (indexBar != 0 || isDie) return;
    // Set before OnBreached runs, so the subclass and its next volley already see the new state.
    isBreached = true;
    Anim().SetBool("Breached", true);
    OnBreached();
  }
};

/// The galleon: rakes the foot of the field from the far side, twice with light shot, and later once with heavy.
class EnemyH4PathLoopController final : public Dreadnought {
 public:
  void Check(Fields& fields) override {
    Dreadnought::Check(fields);
    ExpectWeapons(fields, kGunCount, kGunCount);
    Emitter().ExpectWaves<SkornNwayShot>(fields, kLight, kHeavy);
    // Record() casts without a check of its own and relies on this one.
    fields.Expect(dynamic_cast<const EnemyDataH4*>(Tables().listDataEnemy.Find(typeEnemy)),
                  "its record must be an EnemyDataH4");
  }

  void InitInfor(const InfoWave* wave) override {
    Dreadnought::InitInfor(wave);
    ArmWaves({kHeavy}, kHeavy);
    volley.Start(Record().intervalSkill1, firstTimeShoot);
  }

  void Shoot() override {
    // The gun count, 2, doubles as a limit on bars: it fires only while the current bar is 0 or 1,
    // and holds its fire on any higher one.
    if (componentData->healthManager->CurrentHealthBar() < kGunCount) Dreadnought::Shoot();
  }

 private:
  enum Gun { kLight, kHeavy, kGunCount };
  static constexpr int kLightSweeps = 2;
  static constexpr int kShotsPerSweep = 6;
  static constexpr float kShotGap = 0.1f;
  // The line that a sweep aims along, as a share of the field's height.
  static constexpr float kLowestLightLine = 0.1f;
  static constexpr float kHighestLightLine = 0.3f;
  static constexpr float kHeavyLine = 0.35f;

  const EnemyDataH4& Record() const { return static_cast<const EnemyDataH4&>(*enemyData); }

  void OnBreached() override {
    // Only the interval changes here. DoShot picks the heavy gun by reading isBreached.
    volley.interval = Record().intervalSkill2;
    MoveByTweenPath(EMovePhase::MoveLoop);
  }

  void DoShot() override { StartRoutine(IEDoShoot()); }

  Routine IEDoShoot() {
    // A ship on the right half, or exactly in the middle, starts its sweep at the left edge. The
    // side is chosen once, so both light sweeps run the same way.
    const bool isFromLeft = Position().x >= 0;
    // It stands still while it rakes and moves on only after the last sweep has ended.
    PauseTweenMove();
    // Read once for each volley: a breach during the light sweeps lets them finish, and the heavy
    // gun waits for the next volley.
    if (isBreached) {
      co_await Sweep(kHeavy, kHeavyLine, isFromLeft);
    } else {
      for (int sweep = 0; sweep < kLightSweeps; ++sweep) {
        co_await Sweep(kLight, Random::Range(kLowestLightLine, kHighestLightLine), isFromLeft);
      }
    }
    ResumeTweenMove();
  }

  Routine Sweep(Gun gun, float line, bool isFromLeft) {
    auto& fan = Emitter().Wave<SkornNwayShot>(gun);
    for (int shot = 0; shot < kShotsPerSweep; ++shot) {
      // Dividing by one less than the count makes the last shot reach the far edge: six shots fall
      // at 0, 0.2, 0.4, 0.6, 0.8 and 1 of the width.
      const float across = static_cast<float>(shot) / (kShotsPerSweep - 1);
      const Vec2 targetPos = kField.min + kField.Size() * Vec2(isFromLeft ? across : 1 - across, line);
      // The shots converge on points along a line, so the heading is worked out anew for each.
      // Equal steps across the field are not equal steps in angle.
      fan.m_centerAngle = HeadingOf(targetPos - Position());
      fan.Shot();
      // The wait follows the last shot too, so a sweep takes 0.6 seconds and the light pair 1.2.
      co_await Seconds(kShotGap);
    }
  }
};

/// The marksman: draws a bead on the dragon for a second before each volley. Breached, it sprays from one side gun.
class Enemy_H6_PathLoop final : public Dreadnought {
 public:
  void Bind(Fields& fields) override {
    Dreadnought::Bind(fields);
    fields.Required("listWarnings", listWarnings);
    // The rifles come first in Gun, so kWayL equals their number, 2, and each rifle's value is
    // also the index of its line. Reordering Gun would break both.
    fields.Expect(listWarnings.size() == kWayL, "each of the two rifles needs a warning line");
  }

  void Check(Fields& fields) override {
    Dreadnought::Check(fields);
    ExpectWeapons(fields, kGunCount, 2);
    Emitter().ExpectWaves<SkornLinearShot>(fields, kWayL, kWayR);
  }

  void InitInfor(const InfoWave* wave) override {
    Dreadnought::InitInfor(wave);
    ArmWaves({kWayL, kWayR}, 1);
    // No volley is left to chance, so the warning lines do not announce a shot that never comes.
    shootPercent = 100;
    volley.Start(timeShoot);
  }

  void Shoot() override {
    Dreadnought::Shoot();
    // Runs after the base has had its chance to fire, and on each call, so the lines keep
    // following the dragon while they show.
    ShowWarnings(!isBreached && volley.IsDueWithin(kWarningSeconds));
  }

 private:
  enum Gun { kRifleL, kRifleR, kWayL, kWayR, kGunCount };
  static constexpr float kWarningSeconds = 1;
  static constexpr int kShotsPerBurst = 8;
  static constexpr float kShotGap = 0.1f;
  static constexpr int kSprayFrom = 140;
  static constexpr int kSprayTo = 220;

  void OnBreached() override {
    ShowWarnings(false);
    // A first wait of zero lets the spray begin at once, without sitting out the rest of the
    // rifles' interval.
    volley.Start(timeShoot, 0);
  }

  void ShowWarnings(bool isShown) const {
    for (const Gun rifle : {kRifleL, kRifleR}) {
      listWarnings[rifle]->SetEnabled(isShown);
      // The ends are set even while the line is hidden, so it appears in the right place.
      listWarnings[rifle]->SetEnds(Wave(rifle).Position(), DragonPosition());
    }
  }

  void DoShot() override {
    if (isBreached) {
      // The range gives 0 or 1, so either side gun is equally likely. The whole burst then stays
      // with that gun.
      StartRoutine(IEGunWayRandom(Random::Range(0, 2) == 1));
    } else {
      for (const Gun rifle : {kRifleL, kRifleR}) Wave(rifle).Shot();
    }
  }

  Routine IEGunWayRandom(bool isL) {
    auto& gun = Emitter().Wave<SkornLinearShot>(isL ? kWayL : kWayR);
    for (int shot = 0; shot < kShotsPerBurst; ++shot) {
      // Whole degrees from 140 to 219, picked anew for each shot, so the burst scatters around
      // straight down, which is 180.
      gun.m_angle = static_cast<float>(Random::Range(kSprayFrom, kSprayTo));
      gun.Shot();
      co_await Seconds(kShotGap);
    }
  }

  std::vector<Ref<LineRenderer>> listWarnings;
};

PYRE_BEHAVIOUR(EnemyH4PathLoopController);
PYRE_BEHAVIOUR(Enemy_H6_PathLoop);

}  // namespace
}  // namespace pyre
