#include "foundation/rules/HackHelper.h"
#include "net/StrandingRelay.h"
#include "pvp/RoomFixture.h"
#include "pvp/match/MatchResults.h"
#include "pvp/room/BotRoomPlayer.h"

// The match room of this device against a peer on the backend's room service, and against the bot.
namespace pyre {
namespace {

using net::room::Value;

constexpr char kLevels[] = R"([{"level":3,"mode":0},{"level":7,"mode":1},{"level":12,"mode":0}])";

class ClientRoomTest : public RoomFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(started); }

  /// Both ready: this device (the master) with the levels, the peer with none, as the countdown ends.
  void BothReady(ClientRoom& room) {
    room.PvpOnAllReady = [this](int level, int mode) { ready.emplace_back(level, mode); };
    room.SendReady(kLevels);
    PeerState(PlayerState::READY);
    ASSERT_TRUE(Until([&] { return CountHeard("_sendLevel") == 1; }));
    PeerCall("_sendLevel", {PeerActor(), std::string()});
    ASSERT_TRUE(Until([&] { return !ready.empty(); }));
  }

  /// Both loaded: play begins.
  void BothPlaying(ClientRoom& room) {
    int begun = 0;
    room.PvpOnAllPlayerLoadingDone = [&] { ++begun; };
    room.SendPlayerLoadingDone();
    PeerState(PlayerState::PLAYING);
    ASSERT_TRUE(Until([&] { return begun == 1; }));
  }

  /// Met, ready and loaded on both sides: the match is on. Null when it is not.
  ClientRoom* Playing() {
    ClientRoom* room = Meet();
    if (!room) return nullptr;
    BothReady(*room);
    if (!HasFatalFailure()) BothPlaying(*room);
    return HasFatalFailure() ? nullptr : room;
  }

  /// Cuts this device's link for a second; once it is back the room client takes its seat again, which `rejoins`
  /// counts.
  void LoseTheLinkAWhile(ClientRoom& room) {
    room.PvpOnDisconnect = [] { PvpNetwork::Get().ReconnectAndRejoin(); };
    room.ReconnectSuccessed = [this] { ++rejoins; };
    PvpNetwork::Get().CutLinkFor(1);
    ASSERT_TRUE(Until([] { return !PvpNetwork::Get().InRoom(); }));
  }

  /// What the peer last heard of one of this device's properties.
  Value PeersView(const ClientRoom& room, const char* key) const {
    const auto* me = peer->Room() ? peer->Room()->Find(room.LocalActor()) : nullptr;
    if (!me) return {};
    const auto found = me->props.find(key);
    return found == me->props.end() ? Value{} : found->second;
  }

  std::vector<std::pair<int, int>> ready;
  int rejoins = 0;
};

Value Whole(std::int64_t value) { return value; }
Value StateValue(PlayerState state) { return static_cast<std::int64_t>(state); }

TEST_F(ClientRoomTest, TwoPlayersMeetGetReadyOnTheMastersLevelsAndPlay) {
  ClientRoom* room = Meet();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->roomState, ClientRoomState::CONNECTED);
  EXPECT_TRUE(room->IsMasterClient());
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(1).name, "Peer");
  EXPECT_EQ(seated, (std::vector<int>{1}));

  BothReady(*room);
  EXPECT_EQ(ready, (std::vector<std::pair<int, int>>{{3, 0}}));
  ASSERT_EQ(room->listLevelModePvP.size(), 3u);
  EXPECT_EQ(room->listLevelModePvP[1].level, 7);
  EXPECT_EQ(room->roomState, ClientRoomState::PLAYING);

  BothPlaying(*room);
  std::vector<std::pair<int, int>> scores;
  std::vector<std::pair<int, float>> health;
  room->PvpOnScoreChange = [&](int seat, int score) { scores.emplace_back(seat, score); };
  room->PvpOnHpChange = [&](int seat, float hp) { health.emplace_back(seat, hp); };
  peer->SetLocalProperties({{"score", std::int64_t{250}}, {"hp", 0.75}});
  room->updateScore(120);
  ASSERT_TRUE(Until([&] {
    return room->PlayerManager().GetPlayerInfo(1).score == 250 && room->PlayerManager().GetPlayerInfo(0).score == 120;
  }));
  EXPECT_FLOAT_EQ(room->PlayerManager().GetPlayerInfo(1).hp, 0.75f);
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(1).order, 0);

  // The clock runs out on both sides: every seat has a result.
  int ended = 0;
  room->PvpOnAllEndGame = [&] { ++ended; };
  room->EndGame(120);
  PeerCall("_EndGame", {std::int64_t{250}, PeerActor()});
  ASSERT_TRUE(Until([&] { return ended == 1; }));
  EXPECT_EQ(room->roomState, ClientRoomState::ENDGAME);
  EXPECT_FALSE(room->DoLuckyScoreIfNeeded());
}

