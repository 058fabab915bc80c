/*
 * Offers small helpers for colour texts, the first choice of language, click handlers and distinct
 * random numbers; an unreadable colour or an impossible range throws, while an empty click action
 * is ignored.
 */
#include "foundation/rules/Utilities.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "foundation/save/SavedKey.h"

namespace pyre::Helper {
namespace {

const SavedKey<std::string> kLanguage(Store::Device, "Language");

}  // namespace

Color ToColor(std::string_view color) {
  const auto parsed = Color::Parse(color);
  if (!parsed) throw GameError(fmt::format("'{}' is not a colour", color));
  return *parsed;
}

void SetLanguage() {
  if (!kLanguage.Get().empty()) return;
  const std::string language = Localization::SystemLanguage();
  Service<Localization>().SetLanguage(Localization::HasLanguage(language) ? language : "English");
}

void AddListenerWithSound(Button& button, Action action) {
  if (action) button.onClick.Add(Life(&button), std::move(action));
}

std::vector<int> GenerateRandom(int count, int min, int max) {
  // Worked out in 64 bits, since the difference can overflow an int, as it would from -2000000000
  // to 2000000000.
  const std::int64_t span = std::int64_t{max} - min;
  if (span <= 0 || count < 0 || span < count) {
    throw std::out_of_range(fmt::format("Range {} to {} ({} values), or count {} is illegal", min, max, span, count));
  }
  // Floyd's selection: one draw for each number, however wide the range.
  std::vector<int> chosen;
  // For 2 numbers from 0 up to 5, top is 3 and then 4. If both draws give 1, the second adds 4
  // instead, which cannot be in the list yet because the earlier draw stopped at 3.
  for (int top = max - count; top < max; ++top) {
    const int drawn = Random::Range(min, top + 1);
    chosen.push_back(std::ranges::find(chosen, drawn) == chosen.end() ? drawn : top);
  }
  // Without the shuffle, the largest values would tend to stand late in the list.
  Random::Shuffle(chosen);
  return chosen;
}

}  // namespace pyre::Helper
