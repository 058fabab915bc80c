// Duels between game processes. `pvp` starts a backend (or takes --backend) and two players, each a game process on a
// data folder of its own (one with --bot), lets them meet, play, rematch and play again, and checks that both sides
// saw the same matches: scores, health and lives, opposite results, and a rating that moved once. `pvp-player` is one
// of those players; its one JSON line says what it saw.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "battle/flow/GameController.h"
#include "dev/Autopilot.h"
#include "dev/BattleSetup.h"
#include "dev/Command.h"
#include "dev/Driver.h"
#include "engine/core/Errors.h"
#include "engine/platform/Folders.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "net/messages/Pvp.h"
#include "online/backend/LocalBackend.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/match/MatchHud.h"
#include "pvp/match/PvpIngameController.h"
#include "pvp/match/ResultScreens.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/screens/PVP_PrestartPvp1vs1.h"

namespace pyre {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr char kStartRating[] = "1000";
/// Long enough for a lobby, the bot's wait, both matches, the rematch and a dropped link's whole reconnect.
constexpr double kMostSecondsPerMatch = 300;

// One player.

/// The room as this side sees it, for a wait that failed.
std::string RoomState() {
  ClientRoom* room = ClientRoom::instance();
  if (!room) return "no room; ";
  const auto& seats = room->PlayerManager();
  return fmt::format("room {} in state {}, seats in states {} and {}; ", room->RoomName(),
                     static_cast<int>(room->roomState), static_cast<int>(seats.GetPlayerInfo(0).state),
                     static_cast<int>(seats.GetPlayerInfo(1).state));
}

/// Plays in real time: a frame each sixtieth of a second, so that two processes keep one pace with the room service.
class PacedPlayer {
 public:
  explicit PacedPlayer(Driver& driver) : driver(driver), autopilot(driver) { autopilot.holdSkills = false; }

  void Frame() {
    const bool isPlaying = GameController::Existing() && Battle().isActionIngame;
    // One more step after play lifts the autopilot's finger, which would hold every later tap.
    (isPlaying || std::exchange(wasPlaying, isPlaying)) ? autopilot.Step() : driver.RunFrames(1);
    wasPlaying = isPlaying;
    next += std::chrono::microseconds(static_cast<int>(Engine::kFrameSeconds * 1e6));
    if (next > Clock::now()) {
      std::this_thread::sleep_until(next);
    } else {
      next = Clock::now();  // a slow frame is not caught up with a rush
    }
  }

  void Until(const std::function<bool()>& done, const std::string& what, double seconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (Clock::now() > end)
        throw GameError(
            fmt::format("waited {} s in vain for {}; {}now:\n{}", seconds, what, RoomState(), driver.DescribeUi()));
      Frame();
    }
  }

  void For(double seconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (Clock::now() < end) Frame();
  }

 private:
  Driver& driver;
  Autopilot autopilot;
  Clock::time_point next = Clock::now();
  bool wasPlaying = false;
};

bool InMatchBattle() {
  return GameController::Existing() && GameController::Mode() == GameMode::PVP && Battle().isActionIngame;
}

PVP_Result1vs1* ShownResult() {
  PvpIngameController* match = GameController::Existing() ? PvpIngameController::Instance() : nullptr;
  PVP_Result1vs1* result = match ? match->ResultScreen() : nullptr;
  return result && result->IsShow() ? result : nullptr;
}

/// Hears the lobby's rooms: whether one of them waits for a rival.
class RoomWatch final : public RoomServiceListener {
 public:
  RoomWatch() { PvpNetwork::Get().AddListener(this); }
  void OnRoomList(const std::vector<net::room::RoomInfo>& rooms) override {
    for (const auto& room : rooms) isWaiting = isWaiting || (room.open && room.players < room.maxPlayers);
  }
  bool isWaiting = false;
};

Json SeatJson(const PlayerInfo& seat) {
  return {{"name", seat.name}, {"score", seat.score}, {"hp", seat.hp}, {"lives", seat.numberOfLife}};
}

class PvpPlayerCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override {
    return {{"--name", &name, "The player's name"},
            {"--matches", &matches, "How many matches to play, one after the other in the same room"},
            {"--match-seconds", &matchSeconds, "How long each match lasts (180 in the game)"},
            {"--drop", &dropSeconds, "Cut this side's link for that many seconds, halfway through the first match"},
            {"--rubbish", &isRubbish, "Send the other side calls and properties that make no sense, all along"},
            {"--after-a-room", &isAfterARoom, "Look for a rival only once a room in the lobby waits for one"},
            {"--shots", &shots, "Keep pictures of the match HUD, the result and the rematch in this folder"}};
  }

  void Run(const EngineConfig& config) override {
    Driver driver(config);
    PacedPlayer player(driver);
    Arrange(driver);
    player.Until([&driver] { return ZentorIO::IsLogined() && driver.Scene() == LoadingScene::kLobby; }, "the lobby",
                 60);
    Json report{{"side", name}, {"account", Context::CurrentUserProfile().ZentorId}};
    report["ratingBefore"] = AskRating(player);
    // The entry logs in to the room service and opens the pre-start, whose play button starts quick play.
    PVPControler::Instance()->ShowLobbyFromMainMenu();
    const auto prestart = [] {
      auto* screen = FindInScene<PVP_PrestartPvp1vs1>();
      return screen && screen->IsShow() ? screen : nullptr;
    };
    player.Until([&] { return prestart() != nullptr; }, "the pre-start", 60);
    if (isAfterARoom) WaitForAWaitingRoom(player);
    prestart()->GetNode()->Find("btnPlay")->Get<Button>()->Click();

    Json played = Json::array();
    for (int match = 0; match < matches; ++match) {
      const auto outcome = PlayMatch(driver, player, match);
      played.push_back(outcome);
      if (outcome.value("result", "") == "disconnected" || match + 1 == matches) break;
      if (!AskRematch(driver, player)) break;
    }
    report["matches"] = played;
    report["ratingAfter"] = AskRating(player);
    fmt::print("{}\n", report.dump());
    std::fflush(stdout);
    if (ShownResult()) TapIfThere(driver, "btnBack");
    player.For(1);
    RequireNoErrors();
  }

 private:
  void Arrange(Driver& driver) const {
    Loadout{.dragon = 0}.Equip();
    for (const StepTut step : ValuesOf<StepTut>()) PlayerDataManager::SetStateTutorial(step, true);
    PlayerDataManager::SetLevelReached(std::max(PlayerDataManager::GetLevelReached(), 10));
    PlayerDataManager::SetUserName(name);
    driver.RunFrames(1);
  }

  Json PlayMatch(Driver& driver, PacedPlayer& player, int match) {
    player.Until(InMatchBattle, "a match to begin", kMostSecondsPerMatch);
    Battle().data.timeFinishPVP = static_cast<float>(matchSeconds);
    bool isDropped = false;
    int rubbishSent = 0;
    const auto started = Clock::now();
    player.Until(
        [&] {
          const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
          if (match == 0 && dropSeconds > 0 && !isDropped && seconds > matchSeconds / 2.0) {
            isDropped = true;
            PvpNetwork::Get().CutLinkFor(dropSeconds);
          }
          if (isRubbish && ClientRoom::instance() && static_cast<int>(seconds) > rubbishSent)
            SendRubbish(rubbishSent++);
          if (shots.size() && match == 0 && static_cast<int>(seconds) == matchSeconds / 3 && !isHudShot) {
            isHudShot = true;
            driver.Shot(std::filesystem::path(shots) / fmt::format("{}-hud.png", name));
          }
          return ShownResult() || driver.Scene() == LoadingScene::kLobby || DialogShown(driver);
        },
        "the match's result", kMostSecondsPerMatch);
    if (!ShownResult()) return {{"match", match}, {"result", "disconnected"}};
    player.For(0.5);
    if (shots.size()) driver.Shot(std::filesystem::path(shots) / fmt::format("{}-result-{}.png", name, match));
    const PVP_Result1vs1& result = *ShownResult();
    Json outcome{{"match", match},
                 {"result", result.PlayerCard().IsWin() ? "win" : "lose"},
                 {"shownPoints", std::stoi(result.PlayerCard().ShownPoints())}};
    if (ClientRoom* room = ClientRoom::instance()) {
      auto& seats = room->PlayerManager();
      outcome["me"] = SeatJson(seats.GetPlayerInfo(0));
      outcome["rival"] = SeatJson(seats.GetPlayerInfo(1));
      outcome["rivalIsBot"] = seats.IsBot(1);
      outcome["room"] = room->RoomName();
    }
    outcome["rematchCount"] = RunningProfile().NumberRematchPvp;
    return outcome;
  }

  /// The rival's rematch popup may cover a button as it is tapped: the next look decides again.
  static bool TapIfThere(Driver& driver, std::string_view control) {
    try {
      driver.Tap(control);
      return true;
    } catch (const GameError&) {
      return false;
    }
  }

  /// The rating that the backend keeps for this player.
  static int AskRating(PacedPlayer& player) {
    std::optional<int> rating;
    net::LeaderBoardMyScoreRequest request;
    request.LeaderBoardName = "PVP";
    ZentorIO::Instance().SendMessageG(request, [&rating](const net::MessageResponse& reply) {
      if (const auto score = net::ReadAs<net::InfoMyScore>(reply.Body.text)) rating = score->Score;
    });
    player.Until([&rating] { return rating.has_value(); }, "the rating", 30);
    return *rating;
  }

  /// Asks the lobby for its rooms now and then, until one of them waits for a rival.
  static void WaitForAWaitingRoom(PacedPlayer& player) {
    constexpr auto kAskEvery = std::chrono::milliseconds(250);
    RoomWatch watch;
    auto asked = Clock::now() - kAskEvery;
    player.Until(
        [&] {
          if (!watch.isWaiting && Clock::now() - asked >= kAskEvery) {
            PvpNetwork::Get().ListRooms(ClientRoom::kSqlLobby);
            asked = Clock::now();
          }
          return watch.isWaiting;
        },
        "a room that waits for a rival", 60);
  }

  static bool DialogShown(const Driver& driver) { return driver.IsOpen("DialogBehaviour"); }

  /// Asks for a rematch once the rating is back, or agrees to the rival's; false when the rival has gone instead (a
  /// bot may decline).
  static bool AskRematch(Driver& driver, PacedPlayer& player) {
    player.Until([] { return ShownResult() && ShownResult()->CanAskRematch(); }, "the rating to come back", 30);
    bool isAsked = false, isGone = false;
    player.Until(
        [&] {
          if (!ShownResult()) return true;  // the rematch is on its way
          PVP_RematchPopup* popup = PvpIngameController::Instance()->RematchPopup();
          const int shown = popup && popup->IsShow() ? popup->TypePopup() : 0;
          if (shown == PVP_RematchPopup::OTHER_EXIT) return isGone = true;
          if (shown == PVP_RematchPopup::PLAYER_WANT_REMATCH) {
            TapIfThere(driver, "otherWantRematch_agreeButton");
          } else if (!isAsked && ShownResult()->IsRematchOn()) {
            isAsked = TapIfThere(driver, "btnRematch");
          } else if (!isAsked && shown == 0) {
            return isGone = true;  // the button went grey: the rival left before anyone asked
          }
          return false;
        },
        "the rematch", 60);
    return !isGone;
  }

  /// Calls and properties that a broken or hostile peer might send: wrong kinds, senders and ranges.
  static void SendRubbish(int turn) {
    using net::room::Value;
    PvpNetwork& network = PvpNetwork::Get();
    const std::int64_t me = network.LocalActor();
    const std::vector<std::pair<std::string, std::vector<Value>>> calls{
        {"_updateEmotion", {std::int64_t{99999}, me}},
        {"_updateHp", {std::string("lots"), me}},
        {"_EndGame", {std::int64_t{5}, me + 7}},
        {"_sendLevel", {me, std::string("[{\"level\": 9999, \"mode\": 7}]")}},
        {"_DoLuckyMoney", {std::int64_t{50}, std::vector<std::int64_t>{me}, std::vector<std::int64_t>{}}},
        {"_Fail", {me + 3}},
        {"_noSuchCall", {}}};
    const auto& [call, args] = calls[static_cast<std::size_t>(turn) % calls.size()];
    network.Rpc(call, args);
    network.SetLocalProperties({{"NumberOfLife", std::int64_t{999}}, {"SlotsDragon", std::string("{broken")}});
  }

  std::string name = "A";
  int matches = 2;
  int matchSeconds = 180;
  int dropSeconds = 0;
  bool isRubbish = false;
  bool isAfterARoom = false;
  std::string shots;
  bool isHudShot = false;
};

