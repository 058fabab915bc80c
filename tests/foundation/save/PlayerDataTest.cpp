/*
 * Exercises the player's save from the single stored key up to the profile built from it. Values
 * pass through a cache to the device's preferences, and new or changed synced values also go to
 * the upload hooks, where a recording queue catches them. Several tests therefore write past the
 * cache, clear it or restart, to prove which layer an answer comes from. The last test fills the
 * store with rubbish and expects a profile that still works.
 */
#include <climits>

#include "engine/core/Clock.h"
#include "engine/data/Preferences.h"
#include "foundation/OnlineHooks.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefs.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct UploadQueue final : DataSyncHooks {
  void ChangePrivateNewValue(std::string_view key, const Json& value) override {
    // Dump keeps the Json type visible: a number is recorded as zero=0, a string with its quotes.
    changes.push_back(std::string(key) + "=" + value.Dump());
  }
  std::vector<std::string> changes;
};

class PlayerDataTest : public EngineTest {
 protected:
  // The hooks own the queue, so the returned reference holds only as long as this queue stays
  // installed.
  static std::vector<std::string>& WatchUploads() {
    InstallHooks<DataSyncHooks>(std::make_unique<UploadQueue>());
    return static_cast<UploadQueue&>(Hooks<DataSyncHooks>()).changes;
  }
};

TEST_F(PlayerDataTest, OnlyNewAndChangedSyncedValuesAreUploaded) {
  const auto& uploads = WatchUploads();
  // The second round repeats the same values and must add no upload. PlayerPrefsP and PlayerPrefsC
  // each keep their own "zero", so both are uploaded; the dotted key and the two settings are
  // stored without one.
  for (int twice = 0; twice < 2; ++twice) {
    PlayerPrefsP::SetInt("zero", 0);
    PlayerPrefsP::SetBool("flag", true);
    PlayerPrefsC::SetString("zero", "apart");
    PlayerPrefsC::SetInt("dotted.key", 1);
    Save::SetNotiOfferIAP(true);
    Save::SetVibration(0);
  }
  EXPECT_THAT(uploads, ElementsAre("zero=0", "flag=true", "zero=\"apart\""));
  EXPECT_EQ(PlayerPrefsP::GetInt("zero", 9), 0);
  EXPECT_EQ(PlayerPrefsC::GetInt("dotted.key"), 1);
}

TEST_F(PlayerDataTest, TheCacheKeepsAMissingKeysFirstDefault) {
  EXPECT_EQ(PlayerPrefsP::GetInt("missing", 5), 5);
  // The first read cached its default of 5, which wins over the new default of 7.
  EXPECT_EQ(PlayerPrefsP::GetInt("missing", 7), 5);
  // Written behind the cache's back, so the 8 stays unseen until DeleteAll empties the cache.
  // DeleteAll leaves this device value in place, as the last read shows.
  DevicePreferences().SetInt(PlayerPrefsP::DeviceKey("missing"), 8);
  EXPECT_EQ(PlayerPrefsP::GetInt("missing"), 5);
  PlayerPrefsP::DeleteAll();
  EXPECT_EQ(PlayerPrefsP::GetInt("missing"), 8);
}

TEST_F(PlayerDataTest, AFreshInstall) {
  EXPECT_EQ(Save::GetEnergy(), 100);
  EXPECT_EQ(Save::GetLevelReached(), 1);
  EXPECT_EQ(Save::GetVip(), 0);
  EXPECT_EQ(Save::GetDragonChosenBySlot(0), 0);
  EXPECT_EQ(Save::GetDragonChosenBySlot(1), -1);
  EXPECT_EQ(Save::GetDragonChosenWS(0, 0), 0);
  EXPECT_EQ(Save::GetDragonChosenWS(0, 1), -1);
  EXPECT_TRUE(Save::GetUnlockDragon(1) && Save::GetUnlockPet(0) && Save::GetUnlockRunestone(0));
  // An index of -1, as an empty slot holds, is answered with false and not with an error.
  EXPECT_FALSE(Save::GetUnlockDragon(-1) || Save::GetUnlockDragon(2) || Save::GetUnlockPet(1));
  EXPECT_TRUE(PlayerPrefsP::HasKey("UNLOCK_DRAGON1"));
  EXPECT_EQ(Save::GetTimeTryShip(4), Clock::Now().ToString());
  const std::string name = Save::GetUserNameDefault();
  EXPECT_THAT(name, testing::MatchesRegex("Guest[0-9]{4}"));
  // Both calls must agree, so the guest name has to be kept once it is made.
  EXPECT_EQ(Save::GetUserName(), name);
}

TEST_F(PlayerDataTest, IndexedKeysSurviveARestartUnderTheirExactNames) {
  Save::SetClaimedRewardZone(3, TypeModeLevel::Easy, true);
  Save::SetSuccessLevelBossMode(2, TypeModeLevel::Heroeic, true);
  // Mode 3 leaves no key behind: nine values are set here, but eight keys are expected below.
  Save::SetSuccessLevel(2, static_cast<TypeModeLevel>(3), true);
  Save::SetLevelDragonSoul(3, TypeVy::VY_POWER, 7);
  Save::UpdateProcessQuest(TypeQuest::See_Ads_2, 1);
  Save::SetBuySlotPack(-2, true);
  Save::SetPetChosenWS(4, 1, 2);
  Save::SetStateTutorial(StepTut::Upgrade_Dragon, true);
  Save::SetPercentDragonEndless(5, 2.5f);
  Restart();

  std::vector<std::string> keys;
  for (const auto& entry : DevicePreferences().All()) keys.push_back(entry.first);
  // The match is exact, so a renamed or an additional key fails too. Players' saves hold these
  // names, odd spellings included, and a renamed key would lose its stored value.
  EXPECT_THAT(keys, UnorderedElementsAre("P/CLAIMED_REWARD_ZONEEasy3", "P/MODE_HEROEICBOSS2",
                                         "P/LEVEL_DRAGON_SOULVY_POWER3", "P/PROCESS_QUESTSee_Ads_2", "P/IsBuyPack-2",
                                         "P/PET_CHOSEN1WS2", "TUTORIALS6", "PercentDragon5"));
  EXPECT_EQ(SavedKeyCatalog::Read("LEVEL_DRAGON_SOULVY_POWER3"), "7");
  EXPECT_EQ(Save::GetPercentDragonEndless(5), 2.5f);
}

