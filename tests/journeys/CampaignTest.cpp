#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "battle/level/LevelController.h"
#include "dev/Campaign.h"
#include "engine/data/Json.h"
#include "engine/platform/Display.h"
#include "engine/scene/Template.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/save/PlayerDataManager.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

constexpr int kLevelsInAZone = Helper::LEVEL_OF_A_ZONE;
constexpr int kLevels = Helper::TOTAL_ZONE * kLevelsInAZone;
/// Each call costs a software renderer dearly, as does each screen that a frame fills, in the middle of a level.
constexpr std::size_t kMostDrawCalls = 40;
constexpr double kMostOverdraw = 3.75;
/// A dragon's skill dims the sky, rims it with light and flashes over it, and rain brings gloom and lightning: folded
/// into the colours under them, light under the dusk capped or, where smoke lies over it, the dusk drawn round it
/// alone, these seldom fill the screen again. What is left at a level's busiest moment is mostly see-through light,
/// drawn round its ink: a skill as it is cast (its rays, the giant likeness, its flames and their glows), or
/// explosions, many at once when a bomb clears the screen.
constexpr double kMostPeakOverdraw = 7.75;
constexpr int kFramesPerDrawCount = 4;

const LevelController& LayoutOf(int level) {
  return *Template::Load(fmt::format("LevelMap/Level_{}", level)).Prototype().Get<LevelController>();
}

bool IsWritten(int level) { return LevelController::Find(fmt::format("LevelMap/Level_{}", level)) != nullptr; }

/// About what the campaign has paid for by that level.
Loadout TeamAt(int level) {
  if (level == 1) return {};
  const int upgrades = level <= kLevelsInAZone ? level : 11 + (level - kLevelsInAZone) * 2 / 3;
  return {.pet = 0, .stone = 0, .stars = 1 + upgrades / 11, .grade = upgrades % 11};
}

class LevelJourney : public BattleTest {
 protected:
  BattleReport Play(int level, TypeModeLevel difficulty) {
    StartLevel(level, difficulty);
    Autopilot pilot(*game);
    pilot.immortal = true;
    pilot.afterEachFrame = [&] {
      if (Time::Frame() % kFramesPerDrawCount != 0) return;
      const DrawList& list = Service<Display>().Record();
      mostDrawCalls = std::max(mostDrawCalls, list.Batches().size());
      overdraws.push_back(list.Overdraw());
      peakOverdraw = std::max(peakOverdraw, overdraws.back());
    };
    return pilot.Play();
  }

  double MedianOverdraw() {
    if (overdraws.empty()) return 0;
    std::ranges::nth_element(overdraws, overdraws.begin() + overdraws.size() / 2);
    return overdraws[overdraws.size() / 2];
  }

  std::size_t mostDrawCalls = 0;
  std::vector<double> overdraws;
  double peakOverdraw = 0;
};

class EveryLevelJourney : public LevelJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelJourney, IsWonInGoodTimeAndFewDrawCallsUnderASkyThatIsNeverEmptyForLong) {
  if (!IsWritten(GetParam())) GTEST_SKIP() << "not written yet";
  // The second series' own bosses close levels 50, 60 and 70 in fights that their tests time; here they are played to
  // their end by `EveryLayoutJourney`.
  if (GetParam() > 40 && GetParam() % kLevelsInAZone == 0 && GetParam() <= 70) GTEST_SKIP() << "a boss's own level";
  TeamAt(GetParam()).Equip();
  const BattleReport report = Play(GetParam(), TypeModeLevel::Easy);
  EXPECT_EQ(report.result, "victory");
  EXPECT_EQ(report.errors, 0);
  EXPECT_THAT(report.seconds, testing::AllOf(testing::Ge(60), testing::Le(150)));
  EXPECT_LE(report.longestLull, 3) << "ending at " << report.longestLullEnd << " s";
  EXPECT_LE(mostDrawCalls, kMostDrawCalls);
  EXPECT_LE(MedianOverdraw(), kMostOverdraw);
  EXPECT_LE(peakOverdraw, kMostPeakOverdraw);
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevelJourney, testing::Range(1, kLevels + 1),
                         testing::PrintToStringParamName());

TEST_F(LevelJourney, EachHarderDifficultyMakesTheBossLastLonger) {
  constexpr int kLevel = 4;
  TeamAt(kLevel).Equip();
  float easier = 0;
  for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>()) {
    const BattleReport report = Play(kLevel, difficulty);
    EXPECT_NE(report.result, "timeout");
    EXPECT_GT(report.bossSeconds, std::exchange(easier, report.bossSeconds) * 1.1f) << NameOf(difficulty);
  }
}

