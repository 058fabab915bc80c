#pragma once

#include <string>

#include "foundation/ids/ShopIds.h"

namespace pyre {

/// The saved state of the shops, deals and video offers. An id of -1 is none.
class ShopSave {
 public:
  static std::string GetTimeResetShopIAP();
  static void SetTimeResetShopIAP(const std::string& time);
  static std::string GetTimeShowBigSaleGem();
  static void SetTimeShowBigSaleGem(const std::string& time);
  static std::string GetTimeShowBigSaleSpecialEvent();
  static void SetTimeShowBigSaleSpecialEvent(const std::string& time);
  static bool IsBuyBigSaleGem(IdPack id);
  static void SetBuyBigSaleGem(IdPack id, bool isBuy);
  /// The slot of the day's special-event sale.
  static constexpr int kSpecialEventSlot = -2;
  static bool IsBuySlotPack(int id);
  static void SetBuySlotPack(int id, bool isBuy);
  /// The new-offer badge of the shop tab.
  static bool IsNotiOfferIAP();
  static void SetNotiOfferIAP(bool isOn);

  /// The variant of a deal that was offered last.
  static int GetTypePackRandom(int idPack);
  static void SetTypePackRandom(int idPack, int type);
  /// The position in the rotation of limited deals.
  static int GetIdSlotPackSpecialDeal();
  static void SetIdSlotPackSpecialDeal(int slot);
  /// The limited deal on show. All slots share one value.
  static int GetIdPackSpecialDeal(int slot);
  static void SetIdPackSpecialDeal(int slot, int id);
  /// When that deal was first shown.
  static std::string GetTimeLoginShowPack();
  static void SetTimeShowPack(const std::string& time);
  static int GetIdDragonSale();
  static void SetIdDragonSale(int type);
  /// The dragons whose pack was obtained, as {"Ids":[4,7]}.
  static std::string GetIdsDragonSlod();
  static void SetIdsDragonSold(const std::string& json);
  static int GetFragmentDragonSale();
  static void SetFragmentDragonSale(int type);
  static int GetFragmentPetSale();
  static void SetFragmentPetSale(int type);
  static int GetFragmentRSSale();
  static void SetFragmentRSSale(int type);

  /// The JSON state of one slot of the daily deals.
  static std::string GetDataElementDailySpecailDeal(int id);
  static void SetDataElementDailySpecailDeal(const std::string& data, int id);
  /// Whether the daily deals are to be rolled again.
  static bool IsResetShopDailySpecialDeal();
  static void SetResetShopDailySpecialDeal(bool isDue);
  static std::string GetTimeShopDailySpecialDeal();
  static void SetTimeShopDailySpecialDeal(const std::string& time);
  static bool IsShowVideoResetShopDailySpecialDeal();
  static void SetShowVideoResetShopDailySpecialDeal(bool isAvailable);
  static std::string GetTimeVideoShopDailySpecialDeal();
  static void SetTimeVideoShopDailySpecialDeal(const std::string& time);

  static int GetCountVideoChest();
  static void SetCountVideoChest(int videos);
  static int GetIdChestShopVideo();
  static void SetIdChestShopVideo(int id);
  static std::string GetTimeResetVideoPlayWithItem();
  static void SetTimeResetVideoPlayWithItem(const std::string& time);
  static int GetNumberVideoSoulStone();
  static void SetNumberVideoSoulStone(int videosLeft);
  /// The dragon-soul shop's last reset.
  static std::string GetTimeResetShopVy();
  static void SetTimeResetShopVy(const std::string& time);
};

}  // namespace pyre
