// The plants that drift down on their own islets. A dead one withers and drifts on.

#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/ground/LeavesWreck.h"

namespace pyre {
namespace {

// What the spitting plants share: an idle clip that loops, and a spit that starts the attack clip
// and fires in the same call. Each derived plant has to bring the idle clip back after its last
// spit.
class SpittingPlant : public LeavesWreck<TimedShooter<EnemyMoveStraight>> {
 public:
  void InitInfor(const InfoWave* wave) override {
    LeavesWreck::InitInfor(wave);
    Idle();
  }

 protected:
  void Idle() const { PlayAnimation(EAnimState::ANI_IDLE, true); }

  // The shot does not wait for the clip. `afterClip` is for a caller that wants to act when the
  // clip is over; by default there is nothing to run.
  void Spit(Action afterClip = {}) const {
    componentData->animationManager->ChangeAnimation(EAnimState::ANI_ATTACK, false, 1, std::move(afterClip), true);
    Emitter().Shoot();
  }
};

/// Spits three times in quick succession, from two mouths or four.
class EnemyP1Controller final : public SpittingPlant {
 public:
  void Bind(Fields& fields) override {
    SpittingPlant::Bind(fields);
    fields.Optional("timeBetweenWave", timeBetweenWave);
  }

  void Check(Fields& fields) override {
    SpittingPlant::Check(fields);
    // The condition covers both comparisons: P3 and P4 need four waves, and any other kind needs
    // two.
    ExpectWeapons(fields, typeEnemy == TypeEnemy::Enemy_P3 || typeEnemy == TypeEnemy::Enemy_P4 ? 4 : 2);
  }

 private:
  static constexpr int kVolleys = 3;

  void DoShot() override { StartRoutine(IEShoot()); }

  Routine IEShoot() {
    for (int fired = 0; fired < kVolleys; ++fired) {
      Spit();
      // With the default of 0.15 the spits come at 0, 0.15 and 0.3 seconds, and the idle clip at
      // 0.45. The wait after the last spit gives its clip time to show.
      co_await Seconds(timeBetweenWave);
    }
    Idle();
  }

  float timeBetweenWave = 0.15f;
};

/// Spits once.
class EnemyP2Controller final : public SpittingPlant {
  void DoShot() override {
    // With a single spit the end of the clip can bring back the idle one, so no routine or timing
    // is needed.
    Spit([this] { Idle(); });
  }
};

/// Lies buried until it is seen, then breaks through the turf and fires a beam.
class EnemyP5Controller final : public LeavesWreck<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    LeavesWreck::Bind(fields);
    fields.Required("laserParticle", laserParticle);
    fields.Required("fxAppear", fxAppear);
    fields.Required("goCrackGround", goCrackGround);
  }

  void Check(Fields& fields) override {
    LeavesWreck::Check(fields);
    // `InitInfor` and `IEAppear` use the shadow without a test, so it is required here.
    fields.Expect(componentData->transShadowEnemy, "it needs a shadow");
  }

  void InitInfor(const InfoWave* wave) override {
    LeavesWreck::InitInfor(wave);
    volley.Start(timeShoot, firstTimeShoot);
    // Starting the clock is not enough to let it fire: it stays unarmed until `GetReady`, so no
    // beam comes while it is buried.
    volley.isArmed = false;
    laserParticle->Init(this);
    componentData->ActiveBoxCollider(false);
    // These may still be showing from an earlier life. `IEAppear` brings them back one at a time.
    for (Node* sign : {fxAppear, goCrackGround, componentData->transShadowEnemy}) sign->SetActive(false);
    PlayAnimation(EAnimState::ANI_DISAPPEAR, false);
  }

  void Shoot() override {
    if (volley.FiresAndWaits(shootPercent)) StartRoutine(IEDoShot());
  }

 private:
  static constexpr float kRumbleSeconds = 2;
  static constexpr float kSproutPace = 0.3f;
  static constexpr float kCrackDelay = 0.2f;
  static constexpr float kShadowDelay = 0.3f;
  static constexpr float kUnfoldSeconds = 1;
  static constexpr float kWarningSeconds = 2;
  static constexpr float kBeamSeconds = 2.3f;
  static constexpr float kBeamPace = 3;

  void OnEnterScreen() override { StartRoutine(IEAppear()); }

  void OnDied() override {
    LeavesWreck::OnDied();
    // The base has just stopped the routines, so the one that started the beam cannot see it
    // through, and the laser has to be told of the death itself.
    laserParticle->OnOwnerControllerDie();
  }

  // Counted from entering the screen: the rumble starts at 0, the plant sprouts at 2 seconds, the
  // crack shows at 2.2 and the shadow at 2.5. At 3.5 it can be hit and is armed.
  Routine IEAppear() {
    fxAppear->SetActive(true);
    co_await Seconds(kRumbleSeconds);
    PlayAnimation(EAnimState::ANI_APPEAR, false, kSproutPace);
    co_await Seconds(kCrackDelay);
    goCrackGround->SetActive(true);
    co_await Seconds(kShadowDelay);
    componentData->transShadowEnemy->SetActive(true);
    co_await Seconds(kUnfoldSeconds);
    componentData->ActiveBoxCollider(true);
    GetReady();
  }

  // The laser starts at once, but the attack clip follows 2 seconds later and runs for 2.3. The
  // clock is armed again only after these 4.3 seconds, which keeps one attack from running into
  // the next.
  Routine IEDoShot() {
    laserParticle->StartAttack();
    co_await Seconds(kWarningSeconds);
    PlayAnimation(EAnimState::ANI_ATTACK, true, kBeamPace);
    co_await Seconds(kBeamSeconds);
    GetReady();
  }

  void GetReady() {
    PlayAnimation(EAnimState::ANI_IDLE, true);
    volley.isArmed = true;
  }

  Ref<BulletDirectionLaserParticle> laserParticle;
  Ref<Node> fxAppear;
  Ref<Node> goCrackGround;
  VolleyClock volley;
};

PYRE_BEHAVIOUR(EnemyP1Controller);
PYRE_BEHAVIOUR(EnemyP2Controller);
PYRE_BEHAVIOUR(EnemyP5Controller);

}  // namespace
}  // namespace pyre
