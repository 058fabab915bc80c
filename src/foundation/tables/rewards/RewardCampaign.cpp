/*
 * Reads the rewards of a series of levels and works out those of campaign levels beyond the
 * authored ones. ReadCampaign and ReadBossMode share BindLevels but differ in the number of levels
 * and the road their gifts take. GetRewardCampain answers from the lists below level 61 and from
 * RewardByRule after that. The rule starts from the Easy coins of level 59, which is why
 * ReadCampaign insists that they exist.
 */
#include "foundation/tables/rewards/RewardCampaign.h"

#include <cmath>

#include "foundation/rules/GameConstants.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

/// The last authored level that is not a zone's finale, from whose coins the rule starts.
constexpr int kCoinBaseIndex = 58;
constexpr int kCoinsPerLevel = 20;
constexpr int kFinaleCoins = 200;
constexpr int kFragmentCycle = 16;
constexpr int kFragmentsPerLevel = 10;

enum Stage { kOrdinary, kBoss, kFinale };

// What sets one difficulty apart in the rule: the thirds of the coins added on top, the gems
// indexed by Stage, and the list its fragments come from.
struct DifficultyRule {
  int extraCoinThirds;
  std::array<int, 3> gemsByStage;
  std::vector<TypeGift> RewardCampaign::*fragments;
};

DifficultyRule RuleOf(TypeModeLevel difficulty) {
  if (difficulty == TypeModeLevel::Heroeic) return {2, {4, 8, 15}, &RewardCampaign::listFragmentRS};
  if (difficulty == TypeModeLevel::Normal) return {1, {2, 4, 8}, &RewardCampaign::listFragmentPet};
  return {0, {1, 2, 4}, &RewardCampaign::listFragmentDragon};
}

// Takes the level's number counted from 1, so a multiple of the zone's length is the finale. The
// fourth and seventh places are bosses.
Stage StageOf(int levelNumber) {
  const int placeInZone = levelNumber % Helper::LEVEL_OF_A_ZONE;
  if (placeInZone == 0) return kFinale;
  return placeInZone == 4 || placeInZone == 7 ? kBoss : kOrdinary;
}

void RequireLevels(Fields& fields, std::string_view key, std::vector<LevelRewardCampainEasyMode>& levels, int count,
                   GiftRoad road) {
  // Rows are kept raw at first, because the gifts in them can only be checked once the road is
  // passed along.
  std::vector<Data> rows;
  RequireAtLeast(fields, key, rows, count);
  for (const Data& row : rows) levels.push_back({ReadGifts(row, road)});
}

void RequireFragments(Fields& fields, std::string_view key, std::vector<TypeGift>& fragments) {
  fields.Required(key, fragments);
  // The Plain road refuses random fragments, so the later levels can pay only kinds that need no
  // draw.
  for (const TypeGift fragment : fragments) ExpectGrantable(*fields.Take(key), GiftRoad::Plain, fragment);
}

}  // namespace

RewardCampaign RewardCampaign::ReadCampaign(const Data& table) {
  Fields fields(table);
  RewardCampaign rewards;
  rewards.BindLevels(fields, kAuthoredCampaignLevels, GiftRoad::FirstClear);
  // Index 58 is sure to exist, as BindLevels has already asked for at least 60 rows.
  ExpectOf(fields, "listRewardEasyMode",
           AmountOf(rewards.listRewardEasyMode[kCoinBaseIndex].dictGifts, TypeGift::Coin) > 0,
           "needs coins at level 59, from which the later levels count");
  RequireFragments(fields, "listFragmentDragon", rewards.listFragmentDragon);
  RequireFragments(fields, "listFragmentPet", rewards.listFragmentPet);
  RequireFragments(fields, "listFragmentRS", rewards.listFragmentRS);
  fields.RejectUnreadKeys();
  return rewards;
}

RewardCampaign RewardCampaign::ReadBossMode(const Data& table) {
  Fields fields(table);
  RewardCampaign rewards;
  rewards.BindLevels(fields, kAuthoredBossLevels, GiftRoad::Drawn);
  fields.RejectUnreadKeys();
  return rewards;
}

void RewardCampaign::BindLevels(Fields& fields, int levelCount, GiftRoad road) {
  RequireLevels(fields, "listRewardEasyMode", listRewardEasyMode, levelCount, road);
  RequireLevels(fields, "listRewardNormalMode", listRewardNormalMode, levelCount, road);
  RequireLevels(fields, "listRewardHardMode", listRewardHardMode, levelCount, road);
}

LevelRewardCampainEasyMode RewardCampaign::GetRewardCampain(int lvl, TypeModeLevel typeModeLevel) const {
  // Index 59, which is level 60, is the last one looked up; index 60 is the first to follow the
  // rule, even if the table has more rows.
  return lvl < kAuthoredCampaignLevels ? RewardsOf(typeModeLevel).at(lvl) : RewardByRule(lvl, typeModeLevel);
}

const std::vector<LevelRewardCampainEasyMode>& RewardCampaign::RewardsOf(TypeModeLevel difficulty) const {
  if (difficulty == TypeModeLevel::Heroeic) return listRewardHardMode;
  return difficulty == TypeModeLevel::Normal ? listRewardNormalMode : listRewardEasyMode;
}

LevelRewardCampainEasyMode RewardCampaign::RewardByRule(int lvl, TypeModeLevel difficulty) const {
  const DifficultyRule rule = RuleOf(difficulty);
  const Stage stage = StageOf(lvl + 1);
  const int levelsPast = lvl + 1 - kAuthoredCampaignLevels;
  // One raise for each level past the authored ones, less one for each full zone, so that finales
  // do not push the base up. Level 61 has one raise.
  const int raises = levelsPast - levelsPast / Helper::LEVEL_OF_A_ZONE;

  int coins = AmountOf(listRewardEasyMode.at(kCoinBaseIndex).dictGifts, TypeGift::Coin) + kCoinsPerLevel * raises;
  if (stage == kFinale) coins += kFinaleCoins;
  // The finale's coins are already in the sum, so they grow with the difficulty too. From 520
  // coins, Normal adds 173 for 693, and Heroeic adds 347 for 867.
  coins += static_cast<int>(std::nearbyint(static_cast<float>(coins * rule.extraCoinThirds) / 3));
  GiftList gifts = {{TypeGift::Coin, coins}, {TypeGift::Gem, rule.gemsByStage[stage]}, {TypeGift::Honor, 1}};

  const std::vector<TypeGift>& fragments = this->*rule.fragments;
  // The turn runs from 0 to 15 and starts again, so indexes 60 and 76 pay the same fragment. A
  // list shorter than 16 leaves the last turns without one, and entries after the sixteenth are
  // not reached.
  const int turn = (lvl - kAuthoredCampaignLevels) % kFragmentCycle;
  if (turn < std::ssize(fragments)) gifts.push_back({fragments[turn], kFragmentsPerLevel});
  return {gifts};
}

}  // namespace pyre
