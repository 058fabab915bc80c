#include <algorithm>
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

constexpr int kLevels = 40;
constexpr int kLevelsInAZone = 10;
/// Each call costs a software renderer dearly, as does each screen that a frame fills, in the middle of a level.
constexpr std::size_t kMostDrawCalls = 40;
constexpr double kMostOverdraw = 4.25;
constexpr int kFramesPerDrawCount = 4;

const LevelController& LayoutOf(int level) {
  return *Template::Load(fmt::format("LevelMap/Level_{}", level)).Prototype().Get<LevelController>();
}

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
};

class EveryLevelJourney : public LevelJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelJourney, IsWonInGoodTimeAndFewDrawCallsUnderASkyThatIsNeverEmptyForLong) {
  TeamAt(GetParam()).Equip();
  const BattleReport report = Play(GetParam(), TypeModeLevel::Easy);
  EXPECT_EQ(report.result, "victory");
  EXPECT_EQ(report.errors, 0);
  EXPECT_THAT(report.seconds, testing::AllOf(testing::Ge(60), testing::Le(150)));
  EXPECT_LE(report.longestLull, 3);
  EXPECT_LE(mostDrawCalls, kMostDrawCalls);
  EXPECT_LE(MedianOverdraw(), kMostOverdraw);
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

TEST_F(LevelJourney, TheUnupgradedFirstDragonLosesTheLastLevel) {
  Loadout{.pet = 0, .stone = 0}.Equip();
  StartLevel(kLevels);
  Autopilot pilot(*game);
  pilot.patienceSeconds = 900;
  EXPECT_EQ(pilot.Play().result, "defeat");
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
  constexpr int kCampaignLevels = Helper::TOTAL_ZONE * Helper::LEVEL_OF_A_ZONE;
  // Giants of lands still being written, which their levels are yet to place.
  if (CountBuiltLevels() < kCampaignLevels) met.insert({TypeEnemy::Enemy_VyTR1, TypeEnemy::Enemy_VyTR2});
  // Every written level, also one written ahead of the levels that lead to it.
  for (int level = 1; level <= kCampaignLevels; ++level) {
    if (!LevelController::Find(fmt::format("LevelMap/Level_{}", level))) continue;
    if (LayoutOf(level).isRandomVyEggIngame) met.insert(TypeEnemy::Enemy_VyEgg);
    for (const PathData& wave : LayoutOf(level).listPath) {
      met.insert(wave.infoWave.listEnemy.begin(), wave.infoWave.listEnemy.end());
    }
  }
  for (const TypeEnemy kind : ValuesOf<TypeEnemy>()) {
    EXPECT_TRUE(met.contains(kind) || !Template::Find("00 Enemy/" + NameOf(kind))) << NameOf(kind);
  }
}

TEST_F(CampaignLayoutTest, EachZoneKeepsItsSceneryAndWarnsOfItsThreeBosses) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    const LevelController& layout = LayoutOf(level);
    EXPECT_EQ(ToInt(layout.typeMap), (level - 1) / kLevelsInAZone);
    const int place = level % kLevelsInAZone;
    if (place != 4 && place != 7 && place != 0) continue;
    const TypeEnemy lastButOne = layout.listPath.at(layout.listPath.size() - 2).infoWave.listEnemy.at(0);
    EXPECT_EQ(lastButOne, place == 0 ? TypeEnemy::Warning_Boss : TypeEnemy::Warning_Normal);
  }
}

}  // namespace
}  // namespace pyre
