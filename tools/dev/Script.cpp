/*
 * Plays a script on a driver, one trimmed line at a time. RunLine tries the line against the forms
 * of one table, top to bottom. Fit both checks the line against a form and collects its numbers
 * and words in a Call, from which the command's function takes them by position. ScriptHelp lists
 * the same table, so a command added there is matched and documented at once.
 */
#include "dev/Script.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "dev/AdvancedSave.h"
#include "dev/Autopilot.h"
#include "dev/DrawCost.h"
#include "dev/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "foundation/save/SavedKey.h"

namespace pyre {
namespace {

/// Thirty years in seconds.
constexpr double kLargestNumber = 1e9;

/// A line that fits a command's form, with what it put in the form's places.
struct Call {
  // `first` is an index into `numbers`, not a count of points: in "drag X Y X Y SECONDS" the
  // points start at 0 and 2, and the seconds are number 4.
  Vec2 Point(std::size_t first) const { return FlipToPicture({numbers.at(first), numbers.at(first + 1)}); }

  /// Before the first frame there is nothing to look at.
  Driver& Showing() const {
    if (Time::Frame() == 0) driver.RunFrames(1);
    return driver;
  }

  Driver& driver;
  std::ostream& output;
  // Numbers and words are counted apart, each in the order of the form: "until screen NAME
  // SECONDS" leaves its name in texts[0] and its seconds in numbers[0].
  std::vector<double> numbers{};
  std::vector<std::string> texts{};
};

/// In a form, X, Y, N and SECONDS stand for numbers; any other capitals for a word or, at the end, the rest of the
/// line.
struct ScriptCommand {
  std::string_view form;
  void (*run)(const Call&);
};

void Fly(const Call& call) {
  Autopilot pilot(call.driver);
  pilot.patienceSeconds = static_cast<float>(call.numbers[0]);
  pilot.Play();
}

// Moves the game on by twenty frames, with a sample after each, so a script that goes on
// afterwards finds the game later than it left it.
void PrintDrawCost(const Call& call) {
  constexpr int kFrames = 20;
  DrawCost cost;
  for (int frame = 0; frame < kFrames; ++frame) {
    call.driver.RunFrames(1);
    cost.Sample();
  }
  call.output << cost.ToJson() << '\n';
}

// The first form that fits wins, so the order matters. A last word place takes the rest of the
// line, so "tap NAME" would accept "tap 10 20" as a name if it stood before "tap X Y". For the
// same reason the form with SECONDS comes before the plain "until screen NAME".
constexpr ScriptCommand kScriptCommands[] = {
    {"wait SECONDS", [](const Call& call) { call.driver.Wait(call.numbers[0]); }},
    {"until scene N", [](const Call& call) { call.driver.UntilScene(call.numbers[0]); }},
    {"until screen NAME SECONDS", [](const Call& call) { call.driver.UntilScreen(call.texts[0], call.numbers[0]); }},
    {"until screen NAME", [](const Call& call) { call.driver.UntilScreen(call.texts[0]); }},
    {"tap X Y", [](const Call& call) { call.driver.Tap(call.Point(0)); }},
    {"tap NAME", [](const Call& call) { call.driver.Tap(call.texts[0]); }},
    {"drag X Y X Y SECONDS", [](const Call& call) { call.driver.Drag(call.Point(0), call.Point(2), call.numbers[4]); }},
    {"back", [](const Call& call) { call.driver.Back(); }},
    {"type TEXT", [](const Call& call) { call.driver.Type(call.texts[0]); }},
    {"fly SECONDS", Fly},
    {"advance N", [](const Call& call) { WriteAdvancedSave(call.numbers[0]); }},
    {"get KEY", [](const Call& call) { call.output << SavedKeyCatalog::Read(call.texts[0]) << '\n'; }},
    {"set KEY VALUE", [](const Call& call) { SavedKeyCatalog::Write(call.texts[0], call.texts[1]); }},
    {"clock SECONDS", [](const Call& call) { Clock::Advance(TimeSpan::FromSeconds(call.numbers[0])); }},
    {"suspend SECONDS", [](const Call& call) { call.driver.Suspend(call.numbers[0]); }},
    {"restart", [](const Call& call) { call.driver.Restart(); }},
    {"disk full", [](const Call&) { DevicePreferences().SimulateFullDisk(true); }},
    {"disk free", [](const Call&) { DevicePreferences().SimulateFullDisk(false); }},
    {"scene N", [](const Call& call) { call.driver.LoadScene(call.numbers[0]); }},
    {"open TEMPLATE", [](const Call& call) { call.driver.Open(call.texts[0]); }},
    {"ui", [](const Call& call) { call.output << call.Showing().DescribeUi(); }},
    {"shot FILE.png", [](const Call& call) { call.Showing().Shot(call.texts[0]); }},
    {"cost", PrintDrawCost},
};

// Cuts the first word off `line` and returns it. Without a space, find gives npos, the word is the
// whole line and `line` ends up empty. Both are views into the caller's text.
std::string_view TakeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find(' '));
  line = Trim(line.substr(word.size()));
  return word;
}

bool Fit(std::string_view form, std::string_view line, Call& call) {
  while (!form.empty()) {
    const std::string_view place = TakeWord(form);
    if (line.empty()) return false;
    // The first letter alone tells a fixed word from a place, so "FILE.png" is a place.
    if (std::islower(place.front())) {
      if (TakeWord(line) != place) return false;
    } else if (place == "X" || place == "Y" || place == "N" || place == "SECONDS") {
      const std::string_view word = TakeWord(line);
      // starts_with gives 0 or 1, which drops a single leading plus: "+5" is parsed as "5".
      const std::optional number = ParseNumber<double>(word.substr(word.starts_with('+')));
      // Written as a negated <= so that NaN, which fails every comparison, is refused along with
      // numbers that are too large.
      if (!number || !(std::abs(*number) <= kLargestNumber)) return false;
      call.numbers.push_back(*number);
    } else {
      // TakeWord has already emptied `form` at its last place, so that place takes all that is
      // left: "set a b c" gives "a" and "b c". The exchange empties `line`, which the final check
      // needs.
      call.texts.emplace_back(form.empty() ? std::exchange(line, {}) : TakeWord(line));
    }
  }
  return line.empty();
}

void RunLine(Driver& driver, std::string_view line, std::ostream& output) {
  for (const ScriptCommand& command : kScriptCommands) {
    // Each form gets a fresh Call, because a failed Fit leaves behind what it had gathered: "tap
    // 10 abc" puts 10 in `numbers` before the first tap form gives up.
    if (Call call{driver, output}; Fit(command.form, line, call)) return command.run(call);
  }
  throw GameError("not a command; these are:\n" + ScriptHelp());
}

}  // namespace

void RunScript(Driver& driver, std::istream& commands, std::ostream& output) {
  int number = 0;
  for (std::string text; std::getline(commands, text);) {
    // Skipped lines count too, so the number in an error is the line's place in the script.
    ++number;
    const std::string_view line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      RunLine(driver, line, output);
    } catch (const std::exception& error) {
      throw GameError(fmt::format("line {}, '{}': {}", number, line, error.what()));
    }
    // Whoever reads the output through a pipe gets each answer before the next command runs.
    output.flush();
  }
}

std::string ScriptHelp() {
  std::string help;
  for (const ScriptCommand& command : kScriptCommands) help += fmt::format("  {}\n", command.form);
  return help;
}

}  // namespace pyre
