/*
 * Runs a timed lightning strike that starts as soon as the wave sets the enemy up. One routine
 * drives it all: it shows the bolt, switches the sounds on in turn, opens and closes the collider,
 * then returns the enemy to the pool. The usual movement and damage are overridden to do nothing,
 * so time alone moves it on.
 */
#include "combat/movers/EnemyMoveStraight.h"

namespace pyre {
namespace {

/// A column of lightning that warns, strikes and is gone. Nothing hurts it, and its end is no kill.
class EnemyL1Controller final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Required("goLightning", goLightning);
    fields.Required("soundWarning", soundWarning);
    fields.Required("soundAttack", soundAttack);
    fields.Required("soundHit", soundHit);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    // Keeps the column the wave chose, but centres it on height 0.
    SetPosition({Position().x, 0});
    StartRoutine(IEAttack());
  }

  void Move() override {}
  void HP(float) override {}
  void Die() override { RemoveEnemyToPool(); }

 private:
  static constexpr float kWarningSeconds = 2.8f;
  static constexpr float kStrikeSeconds = 1;
  static constexpr float kImpactSeconds = 0.2f;
  static constexpr float kFadeSeconds = 0.5f;

  Routine IEAttack() {
    componentData->ActiveBoxCollider(false);
    goLightning->SetActive(true);
    soundWarning->SetActive(true);
    co_await Seconds(kWarningSeconds);
    componentData->ActiveBoxCollider(true);
    soundAttack->SetActive(true);
    co_await Seconds(kStrikeSeconds);
    soundHit->SetActive(true);
    co_await Seconds(kImpactSeconds);
    // The collider has been open for 1.2 seconds, from 2.8 to 4.0. The last half second is
    // harmless.
    componentData->ActiveBoxCollider(false);
    co_await Seconds(kFadeSeconds);
    Die();
  }

  Ref<Node> goLightning;
  Ref<Node> soundWarning;
  Ref<Node> soundAttack;
  Ref<Node> soundHit;
};

PYRE_BEHAVIOUR(EnemyL1Controller);

}  // namespace
}  // namespace pyre
