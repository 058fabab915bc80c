/*
 * Loads the game's texts once, checks them, and serves them in the language the player chose.
 * `LoadTexts` passes each entry to `ReadTranslations`, which returns one text per language in the
 * order of `kLanguages`; `language` is an index into that same order. `Check` runs the same
 * loading just to gather faults, while the constructor throws the first one.
 */
#include "engine/data/Localization.h"

#include <cstdlib>
#include <optional>
#include <set>

#include "engine/data/Content.h"
#include "engine/data/Preferences.h"

namespace pyre {
namespace {

struct Language {
  std::string_view code;
  std::string_view name;
};

// The position here is the index into every list of translations, and the first language is the
// default. Preferences store the name, so a saved choice does not depend on this order.
constexpr std::array<Language, 2> kLanguages{{{"en", "English"}, {"es", "Spanish"}}};
constexpr std::string_view kLanguageKey = "Language";

std::optional<std::size_t> IndexOf(std::string_view name) {
  const auto found = std::ranges::find(kLanguages, name, &Language::name);
  return found == kLanguages.end() ? std::nullopt : std::optional<std::size_t>(found - kLanguages.begin());
}

// Styles are left out and repeats count once: "{0} of {1:0000}" gives "{0" and "{1". Translations
// may therefore reorder or restyle their placeholders.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  std::set<std::string> numbers;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    numbers.insert(text.substr(open, text.find_first_of(":}", open) - open));
  }
  return numbers;
}

std::vector<std::string> ReadTranslations(const std::string& key, const Data& entry) {
  std::vector<std::string> translations;
  for (const Language& language : kLanguages) {
    const Data* text = entry.Find(language.code);
    // `Fail` must not return here, since the text may be null and is read right after.
    if (!text || text->IsNull() || text->Text().empty())
      entry.Fail(Format("'{0}' has no {1} text", key, language.name));
    translations.push_back(text->Text());
    if (PlaceholdersOf(translations.back()) != PlaceholdersOf(translations.front())) {
      text->Fail(Format("the placeholders of '{0}' differ between languages", key));
    }
  }
  // Each known language was found above, so a surplus entry is an unknown one. In `{en: Yes, sir,
  // es: Sí}` the bare comma makes "sir" a third entry.
  if (entry.Entries().size() > kLanguages.size()) {
    entry.Fail(Format("'{0}' has an unknown language; a text with a comma needs quotes", key));
  }
  return translations;
}

}  // namespace

PYRE_CONTENT_CHECK(Texts) { Localization::Check(faults); }

Localization::Localization() : language(IndexOf(DevicePreferences().GetString(kLanguageKey)).value_or(0)) {
  ContentFaults faults;
  texts = LoadTexts(faults);
  if (!faults.lines.empty()) throw ContentError(faults.lines.front());
}

// The reference points into the loaded texts, so it keeps showing the old language after
// `SetLanguage`; fetch it again then.
const std::string& Localization::Get(std::string_view key) const {
  const auto found = texts.find(key);
  if (found == texts.end()) throw GameError(Format("there is no text '{0}'", key));
  return found->second[language];
}

std::vector<std::string> Localization::Languages() {
  std::vector<std::string> names;
  for (const Language& known : kLanguages) names.emplace_back(known.name);
  return names;
}

bool Localization::HasLanguage(std::string_view name) { return IndexOf(name).has_value(); }

std::string Localization::SystemLanguage() {
  // A headless run plays the same game on every machine.
  if (Engine::Current().Config().headless) return {};
  // The first variable that is not empty decides, even when its language is unknown. "es_MX.UTF-8"
  // is cut to "es" and gives "Spanish"; "fr_FR" gives nothing, whatever `LANG` says.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* setting = std::getenv(variable);
    const std::string_view locale = setting ? setting : "";
    if (locale.empty()) continue;
    const auto found = std::ranges::find(kLanguages, locale.substr(0, locale.find_first_of("_.@")), &Language::code);
    return found == kLanguages.end() ? std::string() : std::string(found->name);
  }
  return {};
}

std::string Localization::CurrentLanguage() const { return std::string(kLanguages[language].name); }

void Localization::SetLanguage(std::string_view name) {
  const std::optional<std::size_t> chosen = IndexOf(name);
  if (!chosen) throw GameError(Format("there is no language '{0}'", name));
  DevicePreferences().SetString(kLanguageKey, name);
  // The index changes before the signal, so listeners already read the new language. Choosing the
  // current one again is stored but signals nothing.
  if (std::exchange(language, *chosen) != *chosen) languageChanged();
}

NumberMarks Localization::Marks() const {
  const auto markOf = [this](std::string_view key, std::string_view otherwise) {
    return Has(key) ? std::string_view(Get(key)) : otherwise;
  };
  return {.group = markOf("num_group", ","), .decimal = markOf("num_decimal", ".")};
}

Localization::Texts Localization::LoadTexts(ContentFaults& faults) {
  Texts loaded;
  std::map<std::string, Data> firstSeen;
  const auto add = [&](const std::string& key, const Data& entry) {
    // The key is noted before its texts are read, so a repeat is reported even when the first
    // entry was faulty.
    const auto [first, isNew] = firstSeen.emplace(key, entry);
    if (!isNew) entry.Fail(Format("'{0}' is already defined at {1}", key, first->second.Where()));
    loaded.emplace(key, ReadTranslations(key, entry));
  };
  for (const std::string& path : Content::List("text")) {
    faults.Try([&] {
      const Data file = Content::Load(path);
      for (const auto& entry : file.Entries()) faults.Try([&] { add(entry.first, entry.second); });
    });
  }
  return loaded;
}

// Checking the key while data is read keeps an unknown one from throwing later, when the text is
// shown.
void ReadValue(const Data& data, TextKey& value, Fields&) {
  value.key = data.Text();
  if (!Service<Localization>().Has(value.key)) data.Fail(Format("there is no text '{0}'", value.key));
}

}  // namespace pyre
