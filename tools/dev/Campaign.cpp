#include "dev/Campaign.h"

#include "battle/level/LevelController.h"
#include "dev/BattleSetup.h"
#include "dev/Driver.h"
#include "lobby/collection/CollectionRules.h"

namespace pyre {
namespace {

constexpr int kMostAttemptsAtALevel = 8;

std::array<Unit, 3> Team() { return {{{TAB_DRAGON::DRAGON, 0}, {TAB_DRAGON::PET, 0}, {TAB_DRAGON::RUNSTONE, 0}}}; }

float PowerPerCoin(Unit unit) {
  if (!Collection::CanUpgrade(unit)) return 0;
  const int gain = Collection::StatsOf(unit).front().gain;
  return static_cast<float>(gain) / static_cast<float>(Collection::UpgradePrice(unit).amount);
}

/// Evolves whatever can, and saves up for the level that gives the most power for its price.
void SpendEarnings() {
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
  for (int level = 1; level <= lastLevel; ++level) {
    if (level == 2) Loadout{.pet = 0, .stone = 0}.Equip();
    for (int tries = 1; !Attempt(level); ++tries) {
      if (tries == kMostAttemptsAtALevel) return false;
    }
    ++cleared;
  }
  return true;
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
    onAttempt(fmt::format(R"({{"level":{},"team":"{}",{})", level, TeamGrades(), report.ToJson().substr(1)));
  return report.result == "victory";
}

std::string Campaign::SummaryJson() const {
  return fmt::format(
      R"({{"cleared":{},"replays":{},"minutes":{:.0f},"mean_health_lost":{:.2f},"team":"{}","errors":{}}})", cleared,
      attempts - cleared, seconds / 60, healthLost / static_cast<float>(std::max(attempts, 1)), TeamGrades(),
      Engine::Current().ErrorCount());
}

}  // namespace pyre
