/*
 * Decides which shop offers are open to the player, from units already unlocked, weekday lists in
 * the remote config with built-in defaults, and purchases kept in the save. The gem sale and
 * seasonal deal checks also write: the first call on a new day puts the offers back and stores the
 * time, so that later calls that day leave purchases alone.
 */
#include "foundation/rules/OfferRules.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"

namespace pyre::Helper {
namespace {

constexpr std::string_view kWeekend = R"({"dates":[6,0]})";
constexpr std::string_view kWeekendDeal = R"({"dates":[6,0],"packages":[0]})";
constexpr std::string_view kWeekendGems = R"({"dates":[6,0],"packages":[6]})";
constexpr int kLastLevelWithoutSeasonalDeal = 5;
constexpr int kNoDeal = -1;

// An entry that yields no number reads as -1, so it cannot pass for day 0 or pack 0.
bool Lists(const Json& numbers, int wanted) {
  return std::ranges::any_of(numbers.Items(), [wanted](const Json& item) { return item.AsInt(-1) == wanted; });
}

bool IsOnToday(const Json& sale) { return Lists(sale["dates"], Clock::Now().DayOfWeek()); }

/// The first package of a remote weekday sale, on its days.
std::optional<int> PackageOfToday(std::string_view key, std::string_view defaultJson) {
  const Json sale = ZentorRemoteConfig::GetListsConfig(key, defaultJson);
  const Json::Array& packages = sale["packages"].Items();
  if (!IsOnToday(sale) || packages.empty()) return std::nullopt;
  return packages.front().AsInt();
}

}  // namespace

bool IsCanShowPack(IdPack idPack) {
  // One unlocked unit of the three is enough to hide the pack.
  if (idPack == IdPack::STARTER_PACK) {
    return !PlayerDataManager::GetUnlockDragon(ToInt(TypeDragon::Dragon04)) &&
           !PlayerDataManager::GetUnlockPet(ToInt(TypePet::Pet03)) &&
           !PlayerDataManager::GetUnlockRunestone(ToInt(TypeSS::SS03));
  }
  // Relies on the order of IdPack: whatever lies between these two values counts as a pack for
  // Dragon05.
  const bool isDragonPack = idPack >= IdPack::DRAGON_PACK_X2_COIN_R5 && idPack <= IdPack::DRAGON_PACK_X4_GEM_R5;
  return !isDragonPack || !PlayerDataManager::GetUnlockDragon(ToInt(TypeDragon::Dragon05));
}

int GetTypePackRandom(TypePackXSpecialDeal idPack) {
  const int last = PlayerDataManager::GetTypePackRandom(ToInt(idPack));
  // A stored 1 gives 0 and a stored 0 gives 1; another value leads to a draw. The result is saved
  // at once, so each call moves the deal on by one.
  const int next = last == 0 || last == 1 ? 1 - last : Random::Range(0, 2);
  PlayerDataManager::SetTypePackRandom(ToInt(idPack), next);
  return next;
}

bool IsPackDragonSold(int idPack) {
  const std::string sold = PlayerDataManager::GetIdsDragonSlod();
  if (sold.empty()) return false;
  Log::Debug("dataDragonSold " + sold);
  return Lists(Json::Parse(sold)["Ids"], idPack);
}

bool IsWaitTimeRefreshNewDealPack() {
  return ZentorRemoteConfig::GetBoolConfig("wait_time_refresh_new_deal_pack", true);
}

bool IsBigSale() { return IsOnToday(ZentorRemoteConfig::GetListsConfig("big_sale_pack", kWeekend)); }

bool IsBigSaleEventGem() {
  // The refill comes before the list is tested, or a list sold out yesterday would hide today's
  // sale.
  if (CheckNewDay(PlayerDataManager::GetTimeShowBigSaleGem(), /*isUnbiasedTime=*/false)) {
    RunningProfile().AddAllPacksSaleGem();
    PlayerDataManager::SetTimeShowBigSaleGem(Clock::Now().ToString());
  }
  return !GetIdSaleBigGems().empty() && IsOnToday(ZentorRemoteConfig::GetListsConfig("big_sale_event_gem", kWeekend));
}

// Hands out the profile's own list, so a pack erased through it is gone for IsBigSaleEventGem too.
std::vector<IdPack>& GetIdSaleBigGems() { return RunningProfile().ListIdPackGemSales(); }

std::optional<int> GemCellOnWeekdaySale() {
  const auto package = PackageOfToday("shop_gem_x2_config", kWeekendGems);
  if (!package || *package < 1) return std::nullopt;
  // Packages count from 1 and cells from 0: the default package 6 is cell 5.
  return *package - 1;
}

int TypePackBigSaleSpecialEvent() {
  if (PlayerDataManager::GetLevelReached() <= kLastLevelWithoutSeasonalDeal) return kNoDeal;
  // Clears an earlier day's purchase before the slot is read below. Up to level 5 the function has
  // returned already and writes nothing.
  if (CheckNewDay(PlayerDataManager::GetTimeShowBigSaleSpecialEvent(), /*isUnbiasedTime=*/false)) {
    PlayerDataManager::SetTimeShowBigSaleSpecialEvent(Clock::Now().ToString());
    PlayerDataManager::SetBuySlotPack(PlayerDataManager::kSpecialEventSlot, false);
  }
  if (PlayerDataManager::IsBuySlotPack(PlayerDataManager::kSpecialEventSlot)) return kNoDeal;
  return PackageOfToday("config_big_sale_deal", kWeekendDeal).value_or(kNoDeal);
}

}  // namespace pyre::Helper
