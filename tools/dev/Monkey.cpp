/*
 * Drives the game with random moves written as script lines, and throws as soon as something is
 * wrong. A step looks at the screen, checks for progress and debts, then picks a move by the state
 * of the game and rests a little, unless it is flying. Play records and runs the moves, so the
 * record can be played again. The random choices come from one seeded source, so the number and
 * order of draws decide the whole run.
 */
#include "dev/Monkey.h"

#include <fmt/format.h>

#include <sstream>

#include "battle/flow/GameController.h"
#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefs.h"

namespace pyre {
namespace {

/// Over a minute of play, and enough taps to have tried every control on a screen.
constexpr int kStepsUntilTrapped = 250;
/// For going round in circles: half an hour or so.
constexpr int kStepsInOneScene = 4000;
// Entries, not steps: a tap on a control leaves its path, the tap and a wait, so twelve cover four
// such steps.
constexpr std::size_t kMovesInReport = 12;
constexpr int kStepsUntilRestless = 250;
/// The share of its moves in which it sticks to what it has in mind.
constexpr float kPersistence = 0.96f;
constexpr float kRestartChance = 0.001f;
// In seconds, from a moment through half an hour and just over a day to eight days.
constexpr std::array kAbsences{5, 90, 1800, 4 * 3600, 25 * 3600, 8 * 24 * 3600};
// Beginnings of keys, so one entry can cover a whole family of amounts.
constexpr std::array kAmounts{"COIN", "GEM", "ENERGY", "SOUL_STONE", "NumberFeather", "ADVANCED_TECH", "FRAGMENT_"};
constexpr std::array kWords{
    "Ember", "x", "\b\b\b\b\b\b", "Ñandú 龍", "{0} %s", "<b>\"'", "WWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

template <class List>
auto AnyOf(const List& list, RandomSource& chance) {
  // The list must hold something, and Range must leave out its upper bound.
  return list[chance.Range(0, static_cast<int>(list.size()))];
}

// Asks for a controller first, so that Battle() is not reached without one. A time scale of zero
// means no flying.
bool IsFlying() { return GameController::Existing() && Battle().isActionIngame && Time::Scale() > 0; }

/// Scrolls a list by most of its height.
std::string Flick(const UiItem& list, bool isOnward) {
  const Vec2 middle = FlipToPicture(list.area.min + list.area.Size() / 2.0f);
  // On a list 500 high the reach is 200, so the finger travels 400, from one side of the middle to
  // the other.
  const float reach = list.area.Size().y * (isOnward ? 0.4f : -0.4f);
  return fmt::format("drag {0:.0f} {1:.0f} {0:.0f} {2:.0f} 0.2", middle.x, middle.y + reach, middle.y - reach);
}

/// Changes as long as a battle is getting somewhere.
std::string BattleProgress() {
  if (!GameController::Existing()) return {};
  return fmt::format("{}% {}", Battle().data.percentCompleted, Battle().listEnemy.size());
}

}  // namespace

void Monkey::Run(int steps) {
  // Also brings out any error that the engine has caught before the first step.
  Play("wait 1");
  for (int step = 0; step < steps; ++step) Step();
}

void Monkey::Step() {
  // Comes before the checks, as RequireProgress reads the screens that Look notes.
  const std::vector<UiItem> controls = Look();
  RequireProgress(controls);
  RequireNoDebts();

  if (Engine::Current().IsQuitRequested() || chance.Value() < kRestartChance) {
    ++travels.restarts;
    Play("restart");
  } else if (temper != Temper::Fidgety && IsFlying() && chance.Value() < kPersistence) {
    // Returns without the rest below, so one stretch of flying follows another. The few moves that
    // fail the draw go on to ChooseMove, as a fidgety battle's do.
    return Play(temper == Temper::Earnest ? "fly 1.5" : AnyDrag(1.5f));
  } else if (!isInBattle && scene.steps > kStepsUntilRestless && chance.Value() < 0.5f) {
    Play(HeadForBattle(controls));
  } else {
    Play(ChooseMove(controls));
  }
  // Mostly hasty, to catch screens half open.
  const float longestRest = chance.Value() < 0.2f ? 2.0f : 0.4f;
  Play(fmt::format("wait {:.2f}", chance.Range(0.0f, longestRest)));
}

// Notes what is new, and returns the controls that a finger can use.
std::vector<UiItem> Monkey::Look() {
  const std::vector<std::string> before = std::exchange(openScreens, driver.OpenScreens());
  // Adds one only if the last look did not find the screen: one that stays open for ten steps
  // counts once.
  for (const std::string& screen : openScreens) travels.screens[screen] += std::ranges::count(before, screen) == 0;

  const bool wasInBattle = std::exchange(isInBattle, GameController::Existing());
  if (isInBattle && !wasInBattle) {
    constexpr std::array kTempers{Temper::Earnest, Temper::Reckless, Temper::Earnest, Temper::Fidgety};
    // The count of battles before this one picks the temper: 0 is earnest, 1 reckless, 2 earnest,
    // 3 fidgety, and 4 starts over.
    temper = kTempers[travels.battles++ % kTempers.size()];
    travels.levels.insert(RunningProfile().CurrentLevelSelect);
  }

  std::vector<UiItem> items = InspectUi();
  for (const UiItem& item : items) {
    // Has to come before the texts are dropped below. A later misfit at the same path replaces the
    // earlier one.
    if (item.overflows && item.node->Get<Text>()->Overflows()) travels.overflows[item.node->Describe()] = item.text;
  }
  std::erase_if(items, [](const UiItem& item) { return item.IsText() || !item.usable || !item.tapPoint; });
  return items;
}

// Splits a draw from 0 to 99 into bands. A band that lacks its target falls to the next: a 10
// flicks a list if there is one, else taps a control, else taps any point.
std::string Monkey::ChooseMove(const std::vector<UiItem>& controls) {
  if (Service<Input>().wantsText && chance.Value() < 0.5f) return fmt::format("type {}", AnyOf(kWords, chance));
  const int percent = chance.Range(0, 100);
  const auto list = std::ranges::find(controls, "scroll", &UiItem::kind);
  if (percent < 15 && list != controls.end()) return Flick(*list, chance.Value() < 0.7f);
  if (percent < 72 && !controls.empty()) return ChooseTap(controls);
  if (percent < 79) return "tap " + AnyPoint();
  if (percent < 91) return AnyDrag(chance.Range(0.05f, 1.0f));
  if (percent < 97) return "back";
  const int seconds = AnyOf(kAbsences, chance);
  // Draws of 97 and 98 suspend the game, and 99 moves the clock.
  return fmt::format("{} +{}", percent < 99 ? "suspend" : "clock", seconds);
}

// The less tried of two controls.
std::string Monkey::ChooseTap(const std::vector<UiItem>& controls) {
  const UiItem first = AnyOf(controls, chance);
  const UiItem second = AnyOf(controls, chance);
  // Looking up an untried control enters it with zero taps, so an entry in taps does not prove a
  // tap.
  const auto tapsOn = [&](const UiItem& item) -> int& { return travels.taps[item.node->Describe()]; };
  return TapOn(tapsOn(second) < tapsOn(first) ? second : first);
}

// Prefers the newest level, such as "level7" when level 7 is reached, then any play button or
// level on the screen. With neither, it goes back a screen.
std::string Monkey::HeadForBattle(const std::vector<UiItem>& controls) {
  const std::string newest = fmt::format("level{}", PlayerDataManager::GetLevelReached());
  if (const auto cell = FindReachableControl(newest); cell && chance.Value() < 0.7f) return TapOn(*cell);
  std::vector<UiItem> ways = controls;
  std::erase_if(ways, [](const UiItem& item) {
    return item.node->Name() != "btnPlay" && !item.node->Name().starts_with("level");
  });
  return ways.empty() ? "back" : TapOn(AnyOf(ways, chance));
}

std::string Monkey::TapOn(const UiItem& control) {
  ++travels.taps[control.node->Describe()];
  // Only recorded, not played; it names the control for whoever reads the tap that follows.
  moves.push_back("# " + control.node->Describe());
  const Vec2 point = FlipToPicture(*control.tapPoint);
  return fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
}

std::string Monkey::AnyDrag(float seconds) {
  // Drawn in a statement of its own, since C++ leaves the order of a call's arguments open and the
  // same seed must give the same drag.
  const std::string from = AnyPoint();
  return fmt::format("drag {} {} {:.2f}", from, AnyPoint(), seconds);
}

std::string Monkey::AnyPoint() {
  const float x = chance.Range(0.0f, kScreenSize.x);
  return fmt::format("{:.0f} {:.0f}", x, chance.Range(0.0f, kScreenSize.y));
}

void Monkey::Play(const std::string& move) {
  // Recorded before it runs, so that a move that fails is the last one in the report.
  moves.push_back(move);
  std::istringstream script(move);
  std::ostringstream unread;
  RunScript(driver, script, unread);
  if (const Engine& engine = Engine::Current(); engine.ErrorCount() > 0) Fail(engine.Errors().front());
}

void Monkey::RequireProgress(const std::vector<UiItem>& controls) {
  std::string now = fmt::format("{} {} {}", driver.Scene(), fmt::join(openScreens, " "), BattleProgress());
  for (const UiItem& control : controls) now += ' ' + control.node->Name();
  // The first sight of a situation counts as 0, so this fails at the 251st look in a row that
  // finds the same scene, screens, battle progress and control names.
  if (situation.StepsUnchanged(now) >= kStepsUntilTrapped) Fail("trapped: no control responds");
  // Watches the scene alone, so opening and closing the same screens does not reset it. Step reads
  // its count to decide when to head for a battle.
  if (scene.StepsUnchanged(std::to_string(driver.Scene())) >= kStepsInOneScene) Fail("trapped: no way leads out");
}

// In the store itself, as the game reads a negative amount as none.
void Monkey::RequireNoDebts() const {
  const Preferences::Entries& saved = DevicePreferences().All();
  for (const char* family : kAmounts) {
    const std::string stem = PlayerPrefsP::DeviceKey(family);
    // The keys are sorted, so those with this beginning stand together and the walk can stop at
    // the first that differs.
    for (auto entry = saved.lower_bound(stem); entry != saved.end() && entry->first.starts_with(stem); ++entry) {
      const int* amount = std::get_if<int>(&entry->second);
      if (amount && *amount < 0) Fail(fmt::format("{} is {}", entry->first, *amount));
    }
  }
}

void Monkey::Fail(const std::string& why) const {
  // A span must not be asked for more than it holds, hence the smaller number early in a run.
  const auto last = std::span(moves).last(std::min(moves.size(), kMovesInReport));
  throw GameError(
      fmt::format("{}\nThe last moves:\n{}\nOn the screen:\n{}", why, fmt::join(last, "\n"), driver.DescribeUi()));
}

}  // namespace pyre
