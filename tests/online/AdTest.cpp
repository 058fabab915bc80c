#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "online/OnlineTest.h"
#include "online/ads/AdStandIn.h"
#include "online/analytics/Analytics.h"
#include "online/services/Network.h"
#include "online/services/SdkManager.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdTest : public OnlineTest {
 protected:
  AdTest() {
    // The quest has to be running before a test reads its progress through AdsCounted.
    RunningProfile().AddNewQuest(ToInt(TypeQuest::See_Ads_2));
    game->Wait(0.1f);
  }

  RewardAdStatus Offer() {
    // Each payment adds an entry, so the list tells how often it paid as well as the value: 1 for
    // a watched ad, 0 for the pass.
    const auto pay = [this](int value) { rewards.push_back(value); };
    return SdkManager::Instance().AdsManager->ShowAdsReward(pay, Analytics::video_coin, true);
  }
  static int AdsCounted() { return PlayerDataManager::GetProcessQuest(TypeQuest::See_Ads_2); }

  AdClient& client = Hooks<AdClient>();
  std::vector<int> rewards;
};

TEST_F(AdTest, AWatchedVideoPaysOnceWhenItCloses) {
  std::vector<AdEvent> events;
  client.events.Add({}, [&](AdId, AdEvent event) { events.push_back(event); });
  EXPECT_EQ(Offer(), RewardAdStatus::ShowVideoReward);
  game->Wait(5.5f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(rewards, IsEmpty());
  game->Tap("btnCollect");

  using enum AdEvent;
  EXPECT_THAT(events, ElementsAre(Opened, Started, Ended, Rewarded, Closed));
  EXPECT_EQ(Time::Scale(), 1);
  // The ad has already paid, so a second Rewarded and Closed must leave the rewards at a single 1
  // and the count at 1.
  for (const AdEvent repeated : {Rewarded, Closed}) client.events(AdId::RewardedVideo, repeated);
  EXPECT_THAT(rewards, ElementsAre(1));
  EXPECT_EQ(AdsCounted(), 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_reward_success"));
}

TEST_F(AdTest, ClosingAVideoEarlyPaysNothing) {
  Offer();
  game->Wait(1);
  game->Tap("btnClose");
  EXPECT_TRUE(GameManager::Instance()->isNoBackWaiting);
  // The reward event comes after the close here, while the game still waits for one; it must not
  // pay, even once that wait is over.
  client.events(AdId::RewardedVideo, AdEvent::Rewarded);
  game->Wait(5.5f);
  EXPECT_FALSE(GameManager::Instance()->isNoBackWaiting);
  EXPECT_THAT(rewards, IsEmpty());
  EXPECT_EQ(AdsCounted(), 0);
}

TEST_F(AdTest, TheBackKeyClosesTheVideoAndNothingUnderIt) {
  PlayerDataManager::SetLevelReached(2);
  for (const StepTut step : ValuesOf<StepTut>()) PlayerDataManager::SetStateTutorial(step, true);
  game->LoadScene(LoadingScene::kLobby);
  game->Wait(1);
  // Taken before the ad opens: equal lists afterwards show that the back key closed the ad and no
  // screen below it.
  const std::vector<std::string> screens = game->OpenScreens();
  Offer();
  game->Wait(5.5f);
  game->Back();
  EXPECT_THAT(rewards, ElementsAre(1));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(game->OpenScreens(), screens);
}

TEST_F(AdTest, AnInterstitialStandsInAndPaysWhenClosed) {
  client.hasVideo = false;
  EXPECT_EQ(Offer(), RewardAdStatus::ShowInterstitialReward);
  game->Wait(0.5f);
  game->Tap("btnClose");
  EXPECT_THAT(rewards, ElementsAre(1));
  EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_no_reward", "Monetize_interstitial_success"));
}

TEST_F(AdTest, NothingIsShownWhenCappedEmptyOrOffline) {
  client.cappedPlacements.emplace(Analytics::video_coin);
  EXPECT_EQ(Offer(), RewardAdStatus::ShowVideoReward);
  client.hasVideo = false;
  client.hasInterstitial = false;
  EXPECT_EQ(Offer(), RewardAdStatus::NoVideoNoInterstitialReward);
  Service<Network>().isReachable = false;
  EXPECT_EQ(Offer(), RewardAdStatus::NoInternet);

  EXPECT_FALSE(AdStandIn::Instantiated());
  EXPECT_THAT(rewards, IsEmpty());
  EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_reward_capped", "Monetize_no_reward", "Monetize_no_interstitial",
                                        "Monetize_no_reward_no_interstitial", "Monetize_reward_no_internet",
                                        "Monetize_interstitial_no_internet"));
}

TEST_F(AdTest, ThePassPaysAtOnceEvenOffline) {
  PlayerDataManager::SetPurchaseSuccess30D(true);
  Service<Network>().isReachable = false;
  EXPECT_EQ(Offer(), RewardAdStatus::ShowVideoReward);
  // The pass pays the value 0 without an ad, and neither the quest nor the analytics take it for a
  // watched one.
  EXPECT_THAT(rewards, ElementsAre(0));
  EXPECT_EQ(AdsCounted(), 0);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AdTest, AMissingInterstitialIsRequestedEveryTenSeconds) {
  client.hasInterstitial = false;
  // 21 seconds hold two whole periods of ten, hence two requests.
  game->Wait(21);
  EXPECT_EQ(client.interstitialRequests, 2);
}

}  // namespace
}  // namespace pyre
