/*
 * Runs the rooms as plain data in memory: a map of connections, each pointing by room name and
 * actor number at a seat in a map of rooms. A message enters through the wrapper made by On, which
 * takes the lock, finds the connection, parses the body and calls the handler; the handler changes
 * the maps and pushes events. Create, Join and JoinRandom all end in Seat, while seats are given
 * up through Remove. A background thread sweeps out expired seats and empty rooms under the same
 * lock. Only the names of rooms reach the store.
 */
#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "net/Codec.h"
#include "net/room/RoomProtocol.h"
#include "server/Backend.h"
#include "server/MessageRegistry.h"
#include "server/Store.h"
#include "server/room/EventMembers.h"
#include "server/room/LobbyFilter.h"

// The match rooms of PvP, on their own namespace: lobbies by game version, rooms of a few seats with properties, calls
// between players, a master client, and seats kept for a player who drops for as long as the room's time to live.
// One lock holds the whole service, and every event is sent while it is held, so that the players of a room hear
// everything in one order.
namespace backend {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace wire = net::room;

// The names of every room made, so that a name is never given twice, even by another run of the backend.
const SchemaStep kRoomNames(300,
                            {"CREATE TABLE IF NOT EXISTS room_names (name TEXT PRIMARY KEY, created TEXT NOT NULL)"});

// A seat or room outlives its time by up to about one such interval, since expiry is noticed only
// by a sweep.
constexpr auto kReapEvery = std::chrono::milliseconds(100);

// A seat in a room, which stays in the list while its player is away. The active flag and the
// connection change together: an inactive seat has connection 0, and its expiry time is set at
// that moment.
struct Player {
  int actor = 0;
  std::string nick;
  json props = json::object();
  // Handed to the seat's own player in Joined and asked for again by Rejoin; Describe leaves it
  // out, so the other players do not receive it.
  std::string token;
  net::ConnectionId connection = 0;  // 0 while away
  bool active = true;
  Clock::time_point expires{};  // while away: when the seat is given up
  bool announced = false;       // the others were told it left (on purpose, keeping its seat a while)
};

struct Room {
  std::string name;
  std::string version;
  std::string lobby;
  int maxPlayers = 2;
  bool open = true;
  bool visible = true;
  json props = json::object();
  std::vector<std::string> lobbyProps;
  int playerTtlMs = 0;
  int emptyTtlMs = 0;
  std::vector<Player> players;
  // Counts up and is not reused within the room, so the number of a removed seat cannot come to
  // mean a newer player. It starts at 1, which leaves 0 free for "nobody".
  int nextActor = 1;
  int master = 0;
  Clock::time_point createdAt = Clock::now();
  // Set when the last active player goes, cleared by Seat and Rejoin; Reap measures the empty time
  // from it.
  std::optional<Clock::time_point> emptySince;

  // The pointer leads into the vector, so adding or erasing a seat may invalidate it.
  Player* Find(int actor) {
    for (auto& player : players)
      if (player.actor == actor) return &player;
    return nullptr;
  }
  int ActiveCount() const {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const Player& p) { return p.active; }));
  }
  // Kept seats count: with maxPlayers 2, one player present and one away, the room is full and the
  // absent player's place cannot be taken.
  bool IsFull() const { return static_cast<int>(players.size()) >= maxPlayers; }
};

// An empty room name means not seated. Room and actor are set together by Seat and Rejoin and
// cleared together by Leave.
struct Connection {
  std::string version;
  bool inLobby = false;
  std::string room;
  int actor = 0;
};

/// Reads a member of a message, or throws the reason the message is refused.
struct Message : EventMembers {
  json Table(const char* name) const {
    const auto found = body.find(name);
    if (found == body.end() || found->is_null()) return json::object();
    if (!found->is_object()) throw BadRequest(fmt::format("{} is an object", name));
    if (found->size() > wire::kMaxProperties) throw BadRequest(fmt::format("{} has too many members", name));
    return *found;
  }

  std::string Name(const char* member) const {
    auto name = Get<std::string>(member, "");
    if (name.size() > wire::kMaxNameLength) throw BadRequest(fmt::format("{} is too long", member));
    return name;
  }

