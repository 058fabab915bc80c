/*
 * Keeps the account's saved values behind static getters and setters, each over a SavedKey that
 * names its store, its key text and sometimes a default. Getters for currencies and counts limit
 * what they read, since a save may hold any number, while setters store what they are given. Some
 * setters also raise an event or report to analytics, and do so after storing, so that a listener
 * reading the value back gets the new one. The VIP level and its benefits are not saved but worked
 * out from the points and the tables.
 */
#include "foundation/save/AccountSave.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/data/Format.h"
#include "foundation/OnlineHooks.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

const SavedKey<int> kCoin(Store::Protected, "COIN");
const SavedKey<int> kGem(Store::Protected, "GEM");
// A player with no stored energy starts with 100, while the other currencies name no starting
// amount.
const SavedKey<int> kEnergy(Store::Protected, "ENERGY", 100);
const SavedKey<std::string> kTimeEnergy(Store::Protected, "TIME_ENERGY");
const SavedKey<int> kSoulStone(Store::Protected, "SOUL_STONE");

const SavedKey<int> kVipPoint(Store::Protected, "VIP_POINT");
// Holds a separate flag for each VIP level, reached through With(vip), so claiming the gift of one
// level leaves the others unclaimed.
const SavedKey<bool> kClaimGiftVip(Store::Protected, "GIFT_VIP");

const SavedKey<int> kToday(Store::Protected, "DailyGiftCount");
const SavedKey<std::string> kTimeLogin(Store::Protected, "TimeLoginDaily");
const SavedKey<int> kToday7DayReward(Store::Protected, "7DayCount");
const SavedKey<std::string> kTimeLogin7DayReward(Store::Protected, "TimeLoginDaily7DayReward");

const SavedKey<bool> kPurchaseSuccess7D(Store::Protected, "PREMIUM_7D");
const SavedKey<int> kCountPremium7D(Store::Protected, "CountPremium7D");
const SavedKey<std::string> kTimePurchasePremium7D(Store::Protected, "TimePurchasePremium7D");
// The spelling inside the key text is part of the save format. Correcting it would leave claim
// times that are already stored under a key that is no longer read.
const SavedKey<std::string> kTimeClaimRewardPremium7D(Store::Protected, "TimeClaimReeardPremium7D");
const SavedKey<bool> kPurchaseSuccess30D(Store::Protected, "PREMIUM_30D");
const SavedKey<int> kCountPremium30D(Store::Protected, "CountPremium30D");
const SavedKey<std::string> kTimePurchasePremium30D(Store::Protected, "TimePurchasePremium30D");
const SavedKey<std::string> kTimeClaimRewardPremium30D(Store::Protected, "TimeClaimReeardPremium30D");

const SavedKey<std::string> kUserName(Store::Device, "USER_NAME");
const SavedKey<std::string> kUserId(Store::Device, "USER_ID");
const SavedKey<std::string> kFBId(Store::Device, "FB_ID");
const SavedKey<std::string> kAvaFbLink(Store::Device, "AVATAR_LINK_FB");
// Reads as "other" until a country code has been stored.
const SavedKey<std::string> kContryCode(Store::Device, "ContryCode", "other");
const SavedKey<bool> kNotiLoginFB(Store::Cloud, "NotiLoginFB");
const SavedKey<bool> kChangeName(Store::Cloud, "ChangeNameInPvpMode");

const SavedKey<int> kTypeControl(Store::Device, "Control");
const SavedKey<int> kVibration(Store::Device, "Vibration", 1);
const SavedKey<int> kStateTutorial(Store::Cloud, "TUTORIALS");
const SavedKey<bool> kDataChangeDragon(Store::Cloud, "SetDataChangeStarDragon");

constexpr int kLastGuestNumber = 9998;
/// As many letters as the name field takes: a save may hold any text, and all of a name is drawn.
constexpr std::size_t kLongestUserName = 24;
/// Far longer than any id that a device or a server gives.
constexpr std::size_t kLongestUserId = 64;

// A negative amount in the save reads as 0. With -50 stored, a caller that adds 100 to what it
// read saves 100, not 50.
int AmountOf(const SavedValue<int>& saved) { return std::max(saved.Get(), 0); }

int VipBenefit(int vip, TypeRewardVip type) { return Tables().configDataVip.GetBenefitAmount(vip, type); }

}  // namespace

int AccountSave::GetCoin() { return AmountOf(kCoin); }

// Replaces the whole balance and does not add to it: to grant 50 to a player who has 200, pass
// 250. The event carries no amount, so listeners have to read the balance themselves, which is why
// it is stored first.
void AccountSave::SetCoin(int coins) {
  kCoin.Set(coins);
  EventManager::Instance().Raise(EventChangeCoin{});
}

