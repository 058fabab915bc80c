/*
 * Keeps a local picture of the room service: methods turn calls into JSON requests, and Heard
 * turns the service's events into state and then callbacks. A request is checked against inLobby
 * or room and reports only whether it was sent; the state changes when the answering event
 * arrives. Connecting sends the hello, a lobby event opens the join requests, and a joined event
 * fills room. The seat in last outlives the room, which is what lets ReconnectAndRejoin ask for it
 * again.
 */
#include "net/room/RoomClient.h"

#include <nlohmann/json.hpp>

#include "net/Codec.h"
#include "net/room/RoomProtocol.h"

namespace net::room {
namespace {

using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

// Whole numbers and reals stay apart: 3 becomes an int64 and 3.0 a double. A list must be whole
// numbers throughout, so [1,2] is kept, while [1,2.5] gives nothing at all rather than a shortened
// list. Null and objects give nothing too.
Value ToValue(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    std::vector<std::int64_t> numbers;
    for (const auto& item : value) {
      if (!item.is_number_integer()) return std::monostate{};
      numbers.push_back(item.get<std::int64_t>());
    }
    return numbers;
  }
  return std::monostate{};
}

json ToJson(const Value& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        // Nothing is written as null, which ToValue reads back as nothing, so the value survives
        // the round trip.
        if constexpr (std::is_same_v<T, std::monostate>)
          return nullptr;
        else
          return v;
      },
      value);
}

Properties ToProperties(const json& table) {
  Properties props;
  if (!table.is_object()) return props;
  for (const auto& [key, value] : table.items()) props[key] = ToValue(value);
  return props;
}

// Starts from an object, so an empty table is sent as {} and not as null.
json ToJson(const Properties& props) {
  json table = json::object();
  for (const auto& [key, value] : props) table[key] = ToJson(value);
  return table;
}

