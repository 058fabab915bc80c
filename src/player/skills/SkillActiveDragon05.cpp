/*
 * Strikes up to five enemies with lightning each time the interval comes round while the skill is
 * shooting. A volley first gathers its targets as handles, then checks each one again just before
 * its strike, and plays one sound however many were hit.
 */
#include <ranges>

#include "battle/flow/IngameData.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "foundation/sound/SoundManager.h"
#include "player/beams/DSkillLighting.h"
#include "player/skills/SkillActiveDragonController.h"

namespace pyre {

/// Chain Storm: lightning on the first five enemies, again and again.
class SkillActiveDragon05 final : public SkillActiveDragonController {
 public:
  void ActiveSkill() override {
    SkillActiveDragonController::ActiveSkill();
    // Set after the base's start, so that this value is the one that stands when shooting begins.
    time = TimeShoot;
  }

 private:
  static constexpr int kMostTargets = 5;

  void Shoot() override {
    if (IsDue(TimeShoot)) LightingAttackEnemy();
  }

  /// As handles, since one death may take other targets with it.
  static std::vector<Ref<EnemyController>> GetListEnemyLightingAttack() {
    // The `take` below holds the volley to five even if this list is longer; a shorter or empty
    // one passes through as it is.
    const std::vector<EnemyController*> enemies = Helper::GetListEnemyCanAttack(kMostTargets);
    const auto first = enemies | std::views::take(kMostTargets);
    return {first.begin(), first.end()};
  }

  void LightingAttackEnemy() {
    const auto targets = GetListEnemyLightingAttack();
    if (targets.empty()) return;
    for (const auto& enemy : targets) {
      if (enemy && enemy->IsActive()) Strike(*enemy);
    }
    SoundManager::Instance()->PlaySoundFxSkillDragon(ToInt(TypeDragon::Dragon05));
  }

  void Strike(EnemyController& enemy) {
    PoolController& pools = PoolController::Instance();
    pools.Spawn<DSkillLighting>(IngameData::GetLighting(), Position())->SetupLine(GetNode(), enemy.GetNode());
    pools.SpawnFXExloision(enemy.Position(), TypeEffectExploision::Effect_Light_Yellow);
    // An enemy already at zero is finished off directly, as damage is meant for one with health
    // left.
    if (enemy.hp == 0) {
      enemy.ForceDie();
    } else {
      enemy.HP(Atk);
    }
  }
};

PYRE_BEHAVIOUR(SkillActiveDragon05);

}  // namespace pyre
