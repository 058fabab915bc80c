#include "dev/Campaign.h"

#include "battle/level/LevelController.h"
#include "dev/BattleSetup.h"
#include "dev/Driver.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/campaign/ZoneChest.h"
#include "lobby/collection/CollectionRules.h"

namespace pyre {
namespace {

constexpr int kMostAttemptsAtALevel = 8;

std::array<Unit, 3> Team() { return {{{TAB_DRAGON::DRAGON, 0}, {TAB_DRAGON::PET, 0}, {TAB_DRAGON::RUNSTONE, 0}}}; }

/// The pet flies in pairs, and the stone's damage counts only while its skill runs; the dragon's active skill
/// multiplies its fire for part of the time.
float TeamShareOf(Unit unit) {
  constexpr float kPetsFlown = 2;
  if (unit.kind == TAB_DRAGON::PET) return kPetsFlown;
  if (unit.kind == TAB_DRAGON::RUNSTONE) {
    const SSData& stones = Tables().ssData;
    return stones.baseTimeDuration / stones.GetCooldownReal(unit.type);
  }
  const PlayerData& dragons = Tables().playerData;
  return 1 + (dragons.ratioAtkSkill - 1) * dragons.timeLiveSkill / dragons.timeCountdownSkill;
}

/// What a level adds to the team's damage per second, for each coin it costs.
float PowerPerCoin(Unit unit) {
  if (!Collection::CanUpgrade(unit)) return 0;
  const int gain = Collection::StatsOf(unit).front().gain;
  return TeamShareOf(unit) * static_cast<float>(gain) / static_cast<float>(Collection::UpgradePrice(unit).amount);
}

/// Opens the chests of the zones won, evolves whatever can, and saves up for the level that adds the most to the team
/// for its price, as a player who buys nothing would.
void SpendEarnings() {
  for (int zone = 0; zone < Helper::TOTAL_ZONE; ++zone) {
    for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>()) ZoneChest::Claim(zone, difficulty);
  }
  while (true) {
    for (const Unit unit : Team()) {
      if (Collection::CanEvolve(unit)) Collection::Evolve(unit);
    }
    const Unit best = std::ranges::max(Team(), {}, PowerPerCoin);
    if (!Collection::CanUpgrade(best) || !Collection::UpgradePrice(best).IsAffordable()) return;
    Collection::Upgrade(best);
  }
}

/// Star and level of the dragon, the pet and the stone: "2.4 1.3 1.0".
std::string TeamGrades() {
  std::string grades;
  for (const Unit unit : Team()) {
    grades += fmt::format("{}{}.{}", grades.empty() ? "" : " ", unit.Grade().star, unit.Grade().level);
  }
  return grades;
}

}  // namespace

int CountBuiltLevels() {
  int count = 0;
  while (LevelController::Find(fmt::format("LevelMap/Level_{}", count + 1))) ++count;
  return count;
}

bool Campaign::PlayUpTo(int lastLevel) {
  for (int level = FirstLevelToPlay(); level <= lastLevel; ++level) {
    if (level == 2) Loadout{.pet = 0, .stone = 0}.Equip();
    for (int tries = 1; !Attempt(level); ++tries) {
      if (tries == kMostAttemptsAtALevel) return false;
    }
    ++cleared;
  }
  return true;
}

int Campaign::FirstLevelToPlay() const {
  int level = 1;
  while (PlayerDataManager::GetSuccessLevel(level, difficulty)) ++level;
  return level;
}

bool Campaign::Attempt(int level) {
  if (upgrades && level > 1) SpendEarnings();
  EnterLevel(driver, level, difficulty);
  Autopilot pilot(driver);
  pilot.ability = ability;
  const BattleReport report = pilot.Play();

  ++attempts;
  seconds += report.seconds;
  healthLost += report.healthLost;
  if (onAttempt)
    onAttempt(fmt::format(R"({{"level":{},"team":"{}","coins_saved":{},{})", level, TeamGrades(),
                          RunningProfile().GetCoin(), report.ToJson().substr(1)));
  return report.result == "victory";
}

std::string Campaign::SummaryJson() const {
  return fmt::format(
      R"({{"cleared":{},"replays":{},"minutes":{:.0f},"mean_health_lost":{:.2f},"team":"{}","errors":{}}})", cleared,
      attempts - cleared, seconds / 60, healthLost / static_cast<float>(std::max(attempts, 1)), TeamGrades(),
      Engine::Current().ErrorCount());
}

}  // namespace pyre
