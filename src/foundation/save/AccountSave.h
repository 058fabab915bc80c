#pragma once

#include <string>

#include "foundation/ids/GameIds.h"

namespace pyre {

/// The saved currencies, VIP standing, login calendars, passes, identity and settings.
class AccountSave {
 public:
  static int GetCoin();
  static void SetCoin(int coins);
  static int GetGem();
  static void SetGem(int gems);
  static int GetEnergy();
  static void SetEnergy(int energy);
  /// When energy last regenerated.
  static std::string GetTimeEnergy();
  static void SetTimeEnergy(const std::string& time);
  static int GetSoulStone();
  static void SetSoulStone(int stones);

  static int GetVipPoint();
  /// Announces a VIP level that is higher than the last one announced.
  static void SetVipPoint(int points);
  static int GetVip();
  static bool GetClaimGiftVip(int vip);
  static void SetClaimGiftVip(int vip, bool isClaimed);
  static int GetPercentAtkDragonByVip(int vip);
  static int GetPercentAtkPetByVip(int vip);
  static int GetMaxMeatByVip(int vip);
  static int GetPercentDiscountBoosterByVip(int vip);
  static int GetPercentRewardDailyByVip(int vip);
  static int GetNumBossByVip(int vip);

  /// Days claimed in the daily-gift calendar.
  static int GetToday();
  static void SetToday(int days);
  /// When the daily gift was last claimed.
  static std::string GetTimeLogin();
  static void SetTimeLogin(const std::string& time);
  static int GetToday7DayReward();
  static void SetToday7DayReward(int days);
  static std::string GetTimeLogin7DayReward();
  static void SetTimeLogin7DayReward(const std::string& time);

  /// Whether the 7-day premium pass is active.
  static bool GetPurchaseSuccess7D();
  static void SetPurchaseSuccess7D(bool isActive);
  static int GetCountPremium7D();
  static void SetCountPremium7D(int rewardsClaimed);
  static std::string GetTimePurchasePremium7D();
  static void SetTimePurchasePremium7D(const std::string& time);
  static std::string GetTimeClaimRewardPremium7D();
  static void SetTimeClaimRewardPremium7D(const std::string& time);
  /// Whether the 30-day premium pass is active.
  static bool GetPurchaseSuccess30D();
  static void SetPurchaseSuccess30D(bool isActive);
  static int GetCountPremium30D();
  static void SetCountPremium30D(int rewardsClaimed);
  static std::string GetTimePurchasePremium30D();
  static void SetTimePurchasePremium30D(const std::string& time);
  static std::string GetTimeClaimRewardPremium30D();
  static void SetTimeClaimRewardPremium30D(const std::string& time);
  /// Either pass makes energy unlimited.
  static bool CheckUnlimitedMeat();
  /// The 30-day pass gives video rewards without the video.
  static bool CheckNoVideo();

  static std::string GetUserName();
  static void SetUserName(const std::string& name);
  /// Makes up a guest name, stores it and returns it.
  static std::string GetUserNameDefault();
  /// The device's id until the backend has given one.
  static std::string GetUserId();
  static void SetUserId(const std::string& id);
  static std::string GetFBId();
  static void SetFBId(const std::string& id);
  static std::string GetAvaFbLink();
  static void SetAvaFbLink(const std::string& address);
  static void SetContryCode(const std::string& code);
  static void SetNotiLoginFB();
  /// Whether the player has chosen a name for the online modes.
  static bool IsChangeName();
  static void SetChangeName();

  static constexpr int kSwipeSetting = 0;
  static constexpr int kTouchSetting = 1;
  /// The stored steering setting. Its numbers are the reverse of `TypeControl`, so the battle asks `GetSteering`.
  static int GetTypeControl();
  static void SetTypeControl(int setting);
  static TypeControl GetSteering();
  /// 1 on, 0 off.
  static int GetVibration();
  static void SetVibration(int setting);
  static bool GetStateTutorial(StepTut step);
  static void SetStateTutorial(StepTut step, bool isDone);
  /// Whether the one-time change of the dragons' stars has been applied.
  static bool IsSetDataChangeDragon();
  static void SetDataChangeDragon();
};

}  // namespace pyre
