// One player of the lobby chat, for tests that need players in processes of their own. `chat-peer` starts the game on
// its data folder, reaches the lobby, takes a name on the backend, opens the chat panel with a tap and then does what
// its standard input says, a command a line, through the panel's own controls:
//   say WORDS        types the words into the panel's field and taps send
//   icon N           opens the emoticons and taps the Nth
//   tap CONTROL      taps a control of the screen by its name
//   raw EVENT JSON   sends an event to the chat service as it stands, unchecked, on the panel's own link
//   shot FILE        keeps a picture of the screen
//   ui               describes what the screen shows, on the standard error
//   quit
// It prints one JSON line for each thing it sees: {"ready"}, each line that its channel hears {"heard"}, each
// refusal of the service {"refused"}, and {"bye"} as it ends.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "dev/BattleSetup.h"
#include "dev/Command.h"
#include "dev/Driver.h"
#include "engine/core/Errors.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "net/chat/ChatClient.h"
#include "online/backend/ZentorIO.h"
#include "pvp/chat/ChatController.h"

namespace pyre {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr double kPatienceSeconds = 90;
constexpr int kLevelReached = 10;
/// The lobby's greetings come one after another over about a second.
constexpr int kGreetingFrames = 120;

void Say(const Json& line) {
  fmt::print("{}\n", line.dump());
  std::fflush(stdout);
}

/// The lines that standard input has brought, without waiting for more.
class CommandLines {
 public:
  std::optional<std::string> Next() {
    char buffer[4096];
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    while (!isClosed && poll(&ready, 1, 0) > 0) {
      const auto got = read(STDIN_FILENO, buffer, sizeof buffer);
      if (got <= 0) {
        isClosed = true;
        break;
      }
      pending.append(buffer, static_cast<std::size_t>(got));
    }
    const auto newline = pending.find('\n');
    if (newline == std::string::npos) {
      if (isClosed) return std::string("quit");
      return std::nullopt;
    }
    std::string line = pending.substr(0, newline);
    pending.erase(0, newline + 1);
    return line;
  }

 private:
  std::string pending;
  bool isClosed = false;
};

class ChatPeerCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override { return {{"--name", &name, "The player's name"}}; }

  void Run(const EngineConfig& config) override {
    Driver driver(config);
    // A player past the first levels, whose game opens on the lobby.
    Loadout{.dragon = 0}.Equip();
    for (const StepTut step : ValuesOf<StepTut>()) PlayerDataManager::SetStateTutorial(step, true);
    PlayerDataManager::SetLevelReached(std::max(PlayerDataManager::GetLevelReached(), kLevelReached));
    PlayerDataManager::SetUserName(name);
    driver.RunFrames(1);
    Until(
        driver, [&] { return ZentorIO::IsLogined() && driver.Scene() == LoadingScene::kLobby; }, "the lobby");
    TakeName(driver);
    CloseGreetings(driver);
    driver.Tap("btnConnectChat");
    Until(
        driver, [] { return Chat() && Chat()->IsConectedChat() && !Chat()->SelectedChannel().empty(); },
        "the chat's channel");
    Say({{"ready", name}, {"user", Chat()->Client()->Self().user}});

    CommandLines commands;
    for (bool isDone = false; !isDone;) {
      Frame(driver);
      Report();
      if (const auto command = commands.Next()) isDone = Do(driver, *command);
    }
    Say({{"bye", name}});
    RequireNoErrors();
  }

 private:
  static ChatController* Chat() { return FindInScene<ChatController>(); }

  /// A frame each sixtieth of a second, so that the link's time and the game's go together.
  void Frame(Driver& driver) {
    driver.RunFrames(1);
    next += std::chrono::microseconds(static_cast<int>(Engine::kFrameSeconds * 1e6));
    if (next > Clock::now()) {
      std::this_thread::sleep_until(next);
    } else {
      next = Clock::now();
    }
  }

  void Until(Driver& driver, const std::function<bool()>& done, const std::string& what) {
    const auto end = Clock::now() + std::chrono::seconds(static_cast<int>(kPatienceSeconds));
    while (!done()) {
      if (Clock::now() > end)
        throw GameError(fmt::format("waited in vain for {}; now:\n{}", what, driver.DescribeUi()));
      Frame(driver);
    }
  }

  /// The backend names each line's sender by the account's name, which a player chooses once.
  void TakeName(Driver& driver) {
    bool isTaken = false;
    net::SetNameRequest request;
    request.DisplayName = name;
    ZentorIO::Instance().SendMessageG(request, [&isTaken](const net::MessageResponse&) { isTaken = true; });
    Until(
        driver, [&isTaken] { return isTaken; }, "the name to be taken");
  }

  /// The lobby greets a player with the day's gifts; the player closes them, as anyone would, to reach the chat.
  void CloseGreetings(Driver& driver) {
    for (int frame = 0; frame < kGreetingFrames; ++frame) {
      if (!driver.OpenScreens().empty()) driver.Back();
      Frame(driver);
    }
    if (!driver.OpenScreens().empty())
      throw GameError(fmt::format("the lobby's screens do not close; now:\n{}", driver.DescribeUi()));
  }

  /// Prints what has come since the last look.
  void Report() {
    ChatController* chat = Chat();
    const net::chat::Channel* channel =
        chat && chat->Client() ? chat->Client()->Find(chat->SelectedChannel()) : nullptr;
    if (channel) {
      for (; heard < channel->messages.size(); ++heard) {
        const auto& line = channel->messages[heard];
        Say({{"heard",
              {{"sender", channel->senders[heard].name},
               {"user", channel->senders[heard].user},
               {"type", static_cast<int>(line.line.type)},
               {"text", line.line.text},
               {"icon", line.line.icon},
               {"rows", chat->Rows().size()}}}});
      }
    }
    if (chat && chat->Refusals() > refusals) {
      refusals = chat->Refusals();
      Say({{"refused", chat->LastRefusal()}});
    }
  }

  /// True for the last command.
  bool Do(Driver& driver, const std::string& command) {
    const auto space = command.find(' ');
    const std::string verb = command.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : command.substr(space + 1);
    if (verb == "quit") return true;
    if (verb == "say") {
      driver.Tap("inputMessage");
      driver.Type(rest);
      driver.Tap("btnSendMessage");
    } else if (verb == "icon") {
      driver.Tap("btnIconChat");
      driver.Tap("face" + rest);
    } else if (verb == "raw") {
      const auto split = rest.find(' ');
      Chat()->Client()->SendRaw(rest.substr(0, split), split == std::string::npos ? "" : rest.substr(split + 1));
    } else if (verb == "tap") {
      driver.Tap(rest);
    } else if (verb == "shot") {
      driver.Shot(rest);
    } else if (verb == "ui") {
      fmt::print(stderr, "{}\n", driver.DescribeUi());
    } else {
      Say({{"unknown", command}});
    }
    return false;
  }

  std::string name = "A";
  Clock::time_point next = Clock::now();
  std::size_t heard = 0;
  int refusals = 0;
};

PYRE_DEV_COMMAND(ChatPeerCommand, "chat-peer", "One player of the lobby chat, driven a command a line on its input");

}  // namespace
}  // namespace pyre
