/*
 * Binds the waves of the wing attacks and adds the two special ways to fire: aimed, and in salvos.
 * Bind must name the waves before Init hands them their figures. The rest is left to PassiveWaves.
 */
#include "player/passives/WingAttacks.h"

#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "player/bullets/DragonWaves.h"

namespace pyre {

PYRE_BEHAVIOUR(WingAttackDragon01);
PYRE_BEHAVIOUR(WingAttackDragon02);
PYRE_BEHAVIOUR(WingAttackDragon03);
PYRE_BEHAVIOUR(WingAttackDragon04);
PYRE_BEHAVIOUR(WingAttackDragon05);
PYRE_BEHAVIOUR(WingAttackDragon06);
PYRE_BEHAVIOUR(WingAttackDragon07);

void WingAttackDragon01::Bind(Fields& fields) {
  BindWave<WaveSkillPassive>(fields, "waveL");
  BindWave<WaveSkillPassive>(fields, "waveR");
}

void WingAttackDragon02::Bind(Fields& fields) { BindWaves<WaveSkillPassive>(fields, "listWaveSkillPassive"); }

void WingAttackDragon06::Bind(Fields& fields) { waveShoot = BindWave<WaveBulletDragon01>(fields, "waveShoot"); }

void WingAttackDragon06::Fire() {
  const std::vector<EnemyController*> targets = Helper::GetListEnemyCanAttack(1);
  // The aim is renewed before each shot, and falls back to a heading of 0 when there is no target.
  waveShoot->m_angle = targets.empty() ? 0 : HeadingOf(targets.front()->Position() - Position());
  PassiveWaves::Fire();
}

// Each wave's share is already divided by the salvos: 12 bullets over 2 waves are 6 each, so 3 in
// each salvo. The base Fire is named outright because this class's own would start another
// routine.
Routine WingAttackDragon07::FireSalvos() {
  for (int salvo = 0; salvo < kSalvos; ++salvo) {
    WingAttackDragon02::Fire();
    co_await Seconds(kSalvoGap);
  }
}

}  // namespace pyre
