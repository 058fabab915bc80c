/*
 * Covers the way from stored text to shown text: formatting and number parsing, JSON, and the
 * localized lines built on them. The first groups need no engine. The localization tests write
 * small content files, look lines up through the service and switch its language, which lasts
 * across a restart.
 */
#include "engine/data/Content.h"
#include "engine/data/Json.h"
#include "engine/data/Localization.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using LocalizationTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FormatTest, FillsNumberedPlaceholders) {
  EXPECT_EQ(Format("{1} of {0}, {1}", "ten", 3), "3 of ten, 3");
  EXPECT_EQ(Format("Guest{0:0000} {1:00}", 42, -5), "Guest0042 -05");
  EXPECT_EQ(Format("{0} {1} {2}", 12.0f, 0.1f, 2500000.0f), "12 0.1 2500000");
  // Large numbers are grouped by n2 and n0, a half rounds away from zero, 0.25 to 0.3, and #
  // leaves out a digit that is not needed.
  EXPECT_EQ(Format("{0:n2} {1:n0} {2:0.0} {3:0.##}", 1234567.891, 999, 0.25f, 1.5f), "1,234,567.89 999 0.3 1.5");
  // Placeholders without a matching argument stay as written, and an argument that itself reads
  // {0} is not filled in again.
  EXPECT_EQ(Format("{{0}} {3} {x} {0} {", "{0}"), "{0} {3} {x} {0} {");
}

TEST(FormatTest, ParsesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(ParseInt(" -12 "), -12);
  // The last of these has digits only but does not fit an int.
  for (const char* text : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(JsonTest, KeepsOrderAndKinds) {
  // The big number is 2 to the 53rd plus 1, which a double cannot hold, so integers must not pass
  // through one.
  const std::string text = R"({"z":1,"a":[1.5,true,null,"x"],"m":{},"big":9007199254740993})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  // Setting b again replaces its value but keeps its place before a.
  EXPECT_EQ(Json().Set("b", 0.2f).Set("a", std::vector{1, 2}).Set("b", 0.4f).Dump(), R"({"b":0.4,"a":[1,2]})");
}

TEST(JsonTest, BadTextReadsAsNothing) {
  // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : {std::string("{\"a\":"), std::string("\xff"), std::string(), deep}) {
    EXPECT_TRUE(Json::Parse(text).IsNull());
  }
  const Json odd = Json::Parse(R"({"huge":1e30,"mixed":[1,"2"]})");
  // An integer out of range gives the fallback and is not clamped.
  EXPECT_EQ(odd["huge"].AsInt(7), 7);
  EXPECT_EQ(odd["missing"]["deeper"].AsString("none"), "none");
  EXPECT_FALSE(odd["mixed"].AsInts());
  EXPECT_NO_THROW(Json("\xff").Dump());
}

TEST_F(LocalizationTest, TheChosenLanguageIsAnnouncedAndKept) {
  WriteContent("text/trial", R"(trial_level: {en: "Level {0}", es: "Nivel {0}"})");
  int changes = 0;
  Service<Localization>().languageChanged.Add({}, [&] { ++changes; });
  EXPECT_EQ(Localize("trial_level", 3), "Level 3");
  Service<Localization>().SetLanguage("Spanish");
  Service<Localization>().SetLanguage("Spanish");
  // Choosing the language already in use announces nothing.
  EXPECT_EQ(changes, 1);

  Restart();
  EXPECT_EQ(Localize("trial_level", 3), "Nivel 3");
  EXPECT_THROW(Localize("trial_unknown"), GameError);
}

TEST_F(LocalizationTest, EveryShownNumberFollowsOneRuleOfItsLanguage) {
  WriteContent("text/trial", R"(trial_score: {en: "Score {0} of {1}", es: "{0} de {1} puntos"}
num_group: {en: ",", es: "."}
num_decimal: {en: ".", es: ","})");
  EXPECT_EQ(Localize("trial_score", 13265, 999), "Score 13,265 of 999");
  EXPECT_EQ(FormatShown("{0}/{1} {2:n2} {3}", 10000, 5000, 1234.5, 0.25f), "10,000/5,000 1,234.50 0.25");
  EXPECT_EQ(ShownNumber(-1081), "-1,081");
  Service<Localization>().SetLanguage("Spanish");
  EXPECT_EQ(Localize("trial_score", 13265, 999), "13.265 de 999 puntos");
  EXPECT_EQ(FormatShown("{0}/{1} {2:n2} {3}", 10000, 5000, 1234.5, 0.25f), "10.000/5.000 1.234,50 0,25");
  EXPECT_EQ(Format("{0}", 13265), "13265") << "a text that no player reads keeps no marks";
}

TEST_F(LocalizationTest, TheCheckNamesEveryFault) {
  // One fault for each key: a lacks Spanish, b has {0} in one language only, the bare comma in c
  // makes "two" a key of its own, and d comes again in the second file.
  WriteContent("text/trial1", "a: {en: A}\nb: {en: 'B {0}', es: B}\nc: {en: One, two, es: C}\nd: {en: D, es: D}");
  WriteContent("text/trial2", "d: {en: D, es: D}");
  ContentFaults faults;
  Localization::Check(faults);
  EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("no Spanish"), HasSubstr("placeholders"), HasSubstr("comma"),
                                        HasSubstr("already defined")));
}

}  // namespace
}  // namespace pyre
