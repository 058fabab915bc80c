#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "battle/flow/GameController.h"
#include "combat/IHealth.h"
#include "dev/Autopilot.h"
#include "dev/BattleSetup.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "foundation/events/EventManager.h"
#include "foundation/managers/GameManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "modes/WorldScoreTest.h"
#include "online/services/Context.h"
#include "player/ShipController.h"
#include "pvp/EloRank.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/lobby/PVP_Matching1vs1.h"
#include "pvp/match/PvpIngameController.h"
#include "pvp/match/ResultScreens.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/screens/PVP_PrestartPvp1vs1.h"
#include "pvp/screens/UIRankingPvp1vs1.h"

// A duel from the lobby, through real input: the battle button, a name, the arena's board and pre-start, the wait
// for a rival that ends with the bot, the match flown to its end, the result, and the board with the player on it;
// then the season ends and last season's reward comes, once. And a duel lost to the bot, which costs what it showed.
namespace pyre {
namespace {

constexpr int kFramesToSettleArt = 40;
/// A lead that no bot makes up in a short match.
constexpr int kWinningLead = 1'000'000;
constexpr float kMatchSeconds = 12;

class PvpJourney : public WorldScoreTest {
 protected:
  PvpJourney() {
    Loadout{.dragon = 0}.Equip();
    for (const StepTut step : ValuesOf<StepTut>()) Save::SetStateTutorial(step, true);
  }
  ~PvpJourney() override { ClientRoom::cleanClientRoomIfNeeded(); }

  template <class Screen>
  static Screen* Shown() {
    Screen* screen = FindInScene<Screen>();
    return screen && screen->IsShow() ? screen : nullptr;
  }

  static PVP_Result1vs1* Result() {
    PvpIngameController* match = GameController::Existing() ? PvpIngameController::Instance() : nullptr;
    PVP_Result1vs1* result = match ? match->ResultScreen() : nullptr;
    return result && result->IsShow() ? result : nullptr;
  }

  static bool InMatch() {
    return GameController::Existing() && GameController::Mode() == GameMode::PVP && Battle().isActionIngame;
  }

  void Shot(const char* name) {
    if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
      for (int frame = 0; frame < kFramesToSettleArt; ++frame) {
        Service<Display>().Screenshot();
        game->RunFrames(1);
      }
      game->Shot(std::filesystem::path(folder) / name);
    }
  }

