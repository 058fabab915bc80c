/*
 * Reads a level's layout from its template: waves, scenery and the rules for traps, borrowed
 * dragons and eggs. Find returns the component on the template's prototype, and Bind fills it,
 * with the rule structs binding their own fields. Only the waves are required; the other settings
 * have defaults in the header.
 */
#include "battle/level/LevelController.h"

#include "battle/level/WaveReader.h"
#include "battle/pools/PoolController.h"
#include "engine/scene/Template.h"

namespace pyre {

PYRE_BEHAVIOUR(LevelController);

void LevelDifficultyCustom::Bind(Fields& fields) {
  fields.Optional("totalTrap", totalTrap);
  fields.Optional("typeEnemy", typeEnemy);
  fields.Optional("firstTimeShoot", firstTimeShoot);
  fields.Optional("timeInterval", timeInterval);
  fields.Optional("pathSpeed", pathSpeed);
}

void ItemDragonCustom::Bind(Fields& fields) {
  fields.Optional("Number", Number);
  fields.Optional("TimeDelayPath", TimeDelayPath);
  fields.Optional("RateAppear", RateAppear);
  fields.Optional("TimeCooldown", TimeCooldown);
}

void ItemVyEggCustom::Bind(Fields& fields) {
  fields.Optional("Number", Number);
  fields.Optional("TimeDelayPath", TimeDelayPath);
  fields.Optional("RateAppear", RateAppear);
  fields.Optional("TimeCooldown", TimeCooldown);
  fields.Optional("TimeIntervalCheckAppear", TimeIntervalCheckAppear);
}

const LevelController* LevelController::Find(const std::string& path) {
  const Template layout = Template::Find(path);
  // The pointer leads into the prototype and isn't a copy, so the caller doesn't own it.
  return layout ? layout.Prototype().Get<LevelController>() : nullptr;
}

void LevelController::Bind(Fields& fields) {
  Data waves;
  fields.Required("waves", waves);
  // Waves are read together with the level's shared defaults and its kinds, so ReadWaves gets all
  // three at once.
  listPath = ReadWaves(waves, fields.Get<Data>("defaults"), fields.Get<std::vector<Data>>("kinds"));
  BindScenery(fields);

  fields.Optional("isCustomDifficultyMode", isCustomDifficultyMode);
  fields.Optional("trapNormalMode", trapNormalMode);
  fields.Optional("trapHeroicMode", trapHeroicMode);
  fields.Optional("IsSpawnItemDragon", IsSpawnItemDragon);
  fields.Optional("itemDragonCustom", itemDragonCustom);
  fields.Optional("isRandomVyEggIngame", isRandomVyEggIngame);
  fields.Optional("configRandomVyEggs", configRandomVyEggs);
}

void LevelController::BindScenery(Fields& fields) {
  // Must be bound before the islands, whose ids are checked against the set of this map.
  fields.Optional("typeMap", typeMap);
  fields.Optional("FxEnvironment", FxEnvironment);
  fields.Optional("IsHideCloundInGame", IsHideCloundInGame);
  fields.Optional("isShow_BG_Shadow", isShow_BG_Shadow);
  fields.Optional("alphaShadow", alphaShadow);
  fields.Optional("typeIsland", typeIsland);
  fields.Optional("countIslandsLoop", countIslandsLoop);

  for (const int id : fields.Get<std::vector<int>>("islands")) {
    fields.Expect(id >= 0 && id < std::ssize(PoolController::IslandSet(typeMap)),
                  NameOf(typeMap) + " has no island " + std::to_string(id));
    // The list's size before the push gives the height, so tiles stack upwards in the order
    // written: ids 4, 7, 4 land at 0, 14.38 and 28.76. An id may repeat.
    listIsLand.push_back({id, {0, kIslandHeight * static_cast<float>(listIsLand.size())}});
  }
}

}  // namespace pyre
