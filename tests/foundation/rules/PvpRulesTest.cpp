/*
 * Checks the rules of PvP play: what a player publishes to the room, the health bonus, the drawing
 * of levels, rating and rematch chances, and the bot's scoring. The tests set up the save or the
 * running profile, call the helper and compare the result with worked figures. Random results are
 * tested through many draws, either as a set without repeats or as a percentage with a tolerance.
 */
#include "foundation/rules/PvpRules.h"

#include "foundation/Hooks.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/HackHelper.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using PvpRulesTest = EngineTest;

// The hooks own this object once it is installed, so it writes into a Json that belongs to the
// test and must outlive the last publication.
struct RecordingRoom : PvpRoomHooks {
  explicit RecordingRoom(Json& record) : published(record) {}
  void SetPlayerProperties(const Json& properties) override { published = properties; }

  Json& published;
};

TEST_F(PvpRulesTest, APlayerWithNoAccountCanBePublished) {
  Json published;
  InstallHooks<PvpRoomHooks>(std::make_unique<RecordingRoom>(published));
  // Dragon 1 goes into slot 2 while slot 1 stays empty; the published list therefore skips idSlot
  // 1.
  PlayerDataManager::SetDragonChosenBySlot(1, 2);
  PlayerDataManager::SetLevelDragon(1, 4);
  Helper::SyncPvpInfo();
  EXPECT_EQ(published["countryCode"].AsString(), "Other");
  EXPECT_EQ(published["pvpUniqueID"], Json(""));
  EXPECT_EQ(published["pvpAdvancedTech"], Json(""));
  EXPECT_EQ(published["NumberOfLife"].AsInt(), 2);
  EXPECT_EQ(published["SlotsDragon"].AsString(),
            R"({"InfoSlots":[{"idSlot":0,"type":0,"star":1,"lvl":0},{"idSlot":2,"type":1,"star":1,"lvl":4}]})");

  // The selected techs travel as one string that holds a list, and as an empty string when none is
  // selected.
  RunningProfile().SetSelectedAdvancedTech(TypeAdvancedTech::HP, true);
  RunningProfile().SetSelectedAdvancedTech(TypeAdvancedTech::ATK, true);
  Helper::SyncPvpInfo();
  EXPECT_EQ(published["pvpAdvancedTech"].AsString(), "[0,3]");
}

TEST_F(PvpRulesTest, TheWeakerSideSetsTheHealthBonusWhateverAPeerClaims) {
  const InfoSlotsDragon mine{{{0, TypeDragon::Dragon01, 3, 5}, {1, TypeDragon::Dragon02, 1, 9}}};
  // Type 99 is no dragon, so its slot is dropped. The second slot survives although its star and
  // level are absurd, and the bonus must still come out bounded.
  const auto theirs = InfoSlotsDragon::FromJson(Json::Parse(
      R"({"InfoSlots":[{"idSlot":0,"type":99,"star":1,"lvl":0},{"idSlot":1,"type":3,"star":2000000000,"lvl":-4}]})"));
  ASSERT_EQ(theirs.InfoSlots.size(), 1u);
  EXPECT_EQ(Helper::GetLevelHpBonusPvpMode(mine, theirs), 25);
  EXPECT_EQ(Helper::GetLevelHpBonusPvpMode(theirs, theirs), 90);
  EXPECT_EQ(Helper::GetLevelHpBonusPvpMode(mine, {}), 0);
}

TEST_F(PvpRulesTest, AllFiftyLevelsComeBeforeOneRepeats) {
  // Fifty draws that fill a set of fifty cannot contain a repeat. The second pass shows that the
  // emptied bag is filled again.
  for (int pass = 0; pass < 2; ++pass) {
    std::set<int> levels;
    for (int draw = 0; draw < 50; ++draw) levels.insert(Helper::GetLevelMode().level);
    EXPECT_EQ(levels.size(), 50u);
    EXPECT_EQ(*levels.begin(), 1);
  }
}

TEST_F(PvpRulesTest, TheLevelSwitchForcesItsLevelAndLeavesTheBagAlone) {
  const std::size_t bag = RunningProfile().ListLvlPvp.size();
  for (const auto& [type, level] : std::map<int, int>{{HackHelper::HackLevel0, 0}, {HackHelper::HackLevel1, 1}}) {
    HackHelper::HackLevelType = type;
    const Helper::Level_Mode forced = Helper::GetLevelMode();
    EXPECT_EQ(forced.level, level);
    EXPECT_EQ(forced.mode, TypeModeLevel::Easy);
  }
  EXPECT_EQ(RunningProfile().ListLvlPvp.size(), bag);
  // The switch is static state, so it has to be put back before a normal draw can be tested.
  HackHelper::HackLevelType = HackHelper::HackLevelDisable;
  EXPECT_GE(Helper::GetLevelMode().level, 1) << "normal play draws from the bag again";
}

TEST_F(PvpRulesTest, RatingAndRematchHoldAtTheirEdges) {
  // The middle band includes both of its ends, 2300 and 2400.
  for (const auto& [elo, factor] : std::map<int, int>{{2299, 20}, {2300, 40}, {2400, 40}, {2401, 10}}) {
    EXPECT_EQ(Helper::GetCoefficientKElo(elo), factor);
  }
  EXPECT_NEAR(Helper::GetReplayProbability(0, true), 1, 1e-6);
  EXPECT_NEAR(Helper::GetReplayProbability(-894, false), 0.2 + 0.368 * 0.2, 1e-3);
  // 50000 squared is 2,500,000,000, more than the 2,147,483,647 that a 32-bit int can hold.
  EXPECT_NEAR(Helper::GetReplayProbability(50000, true), 0.7, 1e-6) << "the square does not fit an int";
}

TEST_F(PvpRulesTest, AStreakShiftsTheBotsLuck) {
  const auto percentScored = [] {
    int points = 0;
    for (int kill = 0; kill < 2000; ++kill) points += Helper::GetScoreEnemyForBotPvp(150);
    // Turns points into a percentage of three points per kill: 6000 points from 2000 kills give
    // 100, and 3000 give 50.
    return points / 3 / 20;
  };
  const int chance = Tables().configRankPvp.ListPercentReceiveScoreBot[2];
  EXPECT_NEAR(percentScored(), chance, 4);
  PlayerDataManager::SetNumberLosePvp(4);
  EXPECT_NEAR(percentScored(), chance + 20, 4);
  // The four losses are not cleared here, yet the expected figure is counted from the base chance,
  // not from the raised one.
  PlayerDataManager::SetNumberWinPvp(6);
  EXPECT_NEAR(percentScored(), chance - 30, 4);
}

}  // namespace

}  // namespace pyre
