#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "engine/data/Format.h"

namespace pyre {

class Data;
class Fields;
struct ContentFaults;

/// Every text of the game in every language, from content/text/<area>.yaml, where a text is written
/// `btn_ok: {en: OK, es: Aceptar}`. Reach it as `Service<Localization>()`.
class Localization {
 public:
  /// Starts in the language that the player chose, or in English.
  Localization();

  bool Has(std::string_view key) const { return texts.contains(key); }
  /// Throws for an unknown key.
  const std::string& Get(std::string_view key) const;

  /// Languages go by their English names.
  static std::vector<std::string> Languages();
  static bool HasLanguage(std::string_view name);
  /// The language that the device is set to; empty when the game does not have it.
  static std::string SystemLanguage();
  std::string CurrentLanguage() const;
  /// Stores the choice under the device key "Language". Throws for an unknown name.
  void SetLanguage(std::string_view name);
  /// How the current language writes numbers: the texts "num_group" and "num_decimal".
  NumberMarks Marks() const;

  /// Each fault of the text files: a missing language, a repeated key, placeholders that differ between languages.
  static void Check(ContentFaults& faults) { LoadTexts(faults); }

  Signal<> languageChanged;

 private:
  /// One text, in the order of `Languages()`.
  using Translations = std::vector<std::string>;
  using Texts = std::map<std::string, Translations, std::less<>>;

  static Texts LoadTexts(ContentFaults& faults);

  Texts texts;
  std::size_t language = 0;
};

/// Fills a pattern that a player reads: every number is written as the current language writes it.
template <class... Arguments>
std::string FormatShown(std::string_view pattern, const Arguments&... arguments) {
  const NumberMarks marks = Service<Localization>().Marks();
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...}, &marks);
}

/// A number as the current language writes it, its thousands grouped.
inline std::string ShownNumber(const FormatArgument& number, std::string_view style = {}) {
  return ToShownText(number, Service<Localization>().Marks(), style);
}

/// The text of a key in the current language, with its numbered placeholders filled as `FormatShown` fills them.
template <class... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments) {
  return FormatShown(Service<Localization>().Get(key), arguments...);
}

/// A field that names a text, which must exist.
struct TextKey {
  template <class... Arguments>
  std::string Text(const Arguments&... arguments) const {
    return Localize(key, arguments...);
  }

  std::string key;
};

void ReadValue(const Data& data, TextKey& value, Fields& fields);

}  // namespace pyre
