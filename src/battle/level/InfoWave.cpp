/*
 * Answers questions about a wave's list of enemies.
 */
#include "battle/level/InfoWave.h"

#include "combat/CombatRules.h"

namespace pyre {

bool InfoWave::GetFirstEnemy() const { return !listEnemy.empty() && Helper::IsLinkedEnemyType(listEnemy.front()); }

std::vector<std::string> InfoWave::GetAllTypeEnemyInPath() const {
  std::vector<std::string> names;
  for (auto kind = listEnemy.begin(); kind != listEnemy.end(); ++kind) {
    // Skips a kind already met, which keeps the order of first appearance.
    if (std::find(listEnemy.begin(), kind, *kind) != kind) continue;
    std::string& name = names.emplace_back(NameOf(*kind));
    // "_PathLoop" goes before "_Path", or "Enemy_B1_PathLoop" would end as "B1Loop".
    for (const std::string affix : {"Enemy_", "_PathLoop", "_Path"}) {
      if (const auto at = name.find(affix); at != std::string::npos) name.erase(at, affix.size());
    }
  }
  return names;
}

}  // namespace pyre
