#include "dev/Monkey.h"

#include <fmt/format.h>

#include <sstream>

#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace pyre {
namespace {

/// Over a minute of play, and enough taps to have tried every control on a screen.
constexpr int kStepsUntilTrapped = 250;
constexpr std::size_t kMovesInReport = 12;
constexpr std::array kAbsences{5, 90, 1800, 4 * 3600, 25 * 3600, 8 * 24 * 3600};

std::vector<UiItem> UsableControls() {
  std::vector<UiItem> items = InspectUi();
  std::erase_if(items, [](const UiItem& item) { return item.IsText() || !item.usable || !item.tapPoint; });
  return items;
}

}  // namespace

void Monkey::Run(int steps) {
  Play("wait 1");
  for (int step = 0; step < steps; ++step) {
    const std::vector<UiItem> controls = UsableControls();
    RequireProgress(controls);
    Play(ChooseMove(controls));
    // Mostly hasty, to catch screens half open.
    const float longestRest = chance.Value() < 0.2f ? 2.0f : 0.4f;
    Play(fmt::format("wait {:.2f}", chance.Range(0.0f, longestRest)));
  }
}

std::string Monkey::ChooseMove(const std::vector<UiItem>& controls) {
  const int percent = chance.Range(0, 100);
  if (percent < 60 && !controls.empty()) return ChooseTap(controls);
  if (percent < 70) return "tap " + AnyPoint();
  if (percent < 87) {
    const std::string from = AnyPoint();
    const std::string to = AnyPoint();
    return fmt::format("drag {} {} {:.2f}", from, to, chance.Range(0.05f, 1.0f));
  }
  if (percent < 96) return "back";
  const int seconds = kAbsences[chance.Range(0, static_cast<int>(kAbsences.size()))];
  return fmt::format("{} +{}", percent < 98 ? "suspend" : "clock", seconds);
}

std::string Monkey::ChooseTap(const std::vector<UiItem>& controls) {
  const UiItem& control = controls[chance.Range(0, static_cast<int>(controls.size()))];
  moves.push_back("# " + control.node->Describe());
  const Vec2 point = FlipToPicture(*control.tapPoint);
  return fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
}

std::string Monkey::AnyPoint() {
  const float x = chance.Range(0.0f, kScreenSize.x);
  return fmt::format("{:.0f} {:.0f}", x, chance.Range(0.0f, kScreenSize.y));
}

void Monkey::Play(const std::string& move) {
  moves.push_back(move);
  std::istringstream script(move);
  std::ostringstream unread;
  RunScript(driver, script, unread);
  if (const Engine& engine = Engine::Current(); engine.ErrorCount() > 0) Fail(engine.Errors().front());
}

void Monkey::RequireProgress(const std::vector<UiItem>& controls) {
  std::string now = fmt::format("{} {}", driver.Scene(), fmt::join(driver.OpenScreens(), " "));
  for (const UiItem& control : controls) now += ' ' + control.node->Name();
  stepsInSituation = std::exchange(situation, now) == now ? stepsInSituation + 1 : 0;
  if (stepsInSituation >= kStepsUntilTrapped) Fail("trapped: no control responds");
}

void Monkey::Fail(const std::string& why) const {
  const auto last = std::span(moves).last(std::min(moves.size(), kMovesInReport));
  throw GameError(
      fmt::format("{}\nThe last moves:\n{}\nOn the screen:\n{}", why, fmt::join(last, "\n"), driver.DescribeUi()));
}

}  // namespace pyre
