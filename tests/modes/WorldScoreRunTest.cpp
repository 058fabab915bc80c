/*
 * Checks the run's rules on saved data and bare nodes, without opening the mode's screens. Line-up
 * tests write kinds by team and turn, then read the rounds built from them or the slots that
 * EquipWS leaves. Board tests feed a made reply to SetInfoRanking, pass running totals to
 * UpdateRanking and read the rows back as text. The day's reset is given its moment as an
 * argument, so no test depends on the machine's clock.
 */
#include "foundation/save/PlayerDataManager.h"
#include "modes/worldscore/InfoDragonWS.h"
#include "modes/worldscore/LiveRankingWS.h"
#include "modes/worldscore/PreStartWS.h"
#include "modes/worldscore/TeamSelectWS.h"
#include "support/EngineTest.h"

// The world-score run's rules that need no battle: the rounds that a line-up makes, the board around the player and
// its climb, the day's reset, and the slots of the line-up.
namespace pyre {
namespace {

using Save = PlayerDataManager;
using testing::ElementsAre;

class WorldScoreRunTest : public EngineTest {
 protected:
  /// Clears the default dragon of the first slot, so that a test lays out the line-up it wants.
  static void EmptyLineUp() {
    // Writes -1, the mark of an empty slot, into the dragons alone; pets and rune stones keep what
    // they had.
    for (int turn = 0; turn < kTurnsWS; ++turn) {
      for (int team = 0; team < kTeamsWS; ++team) Save::SetDragonChosenWS(-1, team, turn);
    }
  }
};

TEST_F(WorldScoreRunTest, EmptyTurnsAreSkippedAndTeamsKeepTheirPlaces) {
  EXPECT_EQ(Save::GetDragonChosenWS(0, 0), 0) << "a fresh line-up flies the first dragon";
  EXPECT_EQ(Save::GetDragonChosenWS(1, 0), -1);
  EXPECT_EQ(Save::GetPetChosenWS(0, 0), -1);

  EmptyLineUp();
  // The arguments are kind, team, turn. Turns 0 and 2 get one dragon each and turn 1 stays empty,
  // so three turns make two rounds.
  Save::SetDragonChosenWS(4, 1, 0);
  Save::SetPetChosenWS(2, 1, 0);
  Save::SetDragonChosenWS(7, 2, 2);
  Save::SetRSChosenWS(3, 2, 2);
  InfoDragonWS info;
  info.InitInfoDragon();
  EXPECT_EQ(info.maxTeam, 2);
  ASSERT_TRUE(info.listInfoDragon1 && info.listInfoDragon2);
  EXPECT_FALSE(info.listInfoDragon3);

  const TeamWS& first = info.InfoDragon(0);
  EXPECT_THAT(info.listIndex, ElementsAre(1));
  // Saved kinds count from 0 while the enum names count from 1: 4 reads as Dragon05, pet 2 as
  // Pet03 and rune stone 3 as SS04. An unset rune stone becomes None.
  EXPECT_EQ(first[1]->typeDragon, TypeDragon::Dragon05);
  EXPECT_EQ(first[1]->typePet, TypePet::Pet03);
  EXPECT_EQ(first[1]->typeRS, TypeSS::None);

  // InfoDragon also refills listIndex for the round it is asked for, so the list has to be read
  // after the matching call.
  const TeamWS& second = info.InfoDragon(1);
  EXPECT_THAT(info.listIndex, ElementsAre(2)) << "turn 2's only dragon, at its own place";
  EXPECT_EQ(second[2]->index, 2);
  EXPECT_EQ(second[2]->typeRS, TypeSS::SS04);
  EXPECT_EQ(GetTurnByRound(0), 0);
  // Round 1 is the second turn that has a dragon, and since turn 1 is empty that is turn 2.
  EXPECT_EQ(GetTurnByRound(1), 2);

  EmptyLineUp();
  Save::SetDragonChosenWS(3, 0, 2);
  EXPECT_EQ(GetTurnByRound(0), 2) << "a run of turn 2 alone shows its team numbers 7 to 9";
}

class LiveBoardTest : public WorldScoreRunTest {
 protected:
  // Builds the rows by hand in a column and gives the board their components, so the board works
  // without the battle's screen around it.
  LiveBoardTest() {
    Node* rows = Make("{rect: {size: [300, 200]}, column: 2}");
    for (int row = 0; row < LiveRankingWS::kRows; ++row) {
      Node* made = Make("{use: modes/ws-hud/row}", rows);
      made->SetName("row" + std::to_string(row));
      board.ranking[row] = made->Get<ElementRankingIngameWS>();
    }
    parent = rows;
  }

  // Pairs are rank and score from the top down; own is the player's rank as the server gives it,
  // apart from the entries. Names are made from the rank, so a test can tell which entry moved.
  static net::InfoRankingIngameWS Reply(std::vector<std::pair<int, int>> ranksAndScores, int own) {
    net::InfoRankingIngameWS reply;
    for (const auto& [rank, score] : ranksAndScores) {
      net::DataRankingWorldScore entry;
      entry.Rank = rank;
      entry.Score = score;
      entry.DisplayName = "p" + std::to_string(rank);
      reply.Data.push_back(entry);
    }
    net::InfoYourDataWS mine;
    mine.Rank = own;
    reply.YourData = mine;
    return reply;
  }