// A missing member and one of another type both give an empty text, so callers need no check of
// their own.
std::string Text(const json& body, const char* name) {
  const auto found = body.find(name);
  return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Gives 0 for a missing member and for anything but a whole number, so 4.0 also reads as 0.
int Whole(const json& body, const char* name) {
  const auto found = body.find(name);
  return found != body.end() && found->is_number_integer() ? found->get<int>() : 0;
}

RoomPlayer ToPlayer(const json& body, int localActor) {
  RoomPlayer player;
  player.actor = Whole(body, "actor");
  player.nick = Text(body, "nick");
  if (const auto props = body.find("props"); props != body.end()) player.props = ToProperties(*props);
  player.isLocal = player.actor == localActor;
  return player;
}

// Callbacks are optional: one that was never set is skipped.
template <class... Args, class Callback>
void Tell(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

// The pointer leads into players, so adding or erasing a player may leave it dangling. Null when
// nobody has that number.
const RoomPlayer* CurrentRoom::Find(int actor) const {
  for (const auto& player : players)
    if (player.actor == actor) return &player;
  return nullptr;
}

RoomPlayer* CurrentRoom::Find(int actor) {
  return const_cast<RoomPlayer*>(static_cast<const CurrentRoom&>(*this).Find(actor));
}

RoomClient::RoomClient(ClientOptions options) {
  options.nameSpace = std::string(kNamespace);
  socket = std::make_unique<SocketIoClient>(std::move(options));
  Hook();
}

RoomClient::~RoomClient() = default;

void RoomClient::Hook() {
  socket->OnConnect([this] {
    SendHello();
    // The flag is cleared before the call because ReconnectAndRejoin may set it again; clearing it
    // afterwards would lose that. The hello goes first, so the service has the version before the
    // rejoin.
    if (std::exchange(rejoinOnConnect, false)) ReconnectAndRejoin();
    Tell(callbacks.onConnected);
  });
  socket->OnDisconnect([this](std::string_view reason) {
    const bool wasInRoom = room.has_value();
    // Only the present room and lobby are forgotten. The seat in last and localProps stay for a
    // later rejoin.
    room.reset();
    inLobby = false;
    if (wasInRoom) localActor = 0;
    Tell(callbacks.onDisconnected, std::string(reason));
  });
  // An event reaches Heard only if it is in this list, so a new one needs an entry here as well as
  // a branch there.
  for (const auto event :
       {ToClient::kLobby, ToClient::kJoined, ToClient::kJoinRandomFailed, ToClient::kJoinFailed,
        ToClient::kCreateFailed, ToClient::kEntered, ToClient::kLeft, ToClient::kProps, ToClient::kRoom, ToClient::kRpc,
        ToClient::kMaster, ToClient::kLeftRoom, ToClient::kRoomList, ToClient::kRefused})
    socket->On(std::string(event), [this, event](std::string_view json) { Heard(event, json); });
}

bool RoomClient::Connect(std::string gameVersion) {
  // Stored before the check for a cut, since SendHello reads it at every connect, including the
  // one Poll starts later.
  version = std::move(gameVersion);
  if (cutUntil && SteadyClock::now() < *cutUntil) return true;  // it comes back when the cut ends
  return socket->Connect();
}

void RoomClient::Disconnect() {
  // Both are cleared so that nothing brings the link back unasked: a cutUntil left standing would
  // make Poll connect again when the cut ends.
  rejoinOnConnect = false;
  cutUntil.reset();
  socket->Close();
}

bool RoomClient::IsConnected() const { return socket->IsConnected(); }

void RoomClient::SendHello() { Send(ToService::kHello, json{{"version", version}}.dump()); }

bool RoomClient::Send(std::string_view event, const std::string& text) { return socket->Emit(event, text); }

std::string RoomClient::PlayerJson() const { return ToJson(localProps).dump(); }

bool RoomClient::JoinRandom(const std::string& lobby, const std::string& filter, int maxPlayers) {
  // inLobby is set by the lobby event alone and cleared by joining a room or losing the link.
  // After leaving a room, a join is therefore refused until the next lobby event.
  if (!inLobby) return false;
  return Send(ToService::kJoinRandom, json{{"lobby", lobby},
                                           {"filter", filter},
                                           {"maxPlayers", maxPlayers},
                                           {"nick", nickName},
                                           {"player", ToJson(localProps)}}
                                          .dump());
}

bool RoomClient::CreateRoom(const std::string& name, const std::string& lobby, const RoomOptions& options) {
  if (!inLobby) return false;
  return Send(ToService::kCreate, json{{"name", name},
                                       {"lobby", lobby},
                                       {"maxPlayers", options.maxPlayers},
                                       {"room", ToJson(options.props)},
                                       {"lobbyProps", options.lobbyProps},
                                       {"playerTtl", options.playerTtlMs},
                                       {"emptyTtl", options.emptyTtlMs},
                                       {"nick", nickName},
                                       {"player", ToJson(localProps)}}
                                      .dump());
}

bool RoomClient::JoinRoom(const std::string& name) {
  if (!inLobby) return false;
  return Send(ToService::kJoin, json{{"name", name}, {"nick", nickName}, {"player", ToJson(localProps)}}.dump());
}

// The room stays in place until the left-room event arrives, so InRoom() is still true right after
// this call.
bool RoomClient::LeaveRoom(bool inactive) {
  if (!room) return false;
  return Send(ToService::kLeave, json{{"inactive", inactive}}.dump());
}

// False has two meanings here. With no last room, or while in a room, nothing happens; with the
// link down, the wish is remembered and the rejoin goes out from the connect handler. During a cut
// it does not connect itself but leaves that to Poll.
bool RoomClient::ReconnectAndRejoin() {
  if (last.name.empty() || room) return false;
  if (!IsConnected()) {
    rejoinOnConnect = true;
    if (!cutUntil || SteadyClock::now() >= *cutUntil) socket->Connect();
    return false;
  }
  return Send(ToService::kRejoin, json{{"name", last.name}, {"actor", last.actor}, {"token", last.token}}.dump());
}

bool RoomClient::ListRooms(const std::string& lobby) {
  return inLobby && Send(ToService::kList, json{{"lobby", lobby}}.dump());
}

bool RoomClient::SetLocalProperties(const Properties& changed) {
  // Merged before the room is checked, so a change made outside a room returns false and still
  // goes with the next join. The player's own entry in room changes only when the props event
  // comes back.
  for (const auto& [key, value] : changed) localProps[key] = value;
  if (!room) return false;
  return Send(ToService::kProps, json{{"props", ToJson(localProps)}}.dump());
}

bool RoomClient::SetRoomState(std::optional<bool> open, std::optional<bool> visible, std::optional<int> maxPlayers,
                              const Properties& props) {
  if (!room) return false;
  // props is sent even when empty, while an unset option is left out of the body, so "leave as it
  // is" differs from false or 0.
  json body{{"props", ToJson(props)}};
  if (open) body["open"] = *open;
  if (visible) body["visible"] = *visible;
  if (maxPlayers) body["maxPlayers"] = *maxPlayers;
  return Send(ToService::kRoom, body.dump());
}

bool RoomClient::Rpc(const std::string& name, const std::vector<Value>& args) {
  if (!room) return false;
  // Made an array at once, so a call without arguments sends [] and not null. An argument that
  // holds nothing goes as null and keeps its position.
  json list = json::array();
  for (const auto& arg : args) list.push_back(ToJson(arg));
  return Send(ToService::kRpc, json{{"name", name}, {"args", list}}.dump());
}

void RoomClient::CutLinkFor(double seconds) {
  // Cut to whole milliseconds: 0.25 seconds gives 250. Until then Connect and ReconnectAndRejoin
  // leave the link down.
  cutUntil = SteadyClock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  socket->Close();
}

void RoomClient::Poll() {
  // Once a cut has run out, the link is opened again whether or not anyone asked. The time is
  // reset first, so this happens once for each cut.
  if (cutUntil && SteadyClock::now() >= *cutUntil) {
    cutUntil.reset();
    socket->Connect();
  }
  socket->Poll();
}

void RoomClient::Heard(std::string_view event, std::string_view text) {
  // Parsing without exceptions gives a discarded value for bad text. Every event needs an object
  // as its body, even the lobby event, which reads nothing from it.
  const auto body = json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return;
  if (event == ToClient::kLobby) {
    inLobby = true;
    Tell(callbacks.onJoinedLobby);
  } else if (event == ToClient::kJoined) {
    CurrentRoom joined;
    joined.name = Text(body, "name");
    joined.maxPlayers = Whole(body, "maxPlayers");
    joined.master = Whole(body, "master");
    // Must be set before the players are converted, because ToPlayer compares each actor with it
    // to set isLocal.
    localActor = Whole(body, "actor");
    if (const auto props = body.find("room"); props != body.end()) joined.props = ToProperties(*props);
    if (const auto players = body.find("players"); players != body.end() && players->is_array())
      for (const auto& player : *players) joined.players.push_back(ToPlayer(player, localActor));
    // Filled before joined is moved into room, which would leave its name unspecified.
    last = {joined.name, localActor, Text(body, "token")};
    // A seat taken back keeps what this client wrote while it was away, which the service never heard.
    const bool isRejoined = body.value("rejoined", false);
    // On a fresh join the service's table for this seat replaces localProps, so the two agree. If
    // the player list lacks this actor, neither is touched.
    if (auto* self = joined.Find(localActor)) {
      if (isRejoined)
        self->props = localProps;
      else
        localProps = self->props;
    }
    // The room is in place before the callback, so onJoinedRoom can already use Room(), Rpc and
    // SetLocalProperties.
    room = std::move(joined);
    inLobby = false;
    Tell(callbacks.onJoinedRoom);
  } else if (event == ToClient::kJoinRandomFailed) {
    Tell(callbacks.onJoinRandomFailed, Text(body, "reason"));
  } else if (event == ToClient::kJoinFailed) {
    Tell(callbacks.onJoinRoomFailed, Text(body, "reason"));
  } else if (event == ToClient::kCreateFailed) {
    Tell(callbacks.onCreateRoomFailed, Text(body, "reason"));
  } else if (event == ToClient::kEntered) {
    if (!room) return;
    auto player = ToPlayer(body, localActor);
    // A second entry for an actor already listed is dropped without a callback, because Find would
    // only ever see the first.
    if (room->Find(player.actor)) return;
    room->players.push_back(player);
    Tell(callbacks.onPlayerEntered, player);
  } else if (event == ToClient::kLeft) {
    if (!room) return;
    const int actor = Whole(body, "actor");
    const auto* player = room->Find(actor);
    if (!player) return;
    // Copied because the erase invalidates the pointer, and the callback runs when the player is
    // no longer in the list.
    const RoomPlayer gone = *player;
    std::erase_if(room->players, [&](const RoomPlayer& p) { return p.actor == actor; });
    Tell(callbacks.onPlayerLeft, gone);
  } else if (event == ToClient::kProps) {
    if (!room) return;
    auto* player = room->Find(Whole(body, "actor"));
    if (!player) return;
    const auto changed = ToProperties(body.value("props", json::object()));
    // Merges and does not replace: {a:1, b:2} with a change of {b:null} leaves a at 1 and keeps b
    // as an entry holding nothing. localProps is not touched, even when the actor is this client.
    for (const auto& [key, value] : changed) player->props[key] = value;
    Tell(callbacks.onPlayerPropertiesChanged, *player, changed);
  } else if (event == ToClient::kRoom) {
    if (!room) return;
    const auto changed = ToProperties(body.value("props", json::object()));
    for (const auto& [key, value] : changed) room->props[key] = value;
    Tell(callbacks.onRoomPropertiesChanged, changed);
  } else if (event == ToClient::kRpc) {
    if (!room) return;
    std::vector<Value> args;
    if (const auto list = body.find("args"); list != body.end() && list->is_array())
      for (const auto& arg : *list) args.push_back(ToValue(arg));
    Tell(callbacks.onRpc, Whole(body, "sender"), Text(body, "name"), args);
  } else if (event == ToClient::kMaster) {
    if (!room) return;
    room->master = Whole(body, "actor");
    Tell(callbacks.onMasterClientSwitched, room->master);
  } else if (event == ToClient::kLeftRoom) {
    // last is kept, so a seat left as inactive can still be asked for. inLobby stays false until
    // the service sends the lobby event.
    room.reset();
    localActor = 0;
    Tell(callbacks.onLeftRoom);
  } else if (event == ToClient::kRoomList) {
    // Needs no room, unlike the player events. A room without an "open" member counts as open, and
    // a missing list gives the callback an empty one.
    std::vector<RoomInfo> rooms;
    if (const auto list = body.find("rooms"); list != body.end() && list->is_array())
      for (const auto& item : *list)
        rooms.push_back(RoomInfo{Text(item, "name"), Whole(item, "players"), Whole(item, "maxPlayers"),
                                 item.value("open", true), ToProperties(item.value("props", json::object()))});
    Tell(callbacks.onRoomList, rooms);
  }
}

}  // namespace net::room
