#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "net/chat/ChatClient.h"
#include "server/Backend.h"
#include "server/Store.h"
#include "server/handlers/Accounts.h"

// The lobby chat of the backend, with clients of the game's own on loopback.
namespace backend {
namespace {

using net::chat::ChatClient;
using net::chat::Line;
using net::chat::LineType;
using nlohmann::json;

constexpr char kVersion[] = "Cindral_1";
constexpr char kChannel[] = "lobby";

/// A client with a record of what it heard.
struct Speaker {
  Speaker(int port, const std::string& device) : client(Options(port)) {
    auto& told = client.callbacks;
    told.onConnected = [this] { ++connections; };
    told.onGetMessages = [this](const std::string&, const auto& senders, const auto& lines) {
      for (std::size_t i = 0; i < lines.size(); ++i) heard.push_back({senders[i].name, senders[i].user, lines[i]});
    };
    told.onRefused = [this](const std::string& why) { refusals.push_back(why); };
    client.Connect(kVersion, device);
  }

  static net::ClientOptions Options(int port) {
    net::ClientOptions options;
    options.url = "ws://127.0.0.1:" + std::to_string(port) + "/socket.io/";
    options.connectTimeoutSeconds = 5;
    return options;
  }

  struct Heard {
    std::string sender, user;
    net::chat::HeardLine line;
  };

  ChatClient client;
  int connections = 0;
  std::vector<Heard> heard;
  std::vector<std::string> refusals;
};

bool Until(std::initializer_list<Speaker*> speakers, const std::function<bool()>& done, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    for (auto* speaker : speakers) speaker->client.Poll();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

Line Words(std::string text) {
  Line line;
  line.text = std::move(text);
  return line;
}

struct ChatServiceTest : ::testing::Test {
  void SetUp() override { Serve(0); }

  /// A backend on that port (0: a free one), on the same store as any before it.
  void Serve(int port) {
    backend.reset();
    auto store = OpenSqliteStore((folder / "backend.db").string());
    store->Migrate();
    BackendOptions options;
    options.port = port;
    backend = std::make_unique<Backend>(options, std::move(store));
    std::string error;
    ASSERT_TRUE(backend->Start(error)) << error;
  }
  void TearDown() override {
    backend.reset();
    std::filesystem::remove_all(folder);
  }

  /// An account of a device that has logged in, with the name it chose.
  std::string Account(const std::string& device, const std::string& name) {
    auto& store = backend->GetStore();
    const auto account = accounts::CreateAccount(store, device);
    store.Query("UPDATE accounts SET display_name = ? WHERE id = ?", {name, account.id});
    return account.id;
  }

  /// A speaker of that account, subscribed to the lobby's channel.
  std::unique_ptr<Speaker> Join(const std::string& device, int history = 0) {
    auto speaker = std::make_unique<Speaker>(backend->Port(), device);
    EXPECT_TRUE(Until({speaker.get()}, [&] { return speaker->client.IsConnected(); }));
    speaker->client.Subscribe({kChannel}, history);
    EXPECT_TRUE(Until({speaker.get()}, [&] { return speaker->client.Find(kChannel) != nullptr; }));
    return speaker;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("chat-" + std::to_string(getpid()));
  bool made = std::filesystem::create_directories(folder);
  std::unique_ptr<Backend> backend;
};

TEST_F(ChatServiceTest, LinesReachEveryoneInOrderUnderTheNameTheBackendKnows) {
  const auto ash = Account("device-ash", "Ash");
  Account("device-birch", "Birch");
  auto a = Join("device-ash");
  auto b = Join("device-birch");
  EXPECT_EQ(a->client.Self().name, "Ash");

  // Lines of two senders are in the order the backend took them: each waits here for the one before.
  const auto say = [&](Speaker& speaker, const Line& line) {
    std::string why;
    ASSERT_TRUE(speaker.client.Say(kChannel, line, why)) << why;
    const auto heard = a->heard.size() + 1;
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return a->heard.size() == heard && b->heard.size() == heard; }));
  };
  say(*a, Words("hello, ¿qué tal? 🐉"));
  Line face;
  face.icon = 4;
  say(*b, face);
  Line challenge;
  challenge.type = LineType::Challenge;
  challenge.text = "ROOM42";
  say(*a, challenge);
  ASSERT_EQ(a->heard.size(), 3u);
  for (const auto* speaker : {a.get(), b.get()}) {
    EXPECT_EQ(speaker->heard[0].sender, "Ash");
    EXPECT_EQ(speaker->heard[0].user, ash);
    EXPECT_EQ(speaker->heard[0].line.line.text, "hello, ¿qué tal? 🐉");
    EXPECT_EQ(speaker->heard[1].sender, "Birch");
    EXPECT_EQ(speaker->heard[1].line.line.icon, 4);
    EXPECT_EQ(speaker->heard[2].line.line.type, LineType::Challenge);
    EXPECT_EQ(speaker->heard[2].line.line.text, "ROOM42");
  }
}

// A client's own say of who it is, its picture or its rating goes nowhere: the backend puts its own.
TEST_F(ChatServiceTest, ASenderCannotSpeakAsSomeoneElse) {
  Account("device-ash", "Ash");
  const auto birch = Account("device-birch", "Birch");
  auto a = Join("device-ash");
  auto b = Join("device-birch");
  a->client.SendRaw("say", json{{"channel", kChannel},
                                {"text", "I am Birch"},
                                {"sender", "Birch"},
                                {"user", birch},
                                {"rating", 99999},
                                {"url", "https://example.invalid/fake.png"}}
                               .dump());
  ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return b->heard.size() == 1; }));
  EXPECT_EQ(b->heard[0].sender, "Ash");
  EXPECT_NE(b->heard[0].user, birch);
  EXPECT_EQ(b->heard[0].line.rating, 0);
  EXPECT_EQ(b->heard[0].line.url, "");

  // A device that never logged in gets no voice at all.
  Speaker stranger(backend->Port(), "device-nobody");
  ASSERT_TRUE(Until({&stranger}, [&] { return !stranger.refusals.empty(); }));
  EXPECT_EQ(stranger.refusals[0], "log in to the game first");
  EXPECT_FALSE(stranger.client.IsConnected());
}

