// The flyers that keep their course and fire on a timer.

#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "combat/movers/EnemyMoveStraight.h"

namespace pyre {
namespace {

// These six add nothing to their bases. They differ in how they move, and in whether and how they
// shoot, and each is registered as a type of its own below.
class EnemyF1Controller final : public EnemyMoveStraight {};
class EnemyF3Controller final : public SalvoShooter<EnemyMoveStraight> {};
class EnemyF3PathController final : public SalvoShooter<EnemyMovePath> {};
class EnemyF3PathLoopController final : public SalvoShooter<EnemyMovePathLoop> {};
class EnemyF6Controller final : public TimedShooter<EnemyMoveStraight> {};
class EnemyF9Controller final : public SalvoShooter<EnemyMoveStraight> {};

/// Fires its two wing guns, and a second later its cannon.
class EnemyF4Controller final : public TimedShooter<EnemyMoveStraight> {
 public:
  void Check(Fields& fields) override {
    TimedShooter::Check(fields);
    // Three waves, one for each gun, and two attack values, one for the cannon and one that the
    // wings share.
    ExpectWeapons(fields, 3, 2);
  }

 private:
  // The enumerators are wave indices, so their order must match the order of the emitter's waves:
  // cannon 0, left wing 1, right wing 2.
  enum Gun { kCannon, kLeftWing, kRightWing };
  static constexpr float kCannonDelay = 1;

  void ArmWeapons() override {
    ArmWaves({kCannon}, 0);
    ArmWaves({kLeftWing, kRightWing}, 1);
  }

  void DoShot() override { StartRoutine(Broadside()); }

  Routine Broadside() {
    Wave(kLeftWing).Shot();
    Wave(kRightWing).Shot();
    // The cannon is wave 0 but fires last, a second after both wings.
    co_await Seconds(kCannonDelay);
    Wave(kCannon).Shot();
  }
};

/// Shields itself round each volley, and cannot be hurt meanwhile.
class EnemyF11 final : public TimedShooter<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    TimedShooter::Bind(fields);
    fields.Required("objShield", objShield);
  }

  void InitInfor(const InfoWave* wave) override {
    TimedShooter::InitInfor(wave);
    shootPercent = 100;
    // The first wait is a second shorter than the later ones: with a `timeShoot` of 4, the first
    // volley is due after 3 seconds.
    volley.Start(timeShoot, timeShoot - kHeadStart);
    // An earlier life may have ended with the shield still up, so each one starts by lowering it.
    objShield->SetActive(false);
  }

  void HP(float damage) override {
    // The shield's node is itself the flag: while it is active the whole damage is dropped, and
    // none is saved up for later.
    if (!objShield->IsActiveSelf()) TimedShooter::HP(damage);
  }

 private:
  static constexpr float kHeadStart = 1;
  static constexpr float kShieldMargin = 0.5f;

  void DoShot() override { StartRoutine(FireBehindShield()); }

  // The shield goes up half a second before the shot and comes down half a second after it, so
  // each volley gives one second in which it cannot be hurt.
  Routine FireBehindShield() {
    objShield->SetActive(true);
    co_await Seconds(kShieldMargin);
    Emitter().Shoot();
    co_await Seconds(kShieldMargin);
    objShield->SetActive(false);
  }

  Ref<Node> objShield;
};

PYRE_BEHAVIOUR(EnemyF1Controller);
PYRE_BEHAVIOUR(EnemyF3Controller);
PYRE_BEHAVIOUR(EnemyF3PathController);
PYRE_BEHAVIOUR(EnemyF3PathLoopController);
PYRE_BEHAVIOUR(EnemyF6Controller);
PYRE_BEHAVIOUR(EnemyF9Controller);
PYRE_BEHAVIOUR(EnemyF4Controller);
PYRE_BEHAVIOUR(EnemyF11);

}  // namespace
}  // namespace pyre