int AccountSave::GetGem() { return AmountOf(kGem); }
// Raises no event, unlike the setters for coins and soul stones, so whatever shows the gems has to
// be refreshed by other means.
void AccountSave::SetGem(int gems) { kGem.Set(gems); }
int AccountSave::GetEnergy() { return AmountOf(kEnergy); }
void AccountSave::SetEnergy(int energy) { kEnergy.Set(energy); }
std::string AccountSave::GetTimeEnergy() { return kTimeEnergy.Get(); }
void AccountSave::SetTimeEnergy(const std::string& time) { kTimeEnergy.Set(time); }
int AccountSave::GetSoulStone() { return AmountOf(kSoulStone); }

void AccountSave::SetSoulStone(int stones) {
  kSoulStone.Set(stones);
  EventManager::Instance().Raise(EventChangeSoulStone{});
}

int AccountSave::GetVipPoint() { return AmountOf(kVipPoint); }

void AccountSave::SetVipPoint(int points) {
  // The profile notes the level when it is made, so it must exist before the points change.
  Profile& profile = RunningProfile();
  kVipPoint.Set(points);
  const int vip = GetVip();
  // Going from level 2 straight to level 4 raises one event, for level 4, and none for level 3.
  // Fewer points leave vipCurrent as it was, so regaining a level already announced stays silent.
  // It is updated before the event, so a listener that sets the points again does not announce the
  // same level twice.
  if (vip <= profile.vipCurrent) return;
  profile.vipCurrent = vip;
  EventManager::Instance().Raise(EventUPVIP(vip));
}

// Derived from the points on each call, so there is no stored level that could disagree with them.
int AccountSave::GetVip() { return Tables().configDataVip.LevelOf(GetVipPoint()); }
bool AccountSave::GetClaimGiftVip(int vip) { return kClaimGiftVip.With(vip).Get(); }
void AccountSave::SetClaimGiftVip(int vip, bool isClaimed) { kClaimGiftVip.With(vip).Set(isClaimed); }
// This and the other benefit getters take the level as a parameter and do not look up the player's
// own, so they can also answer for a level not yet reached. Pass GetVip() for the current benefit.
int AccountSave::GetPercentAtkDragonByVip(int vip) { return VipBenefit(vip, TypeRewardVip::UP_ATK_DRAGON); }
int AccountSave::GetPercentAtkPetByVip(int vip) { return VipBenefit(vip, TypeRewardVip::UP_ATK_PET); }
int AccountSave::GetMaxMeatByVip(int vip) { return VipBenefit(vip, TypeRewardVip::UP_MAX_MEAT); }

int AccountSave::GetPercentDiscountBoosterByVip(int vip) {
  return VipBenefit(vip, TypeRewardVip::DISCOUNT_PRICE_BOOSTER);
}

int AccountSave::GetPercentRewardDailyByVip(int vip) { return VipBenefit(vip, TypeRewardVip::UP_REWARD_DAILY); }
int AccountSave::GetNumBossByVip(int vip) { return VipBenefit(vip, TypeRewardVip::UP_NUM_PLAY_BOSS_MODE); }

int AccountSave::GetToday() { return kToday.GetClamped(0, kLargestCount); }

// Reports a login on every call, whatever the number, so putting the count back to 0 is reported
// as well. The setter of the 7-day calendar runs the same hook.
void AccountSave::SetToday(int days) {
  kToday.Set(days);
  Hooks<AnalyticsHooks>().LogAttributionLoginCount();
}

std::string AccountSave::GetTimeLogin() { return kTimeLogin.Get(); }
void AccountSave::SetTimeLogin(const std::string& time) { kTimeLogin.Set(time); }
int AccountSave::GetToday7DayReward() { return kToday7DayReward.GetClamped(0, kLargestCount); }

void AccountSave::SetToday7DayReward(int days) {
  kToday7DayReward.Set(days);
  Hooks<AnalyticsHooks>().LogAttributionLoginCount();
}

std::string AccountSave::GetTimeLogin7DayReward() { return kTimeLogin7DayReward.Get(); }
void AccountSave::SetTimeLogin7DayReward(const std::string& time) { kTimeLogin7DayReward.Set(time); }