TEST_F(LevelJourney, TheUnupgradedFirstDragonLosesTheEightiethLevel) {
  constexpr int kLevel = 80;
  Loadout{.pet = 0, .stone = 0}.Equip();
  StartLevel(kLevel);
  Autopilot pilot(*game);
  pilot.patienceSeconds = 900;
  EXPECT_EQ(pilot.Play().result, "defeat");
}

// Heroic asks for nine tenths of the kraken's level, so the waves before it must not outrun the strongest team.
TEST_F(LevelJourney, TheStrongestTeamCanWinTheKrakensLevelOnHeroic) {
  constexpr int kKrakensLevel = 100;
  Loadout{.pet = 0, .stone = 0, .stars = 10, .grade = 9}.Equip();
  const BattleReport report = Play(kKrakensLevel, TypeModeLevel::Heroeic);
  EXPECT_EQ(report.result, "victory") << report.percent << "% destroyed";
}

// Vultures let go of creeps, which are kills of their own, and Normal sends fire skulls, which are not, though a
// blast destroys them. Everything dies as soon as it shows.
TEST_F(LevelJourney, TheKillShareCountsEachKillOnceAndReachesAllWhenAllDie) {
  constexpr int kCarriersAndSkulls = 26;
  TeamAt(kCarriersAndSkulls).Equip();
  StartLevel(kCarriersAndSkulls, TypeModeLevel::Normal);
  Autopilot pilot(*game);
  pilot.immortal = true;
  int highest = 0;
  pilot.afterEachFrame = [&] {
    for (const Ref<EnemyController>& enemy : std::vector(Battle().listEnemy)) {
      if (enemy && enemy->IsEnemyInScreen()) enemy->ForceDie();
    }
    highest = std::max(highest, Battle().data.percentCompleted);
  };
  const BattleReport report = pilot.Play();
  EXPECT_EQ(report.result, "victory");
  EXPECT_LE(highest, 100);
  EXPECT_EQ(report.percent, 100);
}

TEST_F(LevelJourney, ANewcomerClearsTheFirstLevelsOnWhatTheyPay) {
  Campaign campaign(*game);
  campaign.ability = Ability::Newcomer();
  EXPECT_TRUE(campaign.PlayUpTo(4));
  EXPECT_EQ(PlayerDataManager::GetLevelReached(), 5);
  EXPECT_GT(PlayerDataManager::GetLevelDragon(0), 0);
}

// Rockets' markers slide after the dragon from both sides before the rockets fall. A person flies through a marker and
// out from under the rockets; the autopilot must not sit fenced in between markers as if they burned.
TEST_F(LevelJourney, TheAutopilotSlipsOutBetweenTheMarkersOfRocketsThatCloseInFromBothSides) {
  struct Volley {
    float dragon;
    std::array<float, 3> rockets;
  };
  // In the middle, one straight overhead; by the left edge, one beyond it.
  for (const Volley volley : {Volley{0, {-1, 0, 1}}, Volley{-2.5f, {-2.8f, -1, 0.5f}}}) {
    StartSandbox();
    PlaceDragon({volley.dragon, -4});
    for (const float x : volley.rockets) Release(fmt::format("{{enemy: R2, x: {}}}", x));
    Autopilot pilot(*game);
    pilot.patienceSeconds = 6;
    EXPECT_EQ(pilot.Play().healthLost, 0) << "from " << volley.dragon;
  }
}

// A saved game goes on from its first level not yet won at that difficulty, so a long run can be measured in parts.
TEST_F(LevelJourney, TheCampaignGoesOnFromTheFirstLevelThatTheSaveHasNotWon) {
  constexpr int kWon = 3;
  for (int level = 1; level <= kWon; ++level) PlayerDataManager::SetSuccessLevel(level, TypeModeLevel::Easy, true);
  PlayerDataManager::SetSuccessLevel(kWon + 2, TypeModeLevel::Easy, true);
  PlayerDataManager::SetSuccessLevel(kWon + 1, TypeModeLevel::Normal, true);
  PlayerDataManager::SetLevelReached(kWon + 1);
  TeamAt(kWon + 1).Equip();
  std::vector<int> played;
  Campaign campaign(*game);
  campaign.onAttempt = [&](const std::string& line) { played.push_back(Json::Parse(line)["level"].AsInt(0)); };
  campaign.PlayUpTo(kWon + 1);
  ASSERT_FALSE(played.empty());
  EXPECT_THAT(played, testing::Each(kWon + 1));
}

