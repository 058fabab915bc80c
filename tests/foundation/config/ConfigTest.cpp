/*
 * Checks how remote settings, the stored server config and the sales built on them behave with
 * good, broken and missing values. Publish plays the part of the remote service: it writes a file,
 * starts the service and fetches, after which the getters answer from the new table. The sale
 * tests first fix the clock and the level reached, because what is on sale depends on the day and
 * on what the player owns. Restart stands for closing and opening the game between saving and
 * reading back.
 */
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/data/Preferences.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using namespace ZentorRemoteConfig;
using testing::ElementsAre;

class ConfigTest : public EngineTest {
 protected:
  void Publish(const std::string& json) {
    std::filesystem::create_directories(config.dataDir);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the service reads it. An earlier file is replaced.
    std::ofstream(config.dataDir / "remote-config.json") << json;
    RemoteConfigServiceInit(true);
    FetchData();
  }
};

class SaleTest : public ConfigTest {
 protected:
  SaleTest() {
    // A Saturday, which the sale settings below count as day 6.
    const DateTime saturday(2026, 3, 7, 10);
    Clock::Set(saturday);
    PlayerDataManager::SetLevelReached(10);
  }
};

TEST_F(ConfigTest, UnusableRemoteValuesGiveTheDefault) {
  EXPECT_EQ(GetIntConfig("level", 10), 10);
  Publish(R"({"level": 3, "word": "abc", "switch": true, "ratio": "0.5"})");
  EXPECT_EQ(GetIntConfig("level", 10), 3);
  // A word that is no number gives the caller's default, while a number inside a string, as in
  // ratio, is read as a number.
  EXPECT_EQ(GetIntConfig("word", 7), 7);
  EXPECT_EQ(GetStringConfig("word", ""), "abc");
  EXPECT_TRUE(GetBoolConfig("switch", false));
  EXPECT_EQ(GetFloatConfig("ratio", 1), 0.5f);
  // A table that cannot be read leaves the earlier one in force: the level stays 3 and does not
  // fall back to 10.
  Publish("{broken");
  EXPECT_EQ(GetIntConfig("level", 10), 3);
}

TEST_F(ConfigTest, APushReplacesTheBackendsWholeTable) {
  DevicePreferences().SetString("CONFIG_CACHED", R"({"old": "4"})");
  RemoteConfigServiceInit(true);
  EXPECT_EQ(RemoteIntConfig("old", 0), 4);
  OnLoadConfig(Json::Parse(R"({"one": "1", "word": "true"})"));
  // The push does not merge: a key it lacks is gone and yields the default again, although it came
  // from the cache a moment ago.
  EXPECT_EQ(RemoteIntConfig("old", 0), 0);
  EXPECT_TRUE(RemoteBoolConfig("one", false));
  // As text, 1 counts as true and the word true does not. The real boolean in the test above is
  // read by another getter.
  EXPECT_FALSE(RemoteBoolConfig("word", false));
}

TEST_F(ConfigTest, TheServerConfigIsStoredOnceAndReadBack) {
  const Json first = ServerConfigManager::Instance().Config().ToJson();
  Restart();
  EXPECT_TRUE(DevicePreferences().HasKey("SERVERCONFIG_200102"));
  // Asked for again after the restart, so that this is the config read back from the preferences.
  // The first one was kept as Json, which does not depend on the old object.
  ServerConfig& second = ServerConfigManager::Instance().Config();
  EXPECT_EQ(second.ToJson().Dump(), first.Dump());
  EXPECT_EQ(second.pvpConfig.rewardList.size(), 15u);
  EXPECT_EQ(second.genaralConfig.GetStar(3), 28);
  EXPECT_EQ(second.genaralConfig.GetStar(20), 296);
}

TEST_F(SaleTest, BrokenSaleSettingsUseTheDefaults) {
  // Four ways to be unusable: text that is no Json, a wrong key, a missing list of packages and an
  // empty list. Each falls back to its own default, and the defaults have a sale on a Saturday.
  Publish(R"({"big_sale_pack": "{oops", "big_sale_event_gem": {"days": [1]}, "config_big_sale_deal": {"dates": [1]},
              "shop_pack_special_deal_config": {"config": []}})");
  EXPECT_TRUE(Helper::IsBigSale());
  EXPECT_TRUE(Helper::IsBigSaleEventGem());
  EXPECT_EQ(Helper::TypePackBigSaleSpecialEvent(), 0);
  EXPECT_EQ(RunningProfile().InfoSlotPackSpecialSale().config.size(), 11u);

  // These settings are well formed and so are obeyed: day 1 is not today, and a list of packages
  // that is present but empty means no pack, hence -1 and not the default 0.
  Publish(R"({"big_sale_pack": {"dates": [1]}, "config_big_sale_deal": {"dates": [6], "packages": []}})");
  EXPECT_FALSE(Helper::IsBigSale());
  EXPECT_EQ(Helper::TypePackBigSaleSpecialEvent(), -1);
}

TEST_F(SaleTest, ANewDayReplacesTheGemPacksButShowsNoSecondPopup) {
  EXPECT_TRUE(RunningProfile().IsShowBigSaleGem());
  RunningProfile().RemoveIdPackBigSaleGem(IdPack::BIG_SALE_GEM_3);
  EXPECT_THAT(Helper::GetIdSaleBigGems(), ElementsAre(IdPack::BIG_SALE_GEM_2, IdPack::BIG_SALE_GEM_1));

  // The removed pack is back the next day, in its old place between the other two, but the popup
  // that was granted once is not granted again.
  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_FALSE(RunningProfile().IsShowBigSaleGem());
  EXPECT_THAT(Helper::GetIdSaleBigGems(),
              ElementsAre(IdPack::BIG_SALE_GEM_2, IdPack::BIG_SALE_GEM_3, IdPack::BIG_SALE_GEM_1));
}

TEST_F(SaleTest, PacksFollowWhatThePlayerOwns) {
  EXPECT_TRUE(Helper::IsCanShowPack(IdPack::STARTER_PACK));
  PlayerDataManager::SetUnlockPet(ToInt(TypePet::Pet03), true);
  PlayerDataManager::SetUnlockDragon(ToInt(TypeDragon::Dragon05), true);
  EXPECT_FALSE(Helper::IsCanShowPack(IdPack::STARTER_PACK));
  EXPECT_FALSE(Helper::IsCanShowPack(IdPack::DRAGON_PACK_X4_GEM_R5));
  EXPECT_TRUE(Helper::IsCanShowPack(IdPack::ROYAL_GOLD_PACK_X2));

  const int variant = Helper::GetTypePackRandom(TypePackXSpecialDeal::SUPPLY_PACK_X2);
  // The two variants are 0 and 1 and take turns: after 0 the next call gives 1, and after 1 it
  // gives 0.
  EXPECT_EQ(Helper::GetTypePackRandom(TypePackXSpecialDeal::SUPPLY_PACK_X2), 1 - variant);
}

}  // namespace
}  // namespace pyre
