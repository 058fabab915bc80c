/*
 * Reads the VIP levels and answers which level a number of points reaches and what that level
 * grants. Levels count from 1 while the list counts from 0, so level `n` is entry `n - 1`.
 */
#include "foundation/tables/rewards/ConfigDataVip.h"

#include "engine/data/Localization.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

/// By `TypeRewardVip`.
constexpr std::array kBenefitTexts = {"lb_des_benefit_up_atk_dragon",   "lb_des_benefit_up_atk_pet",
                                      "lb_des_benefit_up_max_meat",     "lb_des_benefit_discount_price_booster",
                                      "lb_des_benefit_up_reward_daily", "lb_des_benefit_num_play_boss_mode"};

}  // namespace

std::string DataBenefitVip::GetBenefit() const {
  const auto index = static_cast<std::size_t>(type);
  return index < kBenefitTexts.size() ? Localize(kBenefitTexts[index], amount) : "null";
}

void DataVip::Bind(Fields& fields) {
  RequirePositive(fields, "pointVip", pointVip);
  // Reading through a map leaves one amount for each type, in enum order, which the lookup by type
  // relies on to find a single match.
  for (const auto& [type, amount] : fields.Get<std::map<TypeRewardVip, int>>("listBenefit"))
    listBenefit.push_back({type, amount});
  RequireGifts(fields, "listGift", listGift, GiftRoad::Vip);
}

void ConfigDataVip::Bind(Fields& fields) {
  RequireExactly(fields, "PointVip", PointVip, kLevelCount);
  // LevelOf does a binary search, which is valid only on rising thresholds.
  ExpectRising(fields, "PointVip", PointVip, &DataVip::pointVip);
}

// Counts the thresholds that are not above `points`. With 10, 50 and 100 first, 9 points give
// level 0 and exactly 50 give level 2; points past the last threshold give `kLevelCount`.
int ConfigDataVip::LevelOf(int points) const {
  return static_cast<int>(std::ranges::upper_bound(PointVip, points, {}, &DataVip::pointVip) - PointVip.begin());
}

int ConfigDataVip::GetBenefitAmount(int vip, TypeRewardVip type) const {
  if (vip < 1 || vip > std::ssize(PointVip)) return 0;
  const std::vector<DataBenefitVip>& benefits = PointVip[vip - 1].listBenefit;
  const auto found = std::ranges::find(benefits, type, &DataBenefitVip::type);
  return found == benefits.end() ? 0 : found->amount;
}

}  // namespace pyre
