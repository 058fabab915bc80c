// The whirligigs: each swoops in, lets off one spiral and leaves in a way of its own.

#include "combat/bullets/BulletController.h"
#include "combat/enemy/WindUp.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/shots/patterns/SpiralShots.h"
#include "enemies/flyers/Sway.h"
#include "engine/core/Random.h"

namespace pyre {
namespace {

// Fixes the order of a whirligig's life in `IEMoveAI`: swoop, hover, volley, hover, leave. Derived
// classes fill in the direction and the way out, and may change the shot, but cannot change the
// sequence.
class Swooper : public EnemyMoveAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveAI::Bind(fields);
    fields.Optional("distancefirstMove", distancefirstMove);
  }

  void Check(Fields& fields) override {
    EnemyMoveAI::Check(fields);
    ExpectWeapons(fields, 1);
    // `TurnSpiral` takes wave 0 to be a spiral, so that wave's type is checked here.
    Emitter().ExpectWaves<SkornSpiralShot>(fields, 0, 0);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveAI::InitInfor(wave);
    ArmAllWaves();
  }

 protected:
  virtual Vec2 SwoopDirection() const = 0;
  virtual void DoShot() { Emitter().Shoot(); }
  virtual void Leave(Vec2 initPos) = 0;

  void TurnSpiral() {
    // The bound is raised by one so that 339 itself can be drawn.
    Emitter().Wave<SkornSpiralShot>(0).m_startAngle = static_cast<float>(Random::Range(kLeastAngle, kMostAngle + 1));
  }

 private:
  static constexpr int kLeastAngle = 300;
  static constexpr int kMostAngle = 339;
  /// Both before and after its volley.
  static constexpr float kHoverSeconds = 1;

  Routine IEMoveAI() final {
    co_await NextFrame();
    // Read a frame after the routine starts, so that a position set during the first frame is
    // counted. `Leave` gets this point as the place to go back to.
    const Vec2 initPos = Position();
    co_await FlyTo(initPos + SwoopDirection() * distancefirstMove, moveSpeed(), Ease::OutSine);
    // The two waits add up to the one second of hovering before the volley. The roll falls between
    // them, so that the wind-up can show before the shot.
    co_await Seconds(kHoverSeconds - kWindUpSeconds);
    const bool willFire = RollAndWindUp(*this);
    co_await Seconds(kWindUpSeconds);
    // A failed roll skips only the shot. The waits and the exit stay the same.
    if (willFire) DoShot();
    co_await Seconds(kHoverSeconds);
    Leave(initPos);
  }

  float distancefirstMove = 5;
};

/// Comes in from a side. One with a `sway` then tumbles down the field; any other goes back.
class EnemyF8AIController final : public Swooper {
 public:
  void Bind(Fields& fields) override {
    Swooper::Bind(fields);
    fields.Optional("sway", sway);
  }

  void InitInfor(const InfoWave* wave) override {
    Swooper::InitInfor(wave);
    isMoveDown = false;
  }

  void Move() override {
    if (!isMoveDown) return;
    // The centre falls at 1.5 times the move speed, 3 units a second for a speed of 2, while
    // `Step` adds the sideways swing.
    sway->m_centerPosition.y -= kFallPace * moveSpeed() * Time::Delta();
    SetPosition(sway->Step());
  }

 private:
  static constexpr float kFallPace = 1.5f;

  // It swoops toward the far side: from x 0 or less to the right, otherwise to the left.
  Vec2 SwoopDirection() const override { return {Position().x <= 0 ? 1 : -1, 0}; }

  void Leave(Vec2 initPos) override {
    if (!sway) {
      // It goes back to the pool only once the flight home has ended.
      FlyTo(initPos, moveSpeed(), Ease::InSine).OnComplete([this] { RemoveEnemyToPool(); });
      return;
    }
    sway->m_centerPosition = Position();
    // At 0 degrees the swing's sine is 0, so with the centre set to its present place the tumble
    // starts without a jump.
    sway->m_degrees = 0;
    isMoveDown = true;
    TurnSpiral();
  }

  std::optional<Sway> sway;
  bool isMoveDown = false;
};

/// Drops in from above, and flies off upright along its route.
class EnemyF8_4AIController final : public Swooper {
 public:
  void Check(Fields& fields) override {
    Swooper::Check(fields);
    // `ExitPath` is an index, so one more path than its value is needed: the kind that leaves by
    // path 1 must have two.
    ExpectPaths(fields, ExitPath() + 1);
  }

 private:
  int ExitPath() const { return typeEnemy == TypeEnemy::Enemy_F8_5_AI ? 1 : 0; }
  Vec2 SwoopDirection() const override { return kDown; }
  void Leave(Vec2) override { FlySidePath(ExitPath()); }
  // Doing nothing as the path advances is what keeps it upright.
  void OnUpdateMovePath(int) override {}

  void DoShot() override {
    TurnSpiral();
    Swooper::DoShot();
  }
};

PYRE_BEHAVIOUR(EnemyF8AIController);
PYRE_BEHAVIOUR(EnemyF8_4AIController);

}  // namespace
}  // namespace pyre
