/*
 * Plays the lobby's PvP screens in a running game and checks what they show against the save and
 * the backend's database. A test reaches a screen by taps, or opens it directly through helpers
 * that wait until it can be read. Some replies are copied from a real one, changed and handed to
 * the board's handler as text, so that a test can pick the season or the reward. The save is
 * static and shared by the screens: rating, reached rank, claims and last seasons seen. Ratings
 * and clock must therefore be set before the screen that reads them opens or is initialised again.
 */
#include <cstdlib>
#include <filesystem>

#include "battle/screens/ElementGift.h"
#include "engine/core/Clock.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "modes/WorldScoreTest.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "online/services/Context.h"
#include "pvp/PvpTracking.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/lobby/PVP_Matching1vs1.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/screens/PVP_Lobby.h"
#include "pvp/screens/PVP_PrestartPvp1vs1.h"
#include "pvp/screens/RewardLadder.h"
#include "pvp/screens/UIRankingPvp1vs1.h"
#include "pvp/screens/UISelectBattleMode.h"

// PvP in the lobby against the game's own backend: the choice of battle and its name step, the arena's board and
// its seasons, and the ladder of rating ranks before a duel.
namespace pyre {
namespace {

using Save = PlayerDataManager;
using Tab = UIRankingPvp1vs1::Tab;

class PvpLobbyTest : public WorldScoreTest {
 protected:
  PvpLobbyTest() { StartGame(false); }
  // The room is reached through a static instance, so one that a test leaves open would outlive
  // the fixture and be met by the next test.
  ~PvpLobbyTest() override { ClientRoom::cleanClientRoomIfNeeded(); }

  // Gives null both for a screen that is not in the scene and for one that is there but hidden, so
  // a wait needs only one condition.
  template <class Screen>
  static Screen* Find() {
    Screen* screen = FindInScene<Screen>();
    return screen && screen->IsShow() ? screen : nullptr;
  }

  // Showing is not enough here: the board opens before its reply has come, and the tests read
  // infoRankingWS at once.
  UIRankingPvp1vs1& OpenBoard() {
    OpenUiRankingPvp1vs1();
    EXPECT_TRUE(UntilReally([] { return Find<UIRankingPvp1vs1>() && Find<UIRankingPvp1vs1>()->infoRankingWS; }))
        << game->DescribeUi();
    return *Find<UIRankingPvp1vs1>();
  }

  // Waits for the screen alone, not for a reply. The rating has to be in the save before this
  // call, because opening the screen already pays the ranks reached.
  PVP_PrestartPvp1vs1& OpenPrestart() {
    OpenPrestartPvp1vs1();
    EXPECT_TRUE(UntilReally([] { return Find<PVP_PrestartPvp1vs1>() != nullptr; }));
    return *Find<PVP_PrestartPvp1vs1>();
  }

  // Reads the name from the backend's own table, so a match proves that the change left the
  // device. An account without a row gives an empty name.
  std::string ServerName() {
    const auto rows = server->GetStore().Query("SELECT display_name FROM accounts WHERE id = ?",
                                               {Context::CurrentUserProfile().ZentorId});
    return rows.empty() ? "" : rows[0].Text(0);
  }

  /// A rating that the backend settled for the player in this season.
  void SettleRating(int rating, int season) {
    // The row is filed under the season's number, so the season must be the one the backend is in
    // at the test's clock, 9 at the start. It goes straight into the store, past the game, and the
    // board shows it only when asked afterwards.
    server->GetStore().Query("INSERT INTO board_scores (board, season, account_id, score) VALUES ('PVP', ?, ?, ?)",
                             {std::int64_t{season}, Context::CurrentUserProfile().ZentorId, std::int64_t{rating}});
  }

