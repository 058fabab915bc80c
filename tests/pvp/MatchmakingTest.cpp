#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/data/Localization.h"
#include "engine/platform/Display.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyTest.h"
#include "net/room/RoomClient.h"
#include "online/services/Network.h"
#include "pvp/LocalizePvp.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/lobby/PVP_Matching1vs1.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/screens/PVP_PrestartPvp1vs1.h"
#include "server/RunningBackend.h"
#include "server/Store.h"

// The way into a duel: the quick-play filters, the matching screen alone and with a rival, and the ways out of it.
namespace pyre {
namespace {

using Save = PlayerDataManager;

/// Where the pictures of these screens go when PYRELUNE_JOURNEY_SHOTS names a folder.
/// The game's clock stands still for it: art reaches the GPU a slice a drawn frame, so the frame is drawn until it is
/// all there.
void ShotIfAsked(Driver& game, const std::string& name) {
  constexpr int kDrawsToSettleArt = 40;
  if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
    for (int draw = 0; draw < kDrawsToSettleArt; ++draw) Service<Display>().Screenshot();
    game.Shot(std::filesystem::path(folder) / (name + ".png"));
  }
}

class MatchmakingTest : public LobbyTest {
 protected:
  MatchmakingTest() : server(backend::OpenSqliteStore(":memory:")) {
    config.backend = server.Url();
    Restart("2026-03-04 10:00:00");
    EnterLobby();
  }

  ~MatchmakingTest() override {
    peer.reset();
    ClientRoom::cleanClientRoomIfNeeded();
  }

  PVPControler& Entry() { return *PVPControler::Instance(); }
  PVP_Matching1vs1* Screen() { return Entry().matchingScreen.Get(); }
  bool ScreenShown() { return Screen() && Screen()->IsShow(); }