bool AccountSave::GetPurchaseSuccess7D() { return kPurchaseSuccess7D.Get(); }
void AccountSave::SetPurchaseSuccess7D(bool isActive) { kPurchaseSuccess7D.Set(isActive); }
int AccountSave::GetCountPremium7D() { return kCountPremium7D.GetClamped(0, kLargestCount); }
void AccountSave::SetCountPremium7D(int rewardsClaimed) { kCountPremium7D.Set(rewardsClaimed); }
std::string AccountSave::GetTimePurchasePremium7D() { return kTimePurchasePremium7D.Get(); }
void AccountSave::SetTimePurchasePremium7D(const std::string& time) { kTimePurchasePremium7D.Set(time); }
std::string AccountSave::GetTimeClaimRewardPremium7D() { return kTimeClaimRewardPremium7D.Get(); }
void AccountSave::SetTimeClaimRewardPremium7D(const std::string& time) { kTimeClaimRewardPremium7D.Set(time); }
bool AccountSave::GetPurchaseSuccess30D() { return kPurchaseSuccess30D.Get(); }
void AccountSave::SetPurchaseSuccess30D(bool isActive) { kPurchaseSuccess30D.Set(isActive); }
int AccountSave::GetCountPremium30D() { return kCountPremium30D.GetClamped(0, kLargestCount); }
void AccountSave::SetCountPremium30D(int rewardsClaimed) { kCountPremium30D.Set(rewardsClaimed); }
std::string AccountSave::GetTimePurchasePremium30D() { return kTimePurchasePremium30D.Get(); }
void AccountSave::SetTimePurchasePremium30D(const std::string& time) { kTimePurchasePremium30D.Set(time); }
std::string AccountSave::GetTimeClaimRewardPremium30D() { return kTimeClaimRewardPremium30D.Get(); }
void AccountSave::SetTimeClaimRewardPremium30D(const std::string& time) { kTimeClaimRewardPremium30D.Set(time); }
// Reads only the two flags and does not compare the purchase times with the clock, so a pass
// counts as active until SetPurchaseSuccess7D or SetPurchaseSuccess30D clears it. With just the
// 7-day pass this is true, while CheckNoVideo stays false.
bool AccountSave::CheckUnlimitedMeat() { return GetPurchaseSuccess7D() || GetPurchaseSuccess30D(); }
bool AccountSave::CheckNoVideo() { return GetPurchaseSuccess30D(); }

std::string AccountSave::GetUserName() { return std::string(FirstLetters(kUserName.Get(), kLongestUserName)); }

// The name is stored at full length and the event carries it uncut; only GetUserName shortens it
// to 24 letters. An empty name is stored without an event.
void AccountSave::SetUserName(const std::string& name) {
  kUserName.Set(name);
  if (!name.empty()) EventManager::Instance().Raise(EventTextUserName(name));
}

// The upper end of the range is exclusive, hence the + 1, which makes the numbers run from 1 to
// 9998. Drawing 7 gives "Guest0007". It writes the key directly and not through SetUserName, so no
// name event is raised, and each call replaces the name stored before.
std::string AccountSave::GetUserNameDefault() {
  kUserName.Set(Format("Guest{0:0000}", Random::Range(1, kLastGuestNumber + 1)));
  return GetUserName();
}

// The device's id is only a fallback and is not stored here, so an id set later through SetUserId
// takes over at once. The hook is asked on every call, even when an id is stored, because
// arguments are evaluated first. Either id is cut to 64 letters.
std::string AccountSave::GetUserId() {
  return std::string(FirstLetters(kUserId.GetOr(Hooks<OnlineHooks>().DeviceId()), kLongestUserId));
}
void AccountSave::SetUserId(const std::string& id) { kUserId.Set(id); }
std::string AccountSave::GetFBId() { return kFBId.Get(); }

// A non-empty id counts as a successful login and is announced. An empty one clears the stored id
// silently, which suits a logout.
void AccountSave::SetFBId(const std::string& id) {
  kFBId.Set(id);
  if (!id.empty()) EventManager::Instance().Raise(EventLoginFBSuccess(true));
}

std::string AccountSave::GetAvaFbLink() { return kAvaFbLink.Get(); }
void AccountSave::SetAvaFbLink(const std::string& address) { kAvaFbLink.Set(address); }
void AccountSave::SetContryCode(const std::string& code) { kContryCode.Set(code); }
void AccountSave::SetNotiLoginFB() { kNotiLoginFB.Set(true); }
bool AccountSave::IsChangeName() { return kChangeName.Get(); }
void AccountSave::SetChangeName() { kChangeName.Set(true); }

int AccountSave::GetTypeControl() { return kTypeControl.GetWithin(kSwipeSetting, kTouchSetting); }
void AccountSave::SetTypeControl(int setting) { kTypeControl.Set(setting); }

// Compares with the named setting and does not cast the number, because the two numberings are
// reversed. Whatever is not the touch setting steers by swipe.
TypeControl AccountSave::GetSteering() {
  return GetTypeControl() == kTouchSetting ? TypeControl::TOUCH : TypeControl::SWIPE;
}

int AccountSave::GetVibration() { return kVibration.GetWithin(0, 1); }
void AccountSave::SetVibration(int setting) { kVibration.Set(setting); }
// Each step has its own entry, stored as a number: the setter's true becomes 1 and its false 0. A
// number other than 1 counts as not done.
bool AccountSave::GetStateTutorial(StepTut step) { return kStateTutorial.With(ToInt(step)).Get() == 1; }
void AccountSave::SetStateTutorial(StepTut step, bool isDone) { kStateTutorial.With(ToInt(step)).Set(isDone); }
bool AccountSave::IsSetDataChangeDragon() { return kDataChangeDragon.Get(); }
// Can only set the mark, never clear it, so a change that runs once should be applied before this
// is called; otherwise an interruption between the two would leave it marked but not applied.
void AccountSave::SetDataChangeDragon() { kDataChangeDragon.Set(true); }

}  // namespace pyre
