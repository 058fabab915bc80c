/*
 * Reads the calendars, offline rewards and chests, checking each gift against the road it will
 * take. The rows and tables bind themselves, while ReadDays lets its caller choose the length of
 * the calendar. Two parts also compute: GetReward turns hours away into gifts, and ShopChestData
 * finds a chest's price and contents by its type.
 */
#include "foundation/tables/rewards/RewardTables.h"

#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

void RequireChestGifts(Fields& fields, std::string_view key, GiftList& gifts) {
  RequireGifts(fields, key, gifts, GiftRoad::Drawn);
  for (const auto& [type, amount] : gifts) {
    // Ten random fragments split evenly and pass, fifteen do not; other kinds may have odd
    // amounts.
    ExpectOf(fields, key, !IsRandomFragment(type) || amount % 2 == 0,
             "needs even amounts of random fragments, which two units share");
  }
}

}  // namespace

void ElementDailyGiftData::Bind(Fields& fields) {
  fields.Required("typeGift", typeGift);
  ExpectGrantable(fields.Source(), GiftRoad::Drawn, typeGift);
  RequirePositive(fields, "amount", amount);
}

DailyGiftData DailyGiftData::ReadDays(const Data& table, int dayCount) {
  Fields fields(table);
  DailyGiftData calendar;
  RequireExactly(fields, "data", calendar.data, dayCount);
  fields.RejectUnreadKeys();
  return calendar;
}

void DataElementOfflineReward::Bind(Fields& fields) {
  fields.Required("type", type);
  ExpectGrantable(fields.Source(), GiftRoad::Plain, type);
  RequirePositive(fields, "amount", amount);
  // GetReward divides by this time, so zero must not get through.
  RequirePositive(fields, "time", time);
}

void ConfigOfflineReward::Bind(Fields& fields) {
  fields.Required("listGift", listGift);
  fields.Required("maxTime", maxTime);
}

GiftList ConfigOfflineReward::GetReward(int timeReward) const {
  GiftList gifts;
  for (const DataElementOfflineReward& rate : listGift) {
    // Part of a period counts in proportion, and the fraction left is cut off. At 100 for every 2
    // hours, 5 hours give 250; at 1 for every 4 hours, 1 hour gives 0 and the gift is left out.
    const int amount = static_cast<int>(static_cast<float>(timeReward) / rate.time * static_cast<float>(rate.amount));
    if (amount > 0) gifts.push_back({rate.type, amount});
  }
  return gifts;
}

void DataGiftConfig::Bind(Fields& fields) { RequireGifts(fields, "dataGift", dataGift, GiftRoad::Drawn); }

void ShopChestData::Bind(Fields& fields) {
  fields.Required("priceRSChest", priceRSChest);
  fields.Required("pricePetChest", pricePetChest);
  fields.Required("priceDragonChest", priceDragonChest);
  fields.Required("priceSpecialChest", priceSpecialChest);
  RequireChestGifts(fields, "listGiftRSChest", listGiftRSChest);
  RequireChestGifts(fields, "listGiftPetChest", listGiftPetChest);
  RequireChestGifts(fields, "listGiftDragonChest", listGiftDragonChest);
  RequireChestGifts(fields, "listGiftSpecialChest", listGiftSpecialChest);
}

int ShopChestData::PriceOf(TypeChest chest) const {
  // The order must match the values of TypeChest, here and in GiftsOf; at() throws for a value
  // beyond the four.
  return std::array{priceRSChest, pricePetChest, priceDragonChest, priceSpecialChest}.at(ToInt(chest));
}

const GiftList& ShopChestData::GiftsOf(TypeChest chest) const {
  // The array holds pointers, so the reference returned is to this table's own list and not to a
  // temporary copy.
  return *std::array{&listGiftRSChest, &listGiftPetChest, &listGiftDragonChest, &listGiftSpecialChest}.at(ToInt(chest));
}

void DataVictoryChest::Bind(Fields& fields) {
  fields.Required("gem", gem);
  fields.Required("scoreReward", scoreReward);
  RequireGifts(fields, "listGiftFree", listGiftFree, GiftRoad::Fragments);
  RequireGifts(fields, "listGiftGem", listGiftGem, GiftRoad::Fragments);
}

}  // namespace pyre
