#pragma once

#include <string>
#include <vector>

#include "foundation/tables/rewards/Gift.h"

namespace pyre {

PYRE_ENUM(TypeRewardVip, UP_ATK_DRAGON, UP_ATK_PET, UP_MAX_MEAT, DISCOUNT_PRICE_BOOSTER, UP_REWARD_DAILY,
          UP_NUM_PLAY_BOSS_MODE);

/// One lasting benefit of a VIP level.
struct DataBenefitVip {
  /// Its description in the current language.
  std::string GetBenefit() const;

  TypeRewardVip type{};
  int amount = 0;
};

/// One VIP level.
struct DataVip {
  void Bind(Fields& fields);

  int pointVip = 0;
  std::vector<DataBenefitVip> listBenefit;
  GiftList listGift;
};

/// The VIP levels from 1 up. Level 0 has no entry and no benefits.
struct ConfigDataVip {
  static constexpr int kLevelCount = 15;

  void Bind(Fields& fields);
  int LevelOf(int points) const;
  /// 0 when the level has no such benefit.
  int GetBenefitAmount(int vip, TypeRewardVip type) const;

  std::vector<DataVip> PointVip;
};

}  // namespace pyre
