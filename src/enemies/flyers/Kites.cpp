// The kites, which sink slowly and swing as they go.

#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/flyers/Sway.h"

namespace pyre {
namespace {

/// Drifts toward a dragon just below it. The kind Z2_2 gives up at the middle of the field, and drops in silence.
class EnemyZ1Controller final : public SalvoShooter<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    SalvoShooter::Bind(fields);
    sway.Bind(fields);
    follow.Bind(fields);
  }

  void InitInfor(const InfoWave* wave) override {
    SalvoShooter::InitInfor(wave);
    sway.m_centerPosition = Position();
    sway.m_degrees = Random::Range(0.0f, 360.0f);
    follow.DrawSpeed();
    isMoveDownStraight = false;
  }

  void Move() override {
    if (typeEnemy == TypeEnemy::Enemy_Z2_2 && IsEnemyInScreen()) {
      volley.isArmed = Position().y > 0;
      isMoveDownStraight = Position().y < 0;
    }
    if (isMoveDownStraight) return GetNode()->Translate(kDown * (moveSpeed() * Time::Delta()));
    sway.m_centerPosition +=
        Vec2(follow.Drift(Position(), DragonPosition()), -moveSpeed()) * (Sway::kPace * Time::Delta());
    SetPosition(sway.Step());
  }

 private:
  Sway sway;
  DragonFollow follow;
  bool isMoveDownStraight = false;
};

PYRE_BEHAVIOUR(EnemyZ1Controller);

}  // namespace
}  // namespace pyre
