#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "net/SocketIoClient.h"

/// This device's side of the room service (RoomProtocol.h): the lobby of one game version, one room at a time with its
/// players and properties, calls to the other players, and the seat taken back after a lost link. Like the socket under
/// it, it tells nothing until `Poll()`, where every callback runs.
namespace net::room {

/// A property or call argument: nothing (absent or of a kind the service does not carry), a truth, a whole number, a
/// real number, a text, or a list of whole numbers.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<std::int64_t>>;
using Properties = std::map<std::string, Value, std::less<>>;

struct RoomPlayer {
  int actor = 0;
  std::string nick;
  Properties props;
  bool isLocal = false;
};

struct RoomOptions {
  int maxPlayers = 2;
  Properties props;
  std::vector<std::string> lobbyProps;  // the room properties that a random join's filter may read
  int playerTtlMs = 0;                  // how long a seat waits for a player whose link was lost
  int emptyTtlMs = 0;                   // how long a room with nobody in it lasts
};

struct RoomInfo {
  std::string name;
  int players = 0;
  int maxPlayers = 0;
  bool open = true;
  Properties props;
};

/// The room this client is in.
struct CurrentRoom {
  std::string name;
  int maxPlayers = 0;
  int master = 0;
  Properties props;
  std::vector<RoomPlayer> players;  // in the order they came, this client among them

  const RoomPlayer* Find(int actor) const;
  RoomPlayer* Find(int actor);
};

struct RoomCallbacks {
  std::function<void()> onConnected;
  std::function<void()> onJoinedLobby;
  std::function<void()> onJoinedRoom;
  std::function<void(const std::string&reason)> onJoinRandomFailed, onJoinRoomFailed, onCreateRoomFailed;
  std::function<void(const RoomPlayer&)> onPlayerEntered, onPlayerLeft;
  std::function<void(const RoomPlayer&, const Properties& changed)> onPlayerPropertiesChanged;
  std::function<void(const Properties& changed)> onRoomPropertiesChanged;
  std::function<void(int actor)> onMasterClientSwitched;
  std::function<void()> onLeftRoom;
  std::function<void(const std::string& reason)> onDisconnected;
  std::function<void(int sender, const std::string& name, const std::vector<Value>& args)> onRpc;
  std::function<void(const std::vector<RoomInfo>&)> onRoomList;
};

class RoomClient {
 public:
  /// The socket's options; its namespace is the room service's whatever they say.
  explicit RoomClient(ClientOptions options);
  ~RoomClient();

  /// Connects and enters the lobby of that game version as soon as the link is up; players of other versions never
  /// meet. False for an address that cannot be used.
  bool Connect(std::string version);
  /// Closes the link: the room, if any, keeps the seat for its time to live.
  void Disconnect();
  bool IsConnected() const;
  bool InLobby() const { return inLobby; }
  bool InRoom() const { return room.has_value(); }
  const CurrentRoom* Room() const { return room ? &*room : nullptr; }
  int LocalActor() const { return localActor; }
  bool IsMasterClient() const { return room && room->master == localActor; }
  /// The last room this client was in, for `Rejoin`.
  const std::string& LastRoomName() const { return last.name; }

  /// Each false when the request cannot go now (no link, or in the wrong place); the answer comes as a callback.
  bool JoinRandom(const std::string& lobby, const std::string& filter, int maxPlayers);
  bool CreateRoom(const std::string& name, const std::string& lobby, const RoomOptions& options);
  bool JoinRoom(const std::string& name);
  /// Leaves the room; `inactive` keeps the seat for the room's time to live (the others are told at once).
  bool LeaveRoom(bool inactive);
  /// Takes back the seat of the last room, reconnecting first when the link is down.
  bool ReconnectAndRejoin();
  bool ListRooms(const std::string& lobby);

  /// The nickname the next room will show.
  std::string nickName;
  /// This client's own properties; `SetLocalProperties` changes some and sends the whole table, which comes back to
  /// this client too. They go with every join; a seat taken back keeps those written while the link was down, for
  /// the next write to send.
  const Properties& LocalProperties() const { return localProps; }
  bool SetLocalProperties(const Properties& changed);
  bool SetRoomState(std::optional<bool> open, std::optional<bool> visible, std::optional<int> maxPlayers,
                    const Properties& props = {});
  /// Sends a call to every other player of the room.
  bool Rpc(const std::string& name, const std::vector<Value>& args);

  /// Cuts the link and keeps it cut for that long, as a lost network would: for tests and the developer's tools.
  void CutLinkFor(double seconds);

  RoomCallbacks callbacks;

  /// Runs the callbacks of everything heard since the last call.
  void Poll();

 private:
  void Hook();
  void Heard(std::string_view event, std::string_view json);
  void SendHello();
  bool Send(std::string_view event, const std::string& json);
  std::string PlayerJson() const;

  std::unique_ptr<SocketIoClient> socket;
  std::string version;
  bool inLobby = false;
  std::optional<CurrentRoom> room;
  int localActor = 0;
  Properties localProps;
  struct Seat {
    std::string name;
    int actor = 0;
    std::string token;
  } last;
  bool rejoinOnConnect = false;
  std::optional<std::chrono::steady_clock::time_point> cutUntil;
};

}  // namespace net::room