  /// Game seconds, with the room service and the backend answering in real time as they pass.
  void Play(float seconds) {
    for (float left = seconds; left > 0; left -= 0.1f) {
      game->Wait(0.1f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  /// The rating that the backend keeps for the player this season.
  int SettledRating() {
    const auto rows = server->GetStore().Query(
        "SELECT score FROM board_scores WHERE board = 'PVP' AND account_id = ? ORDER BY season DESC",
        {Context::CurrentUserProfile().ZentorId});
    return rows.empty() ? 0 : static_cast<int>(rows[0].Int(0));
  }

  /// From the pre-start's play button to the match: the wait on the matching screen ends with the bot after 20 s,
  /// the countdown runs, and the battle loads.
  void MeetTheBot() {
    game->Tap("btnPlay");
    ASSERT_TRUE(UntilReally([] {
      const auto& matching = PVPControler::Instance()->matchingScreen;
      return matching && matching->IsShow() && ClientRoom::instance();
    })) << game->DescribeUi();
    // On the way the room is left for one with the neighbouring bands, so for a moment there is none.
    const auto botSeated = [] { return ClientRoom::instance() && ClientRoom::instance()->PlayerManager().IsBot(1); };
    for (int tenth = 0; tenth < 300 && !botSeated(); ++tenth) Play(0.1f);
    ASSERT_TRUE(botSeated()) << "the bot takes the seat after 20 s";
    Shot("pvp-journey-matching.png");
    ASSERT_TRUE(UntilReally(InMatch, 30)) << game->DescribeUi();
  }

  /// Flies the match by the autopilot until its clock runs out; `decide` runs once, halfway.
  void FlyToTheEnd(const std::function<void()>& decide) {
    Battle().data.timeFinishPVP = kMatchSeconds;
    Autopilot pilot(*game);
    pilot.immortal = true;
    bool isDecided = false;
    ASSERT_TRUE(UntilReally(
        [&] {
          if (!InMatch()) return Result() != nullptr;
          pilot.Step();
          if (!isDecided && Battle().data.timeFinishPVP < kMatchSeconds / 2) {
            isDecided = true;
            decide();
          }
          return Result() != nullptr;
        },
        90))
        << game->DescribeUi();
    // The pilot's finger may still be down on the field as play ends: lifted, it holds no later tap.
    Input& input = Service<Input>();
    if (input.PointerHeld()) input.PostRelease(input.PointerPosition());
    game->RunFrames(1);
  }

  /// A rating that the backend settled for the player in this season.
  void SettleRating(int rating, int season) {
    server->GetStore().Query("INSERT INTO board_scores (board, season, account_id, score) VALUES ('PVP', ?, ?, ?)",
                             {std::int64_t{season}, Context::CurrentUserProfile().ZentorId, std::int64_t{rating}});
  }
};

TEST_F(PvpJourney, FromTheBattleButtonThroughABotMatchToTheBoardAndLastSeasonsRewardOnce) {
  StartGame(false);
  game->Tap("btnPlayWS");
  game->UntilScreen("UISelectBattleMode", 3);
  game->Tap("modes/pvp");
  game->UntilScreen("UIChangeName", 3);
  game->Type("Riven");
  game->Tap("btnConfirm");
  game->UntilScreen("UIRankingPvp1vs1", 3);
  ASSERT_TRUE(UntilReally([] { return Shown<UIRankingPvp1vs1>() && Shown<UIRankingPvp1vs1>()->infoRankingWS; }));
  const int ratingBefore = Save::GetPvpPoint();
  EXPECT_EQ(ratingBefore, SettledRating());

  game->Tap("btnPlay");
  ASSERT_TRUE(UntilReally([] { return Shown<PVP_PrestartPvp1vs1>() != nullptr; })) << game->DescribeUi();
  MeetTheBot();

  FlyToTheEnd([] {
    Battle().data.score += kWinningLead;
    EventManager::Instance().Raise(EventChangeScorePvp());
  });
  PVP_Result1vs1& result = *Result();
  ASSERT_TRUE(result.PlayerCard().IsWin()) << game->DescribeUi();
  // The card shows what the backend moves the rating by.
  ASSERT_TRUE(UntilReally([&] { return Result() && Result()->CanAskRematch(); })) << "the rating read back";
  const int shownGain = std::stoi(result.PlayerCard().ShownPoints());
  EXPECT_GT(shownGain, 0);
  EXPECT_EQ(Save::GetPvpPoint(), ratingBefore + shownGain);
  EXPECT_EQ(SettledRating(), ratingBefore + shownGain);
  Shot("pvp-journey-result.png");

  // Back in the lobby the board opens again, with the player on it at the new rating.
  // The room is left first; a busy room service may take its time, and after 15 s the way back goes on without it.
  game->Tap("btnBack");
  EXPECT_EQ(GameManager::Instance()->currentScreenLobby, TypeScreenLooby::SELECT_PVP) << "the way back has begun";
  ASSERT_TRUE(UntilReally([] { return Shown<UIRankingPvp1vs1>() && Shown<UIRankingPvp1vs1>()->infoRankingWS; }, 60))
      << game->DescribeUi() << (ClientRoom::instance() ? "a room is still there" : "no room");
  const auto& own = *Shown<UIRankingPvp1vs1>()->infoRankingWS->YourData;
  EXPECT_GE(own.Rank, 1) << "ranked";
  EXPECT_EQ(own.Score, ratingBefore + shownGain);
  EXPECT_TRUE(game->Shows("Riven"));
  Shot("pvp-journey-board.png");

  // The season ends: the board of the next one brings the reward for the rank held, once.
  const int gems = Save::GetGem(), coins = Save::GetCoin();
  game->Back();
  SetClock("2026-03-10 08:00:00");
  game->Tap("btnPlayWS");
  game->UntilScreen("UISelectBattleMode", 3);
  game->Tap("modes/pvp");
  ASSERT_TRUE(UntilReally([] {
    return Shown<UIRankingPvp1vs1>() && Shown<UIRankingPvp1vs1>()->infoRankingWS &&
           Shown<UIRankingPvp1vs1>()->infoRankingWS->Version == 10;
  }));
  ASSERT_TRUE(UntilReally([&] { return Save::GetGem() > gems || Save::GetCoin() > coins; }, 6)) << "the reward";
  Shot("pvp-journey-season-reward.png");
  EXPECT_EQ(Save::GetLastVersionClaimPvp1vs1(), 9);
  game->Wait(2);
  const int rewardedGems = Save::GetGem(), rewardedCoins = Save::GetCoin();

  StartGame();
  game->Tap("btnPlayWS");
  game->UntilScreen("UISelectBattleMode", 3);
  game->Tap("modes/pvp");
  ASSERT_TRUE(UntilReally([] { return Shown<UIRankingPvp1vs1>() && Shown<UIRankingPvp1vs1>()->infoRankingWS; }));
  game->Wait(3);
  EXPECT_EQ(Save::GetGem(), rewardedGems) << "not twice";
  EXPECT_EQ(Save::GetCoin(), rewardedCoins);
}

TEST_F(PvpJourney, ADuelLostToTheBotCostsWhatItsCardShowed) {
  // The player's rating is the backend's, whichever way into the arena the player takes: here the one that skips
  // the board.
  StartGame();
  constexpr int kRating = 1200;
  SettleRating(kRating, 9);
  ASSERT_EQ(Save::GetPvpPoint(), 0);
  PVPControler::Instance()->ShowLobbyFromMainMenu();
  ASSERT_TRUE(UntilReally([] { return Shown<PVP_PrestartPvp1vs1>() != nullptr; })) << game->DescribeUi();
  EXPECT_EQ(Save::GetPvpPoint(), kRating);
  // The ranks that the rating reaches pay first.
  game->Tap("btnClaim");
  MeetTheBot();
  const int botRating = ClientRoom::instance()->PlayerManager().GetPlayerInfo(1).pvpPoint;
  EXPECT_EQ(ClientRoom::instance()->PlayerManager().GetPlayerInfo(0).pvpPoint, kRating) << "what the room was told";

  // The only dragon falls at once.
  Battle().shipController->Get<IHealth>()->HP(Battle().shipController->HpMax * 100);
  ASSERT_TRUE(UntilReally([] { return Result() != nullptr; }, 30)) << game->DescribeUi();
  PVP_Result1vs1& result = *Result();
  ASSERT_FALSE(result.PlayerCard().IsWin());
  const int shownLoss = std::stoi(result.PlayerCard().ShownPoints());
  EXPECT_EQ(shownLoss, EloRank::PreviewLoss(kRating, botRating));
  EXPECT_GT(shownLoss, 0);
  ASSERT_TRUE(UntilReally([&] { return Result() && Result()->CanAskRematch(); })) << "the rating read back";
  EXPECT_EQ(SettledRating(), kRating - shownLoss) << "the loss was reported and settled";
  EXPECT_EQ(Save::GetPvpPoint(), kRating - shownLoss);
}

}  // namespace
}  // namespace pyre
