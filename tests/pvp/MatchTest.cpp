#include <chrono>
#include <thread>

#include "battle/flow/GameController.h"
#include "engine/data/Localization.h"
#include "engine/ui/UiInspection.h"
#include "foundation/events/EventManager.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "pvp/lobby/PVP_Matching1vs1.h"
#include "pvp/match/LuckyCard.h"
#include "pvp/match/MatchHud.h"
#include "pvp/match/PvpIngameController.h"
#include "pvp/match/ResultScreens.h"
#include "pvp/room/ClientRoom.h"
#include "server/RunningBackend.h"
#include "support/BattleTest.h"

// A match in the real battle against the bot, over the backend's room service in this process; and the lucky card.
namespace pyre {
namespace {

using Save = PlayerDataManager;

class MatchTest : public BattleTest {
 protected:
  MatchTest() { Service<RoomServiceSettings>().url = server.Url(); }
  ~MatchTest() override {
    ClientRoom::cleanClientRoomIfNeeded();
    PvpNetwork::Get().Disconnect();
  }

  /// This player alone in a room with the bot, ready on the master's levels, and the battle begun.
  ClientRoom& StartBotMatch() {
    Loadout{.dragon = 0}.Equip();
    PvpNetwork::Get().ConnectUsingSettings("Cindral_1");
    Until([] { return PvpNetwork::Get().InLobby(); }, "the lobby of the room service");
    bool joined = false;
    ClientRoom* room = ClientRoom::JoinRandomRoomNormal(
        2, "", [&joined] { joined = true; }, [] { ADD_FAILURE() << "no room"; });
    Until([&joined] { return joined; }, "a room");
    room->EnableBot1vs1();
    bool isReady = false;
    room->PvpOnAllReady = [&isReady](int level, int mode) {
      RunningProfile().CurrentGameMode = GameMode::PVP;
      RunningProfile().CurrentLevelSelect = level;
      RunningProfile().CurrentModeSelect = mode;
      isReady = true;
    };
    room->SendReady(PVP_Matching1vs1::DrawLevels());
    Until([&isReady] { return isReady; }, "both seats ready");
    for (const StepTut step : ValuesOf<StepTut>()) Save::SetStateTutorial(step, true);
    game->LoadScene(LoadingScene::kBattle);
    Until([] { return GameController::Existing() && Battle().isActionIngame; }, "play to begin");
    return *room;
  }

  static PVP_CanvasIngame1vs1& Hud() { return *PVP_CanvasIngame1vs1::Current(); }