  /// Frames go on while the wire works in real time; the rival, if any, is heard too.
  bool UntilReally(const std::function<bool()>& done, double seconds = 15) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done() && std::chrono::steady_clock::now() < end) {
      game->RunFrames(1);
      if (peer) peer->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  /// Game seconds, with the wire answering as they pass.
  void Play(float seconds) {
    for (float left = seconds; left > 0; left -= 0.1f) {
      game->Wait(0.1f);
      if (peer) peer->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  /// The pre-start screen that the entry opens once it has logged in, and its play button pressed.
  void PlayFromPrestart() {
    PVP_PrestartPvp1vs1* prestart = nullptr;
    ASSERT_TRUE(UntilReally([&] {
      prestart = FindInScene<PVP_PrestartPvp1vs1>();
      return prestart && prestart->IsShow();
    })) << game->DescribeUi();
    prestart->GetNode()->Find("btnPlay")->Get<Button>()->Click();
  }

  /// The entry logs in and opens the pre-start, whose play button starts quick play.
  void EnterAndPlay() {
    Entry().ShowLobbyFromMainMenu();
    PlayFromPrestart();
  }

  /// The player asks for a duel from the lobby, and the matching screen opens on a room of its own.
  void OpenMatching() {
    EnterAndPlay();
    ASSERT_TRUE(UntilReally([&] { return ScreenShown() && ClientRoom::instance(); })) << game->DescribeUi();
  }

  /// A second player, on the room service of the same backend.
  void RivalInLobby() {
    net::ClientOptions options;
    options.url = server.Url();
    options.connectTimeoutSeconds = 5;
    peer = std::make_unique<net::room::RoomClient>(options);
    peer->nickName = "Rook";
    peer->SetLocalProperties({{"PvpPoint", std::int64_t{1100}}, {"countryCode", std::string("fr")}});
    peer->callbacks.onJoinedRoom = [this] { ++peerJoins; };
    peer->Connect(PVPControler::kGameVersion);
    ASSERT_TRUE(UntilReally([&] { return peer->InLobby(); }));
  }

  Node& Find(const std::string& name) { return *Screen()->GetNode()->Find(name); }
  bool Active(const std::string& name) { return Find(name).IsActive(); }

  backend::RunningBackend server;
  std::unique_ptr<net::room::RoomClient> peer;
  int peerJoins = 0;
};

TEST_F(MatchmakingTest, QuickPlayLooksByTheStreakThenByTheBandWidenedOnDemand) {
  const auto& bands = Tables().configRankPvp.listConfigRanksPvp;
  const int top = static_cast<int>(bands.size()) - 1;
  const auto low = [&](int band) { return bands[band].RangRanks[0]; };
  const auto high = [&](int band) { return bands[band].RangRanks[1]; };
  Save::SavePvpPoint(1234);
  const struct {
    TypeSqlLobbyFilter kind;
    TypeProcessFilterPvp process;
    int band;
    std::string filter;
  } cases[] = {
      {TypeSqlLobbyFilter::PLAYER_LOSE, TypeProcessFilterPvp::PROCESS_2, 5, "C0 <= 1234"},
      {TypeSqlLobbyFilter::PLAYER_WIN, TypeProcessFilterPvp::PROCESS_1, 5, "C0 > 1234"},
      {TypeSqlLobbyFilter::NORMAl, TypeProcessFilterPvp::PROCESS_1, 5,
       fmt::format("C0 BETWEEN {} AND {}", low(5), high(5))},
      {TypeSqlLobbyFilter::NORMAl, TypeProcessFilterPvp::PROCESS_1, top, fmt::format("C0 >= {}", low(top))},
      {TypeSqlLobbyFilter::NORMAl, TypeProcessFilterPvp::PROCESS_2, 0,
       fmt::format("C0 BETWEEN {} AND {}", low(0), high(1))},
      {TypeSqlLobbyFilter::NORMAl, TypeProcessFilterPvp::PROCESS_2, 5,
       fmt::format("C0 BETWEEN {} AND {}", low(4), high(6))},
      {TypeSqlLobbyFilter::NORMAl, TypeProcessFilterPvp::PROCESS_2, top, fmt::format("C0 > {}", low(top))},
      {TypeSqlLobbyFilter::NORMAl, TypeProcessFilterPvp::PROCESS_3, 7, fmt::format("C0 >= {}", low(0))},
  };
  for (const auto& [kind, process, band, filter] : cases) {
    Save::SetCurrentRankEloPvp(band);
    EXPECT_EQ(Entry().GetSqlLobbyFilter(kind, process), filter) << NameOf(kind) << " " << NameOf(process);
  }

  // Losses count first; two in a row are no streak; a normal search starts from the player's own band.
  const struct {
    int losses, wins;
    TypeSqlLobbyFilter kind;
  } streaks[] = {{3, 5, TypeSqlLobbyFilter::PLAYER_LOSE},
                 {0, 3, TypeSqlLobbyFilter::PLAYER_WIN},
                 {2, 2, TypeSqlLobbyFilter::NORMAl}};
  for (const auto& [losses, wins, kind] : streaks) {
    Save::SetNumberLosePvp(losses);
    Save::SetNumberWinPvp(wins);
    Entry().typeProcessFilterPvp = TypeProcessFilterPvp::PROCESS_3;
    Entry().OnPlayButtonClick();
    EXPECT_EQ(Entry().typeSqlLobbyFilter, kind) << losses << " lost, " << wins << " won";
    ClientRoom::cleanClientRoomIfNeeded();
  }
  EXPECT_EQ(Entry().typeProcessFilterPvp, TypeProcessFilterPvp::PROCESS_1);
}

TEST_F(MatchmakingTest, RoomNamesAndCountriesAreCheckedAsTheyAreWritten) {
  const struct {
    std::string name;
    bool valid;
  } names[] = {{"ab", true},        {"Dragon2026", true}, {"a", false},    {"Dragon20261", false},
               {"fire_pit", false}, {"fire pit", false},  {"ñandu", false}};
  for (const auto& [name, valid] : names) {
    EXPECT_EQ(PVPControler::checkRoomNameValid(name), valid) << name;
    EXPECT_EQ(DialogBehaviour::Instance()->IsShow(), !valid) << name;
    if (!valid) DialogBehaviour::Instance()->OnBackPressed();
    game->RunFrames(1);
  }
  // No country, or the no-country code in any case, is reported as "Other"; a real one in capitals.
  for (const char* none : {"", "other", "Other", "OTHER"}) EXPECT_EQ(PVP_Matching1vs1::ReportedCountry(none), "Other");
  EXPECT_EQ(PVP_Matching1vs1::ReportedCountry("vn"), "VN");

  // A chat's challenge takes a player who is not in PvP yet, and is refused to one who is.
  Entry().LoginAndJoinRoomChallenge("Ember");
  EXPECT_EQ(Entry().state, PVPState::INLOBBY);
  Entry().LoginAndJoinRoomChallenge("Ember");
  EXPECT_TRUE(game->Shows(LocalizePvp::already_in_room()));
}

TEST_F(MatchmakingTest, ANamedRoomIsMadeOnceForCoinsAndATakenNameIsRefused) {
  RivalInLobby();
  peer->CreateRoom("Ember", "", {});
  ASSERT_TRUE(UntilReally([&] { return peerJoins == 1; }));
  EnterAndPlay();
  ASSERT_TRUE(UntilReally([&] { return ScreenShown(); }));
  Screen()->OnClickExit();
  ASSERT_TRUE(UntilReally([&] { return !ScreenShown() && !ClientRoom::instance(); }));
  Play(0.5f);

  // A name that the lobby lists is refused before anything is asked.
  PvpNetwork::Get().ListRooms("");
  ASSERT_TRUE(UntilReally([&] { return Entry().getRoomInfo("Ember").has_value(); }));
  EXPECT_FALSE(Entry().getRoomInfo("ember"));
  Entry().CreateRoomNamed("Ember");
  EXPECT_TRUE(DialogBehaviour::Instance()->IsShow());
  EXPECT_EQ(ClientRoom::instance(), nullptr);
  DialogBehaviour::Instance()->OnBackPressed();

  Entry().CreateRoomNamed("Frost7");
  ASSERT_TRUE(UntilReally([&] { return ScreenShown() && ClientRoom::instance(); }));
  EXPECT_EQ(ClientRoom::instance()->RoomName(), "Frost7");
  EXPECT_EQ(PVPRoomInfo::Get().typeMoney, TypeMoney::Coin);
}

TEST_F(MatchmakingTest, APlayerAloneSearchesWiderAfterSevenSecondsAndMeetsTheBotAfterTwenty) {
  OpenMatching();
  const std::string firstRoom = ClientRoom::instance()->RoomName();
  EXPECT_EQ(Entry().typeSqlLobbyFilter, TypeSqlLobbyFilter::NORMAl);
  EXPECT_TRUE(Active("opponentCard/gLookingFor"));
  Play(3);
  EXPECT_EQ(Find("txtTimeOut").Get<Text>()->GetText(), "04");
  ShotIfAsked(*game, "matching-alone");

  // The seconds run on past 9; after 7 s the room was left for one found with the neighbouring bands.
  Play(5);
  EXPECT_EQ(Find("txtTimeOut").Get<Text>()->GetText(), "09");
  Play(1);
  EXPECT_EQ(Find("txtTimeOut").Get<Text>()->GetText(), "10");
  ASSERT_TRUE(UntilReally([&] { return ClientRoom::instance() && ClientRoom::instance()->RoomName() != firstRoom; }));
  EXPECT_EQ(Entry().typeProcessFilterPvp, TypeProcessFilterPvp::PROCESS_2);
  EXPECT_TRUE(ScreenShown());

  // 20 s after the screen opened, a bot takes the seat and the countdown shows what the match is worth.
  std::string waited;
  while (ClientRoom::instance() && !ClientRoom::instance()->PlayerManager().IsBot(1) && waited < "30") {
    waited = Find("txtTimeOut").Get<Text>()->GetText();
    Play(0.1f);
  }
  EXPECT_TRUE(waited == "20" || waited == "21") << waited;
  ClientRoom* room = ClientRoom::instance();
  ASSERT_TRUE(room);
  ASSERT_TRUE(room->PlayerManager().IsBot(1)) << game->DescribeUi();
  EXPECT_FALSE(Active("opponentCard/gLookingFor"));
  EXPECT_TRUE(Active("imgCountDown"));
  EXPECT_FALSE(Active("btnBack"));
  EXPECT_TRUE(GameManager::Instance()->isNoBack);
  EXPECT_TRUE(Active("gPointWin"));
  EXPECT_EQ(RunningProfile().pvpPointOpponent, room->PlayerManager().GetPlayerInfo(1).pvpPoint);
  Play(0.5f);
  ShotIfAsked(*game, "matching-bot");

  // After 3-2-1 the player is ready on the master's levels, and the battle begins.
  ASSERT_TRUE(UntilReally([&] { return game->Scene() != 1; }, 20));
  EXPECT_EQ(RunningProfile().CurrentGameMode, GameMode::PVP);
  EXPECT_GE(RunningProfile().CurrentLevelSelect, 1);
  EXPECT_LE(RunningProfile().CurrentLevelSelect, 50);
}

TEST_F(MatchmakingTest, ARivalWhoLeavesInTheCountdownGivesTheExitBack) {
  Service<Localization>().SetLanguage("Spanish");
  RivalInLobby();
  OpenMatching();
  peer->JoinRandom(ClientRoom::kSqlLobby, "", 2);
  ASSERT_TRUE(UntilReally([&] { return Active("imgCountDown"); }));
  EXPECT_EQ(ClientRoom::instance()->PlayerManager().GetPlayerInfo(1).name, "Rook");
  EXPECT_FALSE(Active("btnBack"));
  EXPECT_TRUE(GameManager::Instance()->isNoBack);
  Play(1.2f);
  ShotIfAsked(*game, "matching-rival-es");

  peer->LeaveRoom(false);
  ASSERT_TRUE(UntilReally([&] { return !Active("imgCountDown"); }));
  EXPECT_TRUE(Active("btnBack"));
  EXPECT_FALSE(GameManager::Instance()->isNoBack);
  EXPECT_TRUE(Active("opponentCard/gLookingFor"));
  EXPECT_TRUE(Active("txtTimeOut"));
  EXPECT_EQ(Find("txtTimeOut").Get<Text>()->GetText(), "01");
  ShotIfAsked(*game, "matching-alone-es");

  // The wait starts again: a bot comes 20 s after the rival left.
  Play(19);
  EXPECT_FALSE(ClientRoom::instance()->PlayerManager().IsBot(1));
  Play(1.5f);
  EXPECT_TRUE(ClientRoom::instance()->PlayerManager().IsBot(1));
}

TEST_F(MatchmakingTest, TheBackKeyLeavesTheRoomAndNothingOfItStartsABattle) {
  SoundManager& sound = *SoundManager::Instance();
  sound.SettingMusic(0.6f);
  OpenMatching();
  EXPECT_FLOAT_EQ(sound.bgMusic->Volume(), 0);  // the screen has its own sound
  Play(2);
  game->Back();
  ASSERT_TRUE(UntilReally([&] { return !ScreenShown() && !ClientRoom::instance(); })) << game->DescribeUi();
  EXPECT_FALSE(GameManager::Instance()->isNoBack);
  EXPECT_FLOAT_EQ(sound.bgMusic->Volume(), 0.6f);

  // Neither the bot nor a rejoin comes back for the closed screen.
  Play(25);
  EXPECT_EQ(ClientRoom::instance(), nullptr);
  EXPECT_EQ(game->Scene(), 1);
  EXPECT_FALSE(ScreenShown());

  // Already connected, the entry goes on at once, with no wait to connect; the exit button leaves as the back key
  // does, and a player who turned the music off hears none after it.
  sound.SettingMusic(0);
  Entry().ShowLobbyFromMainMenu();
  game->RunFrames(1);
  EXPECT_FALSE(game->Shows(LocalizePvp::connecting()));
  PlayFromPrestart();
  EXPECT_TRUE(game->Shows(LocalizePvp::joining_room()));
  ASSERT_TRUE(UntilReally([&] { return ScreenShown() && ClientRoom::instance(); }));
  game->Tap("btnBack");
  ASSERT_TRUE(UntilReally([&] { return !ScreenShown() && !ClientRoom::instance(); })) << game->DescribeUi();
  EXPECT_FLOAT_EQ(sound.bgMusic->Volume(), 0);
}

TEST_F(MatchmakingTest, InTheBattleSceneTheSearchIsNeverWidened) {
  OpenMatching();  // logged in to the room service, as after a match
  Screen()->OnClickExit();
  ASSERT_TRUE(UntilReally([&] { return !ScreenShown() && !ClientRoom::instance(); }));
  RunningProfile().CurrentLevelSelect = 1;
  RunningProfile().CurrentModeSelect = 0;
  game->LoadScene(LoadingScene::kBattle);
  game->Wait(1);
  ASSERT_EQ(game->Scene(), LoadingScene::kBattle);
  Entry().OnPlayButtonClick();
  ASSERT_TRUE(UntilReally([&] { return ScreenShown() && ClientRoom::instance(); })) << game->DescribeUi();
  const std::string room = ClientRoom::instance()->RoomName();
  Play(9);
  ASSERT_TRUE(ClientRoom::instance());
  EXPECT_EQ(ClientRoom::instance()->RoomName(), room);
  EXPECT_EQ(Entry().typeProcessFilterPvp, TypeProcessFilterPvp::PROCESS_1);
}

TEST_F(MatchmakingTest, ALostLinkOrNoNetworkLeadsOutOfPvp) {
  OpenMatching();
  RunningProfile().CurrentGameMode = GameMode::PVP;
  PvpNetwork::Get().CutLinkFor(30);
  ASSERT_TRUE(UntilReally([&] { return DialogBehaviour::Instance()->IsShow() && !ScreenShown(); }));
  EXPECT_TRUE(game->Shows(LocalizePvp::disconnected_try_again()));
  EXPECT_EQ(ClientRoom::instance(), nullptr);
  DialogBehaviour::Instance()->OnBackPressed();
  game->RunFrames(2);
  EXPECT_EQ(Entry().state, PVPState::EXITED);
  EXPECT_EQ(RunningProfile().CurrentGameMode, GameMode::CAMPAIGN);

  // Without a network the entry says so and goes no further.
  Service<Network>().isReachable = false;
  Entry().ShowLobbyFromMainMenu();
  game->RunFrames(2);
  EXPECT_TRUE(DialogBehaviour::Instance()->IsShow());
  EXPECT_EQ(Entry().state, PVPState::EXITED);
  EXPECT_EQ(ClientRoom::instance(), nullptr);
}

}  // namespace
}  // namespace pyre