// Each bad line is refused to its sender with the reason; nobody else hears of it, and the lines around it are kept.
TEST_F(ChatServiceTest, RubbishIsRefusedAndLosesNothingOfTheOtherLines) {
  Account("device-ash", "Ash");
  Account("device-birch", "Birch");
  auto a = Join("device-ash");
  auto b = Join("device-birch");
  std::string why;
  ASSERT_TRUE(a->client.Say(kChannel, Words("before"), why));

  const struct {
    std::string event, body, reason;
  } kRubbish[] = {
      {"say", R"("just words")", "a message is an object"},
      {"say", "[1, 2, 3]", "a message is an object"},
      {"say", json{{"channel", kChannel}, {"text", std::string(10000, 'x')}}.dump(),
       "a line is at most 160 letters long"},
      {"say", json{{"channel", kChannel}, {"text", 12}}.dump(), "text is a text"},
      {"say", json{{"channel", kChannel}, {"text", "bell\a"}}.dump(),
       "a line is plain text, with no control characters"},
      {"say", json{{"channel", kChannel}, {"text", "   "}}.dump(), "a line says something"},
      {"say", json{{"channel", kChannel}, {"icon", 77}}.dump(), "there is no such emoticon"},
      {"say", json{{"channel", kChannel}, {"icon", 2}, {"text", "and words"}}.dump(), "an emoticon comes alone"},
      {"say", json{{"channel", kChannel}, {"type", 7}, {"text", "x"}}.dump(), "a line is words or a challenge"},
      {"say", json{{"channel", kChannel}, {"type", 1}, {"text", std::string(65, 'R')}}.dump(),
       "a challenge names a room"},
      {"say", json{{"channel", kChannel}, {"text", "hi"}, {"avatar", 1 << 30}}.dump(), "there is no such avatar"},
      {"say", json{{"channel", kChannel}, {"text", "hi"}, {"icon", 1LL << 40}}.dump(), "icon is out of range"},
      {"say", json{{"channel", "elsewhere"}, {"text", "hi"}}.dump(),
       "subscribe to a channel before saying anything in it"},
      {"subscribe", json{{"channels", {std::string(33, 'c')}}}.dump(), "a channel's name is 1 to 32 letters"},
      {"hello", json{{"version", kVersion}, {"device", "device-birch"}}.dump(), "hello was said already"},
  };
  // What is not even JSON never reaches the chat: the socket drops it, and keeps the link.
  a->client.SendRaw("say", "not json at all");
  a->client.SendRaw("say", R"({"channel": "lobby", "text": "\uD800"})");
  for (const auto& rubbish : kRubbish) a->client.SendRaw(rubbish.event, rubbish.body);
  ASSERT_TRUE(a->client.Say(kChannel, Words("after"), why));

  const auto count = std::size(kRubbish);
  ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return a->refusals.size() == count && b->heard.size() == 2; }))
      << a->refusals.size() << " refusals, " << b->heard.size() << " lines heard";
  for (std::size_t i = 0; i < count; ++i)
    EXPECT_EQ(a->refusals[i], kRubbish[i].reason) << kRubbish[i].body.substr(0, 80);
  EXPECT_EQ(b->heard[0].line.line.text, "before");
  EXPECT_EQ(b->heard[1].line.line.text, "after");
  EXPECT_TRUE(b->refusals.empty());
  EXPECT_TRUE(a->client.IsConnected());
}

