#include "dev/AdvancedSave.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

constexpr float kShareOwned = 0.6f;

/// From 1 to `most`, a small amount being as likely as a large one.
int AnyAmount(RandomSource& chance, int most) { return RoundToInt(std::pow(static_cast<float>(most), chance.Value())); }

void AdvanceCampaign(RandomSource& chance) {
  for (const StepTut step : ValuesOf<StepTut>()) Save::SetStateTutorial(step, true);
  const int levels = static_cast<int>(Template::List(Helper::Path_LevelMap).size());
  const int cleared = std::min(levels, chance.Range(levels / 4 + 1, levels + levels / 4 + 2));
  Save::SetLevelReached(cleared + 1);
  for (int level = 1; level <= cleared; ++level) {
    const int hardest = chance.Range(0, CountOf<TypeModeLevel>());
    for (int mode = 0; mode <= hardest; ++mode) Save::SetSuccessLevel(level, static_cast<TypeModeLevel>(mode), true);
  }
  RunningProfile().SetHonorCache();
}

void FillPurse(RandomSource& chance) {
  Save::SetCoin(1000 * AnyAmount(chance, 50'000));
  Save::SetGem(100 * AnyAmount(chance, 2000));
  Save::SetSoulStone(10 * AnyAmount(chance, 5000));
  Save::SetEnergy(chance.Range(0, 500));
  Save::SetVipPoint(AnyAmount(chance, 50'000));
  for (int booster = 0; booster < kBoosterCount; ++booster)
    Save::SetBooster(static_cast<TypeAdvancedTech>(booster), chance.Range(0, 6));
}

void Collect(RandomSource& chance, TAB_DRAGON tab, UnitGrade highest) {
  const UnitKind kind(tab);
  kind.AddGeneralFragments(AnyAmount(chance, 3000));
  std::vector<int> owned;
  for (int type = 0; type < kind.Count(); ++type) {
    const Unit unit(tab, type);
    unit.AddFragments(AnyAmount(chance, 3000));
    if (!unit.IsOwned() && chance.Value() > kShareOwned) continue;
    unit.Unlock();
    const int star = chance.Range(unit.Grade().star, highest.star + 1);
    // Often at the top of its star, where it can evolve.
    unit.SetGrade({star, std::min(highest.level, chance.Range(0, 2 * highest.level))});
    owned.push_back(type);
  }
  for (int slot = 0; slot < kTeamSlotCount && Save::GetUnlockDragonNest(slot) && !owned.empty(); ++slot) {
    const auto chosen = owned.begin() + chance.Range(0, static_cast<int>(owned.size()));
    if (tab == TAB_DRAGON::DRAGON || Save::GetDragonChosenBySlot(slot) >= 0) kind.Choose(*chosen, slot);
    owned.erase(chosen);
  }
}

}  // namespace

void WriteAdvancedSave(std::uint64_t seed) {
  RandomSource chance(seed);
  AdvanceCampaign(chance);
  FillPurse(chance);
  const GameConfig& config = Tables().dataGameConfig;
  Collect(chance, TAB_DRAGON::DRAGON, {config.starDragonUpgradeMax, config.levelDragonUpgradeMax});
  Collect(chance, TAB_DRAGON::PET, {config.starPetUpgradeMax, config.levelPetUpgradeMax});
  Collect(chance, TAB_DRAGON::RUNSTONE, {config.starRSUpgradeMax, config.levelRSUpgradeMax});
}

}  // namespace pyre