// What the first map pays buys levels for the pet and the stone as well as the dragon, and its chest, opened before the
// next map, lifts the pet to its second star.
TEST_F(LevelJourney, TheCampaignSpendsOnTheWholeTeamAndOpensTheChestOfEachMapItWins) {
  constexpr int kFirstLevelOfTheSecondMap = kLevelsInAZone + 1;
  Campaign campaign(*game);
  ASSERT_TRUE(campaign.PlayUpTo(kFirstLevelOfTheSecondMap));
  EXPECT_TRUE(PlayerDataManager::GetClaimedRewardZone(0, TypeModeLevel::Easy));
  EXPECT_FALSE(PlayerDataManager::GetClaimedRewardZone(0, TypeModeLevel::Normal));
  EXPECT_EQ(PlayerDataManager::GetStarPet(0), 2);
  EXPECT_GT(PlayerDataManager::GetLevelRunestone(0), 0);
  EXPECT_EQ(PlayerDataManager::GetStarDragon(0), 2);
}

// Many first-timers sweep from side to side and dodge nothing. The first levels must still let them through, each a
// little closer to death than the last.
TEST_F(LevelJourney, ASweeperWhoDodgesNothingClearsTheFirstSixLevelsOnWhatTheyPay) {
  constexpr int kLastLevel = 6;
  constexpr int kMostTries = 3;
  std::map<int, int> tries;
  std::map<int, float> lowestHealth;
  Campaign campaign(*game);
  campaign.ability = Ability::Sweeper();
  campaign.onAttempt = [&](const std::string& line) {
    const Json attempt = Json::Parse(line);
    const int level = attempt["level"].AsInt(0);
    ++tries[level];
    lowestHealth[level] = attempt["lowest_health"].AsFloat(0);
  };
  ASSERT_TRUE(campaign.PlayUpTo(kLastLevel));
  for (int level = 1; level <= kLastLevel; ++level) EXPECT_LE(tries[level], kMostTries) << level;
  EXPECT_LT(lowestHealth[5] + lowestHealth[6], lowestHealth[2] + lowestHealth[3]) << "the pressure rises";
}

using CampaignLayoutTest = GameTest;

TEST_F(CampaignLayoutTest, EveryKindThatAWaveCanHoldAppears) {
  // Those that others bring.
  std::set<TypeEnemy> met = {TypeEnemy::None,
                             TypeEnemy::Enemy_F7_Creep,
                             TypeEnemy::Enemy_F7_2_Creep,
                             TypeEnemy::Enemy_VyB3_Bomb,
                             TypeEnemy::Enemy_VyB3_Enemy,
                             TypeEnemy::Enemy_VyEgg_Creep,
                             TypeEnemy::VyBoss3_Creep,
                             TypeEnemy::Enemy_VyBoss3_Bee_Creep,
                             TypeEnemy::VyBoss6};
  // Giants of lands still being written, which their levels are yet to place.
  if (CountBuiltLevels() < kLevels) met.insert({TypeEnemy::Enemy_VyTR1, TypeEnemy::Enemy_VyTR2});
  // Every written level, also one written ahead of the levels that lead to it, and the first map flown against the
  // second series.
  std::vector<const LevelController*> layouts;
  for (int level = 1; level <= kLevels; ++level) {
    layouts.push_back(LevelController::Find(fmt::format("{}{}", Helper::Path_LevelMap, level)));
    if (level <= kLevelsInAZone)
      layouts.push_back(LevelController::Find(fmt::format("{}{}", Helper::Path_LevelMapVy, level)));
  }
  for (const LevelController* layout : layouts) {
    if (!layout) continue;
    if (layout->isRandomVyEggIngame) met.insert(TypeEnemy::Enemy_VyEgg);
    for (const PathData& wave : layout->listPath)
      met.insert(wave.infoWave.listEnemy.begin(), wave.infoWave.listEnemy.end());
  }
  for (const TypeEnemy kind : ValuesOf<TypeEnemy>()) {
    EXPECT_TRUE(met.contains(kind) || !Template::Find("00 Enemy/" + NameOf(kind))) << NameOf(kind);
  }
}

