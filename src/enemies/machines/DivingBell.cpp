#include "combat/enemy/HealthBarManager.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "enemies/flyers/Riser.h"
#include "enemies/machines/GunRing.h"

namespace pyre {
namespace {

/// The diving bell: circles by turns deep down, out of reach, and up in the fight, where it fires a plus and a cross.
class EnemyI1PathLoopController final : public Riser<TimedShooter<EnemyMovePathLoop>> {
 public:
  EnemyI1PathLoopController() { initScale = 0.5f; }

  void Bind(Fields& fields) override {
    Riser::Bind(fields);
    fields.Required("colorLowHeight", colorLowHeight);
    fields.Optional("deltaAngle", deltaAngle);
  }

  void Check(Fields& fields) override {
    Riser::Check(fields);
    Emitter().ExpectWaves<SkornNwayShot>(fields, 0, static_cast<int>(Emitter().listWave.size()) - 1);
    fields.Expect(componentData->healthManager, "it needs a health bar");
  }

  void InitInfor(const InfoWave* wave) override {
    Riser::InitInfor(wave);
    speed = kSpeedBoost * moveSpeed();
    Sort(SortingLayer::Ground, kLowOrder);
  }

  void CheckEnemyReachOutBottomBoundary() override {
    if (hasEnteredScreen) Riser::CheckEnemyReachOutBottomBoundary();
  }

 private:
  static constexpr float kSpeedBoost = 1.5f;
  static constexpr float kMidScale = 0.8f;
  static constexpr int kLowOrder = 99;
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
    if (phase == EMovePhase::MoveStart) StartRoutine(RiseAndDive());
    MoveByTweenPath(EMovePhase::MoveLoop);
  }

  Routine RiseAndDive() {
    while (true) {
      co_await IEFlyUp();
      const auto timeFlyDown = static_cast<float>(Random::Range(kShortestStayHigh, kLongestStayHigh + 1));
      co_await Seconds(kBeat);
      componentData->ActiveBoxCollider(true);
      co_await Seconds(timeFlyDown - kBeat);
      co_await IEFlyDown();
      co_await Seconds(Random::Range(kShortestStayLow, kLongestStayLow) - kDiveSeconds);
    }
  }

  Routine IEFlyUp() {
    co_await HoverAt(kMidScale, kBeat, colorLowHeight);
    co_await Seconds(kBeat);
    co_await tween::Scale(GetNode(), 1, kSurfaceSeconds);
    Haze().ResetBlackColor();
    Sort(SortingLayer::Enemies, 1);
    componentData->healthManager->ActiveHpbar(true);
    volley.isArmed = true;
  }

  Routine IEFlyDown() {
    volley.isArmed = false;
    componentData->ActiveBoxCollider(false);
    componentData->healthManager->ActiveHpbar(false);
    co_await HoverAt(kMidScale, kDuckSeconds, colorLowHeight);
    co_await Seconds(kBeat);
    co_await HoverAt(initScale, kBeat, colorLowestHeight);
  }

  /// To one of the heights below the fight.
  Routine HoverAt(float scale, float seconds, Color haze) {
    co_await tween::Scale(GetNode(), scale, seconds);
    Haze().ChangeBlackColor(haze, kHazeSeconds);
    Sort(SortingLayer::Ground, kLowOrder);
  }

  void Sort(SortingLayer layer, int order) const {
    SortingGroup& group = *GetNode()->GetInChildren<SortingGroup>();
    group.sortingLayer = layer;
    group.sortingOrder = order;
  }

  void DoShot() override { StartRoutine(IEDoShoot()); }

  Routine IEDoShoot() {
    for (const float first : {0.0f, deltaAngle / 2}) {
      AimRing(Emitter(), first, deltaAngle);
      if (volley.isArmed) Emitter().Shoot();
      co_await Seconds(kBeat);
    }
  }

  Color colorLowHeight;
  float deltaAngle = 90;
};

PYRE_BEHAVIOUR(EnemyI1PathLoopController);

}  // namespace
}  // namespace pyre