TEST_F(ClientRoomTest, WhatAPeerSendsOutOfTurnOrOutOfRangeIsIgnored) {
  ClientRoom* room = Meet();
  ASSERT_TRUE(room);
  room->PvpOnAllReady = [this](int level, int mode) { ready.emplace_back(level, mode); };
  room->SendReady(kLevels);
  PeerState(PlayerState::READY);
  ASSERT_TRUE(Until([&] { return CountHeard("_sendLevel") == 1; }));
  // A peer that is not the master tries to choose the levels, one of which this game does not have.
  PeerCall("_sendLevel", {PeerActor(), std::string(R"([{"level":999,"mode":0}])")});
  ASSERT_TRUE(Until([&] { return !ready.empty(); }));
  EXPECT_EQ(ready[0], (std::pair<int, int>{3, 0}));

  BothPlaying(*room);
  std::vector<int> faces, fails;
  room->PvpOnRunEmotionFace = [&](int, int id) { faces.push_back(id); };
  room->PvpOnPlayerFail = [&](int seat) { fails.push_back(seat); };
  int lucky = 0;
  room->PvpOnReceiveLuckyMoney = [&] { ++lucky; };
  PeerCall("_updateEmotion", {std::string("rubbish"), PeerActor()});  // not a number
  PeerCall("_Fail", {std::int64_t{room->LocalActor()}});              // claims to be this device
  PeerCall("_DoLuckyMoney", {std::int64_t{1}, std::vector<std::int64_t>{PeerActor()}, std::vector<std::int64_t>{99}});
  PeerCall("_updateHp", {std::string("full"), PeerActor()});
  PeerCall("_updateEmotion", {std::int64_t{4}, PeerActor()});  // the one good call, heard last
  ASSERT_TRUE(Until([&] { return !faces.empty(); }));
  EXPECT_EQ(faces, (std::vector<int>{4}));
  EXPECT_TRUE(fails.empty());
  EXPECT_EQ(lucky, 0);  // only the master draws
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(1).luckyScore, 0);
  EXPECT_FLOAT_EQ(room->PlayerManager().GetPlayerInfo(1).hp, 1);
  EXPECT_EQ(room->roomState, ClientRoomState::PLAYING);
}

TEST_F(ClientRoomTest, AnOpponentWhoLeavesWhileThisSeatStillLoadsEndsTheMatchOnceItPlays) {
  ClientRoom* room = Meet();
  ASSERT_TRUE(room);
  BothReady(*room);
  int exits = 0, ended = 0;
  room->PvpOnPlayerExit = [&](int) { ++exits; };
  room->PvpOnAllEndGame = [&] { ++ended; };
  peer->LeaveRoom(false);
  ASSERT_TRUE(Until([&] { return exits == 1; }));
  EXPECT_EQ(ended, 0);  // this seat is still loading
  room->SendPlayerLoadingDone();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(room->roomState, ClientRoomState::ENDGAME);
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(1).score, PvP_PlayerManager::DISCONNECTED_SCORE);
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(0).order, 0);
}

