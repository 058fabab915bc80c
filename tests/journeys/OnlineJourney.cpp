#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/data/Preferences.h"
#include "engine/platform/Folders.h"
#include "foundation/save/PlayerPrefs.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/WaitingCanvas.h"
#include "lobby/LobbyTest.h"
#include "net/messages/KeyCatalogue.h"
#include "online/backend/LocalBackend.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "online/services/Network.h"
#include "online/services/TesterAccess.h"
#include "online/social/LocalSocialService.h"
#include "online/sync/UserDataServices.h"
#include "server/RunningBackend.h"
#include "server/handlers/Accounts.h"

// The game and its own backend over the real wire: a fresh save logs in, its changes reach the server, a second save
// links the same account and gets every value back, and each refusal of the backend reaches the player.
namespace pyre {
namespace {

/// Where a journey's pictures go when PYRELUNE_JOURNEY_SHOTS names a folder.
void ShotIfAsked(Driver& game, const std::string& name) {
  if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
    game.Wait(1);
    game.Shot(std::filesystem::path(folder) / (name + ".png"));
  }
}

/// Frames go on while the wire works in real time.
void UntilReally(Driver& game, const std::function<bool()>& done, const std::string& what, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), end) << "waited in vain for " << what;
    game.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

class OnlineJourney : public LobbyTest {
 protected:
  OnlineJourney() : server(backend::OpenSqliteStore((serverFolder.Path() / "backend.db").string())) { StartGame(); }

  /// Starts the game on this save against the test's backend, with the sign-in of this machine that the test keeps.
  void StartGame() {
    config.backend = server.Url();
    Restart();
    Service<SocialSettings>().folder = signInFolder.Path();
  }

  void UntilReally(const std::function<bool()>& done, const std::string& what, double seconds = 10) {
    pyre::UntilReally(*game, done, what, seconds);
  }

  void UntilLoggedIn() {
    UntilReally([] { return ZentorIO::IsLogined() && UserDataServices::Instance().IsUploadAllowed(); }, "the login");
  }

  backend::Store& Store() { return server->GetStore(); }

  std::optional<std::int64_t> ServerInt(const std::string& key) {
    const auto rows = Store().Query("SELECT int_value FROM saved_values WHERE name = ?", {key});
    if (rows.empty()) return std::nullopt;
    return rows[0].Int(0);
  }

  void StandIn(const std::string& kind, const std::string& message = "") {
    Store().Query("INSERT INTO stand_ins (device_id, kind, message) VALUES ('*', ?, ?)", {kind, message});
  }

  /// Opens the profile and presses its link button, and says yes to this machine's sign-in.
  void LinkFromProfile() {
    game->Tap("btnAvatar");
    game->UntilScreen("PopupProfile", 3);
    game->Tap("objFB_On");
    game->UntilScreen("DialogBehaviour", 3);
    game->Tap("btnYes");
  }

  /// Every synced value of this save, by its key.
  static std::map<std::string, std::string> SyncedValues() {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : DevicePreferences().All()) {
      const std::string bare = key.starts_with("P/") ? key.substr(2) : key;
      if (!net::KeyCatalogue::Classify(bare)) continue;
      values[bare] = std::visit([](const auto& held) { return Json(held).Dump(); }, value);
    }
    return values;
  }

  TemporaryFolder serverFolder;
  TemporaryFolder signInFolder;
  backend::RunningBackend server;
};

TEST_F(OnlineJourney, AFreshSaveLogsInShowsItsAccountAndKeepsTheServerInStep) {
  EnterLobby();
  UntilLoggedIn();
  const std::string account = Context::CurrentUserProfile().ZentorId;
  ASSERT_FALSE(account.empty());
  EXPECT_EQ(ServerInt("REACHED_LEVEL"), 12);

  game->Tap("btnAvatar");
  game->UntilScreen("PopupProfile", 3);
  EXPECT_TRUE(game->Shows("ID: Publish_" + account));
  ShotIfAsked(*game, "profile-account");

  PlayerDataManager::SetCoin(4321);
  // The change goes with the next frame's upload, and the server has it as soon as it answers.
  UntilReally([this] { return ServerInt("COIN") == 4321; }, "the coins on the server", 2);
}

