#include "engine/ui/Ui.h"
#include "engine/ui/scroll/ScrollView.h"
#include "foundation/save/PlayerDataManager.h"
#include "modes/WorldScoreTest.h"
#include "net/chat/ChatClient.h"
#include "online/services/Context.h"
#include "pvp/chat/ChatController.h"
#include "pvp/chat/ElementMessage.h"
#include "pvp/lobby/PVPControler.h"
#include "server/handlers/Accounts.h"
#include "server/handlers/WorldScore.h"

// The lobby's chat panel against the game's own backend, with a second player on a client of its own.
namespace pyre {
namespace {

using net::chat::Line;
using net::chat::LineType;

constexpr char kPlayer[] = "Ash";
constexpr char kRival[] = "Birch";
constexpr float kEmoticonRow = 130;
constexpr float kChallengeRow = 247;

class ChatPanelTest : public WorldScoreTest {
 protected:
  ChatPanelTest() {
    PlayerDataManager::SetUserName(kPlayer);
    StartGame();
    auto& store = server->GetStore();
    store.Query("UPDATE accounts SET display_name = ? WHERE id = ?", {kPlayer, Context::CurrentUserProfile().ZentorId});
    const auto rival = backend::accounts::CreateAccount(store, "device-birch");
    store.Query("UPDATE accounts SET display_name = ? WHERE id = ?", {kRival, rival.id});
    rivalId = rival.id;
  }

  /// A rating that the backend settled for the rival in this season.
  void SettleRivalRating(int rating) {
    auto& store = server->GetStore();
    namespace season = backend::worldscore;
    const auto now = season::SeasonAt(season::Plan(), season::Now(store)).version;
    store.Query("INSERT INTO board_scores (board, season, account_id, score) VALUES ('PVP', ?, ?, ?)",
                {std::int64_t{now}, rivalId, std::int64_t{rating}});
  }

  ChatController& Chat() { return *FindInScene<ChatController>(); }

  /// Opens the panel with its button, as the player does, and waits for the channel.
  void OpenPanel() {
    game->Tap("btnConnectChat");
    ASSERT_TRUE(UntilReally([&] { return Chat().IsConectedChat() && !Chat().SelectedChannel().empty(); }))
        << game->DescribeUi();
  }

  /// The second player, in the same channel.
  net::chat::ChatClient& Rival() {
    if (!rival) {
      net::ClientOptions options;
      options.url = server.Url();
      rival = std::make_unique<net::chat::ChatClient>(options);
      rival->Connect(PVPControler::kGameVersion, "device-birch");
      EXPECT_TRUE(Really([&] { return rival->IsConnected(); }));
      rival->Subscribe({Chat().SelectedChannel()}, 0);
      EXPECT_TRUE(Really([&] { return rival->Find(Chat().SelectedChannel()) != nullptr; }));
    }
    return *rival;
  }

  void RivalSays(const Line& line) {
    std::string why;
    ASSERT_TRUE(Rival().Say(Chat().SelectedChannel(), line, why)) << why;
  }

  /// Runs the game and polls the rival until the condition holds.
  bool Really(const std::function<bool()>& done) {
    return UntilReally([&] {
      if (rival) rival->Poll();
      return done();
    });
  }

  std::vector<ElementMessage*> ShownRows() {
    std::vector<ElementMessage*> shown;
    for (const auto& row : Chat().Rows())
      if (row->GetNode()->IsActive()) shown.push_back(row.Get());
    return shown;
  }

  bool RowsAre(std::size_t count) {
    return Really([&] { return ShownRows().size() == count; });
  }

  static Line Words(std::string text) {
    Line line;
    line.text = std::move(text);
    return line;
  }

  static bool IsOn(ElementMessage& row, const char* part) { return row.GetNode()->Find(part)->IsActive(); }