TEST_F(ClientRoomTest, TheMatchEndsWhicheverNewsOfThePeersEndComesFirst) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  int ended = 0;
  room->PvpOnAllEndGame = [&] { ++ended; };
  // The peer's state says it has ended before its call does; this seat ends after both have come.
  peer->SetLocalProperties({{"score", std::int64_t{300}}});
  PeerState(PlayerState::ENDGAME);
  ASSERT_TRUE(Until([&] { return room->PlayerManager().GetPlayerInfo(1).state == PlayerState::ENDGAME; }));
  PeerCall("_EndGame", {std::int64_t{300}, PeerActor()});
  // The room keeps one order: once a later call is heard, the end call has been too.
  int faces = 0;
  room->PvpOnRunEmotionFace = [&](int, int) { ++faces; };
  PeerCall("_updateEmotion", {std::int64_t{1}, PeerActor()});
  ASSERT_TRUE(Until([&] { return faces == 1; }));
  EXPECT_EQ(ended, 0) << "this seat still plays";
  room->EndGame(200);
  ASSERT_TRUE(Until([&] { return ended == 1; }));
  EXPECT_EQ(room->roomState, ClientRoomState::ENDGAME);
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(1).score, 300);
}

// This seat's clock runs out just after a score went out, and an enemy falls a moment later: the echo of the score,
// heard after the end, is older than the end, and the late score must not bring back the state that the end replaced.
TEST_F(ClientRoomTest, AScoreAfterThisSeatsEndKeepsItEnded) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  const auto& seats = room->PlayerManager();
  bool isLate = false;
  room->PvpOnScoreChange = [&](int seat, int score) {
    if (seat == 0 && score == 80 && !std::exchange(isLate, true)) room->updateScore(81);
  };
  room->updateScore(80);
  room->EndGame(80);
  ASSERT_TRUE(Until([&] { return isLate && seats.GetPlayerInfo(0).score == 81; }));
  ASSERT_TRUE(Until([&] { return PeersView(*room, "score") == Whole(81); }));
  EXPECT_EQ(PeersView(*room, "State"), StateValue(PlayerState::ENDGAME));
  EXPECT_EQ(seats.GetPlayerInfo(0).state, PlayerState::ENDGAME);

  // So the match ends when the peer's does, and the rematch can be asked for.
  int ended = 0;
  room->PvpOnAllEndGame = [&] { ++ended; };
  PeerCall("_EndGame", {std::int64_t{60}, PeerActor()});
  ASSERT_TRUE(Until([&] { return ended == 1; }));
  room->Rematch();
  EXPECT_TRUE(room->IsLocalPlayerWannaReplay());
}

// The link drops near the end: this seat's clock runs out while it is away, and the peer's too. Back in the room, this
// seat's end stands, the peer hears it with the score made meanwhile, and the peer's end, whose call was lost, is read
// from its state.
TEST_F(ClientRoomTest, BackFromALostLinkBothEndsMadeMeanwhileStand) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  const auto& seats = room->PlayerManager();
  int ended = 0;
  room->PvpOnAllEndGame = [&] { ++ended; };
  room->updateScore(40);
  ASSERT_TRUE(Until([&] { return seats.GetPlayerInfo(0).score == 40; }));
  LoseTheLinkAWhile(*room);

  room->updateScore(90);
  room->EndGame(90);
  peer->SetLocalProperties({{"score", Whole(70)}, {"State", StateValue(PlayerState::ENDGAME)}});
  PeerCall("_EndGame", {std::int64_t{70}, PeerActor()});
  ASSERT_TRUE(Until([&] { return rejoins == 1 && ended == 1; }));
  EXPECT_EQ(room->roomState, ClientRoomState::ENDGAME);
  EXPECT_EQ(seats.GetPlayerInfo(0).state, PlayerState::ENDGAME);
  EXPECT_EQ(seats.GetPlayerInfo(0).score, 90);
  EXPECT_EQ(seats.GetPlayerInfo(1).score, 70);
  EXPECT_TRUE(PVPResult1vs1Data::Of(seats).isPlayerWin);
  ASSERT_TRUE(Until([&] { return PeersView(*room, "score") == Whole(90); }));
  EXPECT_EQ(PeersView(*room, "State"), StateValue(PlayerState::ENDGAME));
}

// This seat loses its last dragon while its link is down: once back, the peer hears the fall, and the match is over.
TEST_F(ClientRoomTest, AFallWhileTheLinkIsDownIsHeardOnceBack) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  LoseTheLinkAWhile(*room);
  room->Fail();
  EXPECT_EQ(room->roomState, ClientRoomState::ENDGAME);
  ASSERT_TRUE(Until([&] { return rejoins == 1; }));
  ASSERT_TRUE(Until([&] { return PeersView(*room, "score") == Whole(PlayerInfo::FAIL_SCORE); }));
  EXPECT_EQ(PeersView(*room, "State"), StateValue(PlayerState::ENDGAME));
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(0).state, PlayerState::ENDGAME);
}