TEST_F(CampaignLayoutTest, EachZoneKeepsItsSceneryAndWarnsOfItsThreeBosses) {
  // The map's lands, zone by zone: the last five come back to five of the others.
  using enum TypeMap;
  constexpr std::array<TypeMap, Helper::TOTAL_ZONE> kLands = {
      WIND,           SNOW,           DESERT,       TOWN,           OCEAN_CINDRAL,    VOLCANO_CINDRAL,
      JUNGLE_CINDRAL, DESERT_CINDRAL, CAVE_CINDRAL, ICE_CINDRAL,    DESERT_CINDRAL_2, TOWN,
      OCEAN_CINDRAL,  ICE_CINDRAL,    DESERT,       VOLCANO_CINDRAL};
  for (int level = 1; level <= kLevels; ++level) {
    if (!IsWritten(level)) continue;
    SCOPED_TRACE(level);
    const LevelController& layout = LayoutOf(level);
    EXPECT_EQ(layout.typeMap, kLands.at((level - 1) / kLevelsInAZone));
    const int place = level % kLevelsInAZone;
    if (place != 4 && place != 7 && place != 0) continue;
    const TypeEnemy lastButOne = layout.listPath.at(layout.listPath.size() - 2).infoWave.listEnemy.at(0);
    EXPECT_EQ(lastButOne, place == 0 ? TypeEnemy::Warning_Boss : TypeEnemy::Warning_Normal);
  }
}

/// A layout that a battle loads: the campaign's, the boss mode's, or the first map's flown against the second series.
struct Layout {
  std::string Path() const {
    const char* family = mode == GameMode::BOSS_MODE ? Helper::Path_LevelBossMode
                         : isSecondSeries            ? Helper::Path_LevelMapVy
                                                     : Helper::Path_LevelMap;
    return family + std::to_string(level);
  }

  /// The campaign level whose team it is played with.
  int CampaignLevel() const {
    return mode == GameMode::BOSS_MODE ? ToInt(ValuesOf<TypeBossMode>().at(level - 1)) : level;
  }

  GameMode mode = GameMode::CAMPAIGN;
  int level = 1;
  bool isSecondSeries = false;
  TypeModeLevel difficulty = TypeModeLevel::Easy;
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.Path() << " " << NameOf(layout.difficulty); }

/// Every layout that the game can load, whether or not it is written yet, each at a difficulty of its own. The
/// campaign's are also played on Easy by `EveryLevelJourney`, so here they take the harder two by turns.
std::vector<Layout> EveryLayout() {
  std::vector<Layout> layouts;
  const auto difficulty = [](int turn) { return static_cast<TypeModeLevel>(turn % CountOf<TypeModeLevel>()); };
  for (int level = 1; level <= kLevels; ++level) {
    layouts.push_back({.level = level, .difficulty = static_cast<TypeModeLevel>(1 + level % 2)});
  }
  for (int level = 1; level <= std::ssize(ValuesOf<TypeBossMode>()); ++level) {
    layouts.push_back({.mode = GameMode::BOSS_MODE, .level = level, .difficulty = difficulty(level)});
  }
  for (int level = 1; level <= kLevelsInAZone; ++level) {
    layouts.push_back({.level = level, .isSecondSeries = true, .difficulty = difficulty(level + 1)});
  }
  return layouts;
}

std::string LayoutName(const testing::TestParamInfo<Layout>& info) {
  const Layout& layout = info.param;
  const char* family = layout.mode == GameMode::BOSS_MODE ? "Boss"
                       : layout.isSecondSeries            ? "SecondSeries"
                                                          : "Campaign";
  return fmt::format("{}{}_{}", family, layout.level, NameOf(layout.difficulty));
}

class EveryLayoutJourney : public LevelJourney, public testing::WithParamInterface<Layout> {};

TEST_P(EveryLayoutJourney, IsPlayedToItsEndWithNoError) {
  const Layout& layout = GetParam();
  if (!LevelController::Find(layout.Path())) GTEST_SKIP() << "not written yet";
  if (layout.isSecondSeries) {
    std::ofstream(config.dataDir / "remote-config.json") << R"({"config_test_lvl_zone_1": true})";
    Restart();
  }
  // Looked up again, as a restart loads the content anew.
  const LevelController* written = LevelController::Find(layout.Path());
  TeamAt(layout.CampaignLevel()).Equip();
  EnterLevel(*game, layout.level, layout.difficulty, "", "", layout.mode);
  ASSERT_EQ(Battle().levelController, written) << "another layout was loaded";
  Autopilot pilot(*game);
  pilot.immortal = true;
  // The later giants on Heroic take minutes to kill.
  pilot.patienceSeconds = 900;
  // On the harder difficulties the team of that level may fall short of the share to destroy, or a giant may crush
  // the dragon, and either is an end too: what must not happen is a battle that never ends, or an error.
  const BattleReport report = pilot.Play();
  EXPECT_LT(report.seconds, pilot.patienceSeconds) << report.result;
  EXPECT_EQ(report.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Game, EveryLayoutJourney, testing::ValuesIn(EveryLayout()), LayoutName);

}  // namespace
}  // namespace pyre