  // Out-of-range times are clamped instead of refused, so -5 becomes 0, which for a player means
  // that no seat is kept. A value that is not a whole number still throws in Get.
  int TimeToLive(const char* member) const { return std::clamp(Get<int>(member, 0), 0, wire::kMaxTimeToLiveMs); }
};

// Four draws of eight hexadecimal digits each make 32 characters. It serves both as the secret of
// a seat and as the name of a room created without one.
std::string NewToken() {
  static thread_local std::random_device device;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

// Milliseconds since the epoch, from the system clock because the text is stored beyond this run;
// the steady clock used for expiry has no meaning outside it.
std::string NowText() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

class RoomService final : public NamespaceService {
 public:
  RoomService(Backend& backend, net::SocketIoServer& server) : backend(backend), server(server) {
    const std::string ns(wire::kNamespace);
    server.OnConnect(ns, [this](net::ConnectionId id) {
      std::lock_guard lock(mutex);
      // Makes an empty entry; messages from an id without one are ignored.
      connections[id];
    });
    server.OnDisconnect(ns, [this](net::ConnectionId id) {
      std::lock_guard lock(mutex);
      // Drop reads the room and actor from the connection's entry, so it has to run before the
      // entry is erased.
      Drop(id);
      connections.erase(id);
    });
    On(wire::ToService::kHello, &RoomService::Hello);
    On(wire::ToService::kJoinRandom, &RoomService::JoinRandom, wire::ToClient::kJoinRandomFailed);
    On(wire::ToService::kCreate, &RoomService::Create, wire::ToClient::kCreateFailed);
    On(wire::ToService::kJoin, &RoomService::Join, wire::ToClient::kJoinFailed);
    On(wire::ToService::kRejoin, &RoomService::Rejoin, wire::ToClient::kJoinFailed);
    On(wire::ToService::kLeave, &RoomService::Leave);
    On(wire::ToService::kProps, &RoomService::SetPlayerProps);
    On(wire::ToService::kRoom, &RoomService::SetRoom);
    On(wire::ToService::kRpc, &RoomService::Rpc);
    On(wire::ToService::kList, &RoomService::List);
    reaper = std::thread([this] { Reap(); });
  }

  ~RoomService() override {
    {
      std::lock_guard lock(mutex);
      // Set under the lock because Reap tests it while holding the lock. The lock is released
      // before the join, since Reap must take it again to come out of its wait and finish.
      stopping = true;
    }
    wake.notify_all();
    reaper.join();
  }

 private:
  using Handler = void (RoomService::*)(net::ConnectionId, Connection&, const Message&);

  /// A message that the service cannot read is answered by `refused`, or by the failure of the join it asked for.
  void On(std::string_view event, Handler handler, std::string_view refused = wire::ToClient::kRefused) {
    server.On(std::string(wire::kNamespace), std::string(event),
              [this, handler, refused](net::ConnectionId id, std::string_view text, const net::Ack&) {
                // Held for the whole handler. The mutex is not recursive, so handlers and the
                // helpers they call must not lock it again.
                std::lock_guard lock(mutex);
                const auto found = connections.find(id);
                if (found == connections.end()) return;
                // Parsing reports bad text as a discarded value instead of throwing, and the check
                // below turns that into the same refusal as any other unreadable message. Message
                // only refers to this body, which therefore has to live until the handler returns.
                const auto body = json::parse(text, nullptr, false);
                try {
                  if (body.is_discarded() || !body.is_object()) throw BadRequest("a message is an object");
                  (this->*handler)(id, found->second, Message{body});
                } catch (const BadRequest& error) {
                  // The text of a BadRequest goes to the sender; the text of any other exception
                  // goes to the log, and the sender gets a general reason.
                  Send(id, refused, {{"reason", error.what()}});
                } catch (const std::exception& error) {
                  fmt::print(stderr, "pyrelune-backend: a room message failed: {}\n", error.what());
                  Send(id, refused, {{"reason", "the room service could not do that"}});
                }
              });
  }

  void Send(net::ConnectionId id, std::string_view event, const json& body) {
    // Id 0 stands for no connection and is skipped. Invalid UTF-8 in a player's text is replaced
    // while dumping, where the default would throw.
    if (id) server.Push(id, event, body.dump(-1, ' ', false, json::error_handler_t::replace));
  }

  void SendToRoom(const Room& room, std::string_view event, const json& body, int except = 0) {
    // Serialised once for all receivers. The default for except, 0, leaves nobody out, because
    // actor numbers start at 1.
    const auto text = body.dump(-1, ' ', false, json::error_handler_t::replace);
    for (const auto& player : room.players)
      if (player.active && player.actor != except) server.Push(player.connection, event, text);
  }

  void Hello(net::ConnectionId id, Connection& connection, const Message& message) {
    connection.version = message.Name("version");
    // A seated connection may say hello again, which updates its version but does not put it back
    // in the lobby.
    if (!connection.room.empty()) return;
    connection.inLobby = true;
    Send(id, wire::ToClient::kLobby, json::object());
  }

  /// Refuses a join from outside a lobby or from inside a room.
  bool MayEnter(net::ConnectionId id, const Connection& connection, std::string_view failed) {
    if (!connection.room.empty()) {
      Send(id, failed, {{"reason", "already in a room"}});
      return false;
    }
    if (!connection.inLobby) {
      Send(id, failed, {{"reason", "not in a lobby"}});
      return false;
    }
    return true;
  }

  // Looks through every room and seats the player in the oldest that fits; it does not create one
  // when none does. A maxPlayers of 0 or less accepts rooms of any size.
  void JoinRandom(net::ConnectionId id, Connection& connection, const Message& message) {
    if (!MayEnter(id, connection, wire::ToClient::kJoinRandomFailed)) return;
    std::string why;
    const auto filter = ParseLobbyFilter(message.Get<std::string>("filter", ""), why);
    if (!filter) {
      Send(id, wire::ToClient::kJoinRandomFailed, {{"reason", why}});
      return;
    }
    const auto lobby = message.Name("lobby");
    const int maxPlayers = message.Get<int>("maxPlayers", 0);
    Room* chosen = nullptr;
    for (auto& [name, room] : rooms) {
      // IsFull counts kept seats and ActiveCount does not, so both are needed: four seats with two
      // players present and one away can be joined, while a room whose players are all away is not
      // offered.
      if (room.version != connection.version || room.lobby != lobby || !room.open || !room.visible || room.IsFull() ||
          room.ActiveCount() == 0 || (maxPlayers > 0 && room.maxPlayers != maxPlayers))
        continue;
      if (!filter->Matches(LobbyValues(room))) continue;
      if (!chosen || room.createdAt < chosen->createdAt) chosen = &room;  // the longest waiting first
    }
    if (!chosen) {
      Send(id, wire::ToClient::kJoinRandomFailed, {{"reason", "no room matches"}});
      return;
    }
    Seat(id, connection, *chosen, message);
  }

  // Only properties that the room lists in lobbyProps and that hold whole numbers get in. A filter
  // on a text, a fraction or an unlisted property therefore finds nothing and the room does not
  // match.
  static std::map<std::string, std::int64_t, std::less<>> LobbyValues(const Room& room) {
    std::map<std::string, std::int64_t, std::less<>> values;
    for (const auto& name : room.lobbyProps) {
      const auto found = room.props.find(name);
      if (found != room.props.end() && found->is_number_integer()) values[name] = found->get<std::int64_t>();
    }
    return values;
  }

  void Create(net::ConnectionId id, Connection& connection, const Message& message) {
    if (!MayEnter(id, connection, wire::ToClient::kCreateFailed)) return;
    Room room;
    room.name = message.Name("name");
    room.version = connection.version;
    room.lobby = message.Name("lobby");
    room.maxPlayers = message.Get<int>("maxPlayers", 2);
    if (room.maxPlayers < 1 || room.maxPlayers > wire::kMaxPlayers) throw BadRequest("maxPlayers is from 1 to 16");
    room.props = message.Table("room");
    const auto lobbyProps = message.body.find("lobbyProps");
    // A list of the wrong kind or with too many entries is ignored, not refused, and the room then
    // shows no properties to the lobby; entries that are not texts are skipped.
    if (lobbyProps != message.body.end() && lobbyProps->is_array() && lobbyProps->size() <= wire::kMaxProperties)
      for (const auto& name : *lobbyProps)
        if (name.is_string()) room.lobbyProps.push_back(name.get<std::string>());
    room.playerTtlMs = message.TimeToLive("playerTtl");
    room.emptyTtlMs = message.TimeToLive("emptyTtl");
    if (room.name.empty()) room.name = NewToken();
    // The map is asked first, which spares the store a query for a room that is still running. A
    // claimed name stays taken after its room is gone, so it gets the same answer. The checks
    // above come first so that a request refused there does not use up the name.
    if (rooms.contains(room.name) || !ClaimName(room.name)) {
      Send(id, wire::ToClient::kCreateFailed, {{"reason", "a room of that name exists"}});
      return;
    }
    // Copied out because the room, name included, is moved into the map on the next line.
    const auto name = room.name;
    auto& made = rooms.emplace(name, std::move(room)).first->second;
    Seat(id, connection, made, message);
  }

  /// Writes the name down as taken; false when it was taken before.
  bool ClaimName(const std::string& name) {
    auto& store = backend.GetStore();
    // The insert returns a row only when it wrote one; on a conflict it does nothing and returns
    // none. One statement both tests and claims, so no other claim can fall in between.
    return !store
                .Query(
                    "INSERT INTO room_names (name, created) VALUES (?, ?) ON CONFLICT (name) DO NOTHING RETURNING name",
                    {name, NowText()})
                .empty();
  }

  void Join(net::ConnectionId id, Connection& connection, const Message& message) {
    if (!MayEnter(id, connection, wire::ToClient::kJoinFailed)) return;
    const auto found = rooms.find(message.Name("name"));
    // A room of another version is reported as missing. Visibility is not looked at, so a hidden
    // room can be joined by its name.
    if (found == rooms.end() || found->second.version != connection.version) {
      Send(id, wire::ToClient::kJoinFailed, {{"reason", "no such room"}});
      return;
    }
    auto& room = found->second;
    if (!room.open || room.IsFull()) {
      Send(id, wire::ToClient::kJoinFailed, {{"reason", room.open ? "the room is full" : "the room is closed"}});
      return;
    }
    Seat(id, connection, room, message);
  }

  // Callers have already checked that the room has a place and that the connection may enter. The
  // master and the new seat are settled before Joined is built, so that the newcomer's first
  // picture of the room includes both.
  void Seat(net::ConnectionId id, Connection& connection, Room& room, const Message& message) {
    Player player;
    player.actor = room.nextActor++;
    player.nick = message.Name("nick");
    player.props = message.Table("player");
    player.token = NewToken();
    player.connection = id;
    room.players.push_back(player);
    room.emptySince.reset();
    // The first player in becomes master, and so does one who arrives while the master's seat is
    // missing or away.
    if (!room.master || !room.Find(room.master) || !room.Find(room.master)->active) room.master = player.actor;
    connection.room = room.name;
    connection.actor = player.actor;
    connection.inLobby = false;
    Send(id, wire::ToClient::kJoined, Joined(room, player, false));
    SendToRoom(room, wire::ToClient::kEntered, Describe(player), player.actor);
  }

  static json Describe(const Player& player) {
    return {{"actor", player.actor}, {"nick", player.nick}, {"props", player.props}};
  }

  static json Joined(const Room& room, const Player& self, bool rejoined) {
    json players = json::array();
    for (const auto& player : room.players) players.push_back(Describe(player));
    return {{"name", room.name},     {"actor", self.actor},           {"token", self.token},
            {"master", room.master}, {"maxPlayers", room.maxPlayers}, {"room", room.props},
            {"players", players},    {"rejoined", rejoined}};
  }

  void Rejoin(net::ConnectionId id, Connection& connection, const Message& message) {
    const auto found = rooms.find(message.Name("name"));
    // An absent actor reads as 0, which no seat has, so Find returns null. The test below checks
    // for null before it looks at the seat, and gives one answer for a missing room, a missing
    // seat, a seat in use and a wrong token.
    Player* player = found == rooms.end() ? nullptr : found->second.Find(message.Get<int>("actor", 0));
    if (!connection.room.empty() || !player || player->active ||
        player->token != message.Get<std::string>("token", "")) {
      Send(id, wire::ToClient::kJoinFailed, {{"reason", "that seat is gone"}});
      return;
    }
    auto& room = found->second;
    player->active = true;
    player->connection = id;
    room.emptySince.reset();
    connection.room = room.name;
    connection.actor = player->actor;
    connection.inLobby = false;
    // Comes after the seat is active again, so that the returning player can be chosen, and before
    // Joined, which carries the master's number.
    if (!room.Find(room.master) || !room.Find(room.master)->active) SwitchMaster(room);
    Send(id, wire::ToClient::kJoined, Joined(room, *player, true));
    // The others hear of the return only if they were told of the departure. A player who merely
    // lost the link comes back unannounced.
    if (std::exchange(player->announced, false))
      SendToRoom(room, wire::ToClient::kEntered, Describe(*player), player->actor);
  }

  void Leave(net::ConnectionId id, Connection& connection, const Message& message) {
    const auto found = rooms.find(connection.room);
    if (found == rooms.end()) return;
    auto& room = found->second;
    const int actor = connection.actor;
    // Keeping the seat needs both the player's wish and a room that allows it; with a playerTtl of
    // 0 the seat is removed at once.
    const bool inactive = message.Get<bool>("inactive", false) && room.playerTtlMs > 0;
    connection.room.clear();
    connection.actor = 0;
    Send(id, wire::ToClient::kLeftRoom, json::object());
    if (inactive) {
      auto* player = room.Find(actor);
      player->active = false;
      player->connection = 0;
      player->expires = Clock::now() + std::chrono::milliseconds(room.playerTtlMs);
      // Remembers that the others have heard of it, so that Remove does not tell them a second
      // time when the seat expires.
      player->announced = true;
      SendToRoom(room, wire::ToClient::kLeft, {{"actor", actor}});
      // The seat is already inactive here, so SwitchMaster passes it over.
      if (room.master == actor) SwitchMaster(room);
      NoteIfEmpty(room);
    } else {
      Remove(room, actor);
    }
    connection.inLobby = true;
    Send(id, wire::ToClient::kLobby, json::object());
  }

  /// The link of a seated player is lost: the seat waits for it as long as the room lets it, and nobody is told
  /// unless it does not come back.
  void Drop(net::ConnectionId id) {
    const auto& connection = connections[id];
    const auto found = rooms.find(connection.room);
    if (found == rooms.end()) return;
    auto& room = found->second;
    auto* player = room.Find(connection.actor);
    if (!player) return;
    // Without time to live a lost link is the same as leaving. Otherwise a master who drops keeps
    // the role until Seat, Rejoin or Remove finds that seat away.
    if (room.playerTtlMs <= 0) return Remove(room, player->actor);
    player->active = false;
    player->connection = 0;
    player->expires = Clock::now() + std::chrono::milliseconds(room.playerTtlMs);
    NoteIfEmpty(room);
  }

  void Remove(Room& room, int actor) {
    const auto* player = room.Find(actor);
    // Read before the erase, which destroys the seat that the pointer leads to.
    const bool wasAnnounced = player && player->announced;
    std::erase_if(room.players, [&](const Player& p) { return p.actor == actor; });
    if (!wasAnnounced) SendToRoom(room, wire::ToClient::kLeft, {{"actor", actor}});
    if (room.master == actor || !room.Find(room.master) || !room.Find(room.master)->active) SwitchMaster(room);
    NoteIfEmpty(room);
  }

  // Gives the role to the active player with the lowest number: with 1 away and 2 and 3 present it
  // goes to 2, and all present are told. With nobody active the old number stays until someone
  // enters or returns.
  void SwitchMaster(Room& room) {
    int next = 0;
    for (const auto& player : room.players)
      if (player.active && (!next || player.actor < next)) next = player.actor;
    if (!next || next == room.master) return;
    room.master = next;
    SendToRoom(room, wire::ToClient::kMaster, {{"actor", next}});
  }

  void NoteIfEmpty(Room& room) {
    // An earlier time is kept, so kept seats that expire later do not restart the count: if the
    // last player drops at 0 s and the seat expires at 60 s, the room has been empty since 0 s.
    if (room.ActiveCount() == 0 && !room.emptySince) room.emptySince = Clock::now();
  }

  void SetPlayerProps(net::ConnectionId, Connection& connection, const Message& message) {
    const auto found = rooms.find(connection.room);
    if (found == rooms.end()) return;
    auto* player = found->second.Find(connection.actor);
    const auto props = message.Table("props");
    // Merges into what is there: keys not sent keep their values, and a key sent as null is stored
    // as null, not removed. The event carries just the keys sent and goes to the sender too.
    for (const auto& [key, value] : props.items()) player->props[key] = value;
    if (player->props.size() > wire::kMaxProperties) throw BadRequest("too many properties");
    SendToRoom(found->second, wire::ToClient::kProps, {{"actor", player->actor}, {"props", props}});
  }

  void SetRoom(net::ConnectionId, Connection& connection, const Message& message) {
    const auto found = rooms.find(connection.room);
    if (found == rooms.end()) return;
    auto& room = found->second;
    // The current values serve as fallbacks, so a member left out changes nothing. These three
    // settings are not announced; only changed properties are.
    room.open = message.Get<bool>("open", room.open);
    room.visible = message.Get<bool>("visible", room.visible);
    // Lowering the limit removes nobody: with three seats and a new limit of 2 the room simply
    // counts as full.
    room.maxPlayers = std::clamp(message.Get<int>("maxPlayers", room.maxPlayers), 1, wire::kMaxPlayers);
    const auto props = message.Table("props");
    if (props.empty()) return;
    for (const auto& [key, value] : props.items()) room.props[key] = value;
    SendToRoom(room, wire::ToClient::kRoom, {{"props", props}});
  }

  void Rpc(net::ConnectionId, Connection& connection, const Message& message) {
    const auto found = rooms.find(connection.room);
    if (found == rooms.end()) return;
    const auto name = message.Name("name");
    const auto args = message.body.find("args");
    if (name.empty() || args == message.body.end() || !args->is_array()) throw BadRequest("a call has a name and args");
    // The arguments are passed on unread, to the active players except the caller. Calls are not
    // kept, so a player who is away misses them.
    SendToRoom(found->second, wire::ToClient::kRpc, {{"sender", connection.actor}, {"name", name}, {"args", *args}},
               connection.actor);
  }

  void List(net::ConnectionId id, Connection& connection, const Message& message) {
    const auto lobby = message.Name("lobby");
    json list = json::array();
    for (const auto& [name, room] : rooms) {
      // Closed and full rooms stay in the list, which shows their state; the number of players
      // includes kept seats.
      if (room.version != connection.version || room.lobby != lobby || !room.visible || room.ActiveCount() == 0)
        continue;
      json visible = json::object();
      for (const auto& key : room.lobbyProps)
        if (room.props.contains(key)) visible[key] = room.props[key];
      list.push_back({{"name", name},
                      {"players", room.players.size()},
                      {"maxPlayers", room.maxPlayers},
                      {"open", room.open},
                      {"props", visible}});
    }
    Send(id, wire::ToClient::kRoomList, {{"rooms", list}});
  }

  /// Gives up the seats of players away too long, and the rooms empty too long.
  void Reap() {
    // The lock is held throughout except during the wait, which is when messages get their turn.
    std::unique_lock lock(mutex);
    while (!stopping) {
      wake.wait_for(lock, kReapEvery);
      const auto now = Clock::now();
      for (auto& [name, room] : rooms) {
        // Collected first because Remove erases from the very list being walked.
        std::vector<int> expired;
        for (const auto& player : room.players)
          if (!player.active && player.expires <= now) expired.push_back(player.actor);
        for (const int actor : expired) Remove(room, actor);
      }
      std::erase_if(rooms, [&](const auto& entry) {
        const auto& room = entry.second;
        // Kept seats do not hold the room: with an emptyTtl of 0 it goes at the next sweep after
        // the last active player, even if a playerTtl of 60000 would have kept their seats for a
        // minute.
        return room.emptySince && now - *room.emptySince >= std::chrono::milliseconds(room.emptyTtlMs) &&
               room.ActiveCount() == 0;
      });
    }
  }

  Backend& backend;
  net::SocketIoServer& server;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  // Handlers hold references into these two maps while they work; map entries stay in place when
  // others are added or erased.
  std::map<net::ConnectionId, Connection> connections;
  std::map<std::string, Room> rooms;
  std::thread reaper;
};

// The class is local to this file, so this object is the way the rest of the program gets to
// create it.
const RegisterNamespace kRooms([](Backend& backend, net::SocketIoServer& server) {
  return std::make_unique<RoomService>(backend, server);
});

}  // namespace
}  // namespace backend
