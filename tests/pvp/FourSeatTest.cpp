#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/platform/Display.h"
#include "engine/ui/Ui.h"
#include "foundation/ids/BattleIds.h"
#include "foundation/rules/PvpRules.h"
#include "pvp/match/FourSeatHud.h"
#include "pvp/match/FourSeatResult.h"
#include "pvp/match/PvpIngameController.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/screens/RankUp.h"
#include "server/RunningBackend.h"
#include "support/BattleTest.h"

// The four-seat match's HUD over a battle, with its rows in the order of the standings, and its result.
namespace pyre {
namespace {

constexpr int kFirstRivalActor = 101;

class FourSeatTest : public BattleTest {
 protected:
  FourSeatTest() { Service<RoomServiceSettings>().url = server.Url(); }
  ~FourSeatTest() override {
    PVP_Result1vs3::backButtonClick = {};
    PVP_Result1vs3::quickPlayButtonClick = {};
    ClientRoom::cleanClientRoomIfNeeded();
    PvpNetwork::Get().Disconnect();
  }

  /// This player in a room of that many seats, the others taken by rivals whose news the test brings, all playing.
  ClientRoom& SeatRoom(int seats) {
    PvpNetwork::Get().SetNickName("Riven");
    PvpNetwork::Get().ConnectUsingSettings("Cindral_1");
    Until([] { return PvpNetwork::Get().InLobby(); }, "the lobby of the room service");
    bool joined = false;
    ClientRoom* room = ClientRoom::JoinRandomRoomNormal(
        seats, "", [&joined] { joined = true; }, [] { ADD_FAILURE() << "no room"; });
    Until([&joined] { return joined; }, "a room");
    const char* names[] = {"", "Wren", "Tarn", "Ysolde"};
    const char* countries[] = {"", "fr", "br", "jp"};
    for (int seat = 1; seat < seats; ++seat) {
      net::room::Properties props{{Helper::PVPPlayer_CountryCode, std::string(countries[seat])}};
      room->PlayerManager().AddPlayers(std::make_shared<RoomPlayer>(Actor(seat), names[seat], std::move(props), false));
    }
    room->PlayerManager().setAllPlaying();
    return *room;
  }

  static int Actor(int seat) { return seat == 0 ? PvpNetwork::Get().LocalActor() : kFirstRivalActor + seat - 1; }

  /// The room's seat takes a new score, and the HUD hears of it with a number that it must not trust.
  static void Score(PVP_UIPlayer& hud, int seat, int score) {
    ClientRoom::instance()->PlayerManager().SetScore(Actor(seat), score);
    hud.OnScoreChange(seat, -12345);
  }

  void Until(const std::function<bool()>& done, const std::string& what, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) throw GameError("waited in vain for " + what);
      game->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// A picture when PYRELUNE_JOURNEY_SHOTS names a folder. The clock stands still for it: art reaches the GPU a slice
  /// a drawn frame, so the frame is drawn until it is all there.
  void Shot(const char* name) {
    constexpr int kDrawsToSettleArt = 40;
    if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
      for (int draw = 0; draw < kDrawsToSettleArt; ++draw) Service<Display>().Screenshot();
      game->Shot(std::filesystem::path(folder) / name);
    }
  }

  static PVP_UIPlayer& OpenHud() {
    PVP_UIPlayer& hud = *PVP_UIPlayer::Instance();
    hud.Show(true, false);
    return hud;
  }

  /// The rows' places, seat by seat.
  static std::vector<Vec2> Places(PVP_UIPlayer& hud, int seats) {
    std::vector<Vec2> places;
    for (int seat = 0; seat < seats; ++seat)
      places.push_back(RectTransform::Of(*hud.Row(seat)->GetNode()).GetAnchoredPosition());
    return places;
  }

  static std::vector<Vec2> PlacesOfStandings(PVP_UIPlayer& hud, std::initializer_list<int> standings) {
    std::vector<Vec2> places;
    for (const int standing : standings) places.push_back(hud.PlaceOf(standing));
    return places;
  }

  static bool Shown(Node* node) { return node && node->IsActive(); }