TEST_F(OnlineJourney, ASecondSaveLinksTheSameAccountAndGetsEveryValueBack) {
  EnterLobby();
  UntilLoggedIn();
  PlayerDataManager::SetCoin(2468);
  PlayerDataManager::SetGem(135);
  PlayerDataManager::SetUnlockDragon(4, true);
  PlayerDataManager::SetUserName("Ana");
  LinkFromProfile();
  UntilReally([] { return !PlayerDataManager::GetFBId().empty(); }, "the link");
  UntilReally([this] { return ServerInt("GEM") == 135; }, "the last change on the server");
  const std::string account = Context::CurrentUserProfile().ZentorId;
  const auto firstValues = SyncedValues();

  // Another data folder: another device, the same person on the same computer.
  TemporaryFolder secondFolder;
  config.dataDir = secondFolder.Path();
  StartGame();
  Save::SetLevelReached(12);
  ClaimCalendars();
  EnterLobby();
  UntilLoggedIn();
  ASSERT_NE(Context::CurrentUserProfile().ZentorId, account);
  // This device's own account is a tester's; the account it links to is not, and the role goes with the old one.
  backend::accounts::SetRole(Store(), Context::CurrentUserProfile().ZentorId, net::UserRole::Tester);
  StartGame();
  EnterLobby();
  UntilLoggedIn();
  ASSERT_TRUE(IsTester());
  LinkFromProfile();
  UntilReally([&account] { return Context::CurrentUserProfile().ZentorId == account; }, "the linked account");
  EXPECT_FALSE(IsTester());
  UntilReally([] { return PlayerDataManager::GetCoin() == 2468; }, "the restored save");
  game->Wait(1);
  EXPECT_EQ(PlayerDataManager::GetGem(), 135);
  EXPECT_TRUE(PlayerDataManager::GetUnlockDragon(4));
  const auto secondValues = SyncedValues();
  for (const auto& [key, value] : firstValues) {
    const auto found = secondValues.find(key);
    EXPECT_TRUE(found != secondValues.end() && found->second == value) << key << " was " << value;
  }
}

TEST_F(OnlineJourney, ANameChosenOnTheProfileStaysAfterTheNextLogin) {
  EnterLobby();
  UntilLoggedIn();
  game->Tap("btnAvatar");
  game->UntilScreen("PopupProfile", 3);
  game->Tap("btnChangeName");
  game->UntilScreen("UIChangeName", 3);
  game->Tap("inpName");
  game->Type("Marisol");
  game->Tap("btnConfirm");
  UntilReally([this] { return Store().Query("SELECT display_name FROM accounts")[0].Text(0) == "Marisol"; },
              "the name on the server");
  StartGame();
  EnterLobby();
  UntilLoggedIn();
  EXPECT_EQ(PlayerDataManager::GetUserName(), "Marisol");
}

TEST_F(OnlineJourney, EachRefusalOfTheBackendReachesThePlayer) {
  struct Case {
    std::string name;
    std::string standIn;
    std::string words;
  };
  const std::vector<Case> cases{
      {"ban", "ban", "This account is closed"},
      {"other-device", "other_device", "another device"},
      {"update-required", "update_required", "You Need Update Newer Version"},
      {"no-connection", "", "Check Internet"},
  };
  for (const Case& refusal : cases) {
    Store().Query("DELETE FROM stand_ins");
    if (!refusal.standIn.empty()) StandIn(refusal.standIn, "This account is closed");
    StartGame();
    if (refusal.standIn.empty()) Service<Network>().isReachable = false;
    EnterLobby();
    // The automatic login after a connection shows nothing but a line in the log; a login that the player waits on
    // says why it failed.
    ZentorIO::Instance().SendLoginRequest(true).Subscribe(Life(), {}, [](std::exception_ptr) {});
    UntilReally([this, &refusal] { return game->Shows(refusal.words) && !WaitingCanvasNet::Instance()->isShow; },
                refusal.name);
    ShotIfAsked(*game, "error-" + refusal.name);
    Service<Network>().isReachable = true;
  }
}

TEST_F(OnlineJourney, ALinkToASignInOfAnotherAccountIsRefused) {
  EnterLobby();
  UntilLoggedIn();
  // This account is linked already to someone else.
  Store().Query("UPDATE accounts SET social_id = 'someoneelse'");
  LinkFromProfile();
  UntilReally([this] { return game->Shows("another device"); }, "the already-linked notice");
  ShotIfAsked(*game, "error-already-linked");
  EXPECT_TRUE(PlayerDataManager::GetFBId().empty());
}

TEST_F(OnlineJourney, WithTheServerDownALoginSaysMaintenance) {
  EnterLobby();
  UntilLoggedIn();
  server.Kill();
  UntilReally([] { return !ZentorIO::IsLogined(); }, "the lost connection");
  ZentorIO::Instance().SendLoginRequest(true).Subscribe(Life(), {}, [](std::exception_ptr) {});
  game->Wait(ZentorIO::kConnectWaitSeconds + 1);
  EXPECT_TRUE(game->Shows("Maintenance"));
  ShotIfAsked(*game, "error-server-down");
}

}  // namespace
}  // namespace pyre

