#include "foundation/save/SavedKey.h"
#include "progression/RewardsTest.h"

namespace pyre {
namespace {

constexpr int kDays = 30;

/// A player who comes every day for a month and takes all there is, and then tries to take it again.
class MonthOfRewardsJourney : public RewardsTest {
 protected:
  void StartAt(DateTime moment) {
    PassOverSales();
    Restart(moment.ToString());
    EnterLobby();
  }

  /// Claims the calendar that is up, and checks its pay where the table names a currency.
  void ClaimCalendar(const char* screen, const ElementDailyGiftData& day) {
    game->UntilScreen(screen, 2);
    const int coins = Save::GetCoin();
    const int gems = Save::GetGem();
    game->Tap("btnClaim");
    CollectReward();
    EXPECT_EQ(Save::GetCoin() - coins, day.typeGift == TypeGift::Coin ? day.amount : 0);
    EXPECT_EQ(Save::GetGem() - gems, day.typeGift == TypeGift::Gem ? day.amount : 0);
  }

  void ClaimAllQuests() {
    game->Tap("btnQuest");
    game->UntilScreen("QuestController");
    const std::vector<int> quests = QuestsInPlay();
    ASSERT_EQ(quests.size(), 5);
    int coinsDue = Save::GetCoin();
    for (const int id : quests) {
      const RewardQuest& reward = Tables().dataQuests.listDataQuests[id].dataReward;
      coinsDue += reward.Coin;
      pointsEarned += reward.EXP;
      CompleteQuest(id);
      game->Tap("Claim");
    }
    EXPECT_EQ(Save::GetCoin(), coinsDue);
    OpenFullChests();
    game->Back();
  }

  void OpenFullChests() {
    const auto& chests = Tables().dataQuests.dataRewardChests;
    while (pointsEarned >= chests[chestsOpened % chests.size()].exp) {
      pointsEarned -= chests[chestsOpened++ % chests.size()].exp;
      game->Tap("btnChest");
      CollectReward();
    }
    EXPECT_EQ(Save::GetExpChest(), pointsEarned);
  }

  void TakeGiftBoxIfHome() {
    if (!Offers(kGiftBox)) return;
    const int gems = Save::GetGem();
    WatchVideo(kGiftBox);
    CollectReward();
    if (boxesTaken++ == 0) {
      EXPECT_EQ(Save::GetGem(), gems + 10);
    }
  }

  void ExpectNothingLeft() {
    const std::string station = SavedKeyCatalog::Read("ID_GIFTBOX");
    EXPECT_THAT(game->OpenScreens(), testing::IsEmpty());
    EXPECT_NE(station, "0");
    EXPECT_FALSE(Offers(kGiftBox));
    for (const auto open : {&LobbyController::OpenPopup7DayLogin, &LobbyController::OpenPopupDailyGift,
                            &LobbyController::OpenPopupQuest}) {
      (Lobby().*open)();
      EXPECT_FALSE(Offers("Claim"));
      game->Back();
    }
    EXPECT_THAT(QuestsInPlay(), testing::IsEmpty());
  }

  static constexpr const char* kGiftBox = "posGiftBox/travelling";
  int pointsEarned = 0;
  int chestsOpened = 0;
  int boxesTaken = 0;
};

TEST_F(MonthOfRewardsJourney, EverythingIsClaimedOnceADayAlsoWithTheClockSetBack) {
  for (int day = 0; day < kDays && !HasFailure(); ++day) {
    SCOPED_TRACE("day " + std::to_string(day + 1));
    const DateTime morning = DateTime(2026, 3, 5, 9) + TimeSpan::FromDays(day);
    StartAt(morning);
    if (day < DailyGiftData::kFirstWeekDays) ClaimCalendar("UI7DayLogin", Tables().sevenDayLogin.data[day]);
    ClaimCalendar("UIDailyGift", Tables().dailyGifts.data[day % DailyGiftData::kDailyGiftDays]);
    TakeGiftBoxIfHome();
    ClaimAllQuests();

    // Every other day the player comes back with the clock three days behind.
    StartAt(morning + (day % 2 == 0 ? TimeSpan::FromMinutes(20) : TimeSpan::FromDays(-3)));
    ExpectNothingLeft();
  }
  EXPECT_EQ(Save::GetToday(), kDays - DailyGiftData::kDailyGiftDays);
  EXPECT_EQ(Save::GetToday7DayReward(), DailyGiftData::kFirstWeekDays);
  // The box moves one station a day, and one more when it is taken.
  EXPECT_EQ(boxesTaken, kDays / 2);
}

}  // namespace
}  // namespace pyre