// The peer loses its last dragon as a player does: its score, then its state, then (unless it was lost) its call. The
// match ends for this seat at once, with its own score, whichever of them tells the fall.
class RivalsFallTest : public ClientRoomTest, public testing::WithParamInterface<bool> {};

TEST_P(RivalsFallTest, EndsTheMatchAtOnce) {
  const bool isCalled = GetParam();
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  int ended = 0;
  std::vector<int> fallen;
  room->PvpOnAllEndGame = [&] { ++ended; };
  room->PvpOnPlayerFail = [&](int seat) { fallen.push_back(seat); };
  const auto& seats = room->PlayerManager();
  room->updateScore(30);
  ASSERT_TRUE(Until([&] { return seats.GetPlayerInfo(0).score == 30; }));
  peer->SetLocalProperties({{"score", Whole(PlayerInfo::FAIL_SCORE)}});
  peer->SetLocalProperties({{"State", StateValue(PlayerState::ENDGAME)}});
  if (isCalled) PeerCall("_Fail", {PeerActor()});
  ASSERT_TRUE(Until([&] { return ended == 1 && fallen.size() == (isCalled ? 1u : 0u); }, 5));
  EXPECT_EQ(room->roomState, ClientRoomState::ENDGAME);
  EXPECT_EQ(seats.GetPlayerInfo(0).state, PlayerState::ENDGAME);
  EXPECT_EQ(seats.GetPlayerInfo(0).score, 30);
  EXPECT_TRUE(seats.IsFailed(1));
  if (isCalled) EXPECT_EQ(fallen, std::vector<int>{1});
  EXPECT_TRUE(PVPResult1vs1Data::Of(seats).isPlayerWin);
}

INSTANTIATE_TEST_SUITE_P(, RivalsFallTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AndItsCall" : "ItsStateAlone"; });

// This device reaches the room service through a relay that strands its link as a dead network would: the device is
// back on the service at once, but the service still holds the old link, and the seat with it, until the relay lets
// that go. Every rejoin asked until then is refused.
class StrandedLinkTest : public ClientRoomTest {
 protected:
  void SetUp() override {
    ClientRoomTest::SetUp();
    ASSERT_TRUE(relay.Port());
    Service<RoomServiceSettings>().url = "ws://127.0.0.1:" + std::to_string(relay.Port()) + "/socket.io/";
    PvpNetwork::Get().AddListener(&refusals);
  }

  /// Strands the link during the match, and waits for the first refused rejoin.
  void Strand(ClientRoom& room) {
    room.PvpOnDisconnect = [] { PvpNetwork::Get().ReconnectAndRejoin(); };
    room.ReconnectSuccessed = [this] { ++rejoins; };
    relay.Strand();
    ASSERT_TRUE(Until([&] { return !refusals.at.empty(); }));
  }

  /// Waits until the peer has heard everything this device sent before now: a property written after it comes after.
  void PeerHearsAllSoFar(const ClientRoom& room) {
    static std::int64_t fences = 0;
    const Value fence = ++fences;
    PvpNetwork::Get().SetLocalProperties({{"fence", fence}});
    ASSERT_TRUE(Until([&] { return PeersView(room, "fence") == fence; }));
  }

  std::vector<std::int64_t> FacesHeard() const {
    std::vector<std::int64_t> faces;
    for (const Heard& call : heard)
      if (call.name == "_updateEmotion") faces.push_back(std::get<std::int64_t>(call.args.at(0)));
    return faces;
  }

  struct Refusals : RoomServiceListener {
    std::vector<double> at;  // the real time of each refused rejoin
    void OnJoinRoomFailed(const std::string&) override { at.push_back(Time::RealNow()); }
  } refusals;
  net::StrandingRelay relay{server->Port()};
};

TEST_F(StrandedLinkTest, ARefusedRejoinIsAskedAgainAfterLongerPausesUntilTheSeatIsBack) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  Strand(*room);
  ASSERT_TRUE(Until([&] { return refusals.at.size() >= 4; }));
  EXPECT_EQ(rejoins, 0);
  relay.LetGo();
  ASSERT_TRUE(Until([&] { return rejoins == 1; }));
  const auto& at = refusals.at;
  for (std::size_t i = 1; i < at.size(); ++i) {
    const float pause =
        std::min(ClientRoom::kFirstRejoinPause * static_cast<float>(1 << (i - 1)), ClientRoom::kLongestRejoinPause);
    EXPECT_GE(at[i] - at[i - 1], pause) << "before ask " << i + 1;
  }
  EXPECT_EQ(room->roomState, ClientRoomState::PLAYING);
  EXPECT_TRUE(PvpNetwork::Get().InRoom());
  EXPECT_EQ(PvpNetwork::Get().LocalActor(), room->PlayerManager().GetPlayerInfo(0).roomPlayer->ActorNumber);
}

