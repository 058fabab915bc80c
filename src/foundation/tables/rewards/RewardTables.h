#pragma once

#include <vector>

#include "foundation/ids/ShopIds.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// One day of a login calendar.
struct ElementDailyGiftData {
  void Bind(Fields& fields);

  TypeGift typeGift = TypeGift::Coin;
  int amount = 0;
};

/// A login calendar: the daily gifts, or a new player's first week.
struct DailyGiftData {
  static constexpr int kDailyGiftDays = 28;
  static constexpr int kFirstWeekDays = 7;

  static DailyGiftData ReadDays(const Data& table, int dayCount);

  std::vector<ElementDailyGiftData> data;
};

/// One thing that gathers while the player is away: `amount` of it for every `time` hours.
struct DataElementOfflineReward {
  void Bind(Fields& fields);

  TypeGift type = TypeGift::Coin;
  int amount = 0;
  float time = 0;
};

/// The reward for time away from the game.
struct ConfigOfflineReward {
  void Bind(Fields& fields);
  /// For whole hours, which the caller has capped at `maxTime`.
  GiftList GetReward(int timeReward) const;

  std::vector<DataElementOfflineReward> listGift;
  int maxTime = 0;
};

/// The chest of a map zone, before the zone's own coins are added.
struct DataGiftConfig {
  void Bind(Fields& fields);

  GiftList dataGift;
};

/// The gem prices and the contents of the shop's chests.
struct ShopChestData {
  void Bind(Fields& fields);
  int PriceOf(TypeChest chest) const;
  const GiftList& GiftsOf(TypeChest chest) const;

  int priceRSChest = 0;
  int pricePetChest = 0;
  int priceDragonChest = 0;
  int priceSpecialChest = 0;
  GiftList listGiftRSChest;
  GiftList listGiftPetChest;
  GiftList listGiftDragonChest;
  GiftList listGiftSpecialChest;
};

/// A chest that the day's world score opens, with more gifts for gems.
struct DataVictoryChest {
  void Bind(Fields& fields);

  int gem = 0;
  int scoreReward = 0;
  GiftList listGiftFree;
  GiftList listGiftGem;
};

}  // namespace pyre