PYRE_DEV_COMMAND(PvpPlayerCommand, "pvp-player", "One player of `pvp`: plays its matches and prints what it saw");

// Both players.

/// A player's process, whose output is read line by line.
class PlayerProcess {
 public:
  explicit PlayerProcess(std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) throw GameError("no pipe for a player");
    pid = fork();
    if (pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      std::vector<char*> argv;
      for (auto& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    output = out[0];
    fcntl(output, F_SETFL, O_NONBLOCK);
  }
  ~PlayerProcess() {
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (output >= 0) close(output);
  }
  PlayerProcess(const PlayerProcess&) = delete;
  PlayerProcess& operator=(const PlayerProcess&) = delete;

  /// Reads what has come; true once the process has ended.
  bool Poll() {
    char buffer[4096];
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(got));
    if (isDone) return true;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      isDone = true;
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      Poll();
    }
    return isDone;
  }

  /// The last line that is a JSON object.
  Json Report() const {
    Json last;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const Json line = Json::parse(text.substr(start, end - start), nullptr, false);
      if (line.is_object()) last = line;
    }
    return last;
  }

  int exitCode = 0;

 private:
  int pid = -1;
  int output = -1;
  std::string text;
  bool isDone = false;
};

std::string ThisProgram() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

/// What both sides saw of one match must be the same match.
void RequireSameMatch(const Json& a, const Json& b) {
  const auto same = [&](const char* seat, const char* other, const char* what) {
    if (a[seat][what] != b[other][what])
      throw GameError(fmt::format("match {}: {} of {} is {} on one side and {} on the other", a["match"].dump(), what,
                                  a[seat]["name"].dump(), a[seat][what].dump(), b[other][what].dump()));
  };
  for (const char* what : {"score", "hp", "lives", "name"}) {
    same("me", "rival", what);
    same("rival", "me", what);
  }
  if (a["result"] == b["result"]) throw GameError("both sides saw the same result: " + a["result"].dump());
  if (a["room"] != b["room"]) throw GameError("the two sides played in different rooms");
}

class PvpCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override {
    return {{"--bot", &isBot, "One player alone, who meets the bot"},
            {"--matches", &matches, "How many matches in the room, rematches included"},
            {"--match-seconds", &matchSeconds, "How long each match lasts (180 in the game)"},
            {"--drop", &dropSeconds, "Cut the second player's link for that many seconds in the first match"},
            {"--rubbish", &isRubbish, "Let the second player send nonsense all along"},
            {"--shots", &shots, "Keep pictures of the first player's match HUD and results in this folder"}};
  }

  std::string Notes() const override {
    return "Without --backend it starts one of its own, at which every player starts the season at 1000.";
  }

  void Run(const EngineConfig& config) override {
    const TemporaryFolder scratch;
    std::optional<BackendChild> ownBackend;
    std::string backend = config.backend;
    if (backend.empty()) {
      ownBackend.emplace(scratch.Path() / "backend", std::vector<std::string>{"--pvp-start-rating", kStartRating});
      backend = ownBackend->Url();
      if (backend.empty()) throw GameError("could not start a backend");
    }
    std::vector<std::unique_ptr<PlayerProcess>> players;
    const std::vector<std::string> names =
        isBot ? std::vector<std::string>{"Ash"} : std::vector<std::string>{"Ash", "Birch"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto folder = scratch.Path() / names[i];
      std::filesystem::create_directories(folder);
      std::vector<std::string> args{ThisProgram(),
                                    "--backend",
                                    backend,
                                    "--data-dir",
                                    folder.string(),
                                    "--seed",
                                    std::to_string(config.seed + i),
                                    "pvp-player",
                                    "--name",
                                    names[i],
                                    "--matches",
                                    std::to_string(matches),
                                    "--match-seconds",
                                    std::to_string(matchSeconds)};
      if (i == 1 && dropSeconds > 0) args.insert(args.end(), {"--drop", std::to_string(dropSeconds)});
      if (i == 1 && isRubbish) args.push_back("--rubbish");
      // Two people seldom look for a rival in the same instant: the second looks once the first one's room waits in
      // the lobby, and joins it, however slowly either of them starts.
      if (i == 1) args.push_back("--after-a-room");
      if (i == 0 && !shots.empty()) args.insert(args.end(), {"--shots", shots});
      players.push_back(std::make_unique<PlayerProcess>(std::move(args)));
    }
    const auto end = Clock::now() + std::chrono::seconds(static_cast<int>(kMostSecondsPerMatch * (matches + 1)));
    for (bool allDone = false; !allDone;) {
      if (Clock::now() > end) throw GameError("the players did not finish in time");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      allDone = true;
      for (auto& player : players) allDone = player->Poll() && allDone;
    }
    std::vector<Json> reports;
    for (std::size_t i = 0; i < players.size(); ++i) {
      reports.push_back(players[i]->Report());
      fmt::print("{}\n", reports.back().dump());
    }
    std::fflush(stdout);
    for (std::size_t i = 0; i < players.size(); ++i)
      if (players[i]->exitCode != 0 || reports[i].is_null())
        throw GameError(fmt::format("player {} failed (exit {})", names[i], players[i]->exitCode));
    isBot ? RequireBotRun(reports[0]) : RequireDuel(reports[0], reports[1]);
  }

 private:
  void RequireBotRun(const Json& report) const {
    const Json& played = report["matches"];
    if (played.empty() || !played[0].value("rivalIsBot", false)) throw GameError("the player did not meet the bot");
    // The player reports a win against the bot and a loss to it alike, and the card showed what the rating moved by.
    const int before = report["ratingBefore"], after = report["ratingAfter"];
    const bool isWon = played.back()["result"] == "win";
    const int shown = played.back()["shownPoints"];
    if (played.size() == 1 && after - before != (isWon ? shown : -shown))
      throw GameError(fmt::format("the rating went from {} to {} after a {} whose card showed {}", before, after,
                                  isWon ? "win" : "loss", shown));
  }

  void RequireDuel(const Json& a, const Json& b) const {
    const Json& seenA = a["matches"];
    const Json& seenB = b["matches"];
    if (dropSeconds >= kDropThatLoses) {
      // The dropped side is gone for longer than the room keeps it: the other wins the match.
      if (seenA.empty() || seenA[0]["result"] != "win") throw GameError("the player who stayed did not win");
      if (seenB.empty() || seenB[0]["result"] != "disconnected") throw GameError("the dropped player played on");
      return;
    }
    if (seenA.size() != static_cast<std::size_t>(matches) || seenB.size() != seenA.size())
      throw GameError(fmt::format("{} and {} matches were played, not {}", seenA.size(), seenB.size(), matches));
    for (std::size_t i = 0; i < seenA.size(); ++i) {
      RequireSameMatch(seenA[i], seenB[i]);
      if (seenA[i]["rematchCount"] != static_cast<int>(i)) throw GameError("the rematch count is not the match's");
    }
    RequireRatingMoved(a);
    RequireRatingMoved(b);
  }

  /// The last match moved the rating once: up for a win, down for a loss (a rating at nothing stays).
  static void RequireRatingMoved(const Json& report) {
    const int before = report["ratingBefore"], after = report["ratingAfter"];
    const Json& played = report["matches"];
    int wins = 0, losses = 0;
    for (const Json& match : played) (match["result"] == "win" ? wins : losses) += 1;
    if (wins > 0 && losses == 0 && after <= before) throw GameError("a winner's rating did not rise");
    if (losses > 0 && wins == 0 && after >= before && before > 0) throw GameError("a loser's rating did not fall");
  }

  static constexpr int kDropThatLoses = 16;  // the room keeps a dropped player 15 s

  bool isBot = false;
  int matches = 2;
  int matchSeconds = 180;
  int dropSeconds = 0;
  bool isRubbish = false;
  std::string shots;
};

PYRE_DEV_COMMAND(PvpCommand, "pvp", "Two players meet through a backend and duel twice; one JSON line a player");

}  // namespace
}  // namespace pyre