  /// Rank, name and score of the rows from the top, as the screen shows them.
  std::vector<std::string> Shown() const {
    // Walks the parent's children rather than the board's array, because the order of the children
    // is the order on the screen.
    std::vector<std::string> shown;
    for (const auto& child : parent->Children()) {
      const auto& row = *child->Get<ElementRankingIngameWS>();
      shown.push_back(row.GetNode()->Find("txtRank")->Get<Text>()->GetText() + " " +
                      row.GetNode()->Find("txtName")->Get<Text>()->GetText() + " " +
                      row.GetNode()->Find("txtScore")->Get<Text>()->GetText());
    }
    return shown;
  }

  LiveRankingWS board;
  Node* parent = nullptr;
};

TEST_F(LiveBoardTest, TheOwnRowStandsByRankAndClimbsPastWhatItsTotalBeats) {
  // Below the first three, the fourth entry is the player's own; a total that beats two rows passes both at once.
  ASSERT_TRUE(board.SetInfoRanking(Reply({{38, 900}, {39, 700}, {40, 500}, {41, 100}}, 41)));
  // Own rank 41 is the fourth entry, hence index 3, and its 100 points are the base for the totals
  // below.
  EXPECT_EQ(board.indexMe, 3);
  board.UpdateRanking(0);
  EXPECT_THAT(Shown(), ElementsAre("38 p38 900", "39 p39 700", "40 p40 500", "41 p41 100"));
  // The base of 100 and a total of 750 make 850, above 700 and 500 but below 900. The ranks stay
  // with the places while names and scores move.
  board.UpdateRanking(750);
  EXPECT_THAT(Shown(), ElementsAre("38 p38 900", "39 p41 850", "40 p39 700", "41 p40 500"));
  // The argument is the run's whole total, not a gain since the last call: 100 + 800 gives 900,
  // and the earlier 750 is not added again.
  board.UpdateRanking(800);
  EXPECT_THAT(Shown(), ElementsAre("38 p38 900", "39 p41 900", "40 p39 700", "41 p40 500"))
      << "a total equal to a row's score does not pass it";
  // 901 is the first score above 900, so the own row reaches the top.
  board.UpdateRanking(801);
  EXPECT_THAT(Shown(), ElementsAre("38 p41 901", "39 p38 900", "40 p39 700", "41 p40 500"));
}

TEST_F(LiveBoardTest, AnUnrankedPlayerStandsFourthAndTheTopStaysPut) {
  // An own rank of -1 replaces the fourth entry: the one with 20 points is not shown, and the
  // player starts there from 0. Ranks from 10000 on read 10K+, while 9999 is still written out.
  ASSERT_TRUE(board.SetInfoRanking(Reply({{9998, 50}, {9999, 40}, {10000, 30}, {10001, 20}}, -1)));
  board.UpdateRanking(0);
  EXPECT_THAT(Shown(), ElementsAre("9998 p9998 50", "9999 p9999 40", "10K+ p10000 30", "10K+ You 0"))
      << "a player who has chosen no name";
  // 45 beats 30 and 40 but not 50, so the player takes the second place and the rank 9999 that
  // belongs to it.
  board.UpdateRanking(45);
  EXPECT_THAT(Shown(), ElementsAre("9998 p9998 50", "9999 You 45", "10K+ p9999 40", "10K+ p10000 30"));

  // A rank of 0, or below -1, fits no case and is unranked.
  ASSERT_TRUE(board.SetInfoRanking(Reply({{1, 50}, {2, 40}, {3, 30}, {4, 20}}, 0)));
  EXPECT_EQ(board.indexMe, 3);
  // The first among the first three takes the top row at once, and never swaps.
  ASSERT_TRUE(board.SetInfoRanking(Reply({{1, 50}, {2, 40}, {3, 30}, {4, 20}}, 1)));
  EXPECT_EQ(board.indexMe, 0);
  // The base of 50 counts here too: 50 + 100 shows 150.
  board.UpdateRanking(100);
  EXPECT_THAT(Shown(), ElementsAre("1 p1 150", "2 p2 40", "3 p3 30", "4 p4 20"));
}

TEST_F(LiveBoardTest, AShortOrMissingReplyLeavesTheBoardOff) {
  EXPECT_FALSE(board.SetInfoRanking(std::nullopt));
  // Three entries are one short of the board's four rows, so the reply is refused though the own
  // rank is among them.
  EXPECT_FALSE(board.SetInfoRanking(Reply({{1, 50}, {2, 40}, {3, 30}}, 2)));
  EXPECT_FALSE(board.isActiveRanking);
  // An update without an accepted reply must do nothing; in particular it must not switch the
  // board on.
  board.UpdateRanking(100);
  EXPECT_FALSE(board.isActiveRanking);
}

TEST_F(WorldScoreRunTest, TheDayResetsOnceItsBoundaryHasPassed) {
  const auto at = [](const char* moment) { return *DateTime::Parse(moment); };
  // First use: yesterday's boundary is stored, nothing is cleared, and the new day comes at 23:59:59.
  Save::SetScoreDailyWS(700);
  // The result is the number of seconds to the next boundary: from 10:00:00 to 23:59:59 is 13 h 59
  // min 59 s, or 50399.
  EXPECT_DOUBLE_EQ(ResetDayWS(at("2026-03-04 10:00:00")), 13 * 3600 + 59 * 60 + 59);
  EXPECT_EQ(Save::GetTimeResetDailyWS(), "2026-03-03 23:59:59");
  EXPECT_EQ(Save::GetScoreDailyWS(), 700);

  Save::SetCountPlayWS(5);
  Save::SetClaimFreeChestWS(2, true);
  Save::SetClaimSpecialChestWS(3, true);
  ResetDayWS(at("2026-03-04 23:58:59"));
  EXPECT_EQ(Save::GetCountPlayWS(), 5) << "23 h 59 min after the boundary is still the same day";

  // Exactly 24 hours after the stored boundary the new day begins, so equality is enough. The
  // score, the count of plays and both kinds of claims are cleared together.
  ResetDayWS(at("2026-03-04 23:59:59"));
  EXPECT_EQ(Save::GetScoreDailyWS(), 0);
  EXPECT_EQ(Save::GetCountPlayWS(), 0);
  EXPECT_FALSE(Save::GetClaimFreeChestWS(2));
  EXPECT_FALSE(Save::GetClaimSpecialChestWS(3));
  // The boundary stored is that of the day before the moment's date, and this last second still
  // belongs to the 4th.
  EXPECT_EQ(Save::GetTimeResetDailyWS(), "2026-03-03 23:59:59");

  // A stored boundary that no longer reads is as none: stored afresh, nothing cleared.
  Save::SetTimeResetDailyWS("04/03/2026 11:59 PM");
  // A score that is not 0 shows that storing a fresh boundary clears nothing.
  Save::SetScoreDailyWS(40);
  ResetDayWS(at("2026-03-06 09:00:00"));
  EXPECT_EQ(Save::GetTimeResetDailyWS(), "2026-03-05 23:59:59");
  EXPECT_EQ(Save::GetScoreDailyWS(), 40);
}

TEST_F(WorldScoreRunTest, AKindStandsInOneSlotAtMost) {
  EquipWS(TAB_DRAGON::DRAGON, 3, 0, 0);
  EXPECT_EQ(Save::GetDragonChosenWS(0, 0), 3);
  // The arguments are category, kind, team, turn. Equipping kind 3 again moves it: its old slot
  // goes back to -1.
  EquipWS(TAB_DRAGON::DRAGON, 3, 2, 1);
  EXPECT_EQ(Save::GetDragonChosenWS(0, 0), -1) << "moved out of the slot that held it";
  EXPECT_EQ(Save::GetDragonChosenWS(2, 1), 3);

  EquipWS(TAB_DRAGON::PET, 5, 2, 1);
  EquipWS(TAB_DRAGON::RUNSTONE, 1, 1, 2);
  EXPECT_EQ(Save::GetPetChosenWS(2, 1), 5);
  EXPECT_EQ(Save::GetRSChosenWS(1, 2), 1) << "a slot may hold a rune stone without a dragon";
  // A slot that is already taken is overwritten: pet 6 replaces pet 5.
  EquipWS(TAB_DRAGON::PET, 6, 2, 1);
  EXPECT_EQ(Save::GetPetChosenWS(2, 1), 6);
  EXPECT_EQ(Save::GetDragonChosenWS(2, 1), 3) << "the categories are independent";
}

TEST_F(WorldScoreRunTest, AChestsRandomKindsBecomeFragmentsOfOneUnit) {
  const GiftList gifts{{TypeGift::Coin, 500}, {TypeGift::Fragment_RS_Random, 2}, {TypeGift::Fragment_Pet_Random, 4}};
  const GiftList resolved = ResolveChestGifts(gifts);
  ASSERT_EQ(resolved.size(), 3u);
  // A gift of a fixed kind passes through unchanged and keeps its place in the list.
  EXPECT_EQ(resolved[0], gifts[0]);
  const auto name = [](TypeGift type) { return std::string(NameOf(type)); };
  // The unit is drawn at random, so the test checks the family by the start of the name, and that
  // the random kind itself is gone.
  EXPECT_THAT(name(resolved[1].type), testing::StartsWith("Fragment_RS"));
  EXPECT_NE(resolved[1].type, TypeGift::Fragment_RS_Random);
  EXPECT_EQ(resolved[1].amount, 2);
  EXPECT_THAT(name(resolved[2].type), testing::StartsWith("Fragment_Pet"));
  EXPECT_NE(resolved[2].type, TypeGift::Fragment_Pet_Random);
}

}  // namespace
}  // namespace pyre