  // Does nothing unless the variable names a folder. With one set, the test also spends more game
  // time and real time at this point, so no check may depend on the exact time passed.
  void Shot(const char* name) {
    if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
      // Art streams in as it is drawn, on a thread of its own: a first picture asks for the pages, real time brings
      // them.
      const auto file = std::filesystem::path(folder) / name;
      game->Wait(1.5f);
      game->Shot(file);
      // The condition never holds, so this lets one real second go by. The second picture then
      // overwrites the first under the same name.
      UntilReally([] { return false; }, 1);
      game->Shot(file);
    }
  }

  // Cells without content are switched off and stay among the children, so the number of children
  // would not tell how many are shown.
  static int Visible(const std::vector<std::unique_ptr<Node>>& nodes) {
    return static_cast<int>(std::ranges::count_if(nodes, [](const auto& node) { return node->IsActive(); }));
  }

  static std::string Body(const net::InfoRankingPvp1vs1& board) { return net::ToJsonText(board); }
};

TEST_F(PvpLobbyTest, TheBattleButtonAsksForANameFirstAndThenLeadsThroughTheBoardAndThePrestartToAMatch) {
  game->Tap("btnPlayWS");
  game->UntilScreen("UISelectBattleMode", 3);
  Shot("battle-mode.png");

  // A name stored by a login, unasked, neither marks the name as chosen nor opens a mode.
  Save::SetUserName("Guest0042");
  game->Wait(0.5f);
  EXPECT_FALSE(Save::IsChangeName());
  EXPECT_FALSE(game->IsOpen("UIRankingPvp1vs1"));

  game->Tap("modes/pvp");
  game->UntilScreen("UIChangeName", 3);
  game->Type("Riven");
  game->Tap("btnConfirm");
  game->UntilScreen("UIRankingPvp1vs1", 3);
  EXPECT_TRUE(Save::IsChangeName());
  // The name is in the save at once but reaches the backend with a request, hence the wait.
  EXPECT_TRUE(UntilReally([&] { return ServerName() == "Riven"; }));

  UIRankingPvp1vs1& board = *Find<UIRankingPvp1vs1>();
  ASSERT_TRUE(UntilReally([&] { return board.infoRankingWS.has_value(); }));
  EXPECT_EQ(board.GetNumberOfCells(), 40) << "the rivals; the player has no rating yet";
  EXPECT_EQ(board.infoRankingWS->Version, 9);
  // Row heights differ: the twentieth row, index 19, is 20 higher than the one before it.
  EXPECT_EQ(board.GetCellViewSize(19), 100);
  EXPECT_EQ(board.GetCellViewSize(18), 80);
  Shot("pvp-board.png");

  game->Tap("btnPlay");
  ASSERT_TRUE(UntilReally([&] { return Find<PVP_PrestartPvp1vs1>() != nullptr; })) << game->DescribeUi();
  Shot("pvp-prestart.png");
  // Looked up below the prestart's own node, because the board has a button of the same name.
  Find<PVP_PrestartPvp1vs1>()->GetNode()->Find("btnPlay")->Get<Button>()->Click();
  // Both are needed: the matching screen can show before there is a room client for it to work
  // with.
  ASSERT_TRUE(UntilReally([&] {
    const auto& matching = PVPControler::Instance()->matchingScreen;
    return matching && matching->IsShow() && ClientRoom::instance();
  })) << game->DescribeUi();
  // Leaving the matching screen has to give up the room client too, or the player would stay in
  // matching unseen.
  game->Back();
  ASSERT_TRUE(UntilReally([] { return !ClientRoom::instance(); }));
}

TEST_F(PvpLobbyTest, AChosenNameGoesStraightOnAndTheWorldScoreKeepsItsOwnChecks) {
  // Marks the name as chosen, which is what lets both modes open without the name step.
  Save::SetChangeName();
  // Level 10 is too low for the world score and level 12 is enough; the popup stands in for the
  // board until then.
  Save::SetLevelReached(10);
  game->Tap("btnPlayWS");
  game->UntilScreen("UISelectBattleMode", 3);
  game->Tap("modes/ws");
  game->UntilScreen("PopupCheckUnlockWS", 3);
  game->Back();

  Save::SetLevelReached(12);
  game->Tap("modes/ws");
  game->UntilScreen("UiRankingWorldScore", 3);
  EXPECT_FALSE(game->IsOpen("UIChangeName"));
  game->Back();
  game->Tap("modes/pvp");
  game->UntilScreen("UIRankingPvp1vs1", 3);
  EXPECT_FALSE(game->IsOpen("UIChangeName"));
}

TEST_F(PvpLobbyTest, AModesTileCountsToTheEndOfItsWindowOrToTheNextOne) {
  OpenUiBattleMode();
  game->UntilScreen("UISelectBattleMode", 3);
  // The times of the first tile are overwritten below, so the cases do not depend on the schedule
  // it came with.
  ElementBattleMode& tile = *Find<UISelectBattleMode>()->listBattleModes.front();
  const std::int64_t start = DateTime(2026, 3, 1).ToUnixMilliseconds();
  tile.StartTime = start;
  // Both are in days: two open and one closed, a cycle of three days that repeats from StartTime.
  tile.Duration = 2;
  tile.WaitingTime = 1;
  constexpr std::int64_t kHour = 3'600'000, kDay = 24 * kHour;
  struct Case {
    std::int64_t since;
    bool isOpen;
    std::int64_t left;
    const char* shown;
  };
  // The third case lies in the second cycle: 3 days, 5 hours and 7 minutes after the start is 5:07
  // into a new window, which leaves 2 days less 5:07, or 1 day, 18 hours and 53 minutes. In the
  // second case the next window opens at day 3, 12 hours after day 2 and a half.
  for (const Case& c :
       {Case{2 * kDay, true, 0, "0D : 00H : 00M"},  // the window's last moment is still open
        Case{2 * kDay + 12 * kHour, false, 12 * kHour, "0D : 12H : 00M"},
        Case{3 * kDay + 5 * kHour + 7 * 60'000, true, 2 * kDay - 5 * kHour - 7 * 60'000, "1D : 18H : 53M"}}) {
    Clock::Set(DateTime::FromUnixMilliseconds(start + c.since));
    EXPECT_EQ(tile.IsHappenningEvent(), c.isOpen) << c.shown;
    EXPECT_EQ(c.isOpen ? tile.GetRemainTime() : tile.GetRemainTimeBegins(), c.left) << c.shown;
    // The labels are written anew for the clock just set; the checks above ask the tile itself.
    tile.Init();
    EXPECT_TRUE(game->Shows(c.shown)) << c.shown;
    EXPECT_TRUE(game->Shows(c.isOpen ? "Ends in" : "Begins in"));
  }
}

TEST_F(PvpLobbyTest, EachRankReachedPaysOnceASeasonAndANewSeasonPaysAgain) {
  const auto& bands = Tables().configRankPvp.listConfigRanksPvp;
  // Below the first rank: nothing paid, no rank stored, the list at its top.
  Save::SavePvpPoint(bands[1].RangRanks[0] - 1);
  PVP_PrestartPvp1vs1& prestart = OpenPrestart();
  // Fourteen bands give thirteen rows, as band 0 has none. The row of a rank is therefore one less
  // than the rank: rank 2 scrolls to row 1 and rank 13 to row 12.
  EXPECT_EQ(prestart.GetNumberOfCells(), 13);
  EXPECT_EQ(Save::GetCurrentRankEloPvp(), 0);
  EXPECT_EQ(prestart.ScrolledRow(), 0);
  // Gives a popup opened by mistake the time to appear.
  game->Wait(1);
  EXPECT_FALSE(game->IsOpen("PopupReceiveGift"));

  // Exactly the second rank's rating reaches both ranks, paid together in one popup.
  const int coins = Save::GetCoin(), gems = Save::GetGem();
  Save::SavePvpPoint(bands[2].RangRanks[0]);
  // Rank and claims are read straight after Init, without a wait, while the gifts may reach the
  // balance later. The 30 gems and 4500 coins are the rewards of ranks 1 and 2 together.
  prestart.Init();
  EXPECT_EQ(Save::GetCurrentRankEloPvp(), 2);
  EXPECT_TRUE(Save::IsClaimRewardEloRank(1) && Save::IsClaimRewardEloRank(2));
  EXPECT_FALSE(Save::IsClaimRewardEloRank(3));
  EXPECT_EQ(prestart.ScrolledRow(), 1);
  ASSERT_TRUE(UntilReally([&] { return Save::GetGem() == gems + 30; }, 5));
  EXPECT_EQ(Save::GetCoin(), coins + 4500);
  Shot("pvp-prestart-rewards.png");

  // The rating is unchanged and both ranks are claimed, so this Init must find nothing to pay.
  prestart.Init();
  game->Wait(2);
  EXPECT_EQ(Save::GetGem(), gems + 30) << "once a season";

  // The board of a new season takes the claims back.
  UIRankingPvp1vs1& board = OpenBoard();
  net::InfoRankingPvp1vs1 reply = *board.infoRankingWS;
  // A version above the last one seen is what makes the reply a new season; the rest of it stays
  // as the backend sent it.
  reply.Version = Save::GetLastVersionPvp1vs1() + 1;
  board.OnGetRankingWSSuccess(Body(reply), Tab::World_Score, Save::GetLastVersionClaimPvp1vs1());
  EXPECT_EQ(Save::GetCurrentRankEloPvp(), 0);
  EXPECT_FALSE(Save::IsClaimRewardEloRank(1));
  Save::SavePvpPoint(bands[2].RangRanks[0]);  // the board's row held none
  OpenPrestart();
  ASSERT_TRUE(UntilReally([&] { return Save::GetGem() == gems + 60; }, 5)) << "paid again";
}

TEST_F(PvpLobbyTest, ARankRowFillsTheCellsItHasAndTheTopRankHasNoLineOnward) {
  const auto& bands = Tables().configRankPvp.listConfigRanksPvp;
  // The lowest rating of the last band, so the check also covers its lower edge.
  Save::SavePvpPoint(bands.back().RangRanks[0]);
  PVP_PrestartPvp1vs1& prestart = OpenPrestart();
  EXPECT_EQ(prestart.ScrolledRow(), 12);
  ElementRewardRankElo& top = *prestart.GetCellView(12);
  EXPECT_FALSE(top.GetNode()->Find("line")->IsActive());
  EXPECT_TRUE(prestart.GetCellView(11)->GetNode()->Find("line")->IsActive());
  EXPECT_TRUE(top.GetNode()->Find("reached")->IsActive());

  // More rewards than cells: the cells that exist are filled, and nothing else.
  InfoRankPvp crowded = bands[3];
  // The band was copied above, so the shared table keeps its own rewards.
  for (int more = 0; more < 5; ++more) crowded.listRewardsRank.push_back({TypeGift::Energy, 5 + more});
  ElementRewardRankElo& row = *prestart.GetCellView(0);
  // The row's data refers to the reward list it is given and does not copy it, so crowded must
  // live as long as the row may read it.
  row.SetData(0, DataRewardRankElo(3, crowded));
  EXPECT_EQ(Visible(row.GetNode()->Find("gifts")->Children()), 4);
  // A gift's explanation is a battle's: in the lobby a tap on it does nothing.
  row.GetNode()->Find("gifts")->Children().front()->Get<Button>()->Click();
  game->Wait(0.5f);
  EXPECT_TRUE(Find<PVP_PrestartPvp1vs1>() != nullptr);
  EXPECT_FALSE(game->IsOpen("PopupInfo"));
}

TEST_F(PvpLobbyTest, TheTiersPopupShowsTheTiersAndGiftsThatExistAndHidesTheRest) {
  UIRankingPvp1vs1& board = OpenBoard();
  EXPECT_EQ(board.infoRankingWS->Rewards.size(), 6u);
  ASSERT_EQ(board.infoRankingWS->Rewards[0].Gifts.size(), 3u);
  net::InfoRankingPvp1vs1 reply = *board.infoRankingWS;
  reply.Rewards.resize(2);
  // The first tier now has 3 + 4 = 7 gifts for four cells; the second keeps its 3.
  for (int more = 0; more < 4; ++more) reply.Rewards[0].Gifts.push_back({});
  board.infoRankingWS = reply;
  board.OnClickDisplayRewards();
  game->UntilScreen("PopupInfoRewadsEndSeasonPvp", 3);
  auto* popup = Find<PopupInfoRewadsEndSeasonPvp>();
  const auto& tiers = popup->GetNode()->Find("tiers")->Children();
  EXPECT_EQ(Visible(tiers), 2);
  EXPECT_EQ(Visible(tiers[0]->Find("gifts")->Children()), 4);
  EXPECT_EQ(Visible(tiers[1]->Find("gifts")->Children()), 3);
  EXPECT_TRUE(game->Shows("2-3"));
  Shot("pvp-tiers.png");
}

TEST_F(PvpLobbyTest, AReplyIsFiledUnderTheTabThatAskedAndLastSeasonsRewardIsGivenOnce) {
  UIRankingPvp1vs1& board = OpenBoard();
  board.OnClickBtnRegionScore();
  net::InfoRankingPvp1vs1 late = *board.infoRankingWS;
  late.Data.resize(3);
  // The country's tab is open by now, but the reply names the world tab, so it is stored there and
  // the visible list stays as it was.
  board.OnGetRankingWSSuccess(Body(late), Tab::World_Score, Save::GetLastVersionClaimPvp1vs1());
  EXPECT_EQ(board.infoRankingWS->Data.size(), 3u);
  EXPECT_NE(board.GetNumberOfCells(), 3) << "not shown as the country's";

  // Two replies in flight carry the reward; only the first gives it.
  net::InfoRankingPvp1vs1 reward = *board.infoRankingWS;
  reward.LastSeasonRewards = net::LastSeasonRewardsPvp{};
  reward.LastSeasonRewards->lastRank = 2;
  reward.LastSeasonRewards->Gifts = {{}, {}};
  reward.LastSeasonRewards->Gifts[0].RewardId = static_cast<int>(TypeGift::Gem);
  reward.LastSeasonRewards->Gifts[0].Amount = 70;
  reward.LastSeasonRewards->Gifts[1].RewardId = static_cast<int>(TypeGift::Coin);
  reward.LastSeasonRewards->Gifts[1].Amount = 900;
  const int gems = Save::GetGem(), coins = Save::GetCoin();
  // Read once, before either reply is handled: both requests left with the same claim. Reading it
  // again for the second call would hide a reward paid twice.
  const int claim = Save::GetLastVersionClaimPvp1vs1();
  board.OnGetRankingWSSuccess(Body(reward), Tab::World_Score, claim);
  board.OnGetRankingWSSuccess(Body(reward), Tab::World_Score, claim);
  // Long enough for a second payment to show, which would make 140 gems and 1800 coins.
  game->Wait(3);
  EXPECT_EQ(Save::GetGem(), gems + 70);
  EXPECT_EQ(Save::GetCoin(), coins + 900);
}

TEST_F(PvpLobbyTest, ThePlayerIsOnTheBoardByTheSettledRatingAndPastTheSeasonsEndGetsItsRewardOnce) {
  // Must come before the board opens. 5000 is above every rival, so the player is first and makes
  // the 40 rows 41.
  SettleRating(5000, 9);
  UIRankingPvp1vs1& board = OpenBoard();
  EXPECT_EQ(board.infoRankingWS->YourData->Rank, 1);
  EXPECT_EQ(board.infoRankingWS->YourData->Score, 5000);
  EXPECT_EQ(board.GetNumberOfCells(), 41);
  EXPECT_EQ(Save::GetPvpPoint(), 5000) << "the backend's rating is the player's";
  const int gems = Save::GetGem(), coins = Save::GetCoin();

  SetClock("2026-03-10 08:00:00");
  board.Init();
  // The old reply may still be held after Init, so the wait is for the new season's number and not
  // just for a reply.
  ASSERT_TRUE(UntilReally([&] { return board.infoRankingWS && board.infoRankingWS->Version == 10; }));
  EXPECT_TRUE(UntilReally([&] { return Save::GetGem() == gems + 800; }, 6)) << "rank 1's reward";
  EXPECT_EQ(Save::GetCoin(), coins + 50000);
  EXPECT_EQ(Save::GetLastVersionClaimPvp1vs1(), 9);
  EXPECT_EQ(Save::GetLastVersionPvp1vs1(), 10);
  Shot("pvp-season-reward.png");

  game->Wait(2);
  // The claim of season 9 has to survive a new start of the game; if it were lost, the reward
  // would be paid again and the gems would stand at 1600 more.
  StartGame();
  OpenBoard();
  game->Wait(3);
  EXPECT_EQ(Save::GetGem(), gems + 800) << "once";
}

// The season's countdown runs only while the board shows, and tells the arena's clock what the backend said.
TEST_F(PvpLobbyTest, TheBoardCountsTheSeasonDownWhileItShowsAndSetsTheArenasClock) {
  UIRankingPvp1vs1& board = OpenBoard();
  ASSERT_FALSE(board.infoRankingWS->Maintain);
  EXPECT_TRUE(board.disposable.IsRunning());
  // The countdown may have moved on since the reply came, hence the tolerance.
  EXPECT_NEAR(SessionManager::RemainTime(), static_cast<double>(board.infoRankingWS->TimeRemain), 2);
  board.Show(false, false);
  EXPECT_FALSE(board.disposable.IsRunning());
  EXPECT_FALSE(board.isActiveTime);
}

// The ladder's ranking lists the riders that the board last had: from the top, or those around the player.
TEST_F(PvpLobbyTest, TheLaddersRankingListsTheBoardsRidersAndThoseAroundThePlayer) {
  SettleRating(1500, 9);
  UIRankingPvp1vs1& board = OpenBoard();
  const int place = board.infoRankingWS->YourData->Rank;
  // The list around the player holds kAroundMe riders on each side. Nearer the top there would be
  // too few above, and the player would not be at index kAroundMe, where the test looks.
  ASSERT_GT(place, PVP_Ranking::kAroundMe + 1) << "the fixture's rivals stand above and below the player";
  OpenPvpRankingReward(false);
  ASSERT_TRUE(UntilReally([] { return Find<PVP_RankingReward>() != nullptr; }));
  game->RunFrames(2);
  PVP_Ranking& ranking = *Find<PVP_RankingReward>()->ranking;
  EXPECT_EQ(ranking.GetNumberOfCells(), static_cast<int>(board.infoRankingWS->Data.size()));
  const PVPRankingItem& first = *ranking.GetCellView(0);
  EXPECT_EQ(first.GetNode()->Find("name")->Get<Text>()->GetText(), board.infoRankingWS->Data[0].DisplayName);
  EXPECT_TRUE(first.GetNode()->Find("medal")->IsActive());
  EXPECT_EQ(ranking.GetNode()->Find("myRank/orderTxt")->Get<Text>()->GetText(), std::to_string(place));
  Shot("pvp-ladder-ranking-board.png");

  game->Tap("filters/me");
  game->RunFrames(2);
  EXPECT_EQ(ranking.GetNumberOfCells(), 2 * PVP_Ranking::kAroundMe + 1);
  const PVPRankingItem& middle = *ranking.GetCellView(PVP_Ranking::kAroundMe);
  EXPECT_TRUE(middle.isMe);
  EXPECT_EQ(middle.GetNode()->Find("points/value")->Get<Text>()->GetText(), "1,500");
}

}  // namespace
}  // namespace pyre
