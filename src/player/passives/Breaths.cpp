/*
 * Gives the breaths their weapons. Those with waves only name them in Bind, and the shared setup
 * and firing of PassiveWaves do the rest. The laser and the lightning have no waves: they take the
 * damage and the clock from PassiveWeapon and put their own effect in Fire.
 */
#include "player/passives/Breaths.h"

#include "battle/flow/IngameData.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "foundation/sound/SoundManager.h"
#include "player/Targeting.h"
#include "player/beams/DSkillLighting.h"
#include "player/bullets/DragonWaves.h"

namespace pyre {

PYRE_BEHAVIOUR(BreathDragon01);
PYRE_BEHAVIOUR(BreathDragon03);
PYRE_BEHAVIOUR(BreathDragon04);
PYRE_BEHAVIOUR(BreathDragon05);
PYRE_BEHAVIOUR(BreathDragon08);
PYRE_BEHAVIOUR(BreathDragon012);

void BreathDragon01::Bind(Fields& fields) { BindWave<WaveBulletDragon01>(fields, "waveBullet"); }

void BreathDragon03::Bind(Fields& fields) { BindWaves<WaveBulletDragon01>(fields, "waveBullet"); }

void BreathDragon04::Bind(Fields& fields) { BindWave<SkornSinWaveNwayShot>(fields, "waveShoot"); }

void BreathDragon08::Bind(Fields& fields) { fields.Required("lineLaze", lineLaze); }

void BreathDragon08::SetupSkill() {
  PassiveWeapon::SetupSkill();
  // The damage is known only after the base setup, so the laser is given it here and not in Bind.
  lineLaze->Init(Atk);
}

void BreathDragon08::ActiveSkill() {
  // The base may light the laser through Fire, so a laser that has just been lit gets its first
  // update in the same frame. The update itself waits for neither the lock nor the clock.
  PassiveWeapon::ActiveSkill();
  lineLaze->UpdateLaze();
}

EnemyController* BreathDragon012::GetEnemyLightingAttack() {
  const std::vector<EnemyController*> targets = Helper::GetListEnemyCanAttack(1);
  return targets.empty() ? nullptr : targets.front();
}

void BreathDragon012::Fire() {
  EnemyController* enemy = GetEnemyLightingAttack();
  // With nobody to hit, there is no bolt, no flash and no sound.
  if (!enemy) return;
  PoolController& pools = PoolController::Instance();
  // The bolt and the flash read the enemy's node and position before the damage is dealt, as the
  // hit may be its last.
  pools.Spawn<DSkillLighting>(IngameData::GetLightingSS03(), Position())->SetupLine(GetNode(), enemy->GetNode());
  pools.SpawnFXExloision(enemy->Position(), TypeEffectExploision::Effect_Light_Yellow);
  enemy->HP(Atk);
  SoundManager::Instance()->PlaySoundFxSkillDragon(ToInt(TypeDragon::Dragon05));
}

}  // namespace pyre