  std::unique_ptr<net::chat::ChatClient> rival;
  std::string rivalId;
};

TEST_F(ChatPanelTest, EachKindOfLineHasItsRowAndThePlayersOwnAreTintedApart) {
  SettleRivalRating(1200);
  OpenPanel();
  Line face;
  face.icon = 2;
  RivalSays(face);
  Line challenge;
  challenge.type = LineType::Challenge;
  challenge.text = "EMBER7";
  RivalSays(challenge);
  ASSERT_TRUE(RowsAre(2));
  Chat().SendChallenge("MINE42");
  ASSERT_TRUE(RowsAre(3));
  // Typed and sent through the panel's own controls; the field empties once the line has gone.
  game->Tap("inputMessage");
  game->Type("Short.");
  game->Tap("btnSendMessage");
  EXPECT_EQ(FindInScene<InputField>()->GetText(), "");
  ASSERT_TRUE(RowsAre(4));
  RivalSays(Words("A longer line that has to wrap over three rows of the bubble, as chat lines so often do."));
  ASSERT_TRUE(RowsAre(5));

  const auto rows = ShownRows();
  EXPECT_EQ(rows[0]->GetHeightMess(), kEmoticonRow);
  EXPECT_TRUE(IsOn(*rows[0], "icon"));
  EXPECT_FALSE(IsOn(*rows[0], "objMessage"));
  EXPECT_EQ(rows[1]->GetHeightMess(), kChallengeRow);
  EXPECT_EQ(rows[1]->NameRoom(), "EMBER7");
  EXPECT_FALSE(IsOn(*rows[1], "objMessage"));
  EXPECT_EQ(rows[2]->GetHeightMess(), kChallengeRow);
  const float oneLine = rows[3]->GetHeightMess();
  const float threeLines = rows[4]->GetHeightMess();
  EXPECT_GT(threeLines - oneLine, oneLine * 0.5f) << "the bubble grows with its words";
  EXPECT_FLOAT_EQ(rows[4]->GetNode()->Find("objMessage")->Get<RectTransform>()->Height(), threeLines);

  // Nobody takes up a challenge of their own; the player's own lines are warm, the others' as drawn.
  const auto fight = [](ElementMessage& row) { return row.GetNode()->Find("btnWarPvp")->Get<Button>(); };
  EXPECT_TRUE(fight(*rows[1])->IsInteractable());
  EXPECT_FALSE(fight(*rows[2])->IsInteractable());
  const auto tint = [](ElementMessage& row, const char* part) {
    return row.GetNode()->Find(part)->Get<Image>()->GetColor();
  };
  EXPECT_EQ(tint(*rows[2], "objMessWarPvp"), *Color::Parse("#FFCC7FFF"));
  EXPECT_EQ(tint(*rows[1], "objMessWarPvp"), *Color::Parse("#FFFFFFFF"));
  EXPECT_EQ(tint(*rows[3], "objMessage"), *Color::Parse("#FFCC7FFF"));
  EXPECT_EQ(tint(*rows[4], "objMessage"), *Color::Parse("#FFFFFFFF"));
  EXPECT_EQ(rows[4]->GetNode()->Find("txtName")->Get<Text>()->GetText(), kRival);
  // The rival's crest is that of the rank its settled rating reaches; the player, on no rating yet, shows none.
  EXPECT_TRUE(IsOn(*rows[4], "imgRank"));
  EXPECT_FALSE(IsOn(*rows[3], "imgRank"));
}

TEST_F(ChatPanelTest, TheListFollowsNewLinesUnlessThePlayerReadsFurtherUp) {
  OpenPanel();
  ScrollView& list = *Chat().GetNode()->Find("list")->Get<ScrollView>();
  constexpr int kLines = 14;
  for (int i = 0; i < kLines; ++i) RivalSays(Words("Line " + std::to_string(i)));
  ASSERT_TRUE(RowsAre(kLines));
  ASSERT_TRUE(Really([&] { return list.MaxOffset() > 0 && list.GetOffset() == list.MaxOffset(); }))
      << list.GetOffset() << " of " << list.MaxOffset();

  // Scrolled back to read: a new line leaves the list where the player put it.
  list.ScrollTo(0);
  game->RunFrames(30);
  RivalSays(Words("While you were reading"));
  ASSERT_TRUE(RowsAre(kLines + 1));
  game->RunFrames(30);
  EXPECT_EQ(list.GetOffset(), 0);

  // With the panel closed, a line lights the chat button's marker until the panel opens again.
  Node& marker = *Chat().GetNode()->Find("btnConnectChat/badge");
  Chat().ClosePanel();
  EXPECT_FALSE(marker.IsActiveSelf());
  RivalSays(Words("Anyone there?"));
  ASSERT_TRUE(Really([&] { return marker.IsActiveSelf(); }));
  game->Wait(0.5f);
  game->Tap("btnConnectChat");
  EXPECT_FALSE(marker.IsActiveSelf());
  EXPECT_TRUE(Chat().IsOpened());

  // The back key closes the panel first, and only then asks whether to leave the game.
  game->Back();
  EXPECT_FALSE(Chat().IsOpened());
  EXPECT_FALSE(game->IsOpen("DialogBehaviour"));
  game->Wait(0.5f);
  game->Back();
  EXPECT_TRUE(game->IsOpen("DialogBehaviour"));
}

// What cannot go stays in the field, and the player is told why.
TEST_F(ChatPanelTest, ALineThatCannotGoIsKeptAndThePlayerIsTold) {
  InputField& field = *FindInScene<InputField>();
  field.SetText("Hello?");
  Chat().OnClickBtnSendMessage();
  EXPECT_EQ(field.GetText(), "Hello?");
  game->RunFrames(10);
  EXPECT_TRUE(game->Shows("The chat is not connected"));

  OpenPanel();
  const std::string tooLong(net::chat::kMaxLineLetters + 1, 'a');
  field.SetText(tooLong);
  Chat().OnClickBtnSendMessage();
  EXPECT_EQ(field.GetText(), tooLong);
  EXPECT_EQ(Chat().LastRefusal(), "a line is at most 160 letters long");
  // Toasts come one after another.
  EXPECT_TRUE(UntilReally([&] { return game->Shows("Not sent: a line is at most 160 letters long"); }));
}

}  // namespace
}  // namespace pyre
