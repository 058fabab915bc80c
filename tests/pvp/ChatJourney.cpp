#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "net/Peer.h"
#include "server/RunningBackend.h"

// Two players in processes of their own talk through the backend's chat, each through the lobby's chat panel: the
// game as it ships, tapped and typed into by `pyrelune-dev chat-peer`.
namespace pyre {
namespace {

using nlohmann::json;

/// Starting a game, logging in and reaching the lobby takes a few seconds on a busy machine.
constexpr double kStartSeconds = 120;
constexpr double kLineSeconds = 20;

std::filesystem::path DevProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return self.parent_path() / "pyrelune-dev";
}

/// One player: a game process, and what it has printed.
class ChatPeer {
 public:
  ChatPeer(const std::string& url, const std::filesystem::path& folder, const std::string& name)
      : process(DevProgram().string(), {"--backend", url, "--data-dir", folder.string(), "chat-peer", "--name", name}) {
  }

  /// The next line of that kind, or null.
  json Next(const std::string& kind, double seconds = kLineSeconds) {
    const auto line = process.WaitFor(
        [&](const std::string& text) {
          const auto parsed = json::parse(text, nullptr, false);
          return parsed.is_object() && parsed.contains(kind);
        },
        seconds);
    return line ? json::parse(*line)[kind] : json();
  }

  void Send(const std::string& command) { process.Send(command); }
  std::optional<int> Quit() {
    Send("quit");
    return process.WaitForExit(kLineSeconds);
  }

  net::Peer process;
};

TEST(ChatJourney, TwoPlayersTalkThroughTheBackendAndRubbishIsRefused) {
  ASSERT_TRUE(std::filesystem::exists(DevProgram())) << "pyrelune-dev is built beside the tests";
  const auto folder = std::filesystem::temp_directory_path() / ("chat-journey-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "ash");
  std::filesystem::create_directories(folder / "birch");
  {
    backend::RunningBackend backend(backend::OpenSqliteStore((folder / "backend.db").string()));
    ChatPeer ash(backend.Url(), folder / "ash", "Ash");
    ChatPeer birch(backend.Url(), folder / "birch", "Birch");
    ASSERT_FALSE(ash.Next("ready", kStartSeconds).is_null());
    ASSERT_FALSE(birch.Next("ready", kStartSeconds).is_null());

    ash.Send("say Hello from the dragon's nest!");
    const json first = birch.Next("heard");
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first["sender"], "Ash");
    EXPECT_EQ(first["text"], "Hello from the dragon's nest!");
    EXPECT_EQ(ash.Next("heard")["text"], "Hello from the dragon's nest!");

    birch.Send("icon 3");
    const json face = ash.Next("heard");
    EXPECT_EQ(face["sender"], "Birch");
    EXPECT_EQ(face["icon"], 3);
    birch.Next("heard");

    // Sent on Ash's own link past the panel's checks: the backend refuses each, and only Ash hears why.
    ash.Send("raw say " + json{{"channel", "lobby"}, {"text", std::string(10000, 'x')}}.dump());
    EXPECT_EQ(ash.Next("refused"), "a line is at most 160 letters long");
    ash.Send(R"(raw say "}{ not a line at all")");
    EXPECT_EQ(ash.Next("refused"), "a message is an object");
    ash.Send("raw say " + json{{"channel", "lobby"}, {"text", "I am Birch"}, {"sender", "Birch"}}.dump());
    const json spoof = birch.Next("heard");
    EXPECT_EQ(spoof["sender"], "Ash");
    EXPECT_EQ(spoof["text"], "I am Birch");
    ash.Next("heard");

    birch.Send("say Nice try.");
    const json last = ash.Next("heard");
    EXPECT_EQ(last["sender"], "Birch");
    EXPECT_EQ(last["text"], "Nice try.");
    // Birch heard the four good lines, its own two among them, and no trace of the rubbish: each was a row.
    EXPECT_EQ(birch.Next("heard")["rows"], 4);

    EXPECT_EQ(ash.Quit(), 0);
    EXPECT_EQ(birch.Quit(), 0);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pyre
