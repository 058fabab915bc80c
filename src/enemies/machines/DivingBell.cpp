/*
 * Runs an enemy that circles on a looping path while a separate routine raises and lowers it.
 * Height decides whether it can fight: up, its volley is armed and its collider and health bar are
 * on; down, all three are off. The armed flag links the two sides, since the firing routine reads
 * it before each half of a volley.
 */
#include "combat/enemy/HealthBarManager.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "enemies/flyers/Riser.h"
#include "enemies/machines/GunRing.h"

namespace pyre {
namespace {

/// The diving bell: circles by turns deep down, out of reach, and up in the fight, where it fires a plus and a cross.
class EnemyI1PathLoopController final : public StagedRiser<TimedShooter<EnemyMovePathLoop>> {
 public:
  EnemyI1PathLoopController() { initScale = 0.5f; }

  void Bind(Fields& fields) override {
    StagedRiser::Bind(fields);
    fields.Optional("deltaAngle", deltaAngle);
  }

  void Check(Fields& fields) override {
    StagedRiser::Check(fields);
    // AimRing treats every wave as a fan, so the check covers the whole list.
    Emitter().ExpectWaves<SkornNwayShot>(fields, 0, static_cast<int>(Emitter().listWave.size()) - 1);
    fields.Expect(componentData->healthManager, "it needs a health bar");
  }

  void InitInfor(const InfoWave* wave) override {
    StagedRiser::InitInfor(wave);
    speed = kSpeedBoost * moveSpeed();
  }

  void CheckEnemyReachOutBottomBoundary() override {
    // Before it has entered the screen, lying beyond the bottom edge must not count as leaving.
    if (hasEnteredScreen) StagedRiser::CheckEnemyReachOutBottomBoundary();
  }

 private:
  static constexpr float kSpeedBoost = 1.5f;
  static constexpr float kBeat = 0.5f;
  static constexpr float kSurfaceSeconds = 0.2f;
  static constexpr float kDuckSeconds = 0.3f;
  /// How much of its time below the way down takes.
  static constexpr float kDiveSeconds = kDuckSeconds + 2 * kBeat;
  static constexpr float kShortestStayLow = 3;
  static constexpr float kLongestStayLow = 5;
  static constexpr int kShortestStayHigh = 2;
  static constexpr int kLongestStayHigh = 4;

  void OnCompletePath(EMovePhase phase) override {
    // Only the end of the entry path starts the cycle. Later laps just begin the loop again, so no
    // second routine piles up on the first.
    if (phase == EMovePhase::MoveStart) StartRoutine(RiseAndDive());
    MoveByTweenPath(EMovePhase::MoveLoop);
  }

  Routine RiseAndDive() {
    while (true) {
      co_await IEFlyUp();
      // An integer range leaves out its upper end, hence the + 1: the stay is 2, 3 or 4 seconds.
      const auto timeFlyDown = static_cast<float>(Random::Range(kShortestStayHigh, kLongestStayHigh + 1));
      co_await Seconds(kBeat);
      // Its guns are armed when IEFlyUp ends, but it can be hit only half a second later. That
      // beat is taken off the wait below.
      componentData->ActiveBoxCollider(true);
      co_await Seconds(timeFlyDown - kBeat);
      co_await IEFlyDown();
      // The dive has already used 0.3 + 0.5 + 0.5 = 1.3 seconds of the 3 to 5 below, so 1.7 to 3.7
      // remain.
      co_await Seconds(Random::Range(kShortestStayLow, kLongestStayLow) - kDiveSeconds);
    }
  }

  Routine IEFlyUp() {
    co_await GoToHeight(kMiddleScale, kBeat, colorLowHeight);
    co_await Seconds(kBeat);
    co_await GoToFullHeight(kSurfaceSeconds);
    componentData->healthManager->ActiveHpbar(true);
    volley.isArmed = true;
  }

  Routine IEFlyDown() {
    // Disarmed before anything else, so a volley caught between its halves drops the second one.
    volley.isArmed = false;
    componentData->ActiveBoxCollider(false);
    componentData->healthManager->ActiveHpbar(false);
    co_await GoToHeight(kMiddleScale, kDuckSeconds, colorLowHeight);
    co_await Seconds(kBeat);
    co_await GoToHeight(initScale, kBeat, colorLowestHeight);
  }

  void DoShot() override { StartRoutine(IEDoShoot()); }

  Routine IEDoShoot() {
    // With four guns and a step of 90, the first round points to 0, 90, 180 and 270, the second to
    // 45, 135, 225 and 315.
    for (const float first : {0.0f, deltaAngle / 2}) {
      AimRing(Emitter(), first, deltaAngle);
      if (volley.isArmed) Emitter().Shoot();
      co_await Seconds(kBeat);
    }
  }

  float deltaAngle = 90;
};

PYRE_BEHAVIOUR(EnemyI1PathLoopController);

}  // namespace
}  // namespace pyre
