#include <cstdlib>
#include <filesystem>
#include <set>

#include "battle/flow/GameController.h"
#include "battle/modes/ModeHooks.h"
#include "dev/Autopilot.h"
#include "engine/platform/Display.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/LoadingScene.h"
#include "lobby/LobbyController.h"
#include "modes/WorldScoreTest.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "modes/worldscore/UIEndGameWS.h"
#include "modes/worldscore/UIWSMain.h"
#include "online/services/Network.h"
#include "player/ShipController.h"

// The world score from the lobby, through real input: the board, the line-up of nine slots, a free play of three
// rounds with its live board and switches of dragon, the upload and the score on both boards; then the day's free
// plays run out, a gem play is paid for only once the server has the score, and a score chest opens.
namespace pyre {
namespace {

constexpr int kSlots = 9;
constexpr int kGems = 12;
constexpr int kFramesToSettleArt = 40;

class WorldScoreJourney : public WorldScoreTest {
 protected:
  WorldScoreJourney() {
    for (int type = 0; type < kDragonCount; ++type) Save::SetUnlockDragon(type, true);
    Save::SetUnlockPet(0, true);
    Save::SetGem(kGems);
    StartGame();
  }

  static UiRankingWorldScore* Board() { return Lobby().bodyTranform->GetInChildren<UiRankingWorldScore>(true); }

  void Shot(const char* name) {
    if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
      // Frames are drawn only for pictures here, and a page of art reaches the GPU a slice a drawn frame.
      for (int frame = 0; frame < kFramesToSettleArt; ++frame) {
        Service<Display>().Screenshot();
        game->RunFrames(1);
      }
      game->Shot(std::filesystem::path(folder) / name);
    }
  }

  void OpenPreStart() {
    ASSERT_TRUE(UntilReally([] { return Board() && Board()->infoRankingWS && RunningProfile().levelWS.size() == 3; }))
        << "the board and its round levels";
    game->Tap("btnPlay");
    game->UntilScreen("UIPreStartModeWS", 3);
  }

  /// Plays the run to its end screen, through the battle's real input, and waits for the server's answer.
  BattleReport Fly(std::string_view playButton) {
    game->Tap(playButton);
    game->Until([] { return GameController::Existing() && Battle().isActionIngame; }, "the run to begin", 20);
    Autopilot pilot(*game);
    pilot.patienceSeconds = 1500;
    pilot.afterEachFrame = [&] {
      if (const ShipController* dragon = Battle().shipController; dragon && Battle().isActionIngame) {
        steered.insert(dragon->indexWS);
      }
      const UIWSMain* hud = UIWSMain::InBattle();
      if (!hud || !hud->board.isActiveRanking) return;
      const LiveRankingWS& board = hud->board;
      if (!firstLiveRank) {
        firstLiveRank = board.ranking[board.indexMe]->rank;
        scoreAbove = board.ranking[board.indexMe - 1]->score;
      }
      lastLiveRank = board.ranking[board.indexMe]->rank;
    };
    return pilot.Play();
  }

