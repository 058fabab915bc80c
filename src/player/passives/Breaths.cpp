#include "player/passives/Breaths.h"

#include "battle/flow/IngameData.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "foundation/sound/SoundManager.h"
#include "player/DSkillLighting.h"
#include "player/Targeting.h"
#include "player/bullets/DragonWaves.h"

namespace pyre {
namespace {

constexpr float kLaserRange = 15;
constexpr float kLaserOvershoot = 1;
/// The breath's damage is dealt in this many parts, one a frame.
constexpr float kLaserTicks = 50;
/// The beam's picture is mostly halo, and so much wider than what burns.
constexpr float kLaserHalo = 3.6f;

}  // namespace

PYRE_BEHAVIOUR(BreathDragon01);
PYRE_BEHAVIOUR(BreathDragon03);
PYRE_BEHAVIOUR(BreathDragon04);
PYRE_BEHAVIOUR(BreathDragon05);
PYRE_BEHAVIOUR(BreathDragon08);
PYRE_BEHAVIOUR(BreathDragon012);
PYRE_BEHAVIOUR(LineLazeDragon08);

void BreathDragon01::Bind(Fields& fields) { BindWave<WaveBulletDragon01>(fields, "waveBullet"); }

void BreathDragon03::Bind(Fields& fields) { BindWaves<WaveBulletDragon01>(fields, "waveBullet"); }

void BreathDragon04::Bind(Fields& fields) { BindWave<SkornSinWaveNwayShot>(fields, "waveShoot"); }

void LineLazeDragon08::Bind(Fields& fields) {
  BindOrOwn(fields, "lineLaze", lineLaze);
  fields.Expect(lineLaze, "a laser needs a line");
  fields.Required("effLazeHit", effLazeHit);
  fields.Optional("widthNormal", widthNormal);
}

void LineLazeDragon08::Init(float damage) {
  dps = damage / kLaserTicks;
  lineLaze->SetWidth(widthNormal * kLaserHalo);
  SetActive(false);
}

void LineLazeDragon08::ActiveLaze() {
  tmpTimeLiveLaze = 0;
  SetActive(true);
}

void LineLazeDragon08::UpdateLaze() {
  if (!IsActiveSelf()) return;
  const Vec2 start = Position();
  const CastHit hit = Physics::CircleCast(start, widthNormal, kUp, kLaserRange, EnemyLayers());
  UpdateLineLaze(start, {start.x, hit ? hit.collider->Position().y : kField.max.y + kLaserOvershoot});
  effLazeHit->SetActive(static_cast<bool>(hit));
  if (auto* enemy = hit ? hit.collider->Get<EnemyController>() : nullptr) enemy->HP(dps);

  tmpTimeLiveLaze += Time::Delta();
  if (tmpTimeLiveLaze > timeLiveLaze) SetActive(false);
}

// In the laser's own space, so that the beam keeps to the muzzle as the dragon moves on in this frame.
void LineLazeDragon08::UpdateLineLaze(Vec2 start, Vec2 end) {
  lineLaze->SetEnds({0, 0}, end - start);
  effLazeHit->SetPosition(end);
}

void BreathDragon08::Bind(Fields& fields) { fields.Required("lineLaze", lineLaze); }

void BreathDragon08::SetupSkill() {
  PassiveWeapon::SetupSkill();
  lineLaze->Init(Atk);
}

void BreathDragon08::ActiveSkill() {
  PassiveWeapon::ActiveSkill();
  lineLaze->UpdateLaze();
}

EnemyController* BreathDragon012::GetEnemyLightingAttack() {
  const std::vector<EnemyController*> targets = Helper::GetListEnemyCanAttack(1);
  return targets.empty() ? nullptr : targets.front();
}

void BreathDragon012::Fire() {
  EnemyController* enemy = GetEnemyLightingAttack();
  if (!enemy) return;
  PoolController& pools = PoolController::Instance();
  pools.Spawn<DSkillLighting>(IngameData::GetLightingSS03(), Position())->SetupLine(GetNode(), enemy->GetNode());
  pools.SpawnFXExloision(enemy->Position(), TypeEffectExploision::Effect_Light_Yellow);
  enemy->HP(Atk);
  SoundManager::Instance()->PlaySoundFxSkillDragon(ToInt(TypeDragon::Dragon05));
}

}  // namespace pyre