TEST_F(PlayerDataTest, TheSteeringSettingIsConvertedForTheBattle) {
  EXPECT_EQ(Save::GetSteering(), TypeControl::SWIPE);
  Save::SetTypeControl(1);
  EXPECT_EQ(Save::GetSteering(), TypeControl::TOUCH);
}

TEST_F(PlayerDataTest, EnoughVideosUnlockAUnit) {
  const auto& dragons = Tables().playerData.dataPlayers;
  // Dragon 1 is unlocked from the start and would prove nothing, so the search begins behind it.
  // The position in the table is also the dragon's type.
  const auto byVideo = std::find_if(dragons.begin() + 2, dragons.end(),
                                    [](const auto& row) { return row.typeUnlock == TypeUnlock::VIDEO; });
  ASSERT_NE(byVideo, dragons.end());
  const int type = byVideo - dragons.begin();
  // One video short keeps the dragon locked; the exact number unlocks it.
  Save::SetCountVideoDragon(type, byVideo->countVideoUnlock - 1);
  EXPECT_FALSE(Save::GetUnlockDragon(type));
  Save::SetCountVideoDragon(type, byVideo->countVideoUnlock);
  EXPECT_TRUE(Save::GetUnlockDragon(type));
}

TEST_F(PlayerDataTest, ARiseOfTwoVipLevelsIsAnnouncedOnce) {
  std::vector<int> announced;
  EventManager::Instance().AddListener<EventUPVIP>({},
                                                   [&](const EventUPVIP& event) { announced.push_back(event.vip); });
  const int secondLevel = Tables().configDataVip.PointVip.at(1).pointVip;
  // The jump from nothing to the second level announces 2 alone, without a 1 before it. Falling to
  // 0 and rising again announces nothing more.
  for (const int points : {secondLevel, 0, secondLevel}) Save::SetVipPoint(points);
  EXPECT_THAT(announced, ElementsAre(2));
}

TEST_F(PlayerDataTest, TwelveIconsArriveOneAfterAnotherAndAreReused) {
  int arrivals = 0;
  Save::Instance()->actionMoveItem.Add({}, [&](TypeMoveItem type) { arrivals += type == TypeMoveItem::Feather; });
  Save::RunMoveItem(TypeMoveItem::Feather, {0, 0}, {2, 6});
  RunSeconds(1.03f);
  // About a second in, three of the twelve icons have arrived, which shows that they are
  // staggered.
  EXPECT_EQ(arrivals, 3);
  RunSeconds(0.5f);
  Save::RunMoveItem(TypeMoveItem::Feather, {0, 0}, {2, 6});
  RunSeconds(1.5f);
  EXPECT_EQ(arrivals, 24);
  // Two runs brought 24 arrivals but left twelve children, so the second run took over the icons
  // of the first.
  EXPECT_EQ(Save::Instance()->GetNode()->ChildCount(), 12);
}

/// Overwrites every declared key, and the first few of each family, in both places where it could be stored.
void SpoilSave(const Preferences::Value& rubbish) {
  for (const AnySavedValue& declared : SavedKeyCatalog::All()) {
    // The catalog holds values of several types in one variant; the visit reads the key that they
    // all have.
    const std::string stem = std::visit([](const auto& saved) { return saved.key; }, declared);
    for (const char* suffix : {"", "0", "1", "200102"}) {
      DevicePreferences().Set(stem + suffix, rubbish);
      DevicePreferences().Set(PlayerPrefsP::DeviceKey(stem + suffix), rubbish);
    }
  }
  // The cache and the loaded profile would otherwise hide the rubbish that was just written to the
  // device.
  PlayerPrefsP::DeleteAll();
  GameManager::Instance()->SetProfile(nullptr);
}

TEST_F(PlayerDataTest, RubbishInTheSaveLeavesAPlayableProfile) {
  // Broken text, valid Json with wrong types and ranges, both ends of int, and a float far beyond
  // the range of int.
  const Preferences::Value rubbish[] = {"\xff{", R"({"Items":[-4,999],"Ids":7})", INT_MAX, INT_MIN, 1e30f};
  for (const Preferences::Value& value : rubbish) {
    SpoilSave(value);
    Profile& profile = RunningProfile();
    profile.InitDataQuestStart();
    // Taking 1 from a stored INT_MIN, or adding 1 to a stored INT_MAX as the next line does, would
    // overflow without a limit.
    profile.AddCoin(-1, "test");
    profile.AddGem(1, "test");
    profile.AddEnergy(1);
    profile.IsShowBigSaleGem();
    profile.IsShowBigSaleHalloween();

    EXPECT_EQ(profile.listIdCurrentQuest.size(), 5u);
    EXPECT_LE(profile.honorCache, 480);
    EXPECT_EQ(Save::GetDragonChosenBySlot(0), 0);
    EXPECT_GT(Tables().playerData.GetHPReal(0), 0);
    EXPECT_FALSE(Helper::IsPackDragonSold(7));
    EXPECT_EQ(ServerConfig::PvpConfig().levelUnlock, 11);
  }
}

}  // namespace
}  // namespace pyre