// The player falls and asks for a rematch while away: once back, the peer reads the fall in the state and then hears
// the wish, once, as from any seat that has ended.
TEST_F(StrandedLinkTest, ARematchAskedWhileAwayReachesThePeerOnceWhenBack) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  Value stateWhenAsked;
  peer->callbacks.onRpc = [&](int sender, const std::string& name, const std::vector<Value>& args) {
    if (name == "_Rematch") stateWhenAsked = PeersView(*room, "State");
    heard.push_back({sender, name, args});
  };
  Strand(*room);
  room->Fail();
  room->Rematch();
  EXPECT_TRUE(room->IsLocalPlayerWannaReplay());

  relay.LetGo();
  ASSERT_TRUE(Until([&] { return rejoins == 1 && CountHeard("_Rematch") == 1; }));
  PeerHearsAllSoFar(*room);
  EXPECT_EQ(CountHeard("_Rematch"), 1);
  EXPECT_EQ(stateWhenAsked, StateValue(PlayerState::ENDGAME));
  EXPECT_EQ(PeersView(*room, "score"), Whole(PlayerInfo::FAIL_SCORE));
  EXPECT_EQ(CountHeard("_Fail"), 0);  // the state told it
  EXPECT_TRUE(room->IsLocalPlayerWannaReplay());
}

TEST_F(StrandedLinkTest, AFaceMadeWhileAwayIsShownLateOnlyWhileItIsFresh) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  Strand(*room);
  room->UpdateEmotionFace(4);
  const double madeAt = Time::RealNow();
  ASSERT_TRUE(Until([&] { return Time::RealNow() - madeAt > ClientRoom::kFreshFaceSeconds; }));
  room->UpdateEmotionFace(7);
  room->UpdateEmotionFace(2);

  relay.LetGo();
  ASSERT_TRUE(Until([&] { return rejoins == 1; }));
  PeerHearsAllSoFar(*room);
  EXPECT_EQ(FacesHeard(), (std::vector<std::int64_t>{7, 2}));
}

TEST_F(ClientRoomTest, LeavingWithoutARoomAndAFailedCreateLeaveNothingBehind) {
  BothInLobby();
  // A named room that exists already: the failure comes, and the client is gone with it.
  peer->CreateRoom("Taken", "", {});
  ASSERT_TRUE(Until([&] { return peerJoins == 1; }));
  int failures = 0, successes = 0;
  ClientRoom::createRoomWithName(
      "Taken", 2, Json::Object{}, {}, [&] { ++successes; }, [&] { ++failures; });
  ASSERT_TRUE(Until([&] { return failures == 1; }));
  RunFrames(2);
  EXPECT_EQ(ClientRoom::instance(), nullptr);
  ClientRoom* again = ClientRoom::createRoomWithName(
      "Free1", 2, Json::Object{}, {}, [&] { ++successes; }, [] {});
  ASSERT_TRUE(again);
  ASSERT_TRUE(Until([&] { return successes == 1; }));

  int left = 0;
  again->LeaveRoom([&] { ++left; });
  ASSERT_TRUE(Until([&] { return left == 1; }));
  EXPECT_EQ(ClientRoom::instance(), nullptr);

  // Back while the link is down: the room client waits for a lobby that will not come, and leaving it still ends.
  PvpNetwork::Get().Disconnect();
  ASSERT_TRUE(Until([&] { return !PvpNetwork::Get().IsConnected(); }));
  ClientRoom* waiting = ClientRoom::JoinRandomRoomNormal(
      2, "", [] {}, [] {});
  ASSERT_TRUE(waiting);
  waiting->LeaveRoom([&] { ++left; });
  ASSERT_TRUE(Until([&] { return left == 2; }));
  EXPECT_EQ(ClientRoom::instance(), nullptr);
}

