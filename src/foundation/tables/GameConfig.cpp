/*
 * Reads the game-wide limits and costs, and checks the lists whose lengths follow from enums,
 * constants or another field. The colours depend on a limit read earlier, so the order matters
 * there.
 */
#include "foundation/tables/GameConfig.h"

#include "foundation/ids/GameIds.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/tables/TableRules.h"

namespace pyre {

void GameConfig::Bind(Fields& fields) {
  RequireExactly(fields, "listPercentTargetLevel", listPercentTargetLevel, CountOf<TypeModeLevel>());
  RequireExactly(fields, "listPercentBonusBoosters", listPercentBonusBoosters, kBoosterCount);
  fields.Required("speedMoveMaxDragon", speedMoveMaxDragon);
  fields.Required("timeMoveStart", timeMoveStart);

  fields.Required("levelDragonUpgradeMax", levelDragonUpgradeMax);
  fields.Required("levelPetUpgradeMax", levelPetUpgradeMax);
  fields.Required("levelRSUpgradeMax", levelRSUpgradeMax);
  fields.Required("starDragonUpgradeMax", starDragonUpgradeMax);
  fields.Required("starPetUpgradeMax", starPetUpgradeMax);
  fields.Required("starRSUpgradeMax", starRSUpgradeMax);
  fields.Required("starUnlockDragonSkill", starUnlockDragonSkill);
  fields.Required("starUnlockPetSkill", starUnlockPetSkill);
  fields.Required("starUnlockRSSkill", starUnlockRSSkill);
  // Uses starDragonUpgradeMax, so it must come after it. One colour covers two stars: a highest
  // star of 10 needs five colours, and one of 7 needs three, since the division drops the rest.
  RequireAtLeast(fields, "HexColorUpgrade", HexColorUpgrade, starDragonUpgradeMax / 2);
  // A bad colour text is caught at load, not at its first use.
  ExpectOf(fields, "HexColorUpgrade",
           std::ranges::all_of(HexColorUpgrade, [](const std::string& text) { return Color::Parse(text).has_value(); }),
           "must hold colours");

  fields.Required("energyMax", energyMax);
  fields.Required("energyEasy", energyEasy);
  fields.Required("energyNormal", energyNormal);
  fields.Required("energyHeroeic", energyHeroeic);
  RequireAtLeast(fields, "listEnergyCostBossModes", listEnergyCostBossModes, Helper::TOTAL_ZONE_BOSS);
}

}  // namespace pyre
