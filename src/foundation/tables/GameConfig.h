#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/ids/UnitIds.h"

namespace pyre {

class Fields;

/// Upgrade limits, energy costs and other tuning that holds for the whole game.
struct GameConfig {
  static constexpr int kSkillsPerUnit = 4;
  /// The star that opens each of a unit's skills.
  using SkillStars = std::array<int, kSkillsPerUnit>;

  void Bind(Fields& fields);

  std::vector<float> listPercentTargetLevel;    ///< Share of the enemies to destroy, by difficulty.
  std::vector<float> listPercentBonusBoosters;  ///< By `TypeAdvancedTech`.
  float speedMoveMaxDragon = 0;
  float timeMoveStart = 0;  ///< Seconds of the fly-in that opens a battle.

  int levelDragonUpgradeMax = 0;  ///< The highest level within one star.
  int levelPetUpgradeMax = 0;
  int levelRSUpgradeMax = 0;
  int starDragonUpgradeMax = 0;
  int starPetUpgradeMax = 0;
  int starRSUpgradeMax = 0;
  SkillStars starUnlockDragonSkill{};
  SkillStars starUnlockPetSkill{};
  SkillStars starUnlockRSSkill{};
  std::vector<std::string> HexColorUpgrade;  ///< A dragon's aura: one colour for every two stars, from the second.

  int energyMax = 0;
  int energyEasy = 0;
  int energyNormal = 0;
  int energyHeroeic = 0;
  std::vector<int> listEnergyCostBossModes;  ///< By boss-mode zone.
};

}  // namespace pyre