// A client whose link was lost says who it is again and takes its channels back, with their past lines.
TEST_F(ChatServiceTest, AfterALostLinkAPlayerHearsTheChannelAgain) {
  Account("device-ash", "Ash");
  Account("device-birch", "Birch");
  auto a = Join("device-ash");
  std::string why;
  ASSERT_TRUE(a->client.Say(kChannel, Words("before the fall"), why));
  ASSERT_TRUE(Until({a.get()}, [&] { return a->heard.size() == 1; }));

  const int port = backend->Port();
  Serve(port);
  // The channel comes back with what the new backend keeps of it: nothing yet.
  ASSERT_TRUE(Until(
      {a.get()}, [&] { return a->connections == 2 && a->client.Find(kChannel)->messages.empty(); }, 20));
  auto b = Join("device-birch");
  ASSERT_TRUE(b->client.Say(kChannel, Words("back again"), why));
  ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return a->heard.size() == 2; }));
  EXPECT_EQ(a->heard[1].sender, "Birch");
  EXPECT_EQ(a->client.Find(kChannel)->messages.size(), 1u);
  EXPECT_EQ(a->client.Find(kChannel)->messages[0].line.text, "back again");
}

// The same rules hold on this side, so that the panel tells the player at once and sends nothing.
TEST(ChatLineTest, TheClientRefusesWhatTheServiceWouldRefuse) {
  const struct {
    std::string text;
    int icon;
    bool isFine;
  } kLines[] = {
      {"hello", -1, true},
      {std::string(160, 'a'), -1, true},
      {std::string(161, 'a'), -1, false},
      // 160 letters of two bytes each are still 160 letters.
      {[] {
         std::string text;
         for (int i = 0; i < 160; ++i) text += "é";
         return text;
       }(),
       -1, true},
      {"tab\tinside", -1, false},
      {"\xC0\xAF", -1, false},  // an overlong slash
      {"\xE2\x82", -1, false},  // cut short
      {"", -1, false},
      {"", 0, true},
      {"", 16, false},
  };
  for (const auto& line : kLines) {
    Line said;
    said.text = line.text;
    said.icon = line.icon;
    EXPECT_EQ(!net::chat::Refusal(said).has_value(), line.isFine) << line.text.substr(0, 20) << " icon " << line.icon;
  }
}

TEST_F(ChatServiceTest, ALaterPlayerGetsTheChannelsLastLines) {
  Account("device-ash", "Ash");
  Account("device-birch", "Birch");
  auto a = Join("device-ash");
  std::string why;
  const int said = static_cast<int>(net::chat::kHistoryKept) + 5;
  for (int i = 0; i < said; ++i) ASSERT_TRUE(a->client.Say(kChannel, Words("line " + std::to_string(i)), why));
  ASSERT_TRUE(Until({a.get()}, [&] { return a->heard.size() == static_cast<std::size_t>(said); }));

  auto b = Join("device-birch", 3);
  ASSERT_TRUE(Until({b.get()}, [&] { return b->heard.size() == 3; }));
  EXPECT_EQ(b->heard[0].line.line.text, "line " + std::to_string(said - 3));
  EXPECT_EQ(b->heard[2].line.line.text, "line " + std::to_string(said - 1));

  // The channel as kept on this side holds no more than the service does.
  EXPECT_EQ(a->client.Find(kChannel)->messages.size(), net::chat::kHistoryKept);
  EXPECT_EQ(a->client.Find(kChannel)->messages.back().line.text, "line " + std::to_string(said - 1));
}

}  // namespace
}  // namespace backend
