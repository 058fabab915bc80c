#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/room/RoomClient.h"
#include "pvp/room/PlayerInfo.h"

namespace pyre {

/// Where the room service is. Empty: in the backend that the game talks to.
struct RoomServiceSettings {
  std::string url;
};

/// The room service runs in the backend that the game talks to, unless the settings name another; the lobby chat
/// runs beside it.
std::string RoomServiceUrl();

/// Told of what the room service says, on the main thread. The entry, the room client and the match controller listen.
class RoomServiceListener {
 public:
  virtual ~RoomServiceListener();
  virtual void OnConnectedToMaster() {}
  virtual void OnJoinedLobby() {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRandomFailed(const std::string& /*reason*/) {}
  virtual void OnJoinRoomFailed(const std::string& /*reason*/) {}
  virtual void OnCreateRoomFailed(const std::string& /*reason*/) {}
  virtual void OnPlayerEnteredRoom(const std::shared_ptr<RoomPlayer>& /*player*/) {}
  virtual void OnPlayerLeftRoom(const std::shared_ptr<RoomPlayer>& /*player*/) {}
  virtual void OnPlayerPropertiesUpdate(const std::shared_ptr<RoomPlayer>& /*player*/,
                                        const net::room::Properties& /*changed*/) {}
  virtual void OnMasterClientSwitched(int /*actor*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnDisconnected(const std::string& /*reason*/) {}
  virtual void OnRoomList(const std::vector<net::room::RoomInfo>& /*rooms*/) {}
  /// A call from another player of the room; `sender` is its true actor number, whatever the arguments say.
  virtual void OnRpc(int /*sender*/, const std::string& /*name*/, const std::vector<net::room::Value>& /*args*/) {}
};

/// The game's link to the room service, polled at the start of each frame. A player keeps one `RoomPlayer` object for
/// the whole of a room, so that seats hold the same one that the notifications name.
class PvpNetwork {
 public:
  PvpNetwork();
  ~PvpNetwork();
  static PvpNetwork& Get();

  /// Connects and enters the lobby of that game version as soon as the link is up.
  void ConnectUsingSettings(const std::string& gameVersion);
  void Disconnect();
  bool IsConnected() const;
  bool InLobby() const;
  bool InRoom() const;
  bool IsMasterClient() const;
  int LocalActor() const;
  /// The actor number of the room's master client; 0 outside a room.
  int MasterActor() const;
  std::string RoomName() const;
  int RoomMaxPlayers() const;
  std::shared_ptr<RoomPlayer> LocalPlayer();
  /// The players of the room in the order they came, this device's among them.
  std::vector<std::shared_ptr<RoomPlayer>> PlayerList();

  void SetNickName(const std::string& name);
  const std::string& NickName() const;
  void SetLocalProperties(const net::room::Properties& changed);

  bool JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers);
  bool CreateRoom(const std::string& name, const std::string& lobby, const net::room::RoomOptions& options);
  bool JoinRoom(const std::string& name);
  bool LeaveRoom(bool inactive);
  bool ReconnectAndRejoin();
  bool SetRoomState(std::optional<bool> open, std::optional<bool> visible, std::optional<int> maxPlayers);
  bool ListRooms(const std::string& lobby);
  /// A call to every other player of the room.
  bool Rpc(const std::string& name, const std::vector<net::room::Value>& args);
  /// Cuts the link for that long, as a lost network would (the developer's tools).
  void CutLinkFor(double seconds);

  void AddListener(RoomServiceListener* listener);
  void RemoveListener(RoomServiceListener* listener);

 private:
  void Hook();
  std::shared_ptr<RoomPlayer> PlayerOf(const net::room::RoomPlayer& player);
  template <class Call>
  void Tell(const Call& call);

  std::unique_ptr<net::room::RoomClient> client;
  std::string url;
  std::vector<RoomServiceListener*> listeners;
  std::map<int, std::shared_ptr<RoomPlayer>> players;  // of the room now joined, by actor
};

}  // namespace pyre
