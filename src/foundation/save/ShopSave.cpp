/*
 * Binds the state of the shops, deals and video offers to saved entries. The accessors forward to
 * the constants above them, which decide whether a value is cached, uploaded or kept on the
 * device. Values that exist once per pack, slot or deal append its id to a shared key. Numbers are
 * mostly checked when read and stored unchecked when set: counts and positions are clamped, while
 * ids outside their range turn into -1. Times and JSON texts are passed on unread.
 */
#include "foundation/save/ShopSave.h"

#include "foundation/ids/RewardIds.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/save/SavedKey.h"

namespace pyre {
namespace {

const SavedKey<std::string> kTimeResetShopIAP(Store::Protected, "TIME_RESET_SHOPIAP");
// The Cloud entries in this file lie under their plain key and are read from the device each time,
// so they do not go through the read cache.
const SavedKey<std::string> kTimeShowBigSaleGem(Store::Cloud, "TimeShowBigSaleGem");
const SavedKey<std::string> kTimeShowBigSaleSpecialEvent(Store::Cloud, "TimeShowBigSaleSpecialEvent");
const SavedKey<bool> kBuyBigSaleGem(Store::Protected, "BuyBigSaleGem");
// Slot ids may be negative: kSpecialEventSlot gives the key "IsBuyPack-2".
const SavedKey<bool> kBuySlotPack(Store::Protected, "IsBuyPack");
// Shares the prefix of the protected entries, but changes to it are not uploaded.
const SavedKey<bool> kNotiOfferIAP(Store::ProtectedLocal, "NotiOfferIAP");

// The default of -1 stands for no variant yet, as 0 can be a real one.
const SavedKey<int> kTypePackRandom(Store::Cloud, "TypePackRandom", -1);
const SavedKey<int> kIdSlotPackSpecialDeal(Store::Cloud, "IdSlotPackSpecialDeal");
const SavedKey<int> kIdPackSpecialDeal(Store::Cloud, "IdPackSpecialDeal", -1);
const SavedKey<std::string> kTimeLoginShowPack(Store::Cloud, "TIME_LOGIN_SHOP_PACK");
const SavedKey<int> kIdDragonSale(Store::Cloud, "IdDragonSale", -1);
const SavedKey<std::string> kIdsDragonSold(Store::Cloud, "IdsDragonSold");
// The highest gift kind that the three fragment getters accept. A kind numbered above it would
// read as -1 until this bound is raised.
constexpr int kLastGiftKind = ToInt(TypeGift::Fragment_Pet11);
const SavedKey<int> kFragmentDragonSale(Store::Cloud, "FragmentDragonSale", -1);
const SavedKey<int> kFragmentPetSale(Store::Cloud, "FragmentPetSale", -1);
const SavedKey<int> kFragmentRSSale(Store::Cloud, "FragmentRSSale", -1);

// The text is the stored name of the slots' state, so any change to its spelling would leave
// existing slots unread.
const SavedKey<std::string> kDataElementDailySpecailDeal(Store::Cloud, "DataElementDailySpecailDeal");
// True by default, so a save without this entry has its first roll due.
const SavedKey<bool> kResetShopDailySpecialDeal(Store::Protected, "ResetShopDailySpecialDeal", true);
const SavedKey<std::string> kTimeShopDailySpecialDeal(Store::Protected, "TIME_LOGIN_SHOP_DAILY_SPECIAL_DEAL");
const SavedKey<bool> kShowVideoResetShopDailySpecialDeal(Store::Protected, "ShowVideoResetShopDailySpecialDeal", true);
const SavedKey<std::string> kTimeVideoShopDailySpecialDeal(Store::Protected, "TIME_WATCH_VIDEO_SHOP_DAILY");

const SavedKey<int> kCountVideoChest(Store::Protected, "COUNT_VIDEO_CHEST");
const SavedKey<int> kIdChestShopVideo(Store::Protected, "ID_VIDEO_CHEST");
// Kept on the device without upload, unlike the other entries of this group.
const SavedKey<std::string> kTimeResetVideoPlayWithItem(Store::Device, "TimeResetVideoPlayWithItem");
// Tools find this under "NumberVideoVy", not under the constant's name. A save without the entry
// starts with 5.
const SavedKey<int> kNumberVideoSoulStone(Store::Protected, "NumberVideoVy", 5);
const SavedKey<std::string> kTimeResetShopVy(Store::Protected, "TimeResetShopVy");

}  // namespace

std::string ShopSave::GetTimeResetShopIAP() { return kTimeResetShopIAP.Get(); }
void ShopSave::SetTimeResetShopIAP(const std::string& time) { kTimeResetShopIAP.Set(time); }
std::string ShopSave::GetTimeShowBigSaleGem() { return kTimeShowBigSaleGem.Get(); }
void ShopSave::SetTimeShowBigSaleGem(const std::string& time) { kTimeShowBigSaleGem.Set(time); }
std::string ShopSave::GetTimeShowBigSaleSpecialEvent() { return kTimeShowBigSaleSpecialEvent.Get(); }
void ShopSave::SetTimeShowBigSaleSpecialEvent(const std::string& time) { kTimeShowBigSaleSpecialEvent.Set(time); }
// The pack's enumeration name is appended, not its number, so renaming an IdPack value would lose
// track of what was stored for it.
bool ShopSave::IsBuyBigSaleGem(IdPack id) { return kBuyBigSaleGem.With(id).Get(); }
void ShopSave::SetBuyBigSaleGem(IdPack id, bool isBuy) { kBuyBigSaleGem.With(id).Set(isBuy); }
bool ShopSave::IsBuySlotPack(int id) { return kBuySlotPack.With(id).Get(); }
void ShopSave::SetBuySlotPack(int id, bool isBuy) { kBuySlotPack.With(id).Set(isBuy); }
bool ShopSave::IsNotiOfferIAP() { return kNotiOfferIAP.Get(); }
void ShopSave::SetNotiOfferIAP(bool isOn) { kNotiOfferIAP.Set(isOn); }

// Returned without a range check: a caller must handle -1 and compare the rest with the number of
// variants it has.
int ShopSave::GetTypePackRandom(int idPack) { return kTypePackRandom.With(idPack).Get(); }
void ShopSave::SetTypePackRandom(int idPack, int type) { kTypePackRandom.With(idPack).Set(type); }
// Clamped to 0 through kLargestCount, which does not limit it to the deals that exist; a caller
// has to bring it into the range of its list.
int ShopSave::GetIdSlotPackSpecialDeal() { return kIdSlotPackSpecialDeal.GetClamped(0, kLargestCount); }
void ShopSave::SetIdSlotPackSpecialDeal(int slot) { kIdSlotPackSpecialDeal.Set(slot); }

int ShopSave::GetIdPackSpecialDeal(int /*slot*/) {
  // Starts at -1 so that "none" is a valid stored value. Anything below -1 or above PREMIUM_30DAY
  // also reads as -1, so this bound must follow if a pack with a higher number is added.
  return kIdPackSpecialDeal.GetWithin(-1, ToInt(IdPack::PREMIUM_30DAY));
}

// The slot is ignored here as in the getter, so an id set for slot 2 is also what slot 0 reads.
void ShopSave::SetIdPackSpecialDeal(int /*slot*/, int id) { kIdPackSpecialDeal.Set(id); }
std::string ShopSave::GetTimeLoginShowPack() { return kTimeLoginShowPack.Get(); }
void ShopSave::SetTimeShowPack(const std::string& time) { kTimeLoginShowPack.Set(time); }
// With a kDragonCount of 12, for example, 0 to 11 pass and 12 reads as -1.
int ShopSave::GetIdDragonSale() { return kIdDragonSale.GetWithin(-1, kDragonCount - 1); }
void ShopSave::SetIdDragonSale(int type) { kIdDragonSale.Set(type); }
// Reads what SetIdsDragonSold wrote. The list is replaced as a whole, so adding a dragon means
// reading it, extending it and setting it again.
std::string ShopSave::GetIdsDragonSlod() { return kIdsDragonSold.Get(); }
void ShopSave::SetIdsDragonSold(const std::string& json) { kIdsDragonSold.Set(json); }
// The three fragment getters share one range of gift kinds and do not check that the kind belongs
// to their own sort of fragment.
int ShopSave::GetFragmentDragonSale() { return kFragmentDragonSale.GetWithin(-1, kLastGiftKind); }
void ShopSave::SetFragmentDragonSale(int type) { kFragmentDragonSale.Set(type); }
int ShopSave::GetFragmentPetSale() { return kFragmentPetSale.GetWithin(-1, kLastGiftKind); }
void ShopSave::SetFragmentPetSale(int type) { kFragmentPetSale.Set(type); }
int ShopSave::GetFragmentRSSale() { return kFragmentRSSale.GetWithin(-1, kLastGiftKind); }
void ShopSave::SetFragmentRSSale(int type) { kFragmentRSSale.Set(type); }

// Slot 2, for example, is stored under the key followed by "2", so slots change independently.
std::string ShopSave::GetDataElementDailySpecailDeal(int id) { return kDataElementDailySpecailDeal.With(id).Get(); }

// The data comes first and the id second, the reverse of the other setters here that take an id.
void ShopSave::SetDataElementDailySpecailDeal(const std::string& data, int id) {
  kDataElementDailySpecailDeal.With(id).Set(data);
}

bool ShopSave::IsResetShopDailySpecialDeal() { return kResetShopDailySpecialDeal.Get(); }
// Sets the flag alone; the deals and their time are separate entries that the caller has to update
// as well.
void ShopSave::SetResetShopDailySpecialDeal(bool isDue) { kResetShopDailySpecialDeal.Set(isDue); }
std::string ShopSave::GetTimeShopDailySpecialDeal() { return kTimeShopDailySpecialDeal.Get(); }
void ShopSave::SetTimeShopDailySpecialDeal(const std::string& time) { kTimeShopDailySpecialDeal.Set(time); }
bool ShopSave::IsShowVideoResetShopDailySpecialDeal() { return kShowVideoResetShopDailySpecialDeal.Get(); }

void ShopSave::SetShowVideoResetShopDailySpecialDeal(bool isAvailable) {
  kShowVideoResetShopDailySpecialDeal.Set(isAvailable);
}

std::string ShopSave::GetTimeVideoShopDailySpecialDeal() { return kTimeVideoShopDailySpecialDeal.Get(); }
void ShopSave::SetTimeVideoShopDailySpecialDeal(const std::string& time) { kTimeVideoShopDailySpecialDeal.Set(time); }

// A stored -3 reads as 0, but the entry itself is not corrected.
int ShopSave::GetCountVideoChest() { return kCountVideoChest.GetClamped(0, kLargestCount); }
// Replaces the count, so counting one more video means reading it and setting the sum.
void ShopSave::SetCountVideoChest(int videos) { kCountVideoChest.Set(videos); }
// An id, yet clamped and not reset to a default: -4 reads as 0 and 2000000 as 1000000. A caller
// still has to check that such a chest exists.
int ShopSave::GetIdChestShopVideo() { return kIdChestShopVideo.GetClamped(0, kLargestCount); }
void ShopSave::SetIdChestShopVideo(int id) { kIdChestShopVideo.Set(id); }
std::string ShopSave::GetTimeResetVideoPlayWithItem() { return kTimeResetVideoPlayWithItem.Get(); }
void ShopSave::SetTimeResetVideoPlayWithItem(const std::string& time) { kTimeResetVideoPlayWithItem.Set(time); }
int ShopSave::GetNumberVideoSoulStone() { return kNumberVideoSoulStone.GetClamped(0, kLargestCount); }
// Takes the number that remains, not the number watched: after the first of 5 videos, the caller
// passes 4.
void ShopSave::SetNumberVideoSoulStone(int videosLeft) { kNumberVideoSoulStone.Set(videosLeft); }
std::string ShopSave::GetTimeResetShopVy() { return kTimeResetShopVy.Get(); }
void ShopSave::SetTimeResetShopVy(const std::string& time) { kTimeResetShopVy.Set(time); }

}  // namespace pyre
