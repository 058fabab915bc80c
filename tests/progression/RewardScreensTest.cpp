/*
 * Drives the lobby's reward screens by taps and checks the save before and after: gift popups, VIP
 * pages, season rewards, quests, chests, daily gifts and pay for time away. The tests prepare the
 * save or the clock first, then enter the lobby, act, and compare balances, so each expected sum
 * is a difference from a value read just before. Restarts stand for quitting the game, and show
 * what had been saved by then.
 */
#include <fstream>

#include "foundation/save/StoredChests.h"
#include "progression/RewardsTest.h"
#include "progression/gifts/Gifting.h"
#include "progression/gifts/PopupReceiveGift.h"

namespace pyre {
namespace {

using RewardScreensJourney = RewardsTest;
using enum TypeGift;

TEST_F(RewardScreensJourney, ThePopupGrantsWhatItShowsOnceAndThenRunsItsAction) {
  EnterLobby();
  const int coins = Save::GetCoin();
  const int boosters = BoostersHeld();
  int claims = 0;
  Lobby().OpenPopupGift({{Coin, 321}, {Booster_Random, 2}}, "test", kGiftColumns, [&] { ++claims; });
  game->Tap("Collect");
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(BoostersHeld(), boosters + 2);

  // With false as the last argument the popup only shows its gifts, and an empty list opens no
  // popup at all. That is why the coins rise by 321 once and not twice.
  Lobby().OpenPopupGift({{Coin, 321}}, "test", kGiftColumns, {}, false);
  CollectReward();
  Lobby().OpenPopupGift({}, "test", kGiftColumns);
  EXPECT_EQ(Save::GetCoin(), coins + 321);
  EXPECT_THAT(game->OpenScreens(), testing::IsEmpty());
}

TEST_F(RewardScreensJourney, ARewardOfOneKindShowsThatKindOverThePopupAndAMixShowsTheHoard) {
  EnterLobby();
  // Two entries of gems still count as one kind, while coins with gems are a mix.
  const std::pair<GiftList, bool> cases[] = {
      {{{Coin, 5}}, true}, {{{Gem, 2}, {Gem, 3}}, true}, {{{Coin, 5}, {Gem, 2}}, false}};
  for (const auto& [gifts, isOneKind] : cases) {
    Lobby().OpenPopupGift(gifts, "test", kGiftColumns, {}, false);
    game->Wait(0.1f);
    const Node& popup = *FindInScene<PopupReceiveGift>()->GetNode();
    EXPECT_EQ(popup.Find("crest/kind")->IsActive(), isOneKind) << gifts.size();
    EXPECT_EQ(popup.Find("crest/picture")->IsActive(), !isOneKind) << gifts.size();
    CollectReward();
  }
}

TEST_F(RewardScreensJourney, AVipPageListsEveryKindOfBenefitAndTheLevelWhereAMissingOneBegins) {
  EnterLobby();
  game->Tap("btnVip");
  game->Wait(0.5f);
  EXPECT_TRUE(game->Shows("Dragon attack +2%"));
  EXPECT_TRUE(game->Shows("New!"));
  EXPECT_TRUE(game->Shows("Pet attack +3%"));
  EXPECT_TRUE(game->Shows("VIP 3"));
}

TEST_F(RewardScreensJourney, ASeasonsRewardShowsAMedalOrAPlaceAndAPackOnlyShows) {
  EnterLobby();
  const int gems = Save::GetGem();
  for (const int rank : {87, 2}) {
    Lobby().OpenPopupGiftRankingWS({{Gem, 7}}, rank, 4, "test", kGiftColumns);
    game->Wait(1);
    // Rank 87 is written out as a number, while rank 2 must not show it.
    EXPECT_EQ(game->Shows("87"), rank == 87);
    game->Back();
  }
  int claims = 0;
  Lobby().OpenPopupGiftPack(IdPack::STARTER_PACK, [&] { ++claims; });
  game->Tap("btnClaim");
  EXPECT_EQ(claims, 1);
  // The 14 gems are the 7 from each of the two season rewards. The pack adds nothing, although its
  // action has run.
  EXPECT_EQ(Save::GetGem(), gems + 14);
}

TEST_F(RewardScreensJourney, AQuestClaimedInTheLastSecondOfTheDayIsFollowedByJustOne) {
  EnterLobby();
  game->Tap("btnQuest");
  game->UntilScreen("QuestController");
  CompleteQuest(QuestsInPlay().front());
  ASSERT_TRUE(Offers("Claim"));
  // One second before midnight, so the day turns during the wait after the claim. The claim and
  // the new day must not both add a quest.
  Clock::Set(DateTime(2026, 3, 4, 23, 59, 59));
  game->Tap("Claim");
  game->Wait(4);
  EXPECT_EQ(QuestsInPlay().size(), 5);

  // A quest in play that has no row must not break the screen.
  RunningProfile().AddNewQuest(RunningProfile().GetNewQuest());
  CompleteQuest(QuestsInPlay().back());
}

TEST_F(RewardScreensJourney, OneSwapADayIsFreeAndTheNextCostsGems) {
  Save::SetGem(10);
  EnterLobby();
  game->Tap("btnQuest");
  // The first pass takes the free swap and the second pays all ten gems.
  for (const char* button : {"btnFree", "frame/btnGem"}) {
    // A copy is needed, because QuestsInPlay returns the live list that the swap changes.
    const std::vector<int> before = QuestsInPlay();
    game->Tap("quest0/btnReset");
    game->Tap(button);
    // The new quest joins at the end of the list and must not be one of those just held, the one
    // given up included.
    EXPECT_THAT(before, testing::Not(testing::Contains(QuestsInPlay().back())));
    EXPECT_EQ(QuestsInPlay().size(), 5);
  }
  EXPECT_EQ(Save::GetGem(), 0);

  // With no gems left, a third swap must leave the list as it is.
  const std::vector<int> kept = QuestsInPlay();
  game->Tap("quest1/btnReset");
  game->Tap("frame/btnGem");
  EXPECT_EQ(QuestsInPlay(), kept);
}

TEST_F(RewardScreensJourney, TheLastChestCarriesItsSurplusIntoTheFirst) {
  Save::SetCurrentChest(2);
  // The surplus of 30 has to move on to chest 0 when the last chest, number 2, is opened.
  Save::SetExpChest(Tables().dataQuests.dataRewardChests[2].exp + 30);
  EnterLobby();
  game->Tap("btnQuest");
  game->Tap("btnChest");
  CollectReward();
  EXPECT_EQ(Save::GetCurrentChest(), 0);
  EXPECT_EQ(Save::GetExpChest(), 30);

  const int coins = Save::GetCoin();
  game->Tap("btnChest");
  game->UntilScreen("PopupReward", 2);
  // 30 points do not fill the first chest, so the tap only shows what is in it and pays nothing.
  EXPECT_EQ(Save::GetCoin(), coins);
}

TEST_F(RewardScreensJourney, VipRaisesTheDailyGiftButNotItsDoubleAndThereIsNoEighthDay) {
  Save::SetVipPoint(Tables().configDataVip.PointVip[5].pointVip);
  Save::SetToday7DayReward(7);
  EnterLobby();
  const int tableCoins = Tables().dailyGifts.data[0].amount;
  for (const bool byVideo : {false, true}) {
    Clock::Advance(TimeSpan::FromDays(1));
    // Day 28 is the end of the calendar, so each claim wraps round to day 1 and is paid from the
    // first row.
    Save::SetToday(28);
    const int coins = Save::GetCoin();
    game->Tap("btnDailyGift");
    byVideo ? WatchVideo("btnVideo") : game->Tap("btnClaim");
    CollectReward();
    // With 100 coins in the table, the VIP level makes the plain claim 150, while the video pays
    // 200 and not 300.
    EXPECT_EQ(Save::GetCoin() - coins, byVideo ? tableCoins * 2 : tableCoins * 3 / 2);
    EXPECT_EQ(Save::GetToday(), 1);
  }
  // All seven login days were marked as taken at the start, so there is nothing left to claim.
  Lobby().OpenPopup7DayLogin();
  EXPECT_FALSE(Offers("btnClaim"));
}

TEST_F(RewardScreensJourney, AVipGiftIsClaimedOnceAndItsChestsOutliveQuitting) {
  const DataVip level = Tables().configDataVip.PointVip[9];
  Save::SetVipPoint(level.pointVip);
  EnterLobby();
  game->Tap("btnVip");
  // The page that opens first has nothing to claim, as the gift of the level just reached is one
  // page back.
  EXPECT_FALSE(Offers("gClaimGiftOn"));
  game->Tap("btnPrevious");
  game->Tap("gClaimGiftOn");
  game->UntilScreen("PopupReceiveGift", 2);

  // Quits while the popup is still up, so the chests must have been stored at the claim and not
  // when the popup closes.
  Restart("2026-03-04 11:00:00");
  EXPECT_EQ(StoredChests::Take().king, AmountOf(level.listGift, King_Chest));
  // The first Take has emptied the store, so the chests cannot be handed out twice.
  EXPECT_FALSE(StoredChests::Take().Any());
  EnterLobby();
  game->Tap("btnVip");
  game->Tap("btnPrevious");
  EXPECT_FALSE(Offers("gClaimGiftOn"));
  EXPECT_TRUE(game->Shows("Claimed"));
}

TEST_F(RewardScreensJourney, ShortAbsencesAddUpAndLongOnesAreCapped) {
  std::ofstream(config.dataDir / "remote-config.json") << R"({"show_offline_reward": true})";
  const struct {
    const char* start;
    int paidHours;
    const char* words;
  } visits[] = {{"2026-03-04 10:00:00", 0, ""},
                {"2026-03-04 10:40:30", 0, ""},
                {"2026-03-04 11:11:00", 1, "1 h 10 min"},
                {"2026-03-01 08:00:00", 0, ""},
                {"2026-03-04 12:00:00", 12, "12 h 0 min"}};
  // Each start is measured against the one before. The 40 minutes of the second visit pay nothing
  // but join the next half hour to make one paid hour. A clock set back pays nothing, and the 76
  // hours that follow it are capped at 12.
  for (const auto& [start, paidHours, words] : visits) {
    SCOPED_TRACE(start);
    Restart(start);
    // Read before the lobby loads, which is when the pay arrives.
    const int coins = Save::GetCoin();
    game->UntilScene(1);
    game->Wait(0.5f);
    EXPECT_EQ(Save::GetCoin() - coins, AmountOf(Tables().offlineReward.GetReward(paidHours), Coin));
    EXPECT_TRUE(game->Shows(words));
  }
}

}  // namespace
}  // namespace pyre