namespace pyre {
namespace {

/// pyrelune-backend as a process of its own, which the test may kill without warning.
class BackendProcess {
 public:
  BackendProcess(int port, std::filesystem::path folder) : port(port), folder(std::move(folder)) { Start(); }
  ~BackendProcess() { Kill(); }

  void Start() {
    pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes takes its backend with it
      const int nothing = open("/dev/null", O_WRONLY);
      dup2(nothing, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
      const std::string portText = std::to_string(port);
      execl(PYRELUNE_BACKEND, PYRELUNE_BACKEND, "--port", portText.c_str(), "--dir", folder.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  void Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }

  std::optional<bool> Cleared(int level) {
    const auto store = backend::OpenSqliteStore((folder / "backend.db").string());
    const auto rows =
        store->Query("SELECT int_value FROM saved_values WHERE name = ?", {"MODE_EASY" + std::to_string(level)});
    if (rows.empty()) return std::nullopt;
    return rows[0].Int(0) != 0;
  }

 private:
  int port;
  std::filesystem::path folder;
  pid_t pid = -1;
};

int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

class KilledJourney : public OnlineJourney {
 protected:
  /// Each round clears a level of its own while uploads come and go; at a random moment the backend, or every third
  /// time the game, is killed and started again. In the end the server holds every level cleared.
  void KillAtRandom(int rounds) {
    const int port = FreePort();
    TemporaryFolder backendFolder;
    BackendProcess process(port, backendFolder.Path());
    config.backend = "ws://127.0.0.1:" + std::to_string(port) + "/socket.io/";
    Restart();
    game->SkipBoot();
    std::mt19937 random(11);
    for (int round = 1; round <= rounds; ++round) {
      UntilLoggedIn();
      PlayerDataManager::SetSuccessLevel(round, TypeModeLevel::Easy, true);
      PlayerDataManager::SetCoin(round);
      for (int frame = static_cast<int>(random() % 4); frame > 0; --frame) {
        game->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
      }
      if (round % 3 == 0) {
        game->Restart();
        game->SkipBoot();
      } else {
        process.Kill();
        process.Start();
      }
    }
    UntilLoggedIn();
    UntilReally([] { return UserDataServices::Instance().PrivateDataQueue().empty(); }, "the last upload", 20);
    for (int round = 1; round <= rounds; ++round) EXPECT_EQ(process.Cleared(round), true) << "level " << round;
  }
};

TEST_F(KilledJourney, NoAcceptedChangeIsLostInAHundredKills) { KillAtRandom(100); }

/// The game's own choice of backend, as `pyrelune` makes it, with a port and a folder of the test's.
class OwnBackendJourney : public LobbyTest {
 protected:
  OwnBackendJourney() : earlier(TheLocalBackendPlan()) {
    TheLocalBackendPlan() = {FreePort(), backendFolder.Path(), 0.02};
  }
  ~OwnBackendJourney() override { TheLocalBackendPlan() = earlier; }

  std::optional<std::int64_t> ServerInt(const std::string& key) const {
    const auto store = backend::OpenSqliteStore((backendFolder.Path() / "backend.db").string());
    const auto rows = store->Query("SELECT int_value FROM saved_values WHERE name = ?", {key});
    if (rows.empty()) return std::nullopt;
    return rows[0].Int(0);
  }

  TemporaryFolder backendFolder, signInFolder;
  LocalBackendPlan earlier;
};

TEST_F(OwnBackendJourney, AFreshFolderStartsItsBackendThatLeavesAfterTheGame) {
  const int port = TheLocalBackendPlan().port;
  ASSERT_FALSE(IsListening(port));
  config.backend = "auto";
  Restart();
  Service<SocialSettings>().folder = signInFolder.Path();
  ASSERT_TRUE(IsListening(port));
  EnterLobby();
  UntilReally(
      *game, [] { return ZentorIO::IsLogined() && UserDataServices::Instance().IsUploadAllowed(); }, "the login", 15);
  const std::string account = Context::CurrentUserProfile().ZentorId;
  game->Tap("btnAvatar");
  game->UntilScreen("PopupProfile", 3);
  EXPECT_TRUE(game->Shows("ID: Publish_" + account));
  PlayerDataManager::SetCoin(8642);
  UntilReally(
      *game, [this] { return ServerInt("COIN") == 8642; }, "the coins on the server", 2);

  // Once its last client has gone it stops by itself.
  game.reset();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (IsListening(port) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(IsListening(port)) << "the game's own backend is still running";
}

}  // namespace
}  // namespace pyre
