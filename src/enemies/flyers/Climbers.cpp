// The risers that come up through the clouds in two stages. They never fail a roll to fire.

#include "combat/movers/EnemyMovePathLoop.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/flyers/Riser.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

// Joins the two stages of a climb into one routine over any mover. The derived enemy decides when
// to start `Climb`, and may act on its end through `OnClimbed`.
template <class Mover>
class Climber : public StagedRiser<SalvoShooter<Mover>> {
  using Base = StagedRiser<SalvoShooter<Mover>>;

 public:
  void InitInfor(const InfoWave* wave) override {
    Base::InitInfor(wave);
    // Set after the base's own start, so that this value is the one that stands.
    this->shootPercent = 100;
  }

 protected:
  Routine Climb() {
    constexpr float kFirstStageSeconds = 1;
    constexpr float kSecondStageSeconds = 0.5f;
    // The stages run one after the other: 1 second up to scale 0.8, then half a second to full
    // size, so `OnClimbed` comes about 1.5 seconds after the start.
    co_await this->GoToHeight(Base::kMiddleScale, kFirstStageSeconds, this->colorLowHeight);
    co_await this->GoToFullHeight(kSecondStageSeconds);
    OnClimbed();
  }

  virtual void OnClimbed() {}
};

/// Crosses the field from the bottom to the top, and climbs as it nears the middle.
class EnemyF2Controller final : public Climber<EnemyMoveStraight> {
 public:
  void InitInfor(const InfoWave* wave) override {
    Climber::InitInfor(wave);
    // The base's start comes first because its x is kept. Only the height is replaced, by one
    // below the bottom edge.
    SetPosition({Position().x, GameManager::tranSideBottom.y - kExitMargin});
    isAppear = false;
  }

  void Move() override {
    GetNode()->Translate({0, moveSpeed() * Time::Delta()});
    // The climb waits until it is on the screen and at y -1 or higher. `isAppear` lets it start
    // once a life, though this runs again on later frames.
    if (isAppear || !IsEnemyInScreen() || Position().y < kClimbFromY) return;
    isAppear = true;
    StartRoutine(Climb());
  }

  void CheckEnemyReachOutBottomBoundary() override {
    // This one flies upward, so in spite of the method's name it is the top edge, plus a margin,
    // that ends its run.
    if (Position().y > GameManager::tranSideTop.y + kExitMargin) Escape();
  }

 private:
  static constexpr float kClimbFromY = -1;

  void OnClimbed() override { Surfaced(); }

  bool isAppear = false;
};

/// Climbs on the last leg of its way in, and then flies its loop, slowing for each volley.
class EnemyF2PathLoopController : public Climber<EnemyMovePathLoop> {
 public:
  void InitInfor(const InfoWave* wave) override {
    Climber::InitInfor(wave);
    isRotatingEndMoveStart = false;
  }

  void CheckEnemyReachOutBottomBoundary() override {
    // Until it has entered the screen, being past an edge does not count as leaving.
    if (hasEnteredScreen) Climber::CheckEnemyReachOutBottomBoundary();
  }

 protected:
  void OnCompletePath(EMovePhase phase) override {
    // The end of a custom path ends this life, so the base's handling of a completed path is
    // skipped.
    if (phase == EMovePhase::MoveCustom) return RemoveEnemyToPool();
    if (phase == EMovePhase::MoveStart) {
      tween::Rotate(GetNode(), 0, kLevelOutSeconds);
      // Here the end of the way in, not the end of the climb, makes it armed and open to hits.
      // That is why `OnClimbed` is left empty in this class.
      Surfaced();
    }
    Climber::OnCompletePath(phase);
  }

 private:
  static constexpr float kLevelOutSeconds = 0.5f;
  static constexpr float kSlowSeconds = 1;

  void OnUpdateMovePath() override {
    if (currentMovePhase == EMovePhase::MoveLoop) return Climber::OnUpdateMovePath();
    // On the way in it faces its next point, but only up to the last leg. From there the levelling
    // tween owns the angle, and turning it here as well would fight that tween.
    if (currentMovePhase == EMovePhase::MoveStart && !isRotatingEndMoveStart) FaceNextPoint();
  }

  void OnWaypointChanged(int waypointIndex) override {
    if (currentMovePhase != EMovePhase::MoveStart) return;
    Climber::OnWaypointChanged(waypointIndex);
    // The last but one waypoint starts the last leg: with 6 waypoints that is index 4. The signed
    // size keeps the sum right for a path of one point, where it gives -1 and matches no index.
    if (waypointIndex != std::ssize(waypoints) - 2) return;
    isRotatingEndMoveStart = true;
    StartRoutine(Climb());
    // Distance over speed gives the seconds the leg takes, so it is level as it arrives: 3 units
    // at speed 2 take 1.5 seconds.
    tween::Rotate(GetNode(), 0, Distance(Position(), waypoints.back()) / moveSpeed());
  }

  void DoShot() override {
    Climber::DoShot();
    PauseTweenMoveAutoPlay(kSlowSeconds);
  }

  bool isRotatingEndMoveStart = false;
};

/// Leaves its loop again after a while, by the nearer side.
class EnemyF2_2PathLoopController final : public EnemyF2PathLoopController {
 public:
  void Bind(Fields& fields) override {
    EnemyF2PathLoopController::Bind(fields);
    fields.Optional("timeCountdown", timeCountdown);
    fields.Required("pathRetreats", pathRetreats);
    fields.Expect(pathRetreats.size() == 2, "pathRetreats needs a path for the left and one for the right");
  }

 private:
  static constexpr float kRetreatPace = 0.5f;

  void OnCompletePath(EMovePhase phase) override {
    // The countdown starts when the loop does, so the time spent on the way in is not part of it.
    if (phase == EMovePhase::MoveStart) StartRoutine(RetreatInTime());
    EnemyF2PathLoopController::OnCompletePath(phase);
  }

  Routine RetreatInTime() {
    co_await Seconds(timeCountdown);
    // The side is chosen when the countdown ends, from where the loop has brought it by then. Path
    // 0 is the left one, and x 0 counts as left.
    FlyAway(pathRetreats.at(Position().x <= 0 ? 0 : 1), moveSpeed() * kRetreatPace);
  }

  std::vector<Route> pathRetreats;
  float timeCountdown = 5;
};

PYRE_BEHAVIOUR(EnemyF2Controller);
PYRE_BEHAVIOUR(EnemyF2PathLoopController);
PYRE_BEHAVIOUR(EnemyF2_2PathLoopController);

}  // namespace
}  // namespace pyre
