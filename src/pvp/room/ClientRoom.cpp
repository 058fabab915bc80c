/*
 * Runs one PvP room from joining to leaving, between the room service and the game. A static entry
 * method makes the room object, the service's callbacks move it through CONNECTING, CONNECTED,
 * PLAYING, ENDGAME and EXITED, and the stored callbacks tell the game. Players share their
 * condition in two ways, by calls and by published seat properties, and the handlers accept either
 * arriving first or a call being lost. Bots and fakes go through the same handlers as real
 * players, driven from here. TearDown ends the object's life; a new attempt needs the old one
 * gone.
 */
#include "pvp/room/ClientRoom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <fmt/format.h>

#include "battle/level/LevelController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/rules/HackHelper.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "pvp/PvpTracking.h"
#include "pvp/room/BotRoomPlayer.h"
#include "pvp/room/FakeRoomPlayer.h"

PYRE_BEHAVIOUR(pyre::ClientRoom);

namespace pyre {
namespace {

using net::room::Properties;
using net::room::Value;

// Bots and fakes share this actor number: _Rematch(kBot) is used for both.
constexpr int kBot = RoomPlayer::kLocalOpponentActor;
constexpr float kLeftCallbackDelay = 0.1f;
constexpr int kLuckyRollLimit = 100;
constexpr int kMostLevelsInAMatch = 8;
constexpr int kBotRatingLeadLow = 5, kBotRatingLeadHigh = 9;
constexpr int kBotLevelLow = 5, kBotLevelHigh = 9;
constexpr int kBotMostBoosters = 4;
constexpr int kBoosterKinds = 4;

struct Slot {
  Ref<ClientRoom> room;
};

Ref<ClientRoom>& Current() { return Service<Slot>().room; }

// Gives nothing when the argument is missing, is not a whole number or does not fit 32 bits, so
// the narrowing cannot turn a peer's value into a different one.
std::optional<int> IntArg(const std::vector<Value>& args, std::size_t i) {
  if (i >= args.size()) return std::nullopt;
  const auto* whole = std::get_if<std::int64_t>(&args[i]);
  if (!whole || *whole < INT32_MIN || *whole > INT32_MAX) return std::nullopt;
  return static_cast<int>(*whole);
}

std::optional<float> FloatArg(const std::vector<Value>& args, std::size_t i) {
  if (i >= args.size()) return std::nullopt;
  // NaN and infinity are refused here because a later clamp would not repair a NaN. A whole number
  // is accepted as well.
  if (const auto* real = std::get_if<double>(&args[i]); real && std::isfinite(*real)) return static_cast<float>(*real);
  if (const auto* whole = std::get_if<std::int64_t>(&args[i])) return static_cast<float>(*whole);
  return std::nullopt;
}

const std::string* TextArg(const std::vector<Value>& args, std::size_t i) {
  return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

const std::vector<std::int64_t>* IntsArg(const std::vector<Value>& args, std::size_t i) {
  return i < args.size() ? std::get_if<std::vector<std::int64_t>>(&args[i]) : nullptr;
}

bool LevelExists(int level) { return LevelController::Find(Helper::Path_LevelMap + std::to_string(level)) != nullptr; }

/// A peer's level list: kept only when every entry names a level of this game and a difficulty.
std::optional<std::vector<Helper::Level_Mode>> ReadLevelList(const std::string& text) {
  const Json json = Json::Parse(text);
  // The size is checked before any level is looked up, so a list of nine entries is refused
  // without searching for a single map.
  if (!json.IsArray() || json.Items().empty() || json.Items().size() > kMostLevelsInAMatch) return std::nullopt;
  std::vector<Helper::Level_Mode> levels;
  for (const Json& item : json.Items()) {
    // A missing field reads as -1, and one bad entry rejects the whole list: a shortened list
    // would make the two devices play different levels.
    const int level = item["level"].AsInt(-1);
    const int mode = item["mode"].AsInt(-1);
    if (!item["level"].IsInteger() || !item["mode"].IsInteger() || mode < 0 ||
        mode > static_cast<int>(TypeModeLevel::Heroeic) || !LevelExists(level))
      return std::nullopt;
    levels.push_back({level, static_cast<TypeModeLevel>(mode)});
  }
  return levels;
}

/// A room client still standing, not one on its way out.
ClientRoom* StaleRoom() {
  // Searches the scene and not the service slot, so it also finds a room the slot no longer points
  // to.
  for (ClientRoom* room : FindAllInScene<ClientRoom>())
    if (!room->IsTornDown()) return room;
  return nullptr;
}

/// How long a call made while the link is down still matters once the seat is back: a rematch's wish or answer and
/// the tie's draw for as long as the room waits, a face for a moment. The rest is not kept: the end, the fall and the
/// health are in the seat's state, which the rejoin publishes, and a ping or a ready call has no meaning late.
std::optional<double> HeldFor(const std::string& name) {
  // An infinite limit passes any age test in SendHeldCalls, so these two calls go out however long
  // the link was down.
  if (name == "_Rematch" || name == "_DoLuckyMoney") return std::numeric_limits<double>::infinity();
  if (name == "_updateEmotion") return ClientRoom::kFreshFaceSeconds;
  return std::nullopt;
}

Action Once(Action action) {
  // Lets an empty action be handed to a timer: the wrapper owns the action and tests it when the
  // timer fires.
  return [action = std::move(action)] {
    if (action) action();
  };
}

}  // namespace

net::room::Properties ToRoomProperties(const Json& json) {
  Properties props;
  for (const auto& [key, value] : json.Members()) {
    // Whole numbers are tested before numbers in general, so 5 stays an integer and does not
    // become 5.0. Arrays, objects and null are left out.
    if (value.IsBool())
      props[key] = value.AsBool();
    else if (value.IsInteger())
      props[key] = value.AsInt64();
    else if (value.IsNumber())
      props[key] = value.AsDouble();
    else if (value.IsString())
      props[key] = value.AsString();
  }
  return props;
}

ClientRoom* ClientRoom::instance() { return Current() ? Current().Get() : nullptr; }

int ClientRoom::LocalActor() const {
  // The service forgets the actor with the link, but keeps the seat for it under the same number.
  if (const int actor = PvpNetwork::Get().LocalActor()) return actor;
  const auto mine = _playerManager ? _playerManager->GetRoomPlayer(0) : nullptr;
  // Zero means that neither the service nor the seat knows an actor.
  return mine ? mine->ActorNumber : 0;
}

// Entering a room.

ClientRoom* ClientRoom::Enter(unsigned char kind, int seats) {
  // With an old room still standing this attempt only clears it away and yields null. The public
  // entry methods turn that into the failure callback, and the caller has to ask again.
  if (ClientRoom* stale = StaleRoom()) {
    stale->TearDown();
    if (PvpNetwork::Get().InRoom()) PvpNetwork::Get().LeaveRoom(true);
    return nullptr;
  }
  Node* node = Node::Create(kObjectName);
  auto* room = node->Add<ClientRoom>();
  node->KeepAcrossScenes();
  room->_action = kind;
  // OnCreate sets INITED when this object takes the service slot. If it was turned away there, the
  // state differs and the room must not be used.
  if (room->roomState != ClientRoomState::INITED) {
    Log::Debug("Cannot connect, state of clientRoom is not valid");
    return nullptr;
  }
  room->numberPlayers = seats;
  // The seats have to exist before the state becomes CONNECTING, because OnJoinedRoom uses them
  // without a test in that state.
  room->_playerManager = std::make_unique<PvP_PlayerManager>(seats, PvpNetwork::Get().LocalPlayer());
  room->roomState = ClientRoomState::CONNECTING;
  return room;
}

void ClientRoom::OnCreate() {
  // A second room removes itself without taking the slot or registering as a listener, so the
  // service keeps talking to the first.
  if (instance() && instance() != this) {
    ReportError("ClientRoom already exist");
    return GetNode()->Destroy();
  }
  Current() = this;
  roomState = ClientRoomState::INITED;
  PvpNetwork::Get().AddListener(this);
}

ClientRoom* ClientRoom::Enter(unsigned char kind, int seats, const Json& props,
                              const std::vector<std::string>& lobbyProps, Action success, Action failure) {
  ClientRoom* room = Enter(kind, seats);
  if (!room) {
    // The callbacks have not been stored yet, so the failure is told directly. The success and
    // failure actions are kept only for a room that exists.
    if (failure) failure();
    return nullptr;
  }
  room->roomProperties = ToRoomProperties(props);
  room->lobbyProperties = lobbyProps;
  room->connectSucessCallback = std::move(success);
  room->connectFailedCallback = std::move(failure);
  return room;
}

bool ClientRoom::IsServiceConnected() {
  if (PvpNetwork::Get().IsConnected()) return true;
  Log::Error("PvP: the room service is not connected");
  return false;
}

ClientRoom* ClientRoom::JoinRandomRoomNormal(int seats, const std::string& sqlFilter, Action success, Action failure) {
  ClientRoom* room = Enter(JOIN_RANDOM, seats);
  if (!room) {
    if (failure) failure();
    return nullptr;
  }
  room->connectSucessCallback = std::move(success);
  room->connectFailedCallback = std::move(failure);
  room->roomName.clear();
  room->lobbyProperties = {Helper::ELO_PROP_KEY};
  if (!PvpNetwork::Get().InLobby()) return room;  // the room is made when the lobby is joined
  PvpNetwork::Get().JoinRandomRoom(kSqlLobby, sqlFilter, seats);
  return room;
}

ClientRoom* ClientRoom::joinRandomRoom_Bot(int seats, const Json& props, const std::vector<std::string>& lobbyProps,
                                           Action success, Action failure) {
  ClientRoom* room = Enter(JOIN_RANDOM, seats, props, lobbyProps, std::move(success), std::move(failure));
  if (!room) return nullptr;
  if (!IsServiceConnected()) return room;
  net::room::RoomOptions options;
  // The service room holds one player, this one. The bot takes a seat only in this object and
  // never joins on the service.
  options.maxPlayers = 1;
  options.props = room->roomProperties;
  options.lobbyProps = lobbyProps;
  PvpNetwork::Get().CreateRoom("", kBotLobby, options);
  return room;
}

ClientRoom* ClientRoom::createRoomWithName(const std::string& name, int seats, const Json& props,
                                           const std::vector<std::string>& lobbyProps, Action success, Action failure) {
  ClientRoom* room = Enter(CREATE_WITH_NAME, seats, props, lobbyProps, std::move(success), std::move(failure));
  if (!room) return nullptr;
  room->roomName = name;
  if (!IsServiceConnected()) return room;
  net::room::RoomOptions options;
  options.maxPlayers = seats;
  options.props = room->roomProperties;
  options.lobbyProps = lobbyProps;
  // For this long the service keeps the seat of a player whose link broke, which is what makes a
  // rejoin possible. AskRejoinAgain gives up after the same time.
  options.playerTtlMs = kPlayerTtlMs;
  options.emptyTtlMs = kEmptyRoomTtlMs;
  PvpNetwork::Get().CreateRoom(name, "", options);
  return room;
}

ClientRoom* ClientRoom::joinRoomWithName(const std::string& name, int seats, const Json& props,
                                         const std::vector<std::string>& lobbyProps, Action success, Action failure) {
  ClientRoom* room = Enter(JOIN_WITH_NAME, seats, props, lobbyProps, std::move(success), std::move(failure));
  if (!room) return nullptr;
  room->roomName = name;
  if (!IsServiceConnected()) return room;
  PvpNetwork::Get().JoinRoom(name);
  return room;
}

void ClientRoom::CreateRandomRoom() {
  net::room::RoomOptions options;
  options.maxPlayers = numberPlayers;
  // The player's rating is published with the room and listed for the lobby, so that other
  // players' random joins can filter on it.
  options.props = {{Helper::ELO_PROP_KEY, std::int64_t{PlayerDataManager::GetPvpPoint()}}};
  options.lobbyProps = {Helper::ELO_PROP_KEY};
  options.playerTtlMs = kPlayerTtlMs;
  options.emptyTtlMs = kEmptyRoomTtlMs;
  PvpNetwork::Get().CreateRoom("", kSqlLobby, options);
}

void ClientRoom::cleanClientRoomIfNeeded() {
  // TearDown marks a room before destroying its node, and StaleRoom skips marked rooms, so the
  // loop below ends even if the nodes vanish later.
  if (ClientRoom* room = instance()) room->TearDown();
  while (ClientRoom* stale = StaleRoom()) stale->TearDown();
  Current() = nullptr;
  if (PvpNetwork::Get().InRoom()) PvpNetwork::Get().LeaveRoom(true);
}

void ClientRoom::TearDown() {
  // Teardown can be reached from several callbacks, also while one is already under way; the
  // exchange lets only the first pass.
  if (std::exchange(isTornDown, true)) return;
  DisposeAll();
  // Bots and fakes may run timers of their own, which DisposeAll does not reach.
  if (_playerManager) _playerManager->browseAllFakeOrBotPlayer([](PlayerInfo& seat) { seat.roomPlayer->Stop(); });
  PvpNetwork::Get().RemoveListener(this);
  if (Current() == this) Current() = nullptr;
  GetNode()->Destroy();
}

void ClientRoom::DisposeAll() {
  for (const auto& timer : disposables) timer.Dispose();
  disposables.clear();
}

void ClientRoom::OnDisable() { DisposeAll(); }

void ClientRoom::OnDestroy() {
  DisposeAll();
  // Repeats TearDown's steps for a node destroyed by another way, such as a scene closing or
  // OnCreate turning a second room away.
  if (_playerManager) _playerManager->browseAllFakeOrBotPlayer([](PlayerInfo& seat) { seat.roomPlayer->Stop(); });
  PvpNetwork::Get().RemoveListener(this);
  if (Current() == this) Current() = nullptr;
}

// What the room service says.

void ClientRoom::OnJoinedRoom() {
  if (roomState == ClientRoomState::CONNECTING) {
    auto& seats = *_playerManager;
    seats.GetPlayerInfo(0).SetRoomPlayer(PvpNetwork::Get().LocalPlayer());
    seats.SetStateLocalPlayer(PlayerState::CONNECTED);
    roomState = ClientRoomState::CONNECTED;
    int seen = 0;
    for (const auto& player : PvpNetwork::Get().PlayerList()) {
      // The count includes this player, so players beyond the room's seats are not added.
      if (++seen > numberPlayers) break;
      if (!player->IsLocal) seats.AddPlayers(player);
    }
    // Called after the seats are filled, so the callback can already read who is in the room.
    if (connectSucessCallback) connectSucessCallback();
  } else if (roomState == ClientRoomState::PLAYING || roomState == ClientRoomState::ENDGAME) {
    // Back after a lost link, the match perhaps ended here meanwhile: the seat takes its values as this device last
    // wrote them, keeps the state it knows, and sends them all. A wish for a rematch is told by its call, which
    // follows, as it is when the link holds: the others take it only from a seat that has ended.
    auto& mine = _playerManager->GetPlayerInfo(0);
    // Saved because taking the seat's values from the service may overwrite it with an older
    // state.
    const PlayerState state = mine.state;
    mine.SetRoomPlayer(PvpNetwork::Get().LocalPlayer());
    mine.state = state;
    // Works on a copy: the wish for a rematch is hidden from what is published, while the seat
    // itself keeps it.
    PlayerInfo published = mine;
    if (published.state == PlayerState::WANNA_REPLAY) published.state = PlayerState::ENDGAME;
    // The state goes out before the held calls. A held rematch call would be dropped by a peer
    // that still sees this seat as playing.
    PvP_PlayerManager::SetPlayerProperties(*mine.roomPlayer, published);
    isAway = false;
    refusedRejoins = 0;
    SendHeldCalls();
    if (ReconnectSuccessed) ReconnectSuccessed();
    CatchUpOnTheOthers();
  } else if (roomState == ClientRoomState::EXITED) {
    // The player left while the join was still under way, and LeaveRoom returned without leaving.
    // The room is left now, and OnLeftRoom finishes the exit.
    EventManager::Instance().Raise(EventExitRoomClickBack());
    PvpNetwork::Get().LeaveRoom(true);
  }
}

/// Back in the room after a lost link: what the others published meanwhile, and who has gone. A call that came
/// meanwhile is lost, but a seat's end or fall is also in its state and score.
void ClientRoom::CatchUpOnTheOthers() {
  const auto present = PvpNetwork::Get().PlayerList();
  for (int seat = 1; seat < _playerManager->SIZE(); ++seat) {
    const auto player = _playerManager->GetRoomPlayer(seat);
    // Local opponents are not in the service's list and would otherwise be taken for players who
    // had left.
    if (!player || player->IsBot() || player->IsFake()) continue;
    const auto same = [&](const auto& other) { return other->ActorNumber == player->ActorNumber; };
    if (const auto found = std::find_if(present.begin(), present.end(), same); found != present.end())
      OnPlayerPropertiesUpdate(*found, (*found)->CustomProperties);
    else
      OnPlayerLeftRoom(player);
  }
  // Covers the case in which the others were already out and none of the updates above ended the
  // match.
  EndIfAllOthersGone();
}

void ClientRoom::OnJoinedLobby() {
  // Completes JoinRandomRoomNormal when it was called before the lobby was joined. That path makes
  // a room of its own and does not search first.
  if (_action == JOIN_RANDOM && roomState == ClientRoomState::CONNECTING) CreateRandomRoom();
  if (roomState == ClientRoomState::EXITED && !PvpNetwork::Get().InRoom()) {
    // Left before any room was joined: nothing more will come.
    Timers::After({}, kLeftCallbackDelay, Once(leftRoomCallback), TimeBase::Real);
    TearDown();
  }
}

void ClientRoom::OnJoinRandomFailed(const std::string&) {
  // No fitting room was found, so this player opens one and waits in it for somebody else.
  if (roomState == ClientRoomState::CONNECTING) CreateRandomRoom();
}

void ClientRoom::OnJoinRoomFailed(const std::string& reason) {
  // A refused rejoin arrives through this same callback, so it has to be told apart first;
  // otherwise a running match could be torn down.
  if (IsAway()) return AskRejoinAgain(reason);
  if (roomState == ClientRoomState::PLAYING) return;  // a stray answer: the seat is here
  if (_action == JOIN_RANDOM) return;
  // Copied before TearDown, and called after it, so the callback can start a new attempt at once:
  // Enter refuses while an old room stands.
  const Action failed = connectFailedCallback;
  TearDown();  // a later attempt starts afresh
  if (failed) failed();
}

void ClientRoom::OnCreateRoomFailed(const std::string&) {
  const Action failed = connectFailedCallback;
  TearDown();
  if (failed) failed();
}

void ClientRoom::OnPlayerEnteredRoom(const std::shared_ptr<RoomPlayer>& player) {
  // Seats are handed out only between joining and the start. Later arrivals are ignored, and so is
  // a bot or fake that comes too late.
  if (roomState != ClientRoomState::CONNECTED) return;
  const int seat = _playerManager->AddPlayers(player);
  if (seat < 0) {
    Log::Debug("Exceed Maxplayer");
    return;
  }
  if (PvpOnPlayerJoin) PvpOnPlayerJoin(seat);
}

void ClientRoom::OnPlayerLeftRoom(const std::shared_ptr<RoomPlayer>& player) {
  if (!_playerManager) return;
  // Once every seat has its result the match is settled: the result screens and the winner's report read those
  // scores, and a player who goes after the end (to the lobby, to another room) has not lost what it won.
  const int seat = _playerManager->RemovePlayer(player->ActorNumber, roomState == ClientRoomState::ENDGAME);
  if (seat < 0) return;
  if (PvpOnPlayerExit) PvpOnPlayerExit(seat);
  switch (roomState) {
    case ClientRoomState::ENDGAME:
      // Tells the game that no rematch can follow, unless this player is the one on the way out.
      if (_playerManager->GetStateLocalPlayer() != PlayerState::EXITED && PVPOnOtherExitRematch)
        PVPOnOtherExitRematch();
      break;
    case ClientRoomState::PLAYING:
      EndIfAllOthersGone();
      break;
    case ClientRoomState::CONNECTED:
      // One player's leaving undoes the whole agreement: seats return to CONNECTED and have to
      // become ready again with whoever comes next.
      if (_playerManager->GetStateLocalPlayer() == PlayerState::READY && PvpOnCancelReady) PvpOnCancelReady();
      _playerManager->setAllConnected();
      isCheckReady = false;
      break;
    default:
      break;
  }
}

bool ClientRoom::IsAway() const {
  // Three things must hold: the link was lost in a match, the match or its result is still open,
  // and the service has not put this player back in a room.
  return isAway && (roomState == ClientRoomState::PLAYING || roomState == ClientRoomState::ENDGAME) &&
         !PvpNetwork::Get().InRoom();
}

/// The service refuses a rejoin while it still holds the old link, which it may not have seen go yet: asking again at
/// once would only hear the same answer, so each new ask waits longer, and they stop once a seat would be gone.
void ClientRoom::AskRejoinAgain(const std::string& reason) {
  const double now = Time::RealNow();
  if (refusedRejoins++ == 0) firstRefusedRejoinAt = now;
  // The time runs from the first refusal since the link broke, not from the latest one.
  if (now - firstRefusedRejoinAt >= kPlayerTtlMs / 1000.0) {
    Log::Debug("PvP: the rejoin failed (" + reason + ") for as long as the room keeps a seat; no more tries");
    return;
  }
  // The count was raised above, so the first refusal waits kFirstRejoinPause, then twice, four
  // times, eight times that. The exponent stops at 8 to keep the shift in range, and
  // kLongestRejoinPause caps the result.
  const float pause =
      std::min(kFirstRejoinPause * static_cast<float>(1 << std::min(refusedRejoins - 1, 8)), kLongestRejoinPause);
  Log::Debug(fmt::format("PvP: the rejoin failed ({}), trying again in {} s", reason, pause));
  Keep(Timers::After(
      ThisLife(), pause,
      [this] {
        // Tested again after the pause: the player may be back, or may have left for good.
        if (IsAway()) PvpNetwork::Get().ReconnectAndRejoin();
      },
      TimeBase::Real));
}

bool ClientRoom::EndIfAllOthersGone() {
  // Returns true only for the call that ends the match. Callers use that to arm the opponent's
  // rematch once, and a second call finds the state changed.
  if (roomState != ClientRoomState::PLAYING || !_playerManager->CheckAllFailOrExitButMe()) return false;
  auto& mine = _playerManager->GetPlayerInfo(0);
  // This player keeps the score reached so far; nothing more has to be played to win against empty
  // or fallen seats.
  _playerManager->EndGame(mine.roomPlayer->ActorNumber, mine.score);
  roomState = ClientRoomState::ENDGAME;
  if (PvpOnAllEndGame) PvpOnAllEndGame();
  return true;
}

void ClientRoom::OnDisconnected(const std::string&) {
  if (roomState == ClientRoomState::PLAYING) {
    // A lost link during play keeps the room object and its seats. The game is told, and SendRpc
    // begins to hold back calls.
    isAway = true;
    refusedRejoins = 0;
    if (PvpOnDisconnect) PvpOnDisconnect();
    return;
  }
  if (IsAway()) return;  // lost again on the way back, after a match that ended meanwhile: the wait goes on
  // State and callbacks are read before TearDown. An attempt still connecting reports failure,
  // while a room already joined reports a disconnect.
  const bool wasConnecting = roomState == ClientRoomState::CONNECTING;
  const Action failed = connectFailedCallback;
  const auto disconnected = PvpOnDisconnect;
  TearDown();
  if (wasConnecting) {
    if (failed) failed();
  } else if (disconnected) {
    disconnected();
  }
}

void ClientRoom::OnLeftRoom() {
  // During play this is no exit but a side effect of the lost link. LeaveRoom sets EXITED first,
  // so a wanted exit goes on below.
  if (roomState == ClientRoomState::PLAYING) {
    isAway = true;  // waiting for the rejoin
    return;
  }
  // The callback belongs to no object torn down here.
  Timers::After({}, kLeftCallbackDelay, Once(leftRoomCallback), TimeBase::Real);
  TearDown();
}

void ClientRoom::OnPlayerPropertiesUpdate(const std::shared_ptr<RoomPlayer>& player, const Properties& changed) {
  const int actor = player->ActorNumber;
  auto* seat = _playerManager->GetPlayerInfoByID(actor);
  if (!seat) return;
  // Needed after the update, which may overwrite the state with the published one.
  const PlayerState before = seat->state;
  _playerManager->UpdatePlayerPropertiesOnChange(actor, changed);
  // This seat's wish for a rematch is told by its call; the state it publishes stays ENDGAME, and its echo keeps it.
  if (seat == &_playerManager->GetPlayerInfo(0) && before == PlayerState::WANNA_REPLAY &&
      seat->state == PlayerState::ENDGAME)
    seat->state = PlayerState::WANNA_REPLAY;
  // The update has stored the values already; these calls go through the handlers so that the
  // game's callbacks hear of them. Outside PLAYING they do nothing.
  _updateScore(seat->score, actor);
  _updateHp(seat->hp, actor);
  _UpdateNumberOfLife(seat->numberOfLife, actor);
  // Readiness and loading are shared as published states, so each change may be the one that
  // completes them.
  ReadyCheck();
  LoadingCheck();
  // The last seat's end may come as its state before its call, or in place of a call that was lost; so may a fall.
  EndIfAllEnded();
  // The test for two seats is made because ArmOpponentRematch deals with seat 1 as the only
  // opponent.
  if (EndIfAllOthersGone() && numberPlayers == 2) ArmOpponentRematch();
}

// Peer calls.

void ClientRoom::SendRpc(const std::string& name, std::vector<Value> args, bool toAll) {
  // The sender's own handler runs first and at once, so callers see its effects on return. It may
  // end the match and tear this room down, which is why the next line checks before going on.
  if (toAll) Dispatch(LocalActor(), name, args, false);
  if (isTornDown) return;
  if (!IsAway()) {
    // While away, a call is kept only if HeldFor gives it a lifetime; the others are dropped
    // without a word.
    PvpNetwork::Get().Rpc(name, args);
  } else if (const auto freshFor = HeldFor(name)) {
    heldCalls.push_back({name, std::move(args), Time::RealNow(), *freshFor});
  }
}

void ClientRoom::SendHeldCalls() {
  const double now = Time::RealNow();
  // The list is emptied before sending, so no call goes out twice. A face older than
  // kFreshFaceSeconds is skipped here.
  for (const HeldCall& call : std::exchange(heldCalls, {}))
    if (now - call.madeAt <= call.freshFor) PvpNetwork::Get().Rpc(call.name, call.args);
}

void ClientRoom::OnRpc(int sender, const std::string& name, const std::vector<Value>& args) {
  Dispatch(sender, name, args, true);
}

/// Runs a call's handler. One from the network is taken only when its actor argument is its true sender, and the
/// tie-break draw only from the master client; a call whose arguments are not of their kinds is dropped.
void ClientRoom::Dispatch(int sender, const std::string& name, const std::vector<Value>& args, bool fromNetwork) {
  // A peer may speak only for itself: a network call naming another actor is refused. Local calls
  // skip the test, since this device also speaks for its bot or fake.
  const auto fromSender = [&](std::optional<int> actor) { return actor && (!fromNetwork || *actor == sender); };
  if (name == "_sendReady") {
    const auto actor = IntArg(args, 0), lvl = IntArg(args, 1), md = IntArg(args, 2);
    if (fromSender(actor) && lvl && md) _sendReady(*actor, *lvl, *md);
  } else if (name == "_sendLevel") {
    const auto actor = IntArg(args, 0);
    if (const auto* levels = TextArg(args, 1); fromSender(actor) && levels) _sendLevel(*actor, *levels);
  } else if (name == "_updateHp") {
    const auto hp = FloatArg(args, 0);
    // Health is a share of the full bar, so 1.7 is taken as 1 and -0.2 as 0.
    if (const auto actor = IntArg(args, 1); hp && fromSender(actor)) _updateHp(std::clamp(*hp, 0.0f, 1.0f), *actor);
  } else if (name == "_updateItem" || name == "_updateShieldInfo" || name == "_updateEmotion") {
    const auto value = IntArg(args, 0), actor = IntArg(args, 1);
    if (!value || !fromSender(actor)) return;
    if (name == "_updateItem") _updateItem(*value, *actor);
    if (name == "_updateShieldInfo") _updateShieldInfo(*value, *actor);
    if (name == "_updateEmotion") _updateEmotion(*value, *actor);
  } else if (name == "_Fail") {
    if (const auto actor = IntArg(args, 0); fromSender(actor)) _Fail(*actor);
  } else if (name == "_EndGame") {
    const auto score = IntArg(args, 0);
    if (const auto actor = IntArg(args, 1); score && fromSender(actor)) _EndGame(*score, *actor);
  } else if (name == "_Rematch") {
    if (const auto actor = IntArg(args, 0); fromSender(actor)) _Rematch(*actor);
  } else if (name == "_DoLuckyMoney") {
    const auto n = IntArg(args, 0);
    const auto* actors = IntsArg(args, 1);
    const auto* scores = IntsArg(args, 2);
    // The draw decides who wins a tie, so a network copy counts only when it comes from the master
    // client, the one that draws in DoLuckyScoreIfNeeded.
    const bool fromMaster = !fromNetwork || sender == PvpNetwork::Get().MasterActor();
    if (n && actors && scores && fromMaster) _DoLuckyMoney(*n, *actors, *scores);
  } else if (name == "_SendPing") {
    if (const auto actor = IntArg(args, 0); fromSender(actor)) _SendPing(*actor);
  }
}

void ClientRoom::MarkTrack() {
  // Only two counts are told apart: any number of seats other than two is tracked as one against
  // three.
  PvpTracking::getCurrentTrackInfo().type = numberPlayers == 2 ? PvpTypePlay::PVP1vs1 : PvpTypePlay::PVP1vs3;
}

void ClientRoom::_sendReady(int actor, int lvl, int md) {
  auto* seat = _playerManager->GetPlayerInfoByID(actor);
  if (!seat) return;
  // The value -1 means "no opinion" and keeps what is known. Local opponents send it, so they
  // cannot overwrite the real player's choice.
  if (lvl != -1) level = lvl;
  if (md != -1) mode = md;
  // Before the first match only a CONNECTED seat can become ready, which makes a repeated call
  // harmless. After a match the seat may come from another state.
  if (seat->state != PlayerState::CONNECTED && roomState != ClientRoomState::ENDGAME) return;
  seat->state = PlayerState::READY;
  if (!_playerManager->CheckFullAndAllReady()) return;
  _playerManager->setAllPlaying();
  roomState = ClientRoomState::PLAYING;
  if (!PvpOnAllReady) return;
  // Scores and the ping clock are reset before the game hears of the start, so the new match does
  // not begin with old values.
  ResetForNewGame();
  PvpOnAllReady(level, mode);
  MarkTrack();
}

void ClientRoom::_sendLevel(int actor, const std::string& levels) {
  if (!_playerManager->GetPlayerInfoByID(actor)) return;
  if (!levels.empty()) {
    // Only the master client draws the match's levels; another's list, or one naming what this game lacks, is ignored.
    const bool fromMaster = actor == LocalActor() ? IsMasterClient() : actor == PvpNetwork::Get().MasterActor();
    if (const auto read = fromMaster ? ReadLevelList(levels) : std::nullopt)
      listLevelModePvP = *read;
    else
      Log::Warning("PvP: a level list that is not the master's, or names no level of this game, is ignored");
  }
  // Each seat counts once per round; SendReady clears the marks. Local opponents are passed
  // through here repeatedly and rely on this.
  if (_playerManager->IsSendReady(actor)) return;
  _playerManager->SetSendReady(actor, true);
  // The match starts only when each seat has sent, so the master's list had its chance to arrive,
  // in whatever order the calls came.
  if (!_playerManager->CheckFullAndAllSendReady()) return;
  // Also tells ReadyCheck, which may be further up this same call, that it has nothing left to do.
  isCheckReady = false;
  if (listLevelModePvP.empty()) {
    Log::Warning("PvP: no level came from the master; the match does not start");
    return;
  }
  roomState = ClientRoomState::PLAYING;
  if (!PvpOnAllReady) return;
  ResetForNewGame();
  // Play begins with the first level of the list. The rest stay in listLevelModePvP, where the
  // battle picks them by index.
  const auto first = listLevelModePvP.front();
  PvpOnAllReady(first.level, static_cast<int>(first.mode));
  MarkTrack();
}

void ClientRoom::_updateHp(float hp, int actor) {
  // Late calls from a finished match are dropped here, as in the sibling handlers, so they cannot
  // change a result already shown.
  if (roomState != ClientRoomState::PLAYING) return;
  // A negative seat means that the actor holds none, and then nothing is reported.
  const int seat = _playerManager->SetHp(actor, hp);
  if (seat >= 0 && PvpOnHpChange) PvpOnHpChange(seat, hp);
}

void ClientRoom::_updateItem(int item, int actor) {
  if (roomState != ClientRoomState::PLAYING) return;
  const int seat = _playerManager->GetPos(actor);
  if (seat >= 0 && PvpOnEatItem) PvpOnEatItem(seat, item);
}

void ClientRoom::_updateShieldInfo(int count, int actor) {
  if (roomState != ClientRoomState::PLAYING) return;
  const int seat = _playerManager->GetPos(actor);
  // A negative count from a peer is shown as no shield.
  if (seat >= 0 && PVPOnUpdateShieldInfo) PVPOnUpdateShieldInfo(seat, std::max(count, 0));
}

void ClientRoom::_updateEmotion(int emotion, int actor) {
  if (roomState != ClientRoomState::PLAYING) return;
  const int seat = _playerManager->GetPos(actor);
  if (seat >= 0 && PvpOnRunEmotionFace) PvpOnRunEmotionFace(seat, emotion);
}

void ClientRoom::_updateScore(int score, int actor) {
  if (roomState != ClientRoomState::PLAYING) return;
  const int seat = _playerManager->SetScore(actor, score);
  if (seat >= 0 && PvpOnScoreChange) PvpOnScoreChange(seat, score);
}

void ClientRoom::_UpdateNumberOfLife(int lives, int actor) {
  if (roomState != ClientRoomState::PLAYING) return;
  const int seat = _playerManager->SetNumberOfLife(actor, lives);
  if (seat >= 0 && PvpOnNumberLifeChange) PvpOnNumberLifeChange(seat, lives);
}

void ClientRoom::_Fail(int actor) {
  int seat = _playerManager->EndGame(actor, PlayerInfo::FAIL_SCORE);
  // The seat's state, which a player publishes before its call, may have ended it already: the call still tells it.
  if (const auto* fallen = _playerManager->GetPlayerInfoByID(actor);
      seat < 0 && fallen && fallen->state == PlayerState::ENDGAME && _playerManager->IsFailed(fallen->pos))
    seat = fallen->pos;
  if (seat < 0) return;
  if (PvpOnPlayerFail) PvpOnPlayerFail(seat);
  // With more than one opponent, a single fall does not end the match while another still plays.
  if (EndIfAllOthersGone() && numberPlayers == 2) ArmOpponentRematch();
}

void ClientRoom::_EndGame(int score, int actor) {
  if (roomState != ClientRoomState::PLAYING || !_playerManager->GetPlayerInfoByID(actor)) return;
  // A seat whose published state said ENDGAME before this call came keeps what it has; the call still ends the match.
  _playerManager->EndGame(actor, score);
  EndIfAllEnded();
}

void ClientRoom::EndIfAllEnded() {
  if (roomState != ClientRoomState::PLAYING || !_playerManager->CheckAllEndGameOrExit()) return;
  // The state changes before the callback. A seat's end can arrive both as its state and as its
  // call, and the second then finds the match closed and does not report again.
  roomState = ClientRoomState::ENDGAME;
  if (PvpOnAllEndGame) PvpOnAllEndGame();
}

void ClientRoom::_Rematch(int actor) {
  auto* seat = _playerManager->GetPlayerInfoByID(actor);
  // A wish counts once and only from a seat that has ended: the seat then stands at WANNA_REPLAY,
  // so a repeated call stops here.
  if (!seat || roomState != ClientRoomState::ENDGAME || seat->state != PlayerState::ENDGAME) return;
  seat->state = PlayerState::WANNA_REPLAY;
  if (_playerManager->CheckAllWannaReplay()) {
    // The game is told before the reset, while the seats still hold the old match's values.
    if (PVPOnAllWannaRematch) PVPOnAllWannaRematch();
    ResetForNewGame();
  } else if (PVPOnOtherWantRematch) {
    PVPOnOtherWantRematch();
  }
}

void ClientRoom::_DoLuckyMoney(int n, const std::vector<std::int64_t>& actors,
                               const std::vector<std::int64_t>& scores) {
  // The three lengths come from a peer and may disagree, so the smallest decides: n = 4 with two
  // actors and three scores handles two seats.
  const int count = std::min({n, static_cast<int>(actors.size()), static_cast<int>(scores.size())});
  for (int i = 0; i < count; ++i) {
    if (actors[i] < INT32_MIN || actors[i] > INT32_MAX) continue;
    if (auto* seat = _playerManager->GetPlayerInfoByID(static_cast<int>(actors[i])))
      seat->luckyScore = static_cast<int>(std::clamp<std::int64_t>(scores[i], 1, kLuckyRollLimit));
  }
  // The order is worked out once all draws are in, as a half-filled set could put the wrong seat
  // on top.
  _playerManager->calculateOrder();
  if (PvpOnReceiveLuckyMoney) PvpOnReceiveLuckyMoney();
}

void ClientRoom::_SendPing(int actor) {
  // One clock serves all opponents, so a ping from any known seat makes it fresh.
  if (_playerManager->GetPos(actor) >= 0) timeOtherLastSendPing = Time::RealNow();
}

// Getting ready and loading.

void ClientRoom::SendReady(const std::string& infoLevel) {
  isSendReadyRPC = isCheckLoadingDone = false;
  _playerManager->ResetAllSendReady();
  // Set before the READY status is published below: the check that follows the change does nothing
  // without this flag.
  isCheckReady = true;
  _infoLevel = infoLevel;
  const auto mine = _playerManager->GetStateLocalPlayer();
  if ((roomState == ClientRoomState::CONNECTED && mine == PlayerState::CONNECTED) ||
      (roomState == ClientRoomState::ENDGAME && _playerManager->CheckAllWannaReplayOrReady())) {
    // Local opponents publish nothing, so their state is set by hand, and before this player's own
    // change starts the check for everyone being ready.
    _playerManager->browseAllFakeOrBotPlayer([](PlayerInfo& seat) { seat.state = PlayerState::READY; });
    PvP_PlayerManager::SetPlayerStatus(*_playerManager->GetPlayerInfo(0).roomPlayer, PlayerState::READY);
  } else {
    Log::Debug("Cannot send ready");
  }
}

void ClientRoom::sendReady(int lvl, int md) {
  const auto mine = _playerManager->GetStateLocalPlayer();
  if (roomState == ClientRoomState::CONNECTED && mine == PlayerState::CONNECTED) {
    SendRpc("_sendReady", {std::int64_t{LocalActor()}, std::int64_t{lvl}, std::int64_t{md}}, true);
    // The bot or fake answers after the player's level and mode are stored, and its -1 values
    // leave them as they are.
    _playerManager->browseAllFakeOrBotPlayer(
        [this](PlayerInfo& seat) { _sendReady(seat.roomPlayer->ActorNumber, -1, -1); });
  } else if (roomState == ClientRoomState::ENDGAME && _playerManager->CheckAllWannaReplayOrReady()) {
    SendRpc("_sendReady", {std::int64_t{LocalActor()}, std::int64_t{lvl}, std::int64_t{md}}, true);
  } else {
    Log::Debug("Cannot send ready");
  }
}

void ClientRoom::ReadyCheck() {
  if (!isCheckReady) return;
  // isSendReadyRPC allows one sending per round, although this check runs at every property
  // change.
  if (_playerManager->CheckFullAndAllReady() && !isSendReadyRPC) {
    isSendReadyRPC = true;
    SendRpc("_sendLevel", {std::int64_t{LocalActor()}, _infoLevel}, true);
  }
  // Not a repetition: SendRpc runs the local handler at once, and that may already have started
  // the match.
  if (!isCheckReady) return;
  _playerManager->browseAllFakeOrBotPlayer(
      [this](PlayerInfo& seat) { _sendLevel(seat.roomPlayer->ActorNumber, std::string()); });
}

void ClientRoom::SendPlayerLoadingDone() {
  // Set before the early return, so that a LoadingCheck caused by a later change still knows this
  // device has finished loading.
  isCheckLoadingDone = true;
  if (roomState != ClientRoomState::PLAYING || _playerManager->GetStateLocalPlayer() != PlayerState::READY) return;
  // A local opponent loads nothing of its own and is done when this player is. The seats stay
  // READY while the room is already PLAYING, until loading ends.
  _playerManager->browseAllFakeOrBotPlayer([](PlayerInfo& seat) { seat.state = PlayerState::PLAYING; });
  _playerManager->SetStateLocalPlayer(PlayerState::PLAYING);
  PvP_PlayerManager::SetPlayerStatus(*_playerManager->GetPlayerInfo(0).roomPlayer, PlayerState::PLAYING);
  // The opponent may have left while this seat was still loading: nothing would end the match then.
  EndIfAllOthersGone();
}

void ClientRoom::LoadingCheck() {
  if (!isCheckLoadingDone || !_playerManager->CheckFullAndAllPlaying()) return;
  // Cleared before the callback, so that the start of play is announced once per match.
  isCheckLoadingDone = false;
  _playerManager->setAllPlaying();
  if (PvpOnAllPlayerLoadingDone) PvpOnAllPlayerLoadingDone();
}

void ClientRoom::ResetForNewGame() {
  _playerManager->ResetForNewGame();
  // Without a fresh clock, the time spent between matches would count as silence and raise the
  // connection warning.
  timeOtherLastSendPing = Time::RealNow();
}

// During play.

void ClientRoom::updateScore(int score) {
  if (roomState != ClientRoomState::PLAYING) return;
  // The score goes out only as a seat property. The callbacks learn of it in
  // OnPlayerPropertiesUpdate, when the change comes back.
  PvP_PlayerManager::SetPlayerProperties(*_playerManager->GetPlayerInfo(0).roomPlayer, Helper::PvPPlayer_Score,
                                         std::int64_t{score});
}

void ClientRoom::UpdateHp(float hp) {
  if (roomState != ClientRoomState::PLAYING) return;
  // Has to be taken before SendRpc, whose local handler stores the new health: a drop from 0.8 to
  // 0.5 gives -0.3 here but would give 0 afterwards.
  const float delta = hp - _playerManager->GetPlayerInfo(0).hp;
  SendRpc("_updateHp", {static_cast<double>(hp), std::int64_t{LocalActor()}}, true);
  // Published as well as called, so a player who was away can still read the current health on
  // coming back.
  PvP_PlayerManager::SetPlayerProperties(*_playerManager->GetPlayerInfo(0).roomPlayer, Helper::PvPPlayer_Hp,
                                         static_cast<double>(hp));
  _playerManager->browseAllBotPlayer(
      [delta](PlayerInfo& seat) { static_cast<BotRoomPlayer&>(*seat.roomPlayer).OnHpChange(seat, delta); });
}

void ClientRoom::UpdateNumberOfLife(int lives) {
  if (roomState != ClientRoomState::PLAYING) return;
  PvP_PlayerManager::SetPlayerProperties(*_playerManager->GetPlayerInfo(0).roomPlayer, Helper::PvPNumberOfLife,
                                         std::int64_t{lives});
}

void ClientRoom::UpdateEmotionFace(int emotion) {
  if (roomState == ClientRoomState::PLAYING)
    SendRpc("_updateEmotion", {std::int64_t{emotion}, std::int64_t{LocalActor()}}, false);
}

void ClientRoom::updateItem(int item) {
  if (roomState == ClientRoomState::PLAYING)
    SendRpc("_updateItem", {std::int64_t{item}, std::int64_t{LocalActor()}}, true);
}

void ClientRoom::updateShieldInfo(int count) {
  if (roomState == ClientRoomState::PLAYING)
    SendRpc("_updateShieldInfo", {std::int64_t{count}, std::int64_t{LocalActor()}}, true);
}

void ClientRoom::OnFrame() {
  if (roomState != ClientRoomState::PLAYING) return;
  timeToSendPing += Time::Delta();
  timeToCheckConnect += Time::Delta();
  if (timeToSendPing > TIME_OUT_SEND) {
    timeToSendPing = 0;
    SendRpc("_SendPing", {std::int64_t{LocalActor()}}, false);
    bool hasBot = false;
    _playerManager->browseAllBotPlayer([&](PlayerInfo&) { hasBot = true; });
    // A bot sends no pings, so its clock is refreshed here; otherwise the player would be warned
    // about a bot's connection.
    if (hasBot) timeOtherLastSendPing = Time::RealNow();
  }
  if (timeToCheckConnect > TIME_OUT_SEND) {
    timeToCheckConnect = 0;
    // Called at each interval with either answer, so the warning also goes away again once pings
    // return.
    if (WarningOtherDisconnect) WarningOtherDisconnect(Time::RealNow() - timeOtherLastSendPing > TIME_OUT_SEND);
  }
}

// The end of the match.

void ClientRoom::EndGame(int score) {
  if (roomState != ClientRoomState::PLAYING) return;
  if (HackHelper::DrawnSeats() > 0) return EndInADraw(HackHelper::DrawnSeats());
  if (_playerManager->SIZE() > 1) score = HackHelper::ReportedScore(score, _playerManager->GetPlayerInfo(1).score);
  // The state is published ahead of the call. A peer may therefore see the end first, which
  // _EndGame and OnPlayerPropertiesUpdate both allow for.
  PvP_PlayerManager::SetPlayerStatus(*_playerManager->GetPlayerInfo(0).roomPlayer, PlayerState::ENDGAME);
  SendRpc("_EndGame", {std::int64_t{score}, std::int64_t{LocalActor()}}, true);
  _playerManager->browseAllFakeOrBotPlayer([this](PlayerInfo& seat) {
    // Ending one seat may already have closed the match, so the state is tested before each.
    if (roomState == ClientRoomState::PLAYING) _EndGame(seat.score, seat.roomPlayer->ActorNumber);
  });
}

// A developer's rigged end of a four-seat room: the first seats tie on one score, the rest keep their own.
void ClientRoom::EndInADraw(int drawnSeats) {
  if (numberPlayers != kFourSeats || _playerManager->SIZE() < kFourSeats) return;
  // The loop stops as soon as the match closes, which happens when the last seat still playing has
  // ended.
  for (int seat = 0; seat < kFourSeats && roomState == ClientRoomState::PLAYING; ++seat) {
    const PlayerInfo& info = _playerManager->GetPlayerInfo(seat);
    if (!info.roomPlayer) continue;
    _EndGame(seat < drawnSeats ? HackHelper::kDrawnSeatScore : info.score, info.roomPlayer->ActorNumber);
  }
}

void ClientRoom::Fail() {
  if (roomState != ClientRoomState::PLAYING) return;
  auto& seats = *_playerManager;
  auto& mine = seats.GetPlayerInfo(0);
  seats.EndGame(mine.roomPlayer->ActorNumber, PlayerInfo::FAIL_SCORE);
  // The failing score is published before the ENDGAME status, so that a peer who learns of the end
  // through the state can recognise it as a fall.
  PvP_PlayerManager::SetPlayerProperties(*mine.roomPlayer, Helper::PvPPlayer_Score,
                                         std::int64_t{PlayerInfo::FAIL_SCORE});
  // The opponent is closed with the score known here; the match does not wait for it to finish.
  if (const auto opponent = seats.GetRoomPlayer(1)) seats.EndGame(opponent->ActorNumber, seats.GetPlayerInfo(1).score);
  roomState = ClientRoomState::ENDGAME;
  PvP_PlayerManager::SetPlayerStatus(*mine.roomPlayer, PlayerState::ENDGAME);
  // Not run locally: everything _Fail would do for this seat has been done above.
  SendRpc("_Fail", {std::int64_t{LocalActor()}}, false);
  if (PvpOnPlayerFail) PvpOnPlayerFail(0);
  if (PvpOnAllEndGame) PvpOnAllEndGame();
  if (numberPlayers == 2) ArmOpponentRematch();
}

/// After a match that ended by a failure: an opponent of this device's own stops, ends and decides on a rematch.
void ClientRoom::ArmOpponentRematch() {
  auto& seat = _playerManager->GetPlayerInfo(1);
  if (_playerManager->IsFake(1)) {
    seat.roomPlayer->Stop();
    // _Rematch takes a wish only from a seat in ENDGAME, so without this the opponent's later
    // answer would be ignored.
    seat.state = PlayerState::ENDGAME;
    SetTimerFakeRematch1vs1();
  } else if (_playerManager->IsBot(1)) {
    seat.roomPlayer->Stop();
    seat.state = PlayerState::ENDGAME;
    SetTimerBotRematch1vs1();
  }
}

void ClientRoom::FailBot() {
  if (roomState != ClientRoomState::PLAYING || !_playerManager->IsBot(1)) return;
  auto& seats = *_playerManager;
  // The bot falls and the player keeps the score reached, which ends the match at once in the
  // player's favour.
  seats.EndGame(kBot, PlayerInfo::FAIL_SCORE);
  auto& mine = seats.GetPlayerInfo(0);
  seats.EndGame(mine.roomPlayer->ActorNumber, mine.score);
  roomState = ClientRoomState::ENDGAME;
  PvP_PlayerManager::SetPlayerStatus(*mine.roomPlayer, PlayerState::ENDGAME);
  if (PvpOnAllEndGame) PvpOnAllEndGame();
  if (numberPlayers != 2) return;
  auto& bot = seats.GetPlayerInfo(1);
  // Cancels the faces still waiting, so the beaten bot shows no more of them over the result.
  bot.roomPlayer->Stop();
  bot.hp = 0;
  // Called directly because _updateHp ignores changes once the match has left PLAYING.
  if (PvpOnHpChange) PvpOnHpChange(1, 0.0f);
  bot.state = PlayerState::ENDGAME;
  SetTimerBotRematch1vs1();
}

void ClientRoom::UpdateScoreBot(int score) {
  _playerManager->browseAllBotPlayer(
      [score](PlayerInfo& seat) { static_cast<BotRoomPlayer&>(*seat.roomPlayer).OnUpdateScore(seat, score); });
}

bool ClientRoom::DoLuckyScoreIfNeeded() {
  const auto top = _playerManager->getTop();
  // A single leader needs no draw. In a tie the answer is true on each device, also on one that
  // does not draw: it has to wait for the master's numbers.
  if (top.size() == 1) return false;
  if (!IsMasterClient()) return true;
  const auto clash = [&] {
    for (std::size_t i = 0; i < top.size(); ++i)
      for (std::size_t j = i + 1; j < top.size(); ++j)
        if (top[i]->luckyScore == top[j]->luckyScore) return true;
    return false;
  };
  do {
    // Rounding gives whole numbers from 1 to 100. Two leaders with 41 and 41 are drawn again,
    // while 41 and 87 stand, so the draw cannot end in another tie.
    for (auto* seat : top) seat->luckyScore = static_cast<int>(std::nearbyint(Random::Range(1.0f, 99.99f)));
  } while (clash());
  std::vector<std::int64_t> actors, scores;
  for (auto* seat : top) {
    actors.push_back(seat->roomPlayer ? seat->roomPlayer->ActorNumber : 0);
    scores.push_back(seat->luckyScore);
  }
  // The master also takes its own numbers through the handler, so the order and the callback come
  // about the same way on each device.
  SendRpc("_DoLuckyMoney", {static_cast<std::int64_t>(top.size()), actors, scores}, true);
  return true;
}

// Rematch.

void ClientRoom::Rematch() {
  if (roomState != ClientRoomState::ENDGAME || _playerManager->GetStateLocalPlayer() != PlayerState::ENDGAME) return;
  _playerManager->SetStateLocalPlayer(PlayerState::WANNA_REPLAY);
  // Only the others get the call; this seat was changed above, and so the agreement has to be
  // tested here too. On the other devices _Rematch does that.
  SendRpc("_Rematch", {std::int64_t{LocalActor()}}, false);
  if (!_playerManager->CheckAllWannaReplay()) return;
  if (PVPOnAllWannaRematch) PVPOnAllWannaRematch();
  ResetForNewGame();
}

bool ClientRoom::IsLocalPlayerWannaReplay() const {
  return _playerManager->GetStateLocalPlayer() == PlayerState::WANNA_REPLAY;
}

void ClientRoom::SetTimerBotRematch1vs1() {
  Keep(Timers::After(
      ThisLife(), Helper::randomTimeBotDecide(),
      [this] {
        // The answer comes after a random wait, in which a new match may have begun or the room
        // closed.
        if (roomState != ClientRoomState::ENDGAME) return;
        const int delta = _playerManager->GetDeltaScore(1, 0);
        // Whether the player has already asked goes into the bot's odds, so a rematch asked for
        // early can change the decision.
        const bool askedFirst = IsLocalPlayerWannaReplay();
        if (!Helper::DecideFunc(Helper::GetReplayProbability(delta, askedFirst))) return FakeOrBotExit1vs1();
        // If the player asked first, this completes the agreement; otherwise the player is shown
        // the bot's wish.
        if (_playerManager->GetPlayerInfo(1).state == PlayerState::ENDGAME) _Rematch(kBot);
        Keep(Timers::After(
            ThisLife(), Helper::randomTimeWaitingRematch(),
            [this] {
              // The bot does not wait for ever. If the rematch has started, the state is no longer
              // ENDGAME and nothing happens.
              if (roomState == ClientRoomState::ENDGAME) FakeOrBotExit1vs1();
            },
            TimeBase::Real));
      },
      TimeBase::Real));
}

void ClientRoom::SetTimerFakeRematch1vs1() {
  Keep(Timers::After(
      ThisLife(), Helper::randomTimeBotDecide(),
      [this] {
        if (roomState != ClientRoomState::ENDGAME) return;
        const int delta = _playerManager->GetDeltaScore(1, 0);
        if (!Helper::DecideFunc(Helper::GetReplayProbability(delta, IsLocalPlayerWannaReplay())))
          return FakeOrBotExit1vs1();
        // A fake agrees only once the data for its next match has loaded. If loading fails it
        // leaves, so the player is not left waiting.
        LoadLevelInfo([this](const LevelInfo& info) { FakeRematch1vs1(info); }, [this] { FakeOrBotExit1vs1(); });
      },
      TimeBase::Real));
}

void ClientRoom::FakeRematch1vs1(const LevelInfo& levelInfo) {
  if (!_playerManager->IsFake(1)) return;
  static_cast<FakeRoomPlayer&>(*_playerManager->GetRoomPlayer(1)).levelInfo = levelInfo;
  // Checked again because the load took time: the match, or the fake's seat, may have moved on.
  if (roomState != ClientRoomState::ENDGAME || _playerManager->GetPlayerInfo(1).state != PlayerState::ENDGAME) return;
  _Rematch(kBot);
  Keep(Timers::After(
      ThisLife(), Helper::randomTimeWaitingRematch(),
      [this] {
        if (roomState == ClientRoomState::ENDGAME) FakeOrBotExit1vs1();
      },
      TimeBase::Real));
}

void ClientRoom::FakeOrBotExit1vs1() {
  if (numberPlayers != 2 || roomState != ClientRoomState::ENDGAME) return;
  const auto opponent = _playerManager->GetRoomPlayer(1);
  const auto state = _playerManager->GetPlayerInfo(1).state;
  // An opponent that has already gone, or one in a new match, must not be removed.
  if (!opponent || (state != PlayerState::ENDGAME && state != PlayerState::WANNA_REPLAY)) return;
  // Takes the path of a real player's leaving, so the result screen and the rematch popup react in
  // the same way.
  OnPlayerLeftRoom(opponent);
}

// Opponents of this device's own.

void ClientRoom::EnableBot1vs1() {
  if (!PvpNetwork::Get().InRoom()) return;
  // Closed before the bot is built, so no real player takes the seat meant for it.
  LockRoom();
  const std::string country = CountryCodeGenerator::GetCountryCode();
  // The bot is rated 5 to 9 points above the player: a player at 1200 meets one from 1205 to 1209.
  const int rating = PlayerDataManager::GetPvpPoint() + Random::Range(kBotRatingLeadLow, kBotRatingLeadHigh + 1);
  int bestSlot = 0, bestStars = 0;
  for (const int slot : Helper::GetSlotDragonEquiped()) {
    const int stars = PlayerDataManager::GetStarDragon(PlayerDataManager::GetDragonChosenBySlot(slot));
    // Picks the equipped slot with the most stars; on equal stars the earlier slot stays.
    if (stars > bestStars) bestSlot = slot, bestStars = stars;
  }
  // At least one star, also when no dragon is equipped.
  const int stars = std::max(PlayerDataManager::GetStarDragon(PlayerDataManager::GetDragonChosenBySlot(bestSlot)), 1);
  std::vector<TypeDragon> kinds;
  // Leaves only dragons whose default rank does not exceed those stars, so the bot's dragon fits
  // its star count.
  for (int type = 0; type < kDragonCount; ++type)
    if (Tables().RowOf(UnitId{TAB_DRAGON::DRAGON, type}).rankDefault <= stars) kinds.push_back(TypeDragon(type));
  if (kinds.empty()) kinds.push_back(TypeDragon::Dragon01);
  InfoSlotsDragon team;
  team.InfoSlots.push_back({0, Random::Pick(kinds), stars, Random::Range(kBotLevelLow, kBotLevelHigh + 1)});

  const auto& pictures = Tables().configRankPvp.listUrlAvatarsRdBot;
  Properties props{{Helper::PVPPlayer_Avatar, std::int64_t{0}},
                   {Helper::PVPPlayer_AvatarUrl, pictures.empty() ? std::string() : Random::Pick(pictures)},
                   {Helper::PvpPlayer_PvpPoint, std::int64_t{rating}},
                   {Helper::PvpPlayer_Slots_Dragon, team.ToJson().Dump()},
                   {Helper::PVPPlayer_CountryCode, country}};
  std::vector<int> boosters, left(kBoosterKinds);
  std::iota(left.begin(), left.end(), 0);
  // Draws zero to four boosters and removes each from the pool, so none comes twice; a count of
  // four takes all kinds.
  for (int count = Random::Range(0, kBotMostBoosters + 1); count > 0 && !left.empty(); --count) {
    const int booster = Random::Pick(left);
    std::erase(left, booster);
    boosters.push_back(booster);
  }
  if (!boosters.empty()) props[Helper::PvpPlayer_AdvancedTech] = Json(boosters).Dump();
  // The bot enters like any other player, so it gets a seat only while the room is CONNECTED and a
  // seat is free.
  OnPlayerEnteredRoom(std::make_shared<BotRoomPlayer>(*this, NameGenerator::GetName(), std::move(props)));
}

void ClientRoom::LoadLevelInfo(std::function<void(const LevelInfo&)> done, Action err,
                               std::optional<Helper::Level_Mode> levelMode) {
  const auto chosen = levelMode ? *levelMode : Helper::GetLevelMode();
  LoadPvpCompetitorRequest request;
  request.level = chosen.level;
  request.mode = static_cast<int>(chosen.mode);
  // The conditions are tested from three wins downwards, so the first that holds decides: 7, 4, 2,
  // or 1 when none does.
  request.levelShip = PvpTracking::isWinNTime(3)   ? 7
                      : PvpTracking::isWinNTime(2) ? 4
                      : PvpTracking::isWinNTime(1) ? 2
                                                   : 1;
  GCloudAPI::LoadPvpCompetitor(
      request,
      [done, err](const LoadPvpCompetitorResponse& response) {
        // A reply can arrive and still carry an error; it takes the same way out as a failed
        // request.
        if (response.error)
          err ? err() : void();
        else if (done)
          done(response.levelInfo);
      },
      [err] {
        if (err) err();
      });
}

void ClientRoom::EnableFake1vs1(Action done, Action err) {
  if (!PvpNetwork::Get().InRoom()) return;
  LockRoom();
  // A fake is fetched only when exactly one seat is empty, so a room that is already full gets
  // none.
  if (_playerManager->getNumberPlayerMissing() != 1) return;
  LoadLevelInfo(
      [this, done](const LevelInfo& info) {
        OnPlayerEnteredRoom(std::make_shared<FakeRoomPlayer>(*this, info));
        if (done) done();
      },
      err);
}

// Leaving and locking.

void ClientRoom::LockRoom() {
  // With one place the room takes nobody else in; UnlockRoom gives back the full number of seats.
  if (PvpNetwork::Get().InRoom()) PvpNetwork::Get().SetRoomState(false, false, 1);
}

void ClientRoom::UnlockRoom() {
  if (PvpNetwork::Get().InRoom()) PvpNetwork::Get().SetRoomState(true, true, numberPlayers);
}

void ClientRoom::LeaveRoom(Action callback) {
  // Local opponents stop first, so none of their timers acts on a room being left.
  _playerManager->browseAllFakeOrBotPlayer([](PlayerInfo& seat) { seat.roomPlayer->Stop(); });
  if (auto player = _playerManager->GetPlayerInfo(0).roomPlayer)
    PvP_PlayerManager::SetPlayerStatus(*player, PlayerState::EXITED);
  _playerManager->SetStateLocalPlayer(PlayerState::EXITED);
  leftRoomCallback = std::move(callback);
  // Whatever was held for a rejoin has no receiver any more.
  heldCalls.clear();
  isAway = false;
  // Read before the state is overwritten on the next line.
  const bool joining = roomState == ClientRoomState::CONNECTING && PvpNetwork::Get().IsConnected();
  // Set before leaving the service room, because OnLeftRoom would take a state of PLAYING for a
  // lost link and wait for a rejoin.
  roomState = ClientRoomState::EXITED;
  if (PvpNetwork::Get().InRoom()) {
    PvpNetwork::Get().SetRoomState(std::nullopt, false, std::nullopt);
    // The callback is not run here: OnLeftRoom runs it when the service confirms.
    PvpNetwork::Get().LeaveRoom(true);
    return;
  }
  Log::Info("room null -----");
  if (joining) return;  // the join under way ends in the room, which is then left, or in the lobby
  // No room was joined, so no OnLeftRoom will come; the callback and the teardown are done here
  // instead.
  Timers::After({}, kLeftCallbackDelay, Once(leftRoomCallback), TimeBase::Real);
  TearDown();
}

}  // namespace pyre