TEST_F(ClientRoomTest, LeavingAMatchWhoseLinkIsLostEndsAtOnce) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  int disconnects = 0, left = 0;
  room->PvpOnDisconnect = [&] { ++disconnects; };
  PvpNetwork::Get().CutLinkFor(30);
  ASSERT_TRUE(Until([&] { return disconnects == 1; }));
  EXPECT_EQ(ClientRoom::instance(), room);  // waiting to rejoin

  // The player gives up while the link is down: nothing will answer the leave, so it ends here.
  room->LeaveRoom([&] { ++left; });
  ASSERT_TRUE(Until([&] { return left == 1; }, 3));
  EXPECT_EQ(ClientRoom::instance(), nullptr);
}

TEST_F(ClientRoomTest, APlayerAloneMeetsTheBotAndTheBotDies) {
  BothInLobby();
  ClientRoom* room = ClientRoom::JoinRandomRoomNormal(
      2, "", [this] { ++joined; }, [] {});
  ASSERT_TRUE(Until([&] { return joined == 1; }));
  room->PvpOnPlayerJoin = [this](int seat) { seated.push_back(seat); };
  room->EnableBot1vs1();
  ASSERT_EQ(seated, (std::vector<int>{1}));
  ASSERT_TRUE(room->PlayerManager().IsBot(1));
  const auto& bot = room->PlayerManager().GetPlayerInfo(1);
  EXPECT_FALSE(bot.name.empty());
  EXPECT_EQ(bot.name.find(' '), std::string::npos);
  EXPECT_GE(bot.pvpPoint, 5);
  EXPECT_LE(bot.pvpPoint, 9);
  ASSERT_TRUE(bot.infoSlotsDragon);
  EXPECT_EQ(bot.infoSlotsDragon->InfoSlots.size(), 1u);

  room->PvpOnAllReady = [this](int level, int mode) { ready.emplace_back(level, mode); };
  room->SendReady(kLevels);
  ASSERT_TRUE(Until([&] { return !ready.empty(); }));
  int begun = 0, ended = 0;
  room->PvpOnAllPlayerLoadingDone = [&] { ++begun; };
  room->SendPlayerLoadingDone();
  ASSERT_TRUE(Until([&] { return begun == 1; }));
  std::vector<bool> warnings;
  room->WarningOtherDisconnect = [&](bool silent) { warnings.push_back(silent); };
  RunSeconds(7);
  EXPECT_THAT(warnings, testing::Each(false));  // a bot is never silent
  EXPECT_FALSE(warnings.empty());

  room->UpdateScoreBot(300);
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(1).score, 300);
  room->PvpOnAllEndGame = [&] { ++ended; };
  room->FailBot();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(1).score, PlayerInfo::FAIL_SCORE);
  EXPECT_FLOAT_EQ(room->PlayerManager().GetPlayerInfo(1).hp, 0);
  EXPECT_EQ(room->PlayerManager().GetPlayerInfo(0).order, 0);
}

// The developer's outcome switch, which normal play never moves, changes only the score that this device reports.
TEST_F(ClientRoomTest, TheOutcomeSwitchReportsItsScoreInPlaceOfThePlayers) {
  const std::map<int, int> reported = {{HackHelper::HACK_Normal, 120},
                                       {HackHelper::HACK_AlwaysWin, HackHelper::kWinningScore},
                                       {HackHelper::HACK_AlwaysLoose, HackHelper::kLosingScore},
                                       {HackHelper::HACK_Draw, 250}};
  for (const auto& [type, score] : reported) {
    HackHelper::HackType = type;
    EXPECT_EQ(HackHelper::ReportedScore(120, 250), score) << "switch " << type;
  }

  // In a match the draw reports the opponent's score as it stands.
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  peer->SetLocalProperties({{"score", std::int64_t{250}}});
  ASSERT_TRUE(Until([&] { return room->PlayerManager().GetPlayerInfo(1).score == 250; }));
  // The four-seat draw switch does nothing in a room of two.
  HackHelper::Draw1vs3Type = HackHelper::Draw1vs3_2;
  room->EndGame(120);
  HackHelper::Draw1vs3Type = HackHelper::DrawNormal;
  RunFrames(5);
  EXPECT_EQ(room->roomState, ClientRoomState::PLAYING);
  EXPECT_EQ(CountHeard("_EndGame"), 0);

  HackHelper::HackType = HackHelper::HACK_Draw;
  room->EndGame(120);
  HackHelper::HackType = HackHelper::HACK_Normal;
  ASSERT_TRUE(Until([&] { return CountHeard("_EndGame") == 1; }));
  const auto sent = std::ranges::find(heard, std::string("_EndGame"), &Heard::name);
  EXPECT_EQ(sent->args.at(0), Value(std::int64_t{250}));
}