  /// The own row's rank on the live board as the run began and as it ended, and the score of the row above it.
  int firstLiveRank = 0, lastLiveRank = 0, scoreAbove = 0;
  /// The places of the team whose dragon the player steered.
  std::set<int> steered;
};

TEST_F(WorldScoreJourney, AFreeRunOfThreeRoundsScoresOnBothBoardsAndTheGemRunsArePaidOnlyOnceTaken) {
  game->Tap("btnPlayWS");
  game->Tap("modes/ws");
  OpenPreStart();
  Shot("world-score-prestart.png");

  // The nine slots: each turn's three teams get a dragon of their own; the first team of the first turn a pet too.
  game->Tap("team/cell0");
  game->UntilScreen("UISelectTeamWS", 3);
  for (int slot = 0; slot < kSlots; ++slot) {
    const int turn = slot / 3, team = slot % 3;
    // The selected turn's and team's own buttons give way to their lit looks.
    if (team == 0 && turn > 0) game->Tap(fmt::format("turn{}/btnTurn", turn));
    if (team > 0) game->Tap(fmt::format("team{}/btnTeam", team));
    game->Wait(0.3f);
    if (slot > 0) {
      game->Tap(fmt::format("home{}/cell", slot));
      game->Tap("btnEquip");
    }
    EXPECT_EQ(Save::GetDragonChosenWS(team, turn), slot) << "slot " << slot + 1;
  }
  game->Tap("turn0/btnTurn");
  game->Tap("petLeft");
  game->Tap("home0/cell");
  game->Tap("btnEquip");
  EXPECT_EQ(Save::GetPetChosenWS(0, 0), 0);
  Shot("world-score-line-up.png");
  game->Back();
  game->UntilScreen("UIPreStartModeWS", 3);
  EXPECT_TRUE(game->Shows("Free plays 5/5"));

  const int gems = Save::GetGem();
  const BattleReport free = Fly("panelFree/btnPlay");
  EXPECT_EQ(free.result, "uploaded");
  EXPECT_EQ(free.errors, 0);
  EXPECT_EQ(Hooks<WorldScoreHooks>().indexRound, 2) << "three rounds";
  EXPECT_GE(steered.size(), 2u) << "the player switched dragons";
  const int score = Battle().data.score;
  ASSERT_GT(score, 0);
  ASSERT_GT(firstLiveRank, 0) << "the live board showed";
  EXPECT_EQ(lastLiveRank<firstLiveRank, score> scoreAbove) << "the own row climbs past what its total beats";
  EXPECT_EQ(Save::GetCountPlayWS(), 1);
  EXPECT_EQ(Save::GetScoreDailyWS(), score);
  EXPECT_EQ(Save::GetGem(), gems);
  Shot("world-score-end.png");

  // Back to the board, which now holds the score, and so does the country's.
  game->Tap("buttons/btnBack");
  game->UntilScene(LoadingScene::kLobby, 10);
  ASSERT_TRUE(UntilReally([] { return Board() && Board()->infoRankingWS; }));
  EXPECT_EQ(Board()->infoRankingWS->YourData->Score, score);
  game->Tap("nation");
  ASSERT_TRUE(UntilReally([] { return Board()->infoRankingNation.has_value(); }));
  EXPECT_EQ(Board()->infoRankingNation->YourData->Score, score);

  // The day's free plays are used up: the next run is paid for, but only once the server has taken its score.
  Save::SetCountPlayWS(5);
  OpenPreStart();
  EXPECT_FALSE(game->Shows("Free plays"));
  Service<Network>().isReachable = false;
  game->Tap("panelGem/btnPlay");
  game->Until([] { return GameController::Existing() && Battle().isActionIngame; }, "the paid run to begin", 20);
  Autopilot pilot(*game);
  pilot.patienceSeconds = 1500;
  EXPECT_EQ(pilot.Play().result, "unsent") << "no upload while offline";
  ASSERT_TRUE(game->Shows("Try again"));
  EXPECT_EQ(Save::GetGem(), gems) << "nothing charged for a score the server has not taken";
  EXPECT_EQ(Save::GetCountPlayWS(), 5);
  Service<Network>().isReachable = true;
  game->Tap("Try again");
  ASSERT_TRUE(UntilReally([] { return UIEndGameWS::InBattle() && UIEndGameWS::InBattle()->isSendSCoreSuccess; }));
  EXPECT_EQ(Save::GetGem(), gems - UIEndGameWS::GEM_PLAY_WS);
  EXPECT_EQ(Save::GetCountPlayWS(), 5);
  EXPECT_GE(Save::GetScoreDailyWS(), 500);

  // The day's score opens the first chest, whose free gifts are claimed once.
  game->Tap("buttons/btnBack");
  game->UntilScene(LoadingScene::kLobby, 10);
  OpenPreStart();
  const int coins = Save::GetCoin();
  game->Tap("chest0");
  game->UntilScreen("PopupVictoryChest", 3);
  Shot("world-score-chest.png");
  game->Tap("free/claim/on");
  game->Wait(3);
  EXPECT_TRUE(Save::GetClaimFreeChestWS(0));
  EXPECT_GT(Save::GetCoin(), coins);
}

}  // namespace
}  // namespace pyre
