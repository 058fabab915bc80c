/*
 * Turns the elapsed time of each update into volleys of the emitter's waves, and steps a wing
 * attack and a breath beside them. Shoot asks IsVolleyDue, which applies the kind's habits while
 * an active skill runs, and then calls the virtual FireVolley, where some kinds choose their own
 * waves and timing. Bind has to come first, since later calls use the emitter and both passives
 * without a check.
 */
#include "player/Dragons.h"

#include <numeric>

#include "combat/CombatRules.h"
#include "combat/bullets/BulletController.h"
#include "foundation/sound/SoundManager.h"
#include "player/ShipData.h"

namespace pyre {

PYRE_BEHAVIOUR(Dragon01);
PYRE_BEHAVIOUR(Dragon02);
PYRE_BEHAVIOUR(Dragon03);
PYRE_BEHAVIOUR(Dragon04);
PYRE_BEHAVIOUR(Dragon05);
PYRE_BEHAVIOUR(Dragon06);
PYRE_BEHAVIOUR(Dragon07);
PYRE_BEHAVIOUR(Dragon08);
PYRE_BEHAVIOUR(Dragon09);
PYRE_BEHAVIOUR(Dragon10);
PYRE_BEHAVIOUR(Dragon11);
PYRE_BEHAVIOUR(Dragon12);
PYRE_BEHAVIOUR(Dragon13);

void ArmedDragon::Bind(Fields& fields) {
  ShipController::Bind(fields);
  multiBulletNormal = bulletController.As<MultiBulletController>();
  fields.Expect(multiBulletNormal, "a dragon fires through an emitter");
}

void ArmedDragon::Check(Fields& fields) { multiBulletNormal->ExpectWaves(fields, 0, habits.leastWaves - 1); }

void ArmedDragon::InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) {
  ShipController::InitInfor(idShip, lvl, isResetSkill);
  // The base call settles SpeedBullet from the table and the boosters, so the waves can take it
  // only now.
  SetWaveSpeeds();
}

void ArmedDragon::InitSkillPassive() {
  ShipController::InitSkillPassive();
  skillPassiveWingAttack->Init(*this, TypeSkillPassiveDragon::WING_ATTACK);
  skillPassiveBreath->Init(*this, TypeSkillPassiveDragon::BREATH);
}

void ArmedDragon::Shoot() {
  if (IsDie) return;
  if (IsVolleyDue()) {
    FireVolley();
    SoundManager::Instance()->PlaySoundFxBulletDragon();
  }
  skillPassiveWingAttack->ActiveSkill();
  skillPassiveBreath->ActiveSkill();
}

// Frozen returns before the timer advances. Held lets it run on without taking the volley, so one
// leaves on the first update after the skill if the interval has passed by then. Skipped relies on
// TakeVolley standing first in the condition: the timer restarts and the shot is lost, not saved
// up.
bool ArmedDragon::IsVolleyDue() {
  const FireDuringSkill fire = isUsingSkill ? habits.fire : FireDuringSkill::Fires;
  if (fire == FireDuringSkill::Frozen) return false;
  tmpTimeShoot += Time::Delta();
  if (fire == FireDuringSkill::Held) return false;
  return TakeVolley() && fire != FireDuringSkill::Skipped;
}

void ArmedDragon::FireVolley() { multiBulletNormal->Shoot(); }

void ArmedDragon::FireWave(int wave) const { multiBulletNormal->Shoot(wave); }

void ArmedDragon::ActiveSkill() {
  ShipController::ActiveSkill();
  if (isUsingSkill && habits.roarsAtSkill) SoundManager::Instance()->PlaySoundFxActiveSkill();
}

void ArmedDragon::SpeedupBullet(float ratioBullet, float ratioTimeShoot) {
  if (shipData->IsSpeedup && !habits.stacksSpeedups) return;
  ShipController::SpeedupBullet(ratioBullet, ratioTimeShoot);
  for (const auto& wave : multiBulletNormal->listWave) wave->m_bulletSpeed *= ratioBullet;
}

void ArmedDragon::ResetSpeedBullet() {
  ShipController::ResetSpeedBullet();
  SetWaveSpeeds();
}

// Overwrites the speeds instead of dividing them, so stacked ratios vanish at once. With
// SpeedBullet at 10, Dragon13 gets 9.5 for waves 0 to 4 and 10 for the rest.
void ArmedDragon::SetWaveSpeeds() {
  const auto& waves = multiBulletNormal->listWave;
  for (int wave = 0; wave < std::ssize(waves); ++wave) waves[wave]->m_bulletSpeed = WaveSpeed(wave);
}

void Dragon02::FireVolley() {
  for (int wave = 0; wave < kWaves; ++wave) FireWave(wave);
}

void Dragon06::InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) {
  DragonWith::InitInfor(idShip, lvl, isResetSkill);
  tmpListWave.clear();
}

void Dragon06::FireVolley() {
  // Turns are taken from the back: an order of 2, 0, 1 fires wave 1, then 0, then 2. The next
  // shuffle may begin with the wave that ended this one.
  if (tmpListWave.empty()) {
    tmpListWave.resize(multiBulletNormal->listWave.size());
    std::iota(tmpListWave.begin(), tmpListWave.end(), 0);
    Random::Shuffle(tmpListWave);
  }
  FireWave(tmpListWave.back());
  tmpListWave.pop_back();
}

std::vector<EnemyController*> Dragon06::GetListEnemyLightingAttack() {
  constexpr int kTargets = 5;
  return Helper::GetListEnemyCanAttack(kTargets);
}

Routine Dragon07::Ripple() {
  constexpr float kMiddleLead = 0.01f;
  constexpr float kPairGap = 0.02f;
  FireWave(kMiddleWave);
  co_await Seconds(kMiddleLead);
  // The pairs are 0 with 6, 1 with 7 and so on up to 5 with 11.
  for (int pair = 0; pair < kPairs; ++pair) {
    FireWave(pair);
    FireWave(pair + kPairs);
    co_await Seconds(kPairGap);
  }
}

void Dragon08::InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) {
  DragonWith::InitInfor(idShip, lvl, isResetSkill);
  isShootPhase2 = false;
  tmpTimePhase2 = 0;
}

void Dragon08::FireVolley() {
  FireWave(0);
  FireWave(1);
  isShootPhase2 = true;
}

void Dragon08::Shoot() {
  DragonWith::Shoot();
  if (IsDie || !isShootPhase2) return;
  // The update that fires waves 0 and 1 already counts here: at 0.02 seconds an update, waves 2
  // and 3 follow on the next one, at 0.04.
  tmpTimePhase2 += Time::Delta();
  if (tmpTimePhase2 <= TIME_SHOOT_PHASE_2) return;
  tmpTimePhase2 = 0;
  isShootPhase2 = false;
  FireWave(2);
  FireWave(3);
}

void Dragon08::MoveFinished(Action moveFinished) {
  DragonWith::MoveFinished(std::move(moveFinished));
  Get<BreathDragon08>()->DisableLaze();
}

}  // namespace pyre