// The four-seat draw switch ends a full room of four at once, its first seats level; in any other room it does nothing.
TEST_F(ClientRoomTest, TheDrawSwitchLevelsTheFirstSeatsOfAFourSeatRoom) {
  BothInLobby();
  std::vector<std::unique_ptr<net::room::RoomClient>> others;
  for (const char* name : {"Second", "Third"}) {
    others.push_back(std::make_unique<net::room::RoomClient>(PeerOptions()));
    others.back()->nickName = name;
    others.back()->Connect("Cindral_1");
  }
  const auto everyone = [&](const std::function<void(net::room::RoomClient&)>& act) {
    act(*peer);
    for (auto& other : others) act(*other);
  };
  const auto polled = [&](const std::function<bool()>& done) {
    return Until([&] {
      for (auto& other : others) other->Poll();
      return done();
    });
  };
  ASSERT_TRUE(polled([&] { return std::ranges::all_of(others, [](auto& other) { return other->InLobby(); }); }));

  ClientRoom* room = ClientRoom::JoinRandomRoomNormal(
      4, "", [this] { ++joined; }, [] { ADD_FAILURE() << "no room"; });
  ASSERT_TRUE(room && polled([&] { return joined == 1; }));
  room->PvpOnPlayerJoin = [this](int seat) { seated.push_back(seat); };
  everyone([](net::room::RoomClient& client) { client.JoinRandom(ClientRoom::kSqlLobby, "", 4); });
  // Each is seated here once the service says it entered, which may come before it hears itself that it joined.
  ASSERT_TRUE(polled([&] {
    return seated.size() == 3 && peer->InRoom() &&
           std::ranges::all_of(others, [](auto& other) { return other->InRoom(); });
  }));

  room->PvpOnAllReady = [this](int level, int mode) { ready.emplace_back(level, mode); };
  room->SendReady(kLevels);
  everyone([](net::room::RoomClient& client) {
    client.SetLocalProperties({{"State", static_cast<std::int64_t>(PlayerState::READY)}});
  });
  ASSERT_TRUE(polled([&] { return CountHeard("_sendLevel") == 1; }));
  everyone([](net::room::RoomClient& client) {
    client.Rpc("_sendLevel", {std::int64_t{client.LocalActor()}, std::string()});
  });
  ASSERT_TRUE(polled([&] { return !ready.empty(); }));
  int begun = 0, ended = 0;
  room->PvpOnAllPlayerLoadingDone = [&] { ++begun; };
  room->SendPlayerLoadingDone();
  everyone([](net::room::RoomClient& client) {
    client.SetLocalProperties(
        {{"State", static_cast<std::int64_t>(PlayerState::PLAYING)}, {"score", std::int64_t{300}}});
  });
  ASSERT_TRUE(polled([&] { return begun == 1; }));
  ASSERT_TRUE(polled([&] {
    const auto& seats = room->PlayerManager();
    return seats.GetPlayerInfo(1).score == 300 && seats.GetPlayerInfo(2).score == 300 &&
           seats.GetPlayerInfo(3).score == 300;
  }));

  room->PvpOnAllEndGame = [&] { ++ended; };
  HackHelper::Draw1vs3Type = HackHelper::Draw1vs3_2;
  room->EndGame(120);
  HackHelper::Draw1vs3Type = HackHelper::DrawNormal;
  EXPECT_EQ(ended, 1) << "every seat ends on this device at once";
  EXPECT_EQ(room->roomState, ClientRoomState::ENDGAME);
  for (const auto& [seat, score] : std::map<int, int>{{0, 7000}, {1, 7000}, {2, 300}, {3, 300}})
    EXPECT_EQ(room->PlayerManager().GetPlayerInfo(seat).score, score) << "seat " << seat;
}

