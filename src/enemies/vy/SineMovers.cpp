// The second series' kites, which weave down the field on a sine.

#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/flyers/Sway.h"
#include "enemies/vy/VyShooter.h"

namespace pyre {
namespace {

/// Sinks swinging, and slides its swing toward a dragon just below it; every wave at once on its clock.
class EnemyVyZ1 final : public VyShooter<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    VyShooter::Bind(fields);
    sway.Bind(fields);
    follow.Bind(fields);
  }

  void InitInfor(const InfoWave* wave) override {
    VyShooter::InitInfor(wave);
    sway.m_centerPosition = Position();
    sway.m_degrees = Random::Range(0.0f, 360.0f);
    follow.DrawSpeed();
    StartShooter();
  }

  void Move() override {
    if (IsEnemyInScreen()) isAllowShooting = true;
    const float step = Time::Delta() * Sway::kPace;
    sway.m_centerPosition += Vec2(follow.Drift(Position(), DragonPosition()) * step, -moveSpeed() * step);
    SetPosition(sway.Step());
  }

  void Shoot() override {
    if (IsDue() && RollShot()) Emitter().Shoot();
  }

 private:
  Sway sway;
  DragonFollow follow;
};

/// Weaves down to the middle band of the field, then banks 40 degrees and dives out to its side.
class EnemyVyZ2 final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    sway.m_period = 0.6f;
    sway.Bind(fields);
    fields.Optional("isMoveLeft", isMoveLeft);
  }

  void InitInfor(const InfoWave* wave) override {
    GetNode()->SetAngle(0);
    EnemyMoveStraight::InitInfor(wave);
    isAppear = true;
    sway.m_centerPosition = Position();
    sway.m_degrees = Random::Range(0.0f, 360.0f);
    volley.Start(timeShoot, firstTimeShoot);
    multibulletController = componentData->bulletController.As<MultiBulletController>();
    if (multibulletController) ArmWaves({0});
    isAllowShoting = false;
  }

  void Move() override {
    if (IsEnemyInScreen()) isAllowShoting = true;
    if (isAppear) {
      sway.m_centerPosition.y -= moveSpeed() * Time::Delta() * kPace;
      SetPosition(sway.Step(kPace));
      isAppear = Position().y > POS_Y;
      return;
    }
    Node& node = *GetNode();
    node.SetAngle(NlerpAngle(node.Angle(), isMoveLeft ? -kBank : kBank, kBankBlend));
    node.Translate(node.Up() * (-moveSpeed() * Time::Delta()));
  }

  void Shoot() override {
    if (isAllowShoting && volley.IsDue() && RollShot()) DoShot();
  }

 private:
  static constexpr float kPace = 0.4f;
  /// Where it stops weaving.
  static constexpr float POS_Y = 1.0f;
  static constexpr float kBank = 40;
  static constexpr float kBankBlend = 0.15f;

  void DoShot() const {
    if (multibulletController) multibulletController->Shoot();
  }

  Sway sway;
  VolleyClock volley;
  MultiBulletController* multibulletController = nullptr;
  bool isMoveLeft = false;
  bool isAppear = true;
  bool isAllowShoting = false;
};

PYRE_BEHAVIOUR(EnemyVyZ1);
PYRE_BEHAVIOUR(EnemyVyZ2);

}  // namespace
}  // namespace pyre