  /// Plays frames until the condition holds. The room service answers in real time, which frames outrun: each frame
  /// leaves it a moment.
  void Until(const std::function<bool()>& done, const std::string& what, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) throw GameError("waited in vain for " + what);
      game->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  backend::RunningBackend server{backend::OpenSqliteStore(":memory:")};
};

TEST_F(MatchTest, AMatchAgainstTheBotBeginsWhenBothHaveLoadedAndEndsInItsResult) {
  RunningProfile().NumberRematchPvp = 3;  // left over from another room
  ClientRoom& room = StartBotMatch();
  EXPECT_EQ(RunningProfile().NumberRematchPvp, 0) << "a new room's first match counts from nothing";
  EXPECT_FALSE(Hud().IsWaitingShown()) << "both have loaded";
  EXPECT_EQ(room.roomState, ClientRoomState::PLAYING);
  const PVPPlayer1vs1& mine = *Hud().Card(0);
  EXPECT_EQ(mine.GetPlayerInfo().name, room.PlayerManager().GetPlayerInfo(0).name);

  // What the battle scores reaches the room.
  Battle().data.score = 1200;
  EventManager::Instance().Raise(EventChangeScorePvp());
  Until([&room] { return room.PlayerManager().GetPlayerInfo(0).score == 1200; }, "the score to come back");

  const bool playerWasAhead = [&] {
    Battle().data.timeFinishPVP = 2;  // the clock runs out
    Until([] { return PvpIngameController::Instance()->ResultScreen() != nullptr; }, "the result");
    const auto& seats = room.PlayerManager();
    return seats.GetPlayerInfo(0).score > seats.GetPlayerInfo(1).score ||
           (seats.GetPlayerInfo(0).score == seats.GetPlayerInfo(1).score &&
            seats.GetPlayerInfo(0).luckyScore > seats.GetPlayerInfo(1).luckyScore);
  }();
  const PVP_Result1vs1& result = *PvpIngameController::Instance()->ResultScreen();
  EXPECT_EQ(result.PlayerCard().IsWin(), playerWasAhead);
  EXPECT_EQ(result.OpponentCard().IsWin(), !playerWasAhead);
  EXPECT_EQ(Save::GetNumberWinPvp(), playerWasAhead ? 1 : 0);
  EXPECT_EQ(Save::GetNumberLosePvp(), playerWasAhead ? 0 : 1);
  EXPECT_FALSE(result.CanAskRematch()) << "not before the backend has given the rating back";
}

TEST_F(MatchTest, APeersFaceOrLivesOutOfRangeChangeNothing) {
  StartBotMatch();
  PVP_CanvasIngame1vs1& hud = Hud();
  // The bot sends faces of its own now and then: each check is made within one frame.
  Node* face = hud.GetNode()->Find("objOppenentFace");
  face->SetActive(false);
  hud.RunEmotionFaceOpponent(1, 9999);
  hud.RunEmotionFaceOpponent(1, -3);
  hud.RunEmotionFaceOpponent(0, 2);  // only the opponent's seat shows a face this way
  EXPECT_FALSE(face->IsActiveSelf());
  hud.RunEmotionFaceOpponent(1, 4);
  EXPECT_TRUE(face->IsActiveSelf());
  EXPECT_FALSE(hud.Card(7)) << "no card for a seat that is not there";

  PVPPlayer1vs1& opponent = *hud.Card(1);
  const int team = static_cast<int>(opponent.GetPlayerInfo().infoSlotsDragon->InfoSlots.size());
  hud.OnNumberLifeChange(1, team + 5);
  hud.OnNumberLifeChange(1, -1);
  EXPECT_EQ(opponent.ShownLives(), team) << "a count beyond the team is ignored";
}

// Both waiting texts pulse to a fifth larger than their boxes: at the top of the pulse, in either language, every word
// of the HUD still fits and stays on the screen.
TEST_F(MatchTest, TheWaitForTheRivalStaysOnTheScreenAtTheTopOfItsPulse) {
  constexpr float kNearlyFullPulse = 1.19f;
  StartBotMatch();
  PVP_CanvasIngame1vs1& hud = Hud();
  for (const char* language : {"English", "Spanish"}) {
    Service<Localization>().SetLanguage(language);
    hud.ActiveNotiWaiting(true);
    hud.UpdateUiTimeWarning(0);
    // The two pulse out of step, so each is looked at when it is at its largest.
    for (const char* name : {"txtWaitingOtherPlayer", "txtTimeWarning"}) {
      const Node& text = *hud.GetNode()->Find(name);
      Until([&text] { return text.LocalScale().x > kNearlyFullPulse; }, std::string(name) + " to swell");
      for (const UiItem& item : InspectUi()) {
        EXPECT_FALSE(item.overflows) << language << ": " << item.node->Describe() << " \"" << item.text << "\"";
      }
    }
  }
  Service<Localization>().SetLanguage("English");
}

/// The lucky card alone, as a screen.
class LuckyCardTest : public GameTest {
 protected:
  /// Opened first, so that the splash never comes.
  PVP_LuckyCard& Open() { return *game->Open("Pvp/PVP_LuckyCard")->Get<PVP_LuckyCard>(); }
};

TEST_F(LuckyCardTest, TheCountdownShowsThreeTwoOneAndThenPicksForThePlayer) {
  PVP_LuckyCard& card = Open();
  int done = 0;
  card.Init(12, 80);
  card.actionDone = [&done] { ++done; };
  std::vector<std::string> shown;
  for (int frame = 0; frame < 60 * 3 + 5; ++frame) {
    if (shown.empty() || shown.back() != card.CountdownText()) shown.push_back(card.CountdownText());
    game->RunFrames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(card.IsCountingDown()) << "the countdown picked a card";
  game->Wait(0.5f);
  EXPECT_EQ(done, 1) << "once the picked card has turned";
}

TEST_F(LuckyCardTest, ATapPicksThatCardAndLaterTapsDoNothing) {
  PVP_LuckyCard& card = Open();
  int done = 0;
  card.Init(55, 21);
  card.actionDone = [&done] { ++done; };
  game->Wait(0.5f);
  game->Tap("card1");
  game->Tap("card0");
  game->Wait(1);
  EXPECT_FALSE(card.IsCountingDown());
  EXPECT_EQ(done, 1);
  game->Wait(3);
  EXPECT_EQ(done, 1) << "no second pick when the countdown would have run out";
}

}  // namespace
}  // namespace pyre
