/*
 * Runs the game with its online services and reads back what they wrote to the analytics log.
 * Events are compared as text, the name followed by the parameters. Reading the log also empties
 * it, so a test can throw away events that it does not care about by an extra call. The services
 * come up while the game runs, which is why most tests wait a moment before they log.
 */
#include "online/OnlineTest.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "online/analytics/Analytics.h"
#include "online/services/GameService.h"
#include "online/services/Links.h"
#include "online/services/ZentorUtils.h"

namespace pyre {
namespace {

using testing::ElementsAre;

// Keeps the callback instead of calling it, so that the test decides when the service is ready.
struct SlowAnalytics final : AnalyticsService {
  void CheckDependencies(std::function<void(bool)> onChecked) override { answer = onChecked; }
  std::function<void(bool)> answer;
};

TEST_F(OnlineTest, RemoteConfigurationComesUpWithTheServices) {
  std::ofstream(config.dataDir / "remote-config.json") << R"({"level_unlock_ws": 3})";
  // The file is there already, but until the services are up the caller's default is what counts.
  EXPECT_EQ(ZentorRemoteConfig::GetIntConfig("level_unlock_ws", 10), 10);
  game->Wait(0.1f);
  EXPECT_TRUE(GameService::Instance()->isLoadRemoteConfigSucces);
  EXPECT_EQ(ZentorRemoteConfig::GetIntConfig("level_unlock_ws", 10), 3);
}

TEST_F(OnlineTest, GatedEventsWaitForASlowService) {
  InstallHooks<AnalyticsService>(std::make_unique<SlowAnalytics>());
  game->Wait(1.5f);
  // The wait must come first: the callback is empty until the game has asked, and calling an empty
  // one throws.
  static_cast<SlowAnalytics&>(Hooks<AnalyticsService>()).answer(true);
  Analytics::LogGamePlayCampaign();
  Analytics::LogPlayEvent();
  game->Wait(0.6f);
  Analytics::LogGameBossMode();
  // The campaign event came before the gate had opened and is dropped, not kept for later;
  // play_event passes at once, and the boss event passes after the wait.
  EXPECT_THAT(TakeEvents(), ElementsAre("play_event", "play_boss_mode_"));
}

TEST_F(OnlineTest, OnlyALevelsFirstWinReportsItsRate) {
  game->Wait(0.1f);
  const EndGameParameter played{1, {0, 4}, 2};
  Analytics::LogEndGameLose(7, played);
  // Throws away what the loss logged; the loss itself still counts for the rate.
  TakeEvents();
  Analytics::LogEndGameWin(7, played);
  Analytics::LogEndGameWin(7, played);
  const std::string win = R"(level_win_7{"type_mode":2,"number_respawn":1,"dragons":"0,4,"})";
  // One loss and one win make 1 / 2 = 0.5. The second win repeats just its own event, without
  // level_up or the rate.
  EXPECT_THAT(TakeEvents(), ElementsAre(R"(level_up{"character":"Captain","level":7})",
                                        R"(first_winrate_7{"first_winrate":0.5})", win, win));
}

TEST_F(OnlineTest, CurrencyAndContentEventsCarryTheirParameters) {
  game->Wait(0.1f);
  RunningProfile().AddCoin(-250, Analytics::upgrade_Dragon);
  // An amount of zero leaves no event, so the list below has none for gems.
  RunningProfile().AddGem(0, Analytics::daily_gift);
  Analytics::LogSelectContent(Analytics::main_shop);
  EXPECT_THAT(TakeEvents(), ElementsAre(R"(spend_virtual_currency{"virtual_currency_name":"COIN","currency":"USD",)"
                                        R"("item_name":"upgrade_dragon","value":-250})",
                                        R"(select_content_main_shop{"content_type":"main_shop"})",
                                        R"(select_content{"content_type":"main_shop"})"));
}

TEST_F(OnlineTest, TheLogIsCappedInSize) {
  const std::string longName(10'000, 'x');
  for (int event = 0; event < 120; ++event) Analytics::LogMonetize(longName);
  // The names alone come to 120 * 10,000 = 1.2 million characters.
  EXPECT_LE(std::filesystem::file_size(AnalyticsService::LogFile()), AnalyticsService::kLargestFileBytes);
}

TEST_F(OnlineTest, TheDeviceIdIsKeptAndUnsetLinksStayShut) {
  const std::string id = ZentorUtils::GetDeviceId();
  Restart();
  EXPECT_EQ(id.size(), 16u);
  // The id was read before the restart, so it must have been saved and not drawn anew.
  EXPECT_EQ(PlayerDataManager::GetUserId(), id);
  EXPECT_FALSE(HasLink(Link::StorePage));
}

TEST(FormatChipTest, CutsMillionsToTwoDecimals) {
  EXPECT_EQ(ZentorUtils::FormatChip(999), "999");
  EXPECT_EQ(ZentorUtils::FormatChip(1500), "1.5K");
  // Rounding would give 2.35M; the digits after the second decimal are cut, so that a player is
  // not shown more than he has.
  EXPECT_EQ(ZentorUtils::FormatChip(2'349'999), "2.34M");
  EXPECT_EQ(ZentorUtils::FormatChip(3'000'000), "3M");
}

}  // namespace
}  // namespace pyre