  backend::RunningBackend server{backend::OpenSqliteStore(":memory:")};
};

TEST_F(FourSeatTest, TheRowsFollowTheStandingsAndShowEachSeatsHealthItemsAndFall) {
  StartSandbox();
  PVP_UIPlayer& hud = OpenHud();
  game->RunFrames(2);
  EXPECT_FALSE(hud.Row(0)) << "no room, no rows";
  EXPECT_EQ(hud.GetNode()->GetAllInChildren<PVPPlayer>().size(), 0u);

  SeatRoom(4);
  hud.Init();
  game->RunFrames(2);
  for (int seat = 0; seat < 4; ++seat) {
    ASSERT_TRUE(hud.Row(seat) && hud.Row(seat)->IsActive());
    EXPECT_EQ(hud.Row(seat)->ShownScore(), "0");
    EXPECT_EQ(hud.Row(seat)->IsMe(), seat == 0);
  }
  EXPECT_TRUE(game->Shows("Ysolde"));
  const std::vector<Vec2> laidOut = Places(hud, 4);

  // Nobody ahead of anybody, and no standings counted yet: the rows stay where they are.
  hud.OnScoreChange(2, 0);
  game->Wait(0.3f);
  EXPECT_EQ(Places(hud, 4), laidOut);

  // The third seat takes the lead and the first falls to second; each row shows its record's score.
  Score(hud, 2, 900);
  Score(hud, 0, 400);
  Score(hud, 3, 150);
  game->Wait(0.3f);
  EXPECT_EQ(hud.Row(2)->ShownScore(), "900");
  EXPECT_EQ(Places(hud, 4), PlacesOfStandings(hud, {1, 3, 0, 2}));

  // Health is the bar's width; a peer's nonsense stays within the bar.
  const auto fillScale = [&](int seat) { return hud.Row(seat)->GetNode()->Find("health/fill")->LocalScale().x; };
  hud.OnHpChange(1, 0.25f);
  EXPECT_FLOAT_EQ(fillScale(1), 0.25f);
  hud.OnHpChange(3, 7);
  EXPECT_FLOAT_EQ(fillScale(3), 1);

  // Items: a speed-up and a coin show nothing; each shield keeps its own time, so the first still ends at 10 s.
  PVPPlayer& row = *hud.Row(2);
  hud.OnEatItem(2, ToInt(TypeItem::SpeedUp));
  hud.OnEatItem(2, ToInt(TypeItem::Coin));
  for (const char* icon : {"Shield", "Magnet", "Health", "Pow", "LevelPlus"})
    EXPECT_FALSE(Shown(row.GetNode()->Find(icon))) << icon;
  hud.OnEatItem(2, ToInt(TypeItem::Shield));
  hud.OnEatItem(1, ToInt(TypeItem::Health));
  hud.OnEatItem(3, ToInt(TypeItem::Magnet));
  hud.OnEatItem(3, ToInt(TypeItem::Shield));
  game->Wait(0.1f);
  EXPECT_GT(row.IconOf(ToInt(TypeItem::Shield))->LocalScale().x, 1) << "it pops in";
  game->Wait(0.4f);
  Shot("four-seat-hud.png");
  EXPECT_FLOAT_EQ(row.IconOf(ToInt(TypeItem::Shield))->LocalScale().x, 1);
  game->Wait(1.6f);
  EXPECT_FALSE(Shown(hud.Row(1)->IconOf(ToInt(TypeItem::Health)))) << "a heart shows for 2 s";
  game->Wait(4);
  hud.OnEatItem(2, ToInt(TypeItem::Shield));
  game->Wait(0.1f);
  EXPECT_GT(row.IconOf(ToInt(TypeItem::Shield))->LocalScale().x, 1) << "the second shield pops it again";
  game->Wait(3.6f);
  EXPECT_TRUE(Shown(row.IconOf(ToInt(TypeItem::Shield))));
  EXPECT_TRUE(Shown(hud.Row(3)->IconOf(ToInt(TypeItem::Shield))));
  hud.OnDisableShield(3);
  EXPECT_FALSE(Shown(hud.Row(3)->IconOf(ToInt(TypeItem::Shield)))) << "a shield that breaks goes at once";
  EXPECT_TRUE(Shown(hud.Row(3)->IconOf(ToInt(TypeItem::Magnet))));
  game->Wait(0.4f);
  EXPECT_FALSE(Shown(row.IconOf(ToInt(TypeItem::Shield)))) << "the first shield's 10 s are up";

  // The match controller marks a seat that is knocked out; seats the room lacks are nobody's.
  PvpIngameController::Instance()->InitPvpController();
  ClientRoom::instance()->PvpOnPlayerFail(1);
  EXPECT_EQ(hud.Row(1)->ShownScore(), "Knocked Out");
  hud.OnPlayerFailed(7);
  hud.OnEatItem(-1, ToInt(TypeItem::Shield));
  EXPECT_FALSE(hud.Row(4));
}

TEST_F(FourSeatTest, ATwoSeatRoomShowsTwoRows) {
  StartSandbox();
  SeatRoom(2);
  PVP_UIPlayer& hud = OpenHud();
  game->RunFrames(2);
  const auto rows = hud.GetNode()->GetAllInChildren<PVPPlayer>();
  ASSERT_EQ(rows.size(), 2u) << "two of the four";
  Score(hud, 1, 50);
  game->Wait(0.3f);
  EXPECT_EQ(Places(hud, 2), PlacesOfStandings(hud, {1, 0}));
  EXPECT_FALSE(hud.Row(2));
}

TEST_F(FourSeatTest, TheResultListsTheSeatsByStandingWithWhatEachWonOrLost) {
  StartSandbox();
  ClientRoom& room = SeatRoom(4);
  auto& seats = room.PlayerManager();
  seats.SetScore(Actor(0), 800);
  seats.SetScore(Actor(1), 1200);
  seats.EndGame(Actor(2), PlayerInfo::FAIL_SCORE);
  seats.SetScore(Actor(3), 800);
  seats.GetPlayerInfo(3).luckyScore = 37;  // wins the tie with the player
  PVPResult1vs3Data data = PVPResult1vs3Data::Of(seats, TypeMoney::Coin, 1000);
  data.items[0].pvpPoint = 24;
  data.items[1].typeMoney = TypeMoney::Diamond;

  // The match controller shows it in the battle, and the rank-up over it when the player reached a new rank.
  data.isRankReward = true;
  data.rankOld = PVPRank::Silver_2;
  PvpIngameController::Instance()->OpenPopupResult1vs3(data);
  game->Wait(0.6f);
  ASSERT_TRUE(PVP_Result1vs3::Existing() && PVP_Result1vs3::Existing()->IsShow());
  PVP_Result1vs3& result = *PVP_Result1vs3::Existing();
  ASSERT_TRUE(game->IsOpen("PVP_RankUp"));
  Shot("four-seat-rank-up.png");
  game->Tap("btnClaim");
  game->Wait(1);
  EXPECT_FALSE(game->IsOpen("PVP_RankUp")) << "the claim closes it";
  Shot("four-seat-result.png");
  struct Row {
    const char* name;
    const char* score;
    const char* lucky;
    const char* rating;
    const char* medal;
    const char* money;
    const char* stake;
    bool isGreen;
    bool isMe;
  };
  const Row expected[] = {{"Wren", "1,200", "", "+24", "+1", "+1,500", "Coins", true, false},
                          {"Ysolde", "800", "+37", "0", "0", "+500", "Gems", false, false},
                          {"Riven", "800", "", "0", "0", "-1,000", "Coins", false, true},
                          {"Tarn", "Knocked Out", "", "0", "0", "-1,000", "Coins", false, false}};
  const auto rows = result.GetNode()->GetAllInChildren<PVP1vs3ResultItem>();
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& want = expected[i];
    Node& row = *rows[i]->GetNode();
    const auto text = [&row](const char* name) { return row.Find(name)->Get<Text>()->GetText(); };
    SCOPED_TRACE(i);
    EXPECT_EQ(text("name"), want.name);
    EXPECT_EQ(text("score"), want.score);
    EXPECT_EQ(text("luckyScore"), want.lucky);
    EXPECT_EQ(text("pvpPoint"), want.rating);
    EXPECT_EQ(text("medal"), want.medal);
    EXPECT_EQ(text("money"), want.money);
    EXPECT_EQ(text("moneyLabel"), want.stake);
    EXPECT_EQ(row.Find("light")->IsActiveSelf(), want.isMe);
    const Color shade = row.Find("money")->Get<Text>()->GetColor();
    EXPECT_EQ(shade.g > shade.r, want.isGreen) << "green for a rating won, red for none";
    EXPECT_EQ(row.Find("pvpPoint")->Get<Text>()->GetColor().g, shade.g);
  }
  const auto background = [&rows](std::size_t i) { return rows[i]->GetNode()->Find("bg")->Get<Image>()->GetSprite(); };
  EXPECT_NE(background(2), background(0)) << "the player's own row has its own background";

  // Without actions the buttons and the back key do nothing; with them, each does its own.
  game->Tap("backButton");
  game->Back();
  EXPECT_TRUE(result.IsShow());
  int backs = 0, plays = 0;
  PVP_Result1vs3::backButtonClick = [&backs] { ++backs; };
  PVP_Result1vs3::quickPlayButtonClick = [&plays] { ++plays; };
  game->Tap("backButton");
  game->Tap("quickPlayButton");
  game->Back();
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace pyre
