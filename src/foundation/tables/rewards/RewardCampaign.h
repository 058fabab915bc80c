#pragma once

#include <vector>

#include "foundation/ids/GameIds.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// What one level pays at one difficulty.
struct LevelRewardCampainEasyMode {
  GiftList dictGifts;
};

/// The rewards of a series of levels: the campaign's first clears, or the boss mode's daily wins.
class RewardCampaign {
 public:
  static constexpr int kAuthoredCampaignLevels = 60;
  static constexpr int kAuthoredBossLevels = 13;

  static RewardCampaign ReadCampaign(const Data& table);
  static RewardCampaign ReadBossMode(const Data& table);

  /// `lvl` is the level's number less one. Campaign levels past the authored ones follow a rule.
  LevelRewardCampainEasyMode GetRewardCampain(int lvl, TypeModeLevel typeModeLevel) const;
  const std::vector<LevelRewardCampainEasyMode>& RewardsOf(TypeModeLevel difficulty) const;

  std::vector<LevelRewardCampainEasyMode> listRewardEasyMode;
  std::vector<LevelRewardCampainEasyMode> listRewardNormalMode;
  std::vector<LevelRewardCampainEasyMode> listRewardHardMode;
  /// The fragments that the later levels pay in turn on Easy, Normal and Heroic.
  std::vector<TypeGift> listFragmentDragon;
  std::vector<TypeGift> listFragmentPet;
  std::vector<TypeGift> listFragmentRS;

 private:
  void BindLevels(Fields& fields, int levelCount, GiftRoad road);
  LevelRewardCampainEasyMode RewardByRule(int lvl, TypeModeLevel difficulty) const;
};

}  // namespace pyre
