#include <fmt/format.h>

#include <fstream>

#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/Monkey.h"
#include "engine/scene/Template.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {
namespace {

/// Screens that no input opens in this build, left out of those that the monkey missed: a developer's log; two
/// confirmations and a prompt that nothing calls for; the old shop page; the page of a build for a store's review; and
/// the reward of a mode that cannot be played.
constexpr std::array kNoWayIn{
    "LogUtil",   "PopupConfirmBuyCoin", "PopupConfirmDailySpecialDeal", "PopupNotEnoughResource",
    "UIShopIAP", "UIShopIosReview",     "PopupReceiveRewardRankingWS"};

/// The classes of all the screens that any template holds.
std::set<std::string> AllScreens() {
  std::set<std::string> names;
  for (const std::string& path : Template::List("")) {
    for (const UICanvas* screen : Template::Load(path).Prototype().GetAllInChildren<UICanvas>(true))
      names.insert(TypeName(typeid(*screen)));
  }
  names.erase(TypeName(typeid(UICanvas)));
  for (const char* screen : kNoWayIn) names.erase(screen);
  return names;
}

void Print(const Monkey::Travels& travels) {
  const auto tapped = std::ranges::count_if(travels.taps, [](const auto& control) { return control.second > 0; });
  fmt::print("{} controls tapped, {} restarts, {} battles\n", tapped, travels.restarts, travels.battles);
  fmt::print("Levels: {}\nOpened:", fmt::join(travels.levels, " "));
  std::set<std::string> missed = AllScreens();
  for (const auto& [screen, times] : travels.screens) {
    fmt::print(" {}={}", screen, times);
    missed.erase(screen);
  }
  fmt::print("\nNever opened: {}\nNo way in: {}\n", fmt::join(missed, " "), fmt::join(kNoWayIn, " "));
  for (const auto& [path, words] : travels.overflows) fmt::print("Did not fit: {} \"{}\"\n", path, words);
}

class MonkeyCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override {
    return {{"--steps", &steps, "How many moves to make"},
            {"--advanced", &isAdvanced, "Start well into the game, with a save and settings that the seed makes up"},
            {"--record", &record, "On a failure, write the moves to this file as a script for drive"}};
  }

  void Run(const EngineConfig& config) override {
    Driver driver(config);
    Monkey monkey(driver, config.seed);
    try {
      if (isAdvanced) monkey.Play(fmt::format("advance {}", config.seed));
      monkey.Run(steps);
    } catch (const std::exception&) {
      if (!record.empty()) std::ofstream(record) << fmt::format("{}\n", fmt::join(monkey.Moves(), "\n"));
      throw;
    }
    Print(monkey.Visited());
    fmt::print("{} steps with no fault.\n", steps);
  }

 private:
  int steps = 1000;
  bool isAdvanced = false;
  std::string record;
};

PYRE_DEV_COMMAND(MonkeyCommand, "monkey", "Play at random; fail on any error, or when trapped");

}  // namespace
}  // namespace pyre
