/*
 * Opens the world-score board in the lobby and feeds it replies, both from the running backend and
 * written by hand. A reply goes through one handler, which takes the body, the tab that asked and
 * the claim version known when the request was sent; it updates that tab's board, the saved season
 * and any reward. Calling the handler directly lets the tests stage late, broken and doubled
 * replies that a live server would seldom give. Gems and versions are read back from the save.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "modes/WorldScoreTest.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "online/sync/UserDataServices.h"

// The world-score board in the lobby, against the game's own backend: its rows, its tabs, its seasons and last
// season's reward.
namespace pyre {
namespace {

using Tab = UiRankingWorldScore::Tab;

// The game is started in the constructor, so each test begins in a running game and may start it
// again to act as a restart.
class WorldScoreBoardTest : public WorldScoreTest {
 protected:
  WorldScoreBoardTest() { StartGame(); }

  UiRankingWorldScore& OpenBoard() {
    OpenUiRankingWorldScore();
    // The board node can exist before its data, so the wait is for the first reply. The null check
    // comes first because the board may not be there yet.
    EXPECT_TRUE(UntilReally([] { return FindBoard() && FindBoard()->infoRankingWS.has_value(); })) << "the board";
    return *FindBoard();
  }

  static UiRankingWorldScore* FindBoard() { return Lobby().bodyTranform->GetInChildren<UiRankingWorldScore>(true); }

  /// A board's body as the backend would send it.
  static std::string Body(const net::InfoRankingWS& board) { return net::ToJsonText(board); }
};

TEST_F(WorldScoreBoardTest, TheBoardListsTheRivalsTheOwnRowAndHandsOnTheRounds) {
  UiRankingWorldScore& board = OpenBoard();
  EXPECT_EQ(board.GetNumberOfCells(), 40);
  // Rank 0 means that the player has no score yet, which the row shows as "--".
  EXPECT_EQ(board.infoRankingWS->YourData->Rank, 0);
  EXPECT_TRUE(game->Shows("--"));
  // The round levels arrive with the board and are handed to the profile. The size is asserted
  // first, as the next line indexes the list.
  ASSERT_EQ(RunningProfile().levelWS.size(), 3u);
  EXPECT_EQ(RunningProfile().levelWS[0].Level, 6);
  EXPECT_EQ(PlayerDataManager::GetLastVersionWS(), 9);
  EXPECT_EQ(board.GetCellViewSize(19), 100);
  EXPECT_EQ(board.GetCellViewSize(5), 80);
  // Pictures are taken only if the variable names a folder, so an ordinary run skips these waits.
  const auto shot = [this](const char* name) {
    if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
      game->Wait(2);
      game->Shot(std::filesystem::path(folder) / name);
    }
  };
  shot("world-score-board.png");

  board.OnClickDisplayTimeRemain();
  game->UntilScreen("PopupSeasionEndWS", 3);
  EXPECT_TRUE(game->Shows("Season 9"));
  shot("world-score-season.png");
  // The season popup is closed before the rewards are opened from the board.
  game->Back();
  board.OnClickDisplayRewards();
  game->UntilScreen("PopupInfoRewardsRanking", 3);
  EXPECT_TRUE(game->Shows("500"));
  shot("world-score-rewards.png");
}

TEST_F(WorldScoreBoardTest, AReplyIsFiledUnderTheTabThatAskedAndAShortOneReadsAsEmpty) {
  UiRankingWorldScore& board = OpenBoard();
  // A copy, since the handler replaces the board's own data further down.
  const auto world = *board.infoRankingWS;
  board.OnClickBtnRegionScore();
  // The world board's late reply, while the country tab is current, does not show as the country's.
  net::InfoRankingWS late = world;
  // Cut to 3 rows so that the late reply can be told from the 40 rows of a real one.
  late.Data.resize(3);
  board.OnGetRankingWSSuccess(Body(late), Tab::World_Score, PlayerDataManager::GetLastVersionClaimWS());
  EXPECT_EQ(board.infoRankingWS->Data.size(), 3u);
  // The world's data took the 3 rows, but the list on screen belongs to the country tab and must
  // not follow.
  EXPECT_NE(board.GetNumberOfCells(), 3);
  ASSERT_TRUE(UntilReally([&] { return board.infoRankingNation.has_value(); }));
  EXPECT_EQ(board.GetNumberOfCells(), 40) << "the country's rivals, the player not yet among them";

  // A reply without rows or the player's own: no rows, the player unranked, the season as it was.
  board.OnGetRankingWSSuccess("{}", Tab::Nation_Score, PlayerDataManager::GetLastVersionClaimWS());
  EXPECT_EQ(board.GetNumberOfCells(), 0);
  EXPECT_EQ(board.infoRankingNation->YourData->Rank, -1);
  EXPECT_EQ(PlayerDataManager::GetLastVersionWS(), 9);
  // Text that cannot be read must leave the board from the reply before it in place.
  board.OnGetRankingWSSuccess("not a board", Tab::Nation_Score, 0);
  EXPECT_EQ(board.infoRankingNation->YourData->Rank, -1);
}

TEST_F(WorldScoreBoardTest, LastSeasonsRewardIsGivenOnceEvenWhenTwoRepliesCarryIt) {
  UiRankingWorldScore& board = OpenBoard();
  PlayerDataManager::SetLastVersionWS(9);
  net::InfoRankingWS reply = *board.infoRankingWS;
  // Season 10 while the save says 9, so the reward belongs to the season just over.
  reply.Version = 10;
  net::LastSeasonRewards reward;
  reward.lastRank = 2;
  reward.RewardId = static_cast<int>(TypeGift::Gem);
  reward.Amount = 300;
  reply.LastSeasonRewards = reward;
  const int gems = PlayerDataManager::GetGem();
  // Read once and passed twice, because the first reply changes the saved value.
  const int claim = PlayerDataManager::GetLastVersionClaimWS();
  // Two requests went with the same claim; both replies carry the reward.
  board.OnGetRankingWSSuccess(Body(reply), Tab::World_Score, claim);
  board.OnGetRankingWSSuccess(Body(reply), Tab::World_Score, claim);
  // The claim is noted as the season that paid, 9, while the current season moves on to 10.
  EXPECT_EQ(PlayerDataManager::GetLastVersionClaimWS(), 9);
  EXPECT_EQ(PlayerDataManager::GetLastVersionWS(), 10);
  // Gives a second payment time to arrive; it would show as 600 more gems and not 300.
  game->Wait(3);
  EXPECT_EQ(PlayerDataManager::GetGem(), gems + 300);
}

TEST_F(WorldScoreBoardTest, PastTheSeasonsEndTheRewardComesOnceAndNotAfterARestart) {
  net::UpdateLeaderBoardRequest score;
  score.LeaderBoardName = "WorldScore";
  // Sent to the backend so that the player leads the season. The test goes on only after the
  // reply, otherwise the season could end without the score.
  score.Score = 2000000;
  bool taken = false;
  ZentorIO::Instance().SendMessageG(score, [&](const net::MessageResponse&) { taken = true; });
  ASSERT_TRUE(UntilReally([&] { return taken; }));
  OpenBoard();
  // Read before the clock moves, since the reward may be paid as soon as the new season's board
  // arrives.
  const int gems = PlayerDataManager::GetGem();

  // Moves past the end of season 9, so the next board comes as season 10 with last season's
  // reward.
  SetClock("2026-03-10 08:00:00");
  UiRankingWorldScore& board = OpenBoard();
  EXPECT_EQ(board.infoRankingWS->Version, 10);
  EXPECT_TRUE(UntilReally([&] { return PlayerDataManager::GetGem() == gems + 500; }, 6)) << "rank 1's reward";
  EXPECT_EQ(PlayerDataManager::GetLastVersionClaimWS(), 9);

  // Two more chances to pay again: setting up the same board anew, then a fresh start that knows
  // of the claim only from what was kept. After StartGame the board reference is no longer used.
  board.Init();
  game->Wait(2);
  StartGame();
  OpenBoard();
  game->Wait(3);
  EXPECT_EQ(PlayerDataManager::GetGem(), gems + 500) << "once";
}

TEST_F(WorldScoreBoardTest, PlayWaitsForTheSeasonsRoundLevels) {
  UiRankingWorldScore& board = OpenBoard();
  // Stands for a board that came without its rounds. The first click must open nothing and ask for
  // them again, and only the second click, with 3 levels back, opens the pre-start.
  RunningProfile().levelWS.clear();
  board.OnClickPlay();
  game->Wait(0.2f);
  EXPECT_FALSE(game->IsOpen("UIPreStartModeWS")) << "no pre-start without the round levels";
  ASSERT_TRUE(UntilReally([] { return RunningProfile().levelWS.size() == 3; })) << "the board asked again";
  board.OnClickPlay();
  game->UntilScreen("UIPreStartModeWS", 3);
}

TEST_F(WorldScoreBoardTest, ARowShowsNothingOfThePlayerItShowedBefore) {
  UiRankingWorldScore& board = OpenBoard();
  ElementRankingWorldScore& row = *board.GetCellView(0, 0);
  net::DataRankingWorldScore next;
  // Only the id and rank are filled in. A name left over from the row's former player would show
  // up below.
  next.ZentorId = "someone";
  next.Rank = 0;
  board._data[0] = next;
  // Binds the same row to the new data; the reference taken above sees the change.
  board.GetCellView(0, 0);
  EXPECT_EQ(row.Id(), "someone");
  EXPECT_EQ(row.Name(), "");
  // Ranks from 1 up are shown as they are, while 0 and anything negative come out as -1, the mark
  // for unranked.
  for (const auto& [rank, shown] : std::vector<std::pair<int, int>>{{0, -1}, {-7, -1}, {-1, -1}, {3, 3}, {250, 250}})
    EXPECT_EQ(ShownRank(rank), shown) << rank;
}

}  // namespace
}  // namespace pyre
