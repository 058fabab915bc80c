/*
 * Runs the autopilot through the campaign with the options of the command line, printing a line of
 * JSON as each attempt ends and a summary after the last.
 */
#include <cstdio>

#include "dev/BattleSetup.h"
#include "dev/Campaign.h"
#include "dev/Command.h"
#include "dev/Driver.h"
#include "engine/core/Errors.h"

namespace pyre {
namespace {

class CampaignCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override {
    return {{"--to", &lastLevel, "The last level to play; all there are if left out"},
            {"--difficulty", &difficulty, "0, 1 or 2"},
            {"--newcomer", &isNewcomer, "Play like someone new to the genre"},
            {"--sweeper", &isSweeper, "Sweep from side to side at a steady pace and dodge nothing"},
            {"--no-upgrades", &noUpgrades, "Spend nothing"}};
  }

  void Run(const EngineConfig& config) override {
    Driver driver(config);
    Campaign campaign(driver);
    campaign.difficulty = DifficultyNumbered(difficulty);
    if (isNewcomer) campaign.ability = Ability::Newcomer();
    // Comes second, so --sweeper wins when both styles are given.
    if (isSweeper) campaign.ability = Ability::Sweeper();
    campaign.upgrades = !noUpgrades;
    campaign.onAttempt = [](const std::string& line) {
      fmt::print("{}\n", line);
      // Flushed each time, so that a reader at the end of a pipe sees an attempt as soon as it is
      // over.
      std::fflush(stdout);
    };
    // Zero, the default, or a negative number means every built level.
    const bool isCleared = campaign.PlayUpTo(lastLevel > 0 ? lastLevel : CountBuiltLevels());
    // Printed before the two checks, so the summary survives a run that ends in an error.
    fmt::print("{}\n", campaign.SummaryJson());
    RequireNoErrors();
    if (!isCleared) throw GameError("the autopilot gave up on a level");
  }

 private:
  int lastLevel = 0;
  int difficulty = 0;
  bool isNewcomer = false;
  bool isSweeper = false;
  bool noUpgrades = false;
};

PYRE_DEV_COMMAND(CampaignCommand, "campaign",
                 "Let the autopilot play the campaign on what it earns, a line an attempt");

}  // namespace
}  // namespace pyre