TEST_F(ClientRoomTest, ATieIsDrawnByTheMasterAndHeardByBoth) {
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  int ended = 0, lucky = 0;
  room->PvpOnAllEndGame = [&] { ++ended; };
  room->PvpOnReceiveLuckyMoney = [&] { ++lucky; };
  room->EndGame(0);
  PeerCall("_EndGame", {std::int64_t{0}, PeerActor()});
  ASSERT_TRUE(Until([&] { return ended == 1; }));
  EXPECT_TRUE(room->DoLuckyScoreIfNeeded());
  EXPECT_EQ(lucky, 1);
  ASSERT_TRUE(Until([&] { return CountHeard("_DoLuckyMoney") == 1; }));
  const auto& draw = std::find_if(heard.begin(), heard.end(), [](const Heard& h) { return h.name == "_DoLuckyMoney"; });
  const auto& scores = std::get<std::vector<std::int64_t>>(draw->args[2]);
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_NE(scores[0], scores[1]);
  for (const auto score : scores) EXPECT_THAT(score, testing::AllOf(testing::Ge(1), testing::Le(100)));
  const auto& seats = room->PlayerManager();
  EXPECT_EQ(seats.GetPlayerInfo(0).luckyScore, scores[0]);
  EXPECT_EQ(seats.GetPlayerInfo(0).order == 0, scores[0] > scores[1]);
}

// A match ends, and the peer goes at once (back to the lobby, on to another room) while this device still shows its
// lucky card or has yet to build its result: the result is the one both sides ended with, whoever goes first.
struct SettledMatch {
  const char* what;
  int mine, peers;
};

class SettledMatchTest : public ClientRoomTest, public testing::WithParamInterface<SettledMatch> {};

TEST_P(SettledMatchTest, APeerWhoLeavesAfterTheEndKeepsTheScoreItEndedWith) {
  const SettledMatch& match = GetParam();
  ClientRoom* room = Playing();
  ASSERT_TRUE(room);
  int ended = 0, gone = 0;
  room->PvpOnAllEndGame = [&] { ++ended; };
  room->PVPOnOtherExitRematch = [&] { ++gone; };
  const auto& seats = room->PlayerManager();
  // Both publish their scores as they play, then their clocks run out.
  room->updateScore(match.mine);
  peer->SetLocalProperties({{"score", std::int64_t{match.peers}}});
  ASSERT_TRUE(
      Until([&] { return seats.GetPlayerInfo(0).score == match.mine && seats.GetPlayerInfo(1).score == match.peers; }));
  room->EndGame(match.mine);
  PeerCall("_EndGame", {std::int64_t{match.peers}, PeerActor()});
  ASSERT_TRUE(Until([&] { return ended == 1; }));
  const bool isTie = room->DoLuckyScoreIfNeeded();
  EXPECT_EQ(isTie, match.mine == match.peers);
  const bool isWon =
      match.mine > match.peers || (isTie && seats.GetPlayerInfo(0).luckyScore > seats.GetPlayerInfo(1).luckyScore);
  ASSERT_EQ(PVPResult1vs1Data::Of(seats).isPlayerWin, isWon);

  peer->LeaveRoom(true);
  ASSERT_TRUE(Until([&] { return gone == 1; }));
  const PlayerInfo& left = seats.GetPlayerInfo(1);
  EXPECT_EQ(left.roomPlayer, nullptr);
  EXPECT_EQ(left.state, PlayerState::EXITED);  // no rematch with it
  EXPECT_EQ(left.score, match.peers);
  EXPECT_EQ(left.order, isWon ? 1 : 0);
  EXPECT_EQ(PVPResult1vs1Data::Of(seats).isPlayerWin, isWon);
}

INSTANTIATE_TEST_SUITE_P(, SettledMatchTest,
                         testing::Values(SettledMatch{"ThePeerWon", 120, 250}, SettledMatch{"ThePeerLost", 250, 120},
                                         SettledMatch{"ATieThatTheLuckyCardDecided", 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pyre
