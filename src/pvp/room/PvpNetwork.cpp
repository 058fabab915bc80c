/*
 * Wraps one room client in a game-wide service and passes what it reports on to registered
 * listeners. The client is made on first need, by connecting or by setting a nickname or
 * properties, and each new one must go through Hook() before its callbacks reach anyone. Until it
 * exists, queries answer false, 0 or empty and requests return false. One map holds a shared
 * player object per actor, so lists, notifications and seats refer to the same objects; it is
 * emptied when a room is joined or left.
 */
#include "pvp/room/PvpNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "online/backend/ZentorIO.h"

namespace pyre {
namespace {

// Both places that make a client use these options, so one made early for a nickname has the same
// timeouts as one made by connecting.
net::ClientOptions OptionsFor(const std::string& url) {
  net::ClientOptions options;
  options.url = url;
  options.connectTimeoutSeconds = 10;
  options.reconnectDelayMinSeconds = 0.5;
  options.reconnectDelayMaxSeconds = 3;
  return options;
}

}  // namespace

// Worked out afresh on each call, so a changed setting takes effect at the next
// ConnectUsingSettings, not on the client already running. Server number 1 selects Test and any
// other number Publish.
std::string RoomServiceUrl() {
  const std::string& chosen = Service<RoomServiceSettings>().url;
  if (!chosen.empty()) return chosen;
  return ZentorIO::ServerUrl(ZentorIO::CurrentServer() == 1 ? ZentorIO::Server::Test : ZentorIO::Server::Publish);
}

// The network holds bare pointers, so a listener has to leave the list as it dies. Once the engine
// has stopped, the service is not asked for.
RoomServiceListener::~RoomServiceListener() {
  if (Engine::IsRunning()) PvpNetwork::Get().RemoveListener(this);
}

PvpNetwork::PvpNetwork() {
  Engine::Current().OnPhase(Phase::Begin, [this] {
    if (client) client->Poll();
  });
  // Listeners go first, so whatever the client may report while it is being destroyed reaches
  // nobody.
  Engine::Current().OnPhase(Phase::Shutdown, [this] {
    listeners.clear();
    client.reset();
  });
}

PvpNetwork::~PvpNetwork() = default;

PvpNetwork& PvpNetwork::Get() { return Service<PvpNetwork>(); }

// Keeps the present client if the address is unchanged, and otherwise replaces it. A nickname set
// before connecting therefore survives either way.
void PvpNetwork::ConnectUsingSettings(const std::string& gameVersion) {
  const std::string wanted = RoomServiceUrl();
  if (!client || url != wanted) {
    // Nickname and properties live in the client, so they are copied out before the assignment
    // below destroys it.
    const std::string nick = client ? client->nickName : std::string();
    const auto props = client ? client->LocalProperties() : net::room::Properties{};
    client = std::make_unique<net::room::RoomClient>(OptionsFor(wanted));
    client->nickName = nick;
    client->SetLocalProperties(props);
    url = wanted;
    Hook();
  }
  if (!client->Connect(gameVersion)) Log::Warning(fmt::format("PvP: cannot reach the room service at {}", wanted));
}

void PvpNetwork::Disconnect() {
  if (client) client->Disconnect();
}

bool PvpNetwork::IsConnected() const { return client && client->IsConnected(); }
bool PvpNetwork::InLobby() const { return client && client->InLobby(); }
bool PvpNetwork::InRoom() const { return client && client->InRoom(); }
bool PvpNetwork::IsMasterClient() const { return client && client->IsMasterClient(); }
int PvpNetwork::LocalActor() const { return client ? client->LocalActor() : 0; }
// InRoom() already implies a client, which is why Room() can be read here without a further test.
int PvpNetwork::MasterActor() const { return InRoom() ? client->Room()->master : 0; }
std::string PvpNetwork::RoomName() const { return InRoom() ? client->Room()->name : std::string(); }
int PvpNetwork::RoomMaxPlayers() const { return InRoom() ? client->Room()->maxPlayers : 0; }

// Inside a room this is the shared object from the map. Outside, each call builds a new one with
// actor 0, so pointers from two calls differ and changes made to it are not kept.
std::shared_ptr<RoomPlayer> PvpNetwork::LocalPlayer() {
  if (InRoom())
    if (const auto* self = client->Room()->Find(client->LocalActor())) return PlayerOf(*self);
  static const net::room::Properties none;
  auto player = std::make_shared<RoomPlayer>(0, NickName(), client ? client->LocalProperties() : none, true);
  return player;
}

std::vector<std::shared_ptr<RoomPlayer>> PvpNetwork::PlayerList() {
  std::vector<std::shared_ptr<RoomPlayer>> list;
  if (!InRoom()) return list;
  for (const auto& player : client->Room()->players) list.push_back(PlayerOf(player));
  return list;
}

std::shared_ptr<RoomPlayer> PvpNetwork::PlayerOf(const net::room::RoomPlayer& player) {
  // This device's own table is what it last wrote: the echo of an earlier write, heard after a later one, is older,
  // and the next write, which sends the whole table, would bring its values back.
  const auto& props = player.isLocal ? client->LocalProperties() : player.props;
  // Indexing adds an empty entry for an actor not seen before, which the next line fills. Number
  // and nickname are set only then, while properties and the local flag are refreshed on every
  // call, so all holders of the object see them.
  auto& kept = players[player.actor];
  if (!kept) kept = std::make_shared<RoomPlayer>(player.actor, player.nick, props, player.isLocal);
  kept->CustomProperties = props;
  kept->IsLocal = player.isLocal;
  return kept;
}

// Works before any connection: it makes the client for the current address but does not connect
// it.
void PvpNetwork::SetNickName(const std::string& name) {
  if (!client) {
    client = std::make_unique<net::room::RoomClient>(OptionsFor(RoomServiceUrl()));
    url = RoomServiceUrl();
    Hook();
  }
  client->nickName = name;
}

const std::string& PvpNetwork::NickName() const {
  static const std::string none;
  return client ? client->nickName : none;
}

void PvpNetwork::SetLocalProperties(const net::room::Properties& changed) {
  // Called for its side effect of making the client; no name is lost, because without a client
  // there was none.
  if (!client) SetNickName({});
  client->SetLocalProperties(changed);
}

// False without a client, otherwise the client's own answer. Joining or failing is told
// separately, through the callbacks set in Hook().
bool PvpNetwork::JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers) {
  return client && client->JoinRandom(lobby, filter, maxPlayers);
}

bool PvpNetwork::CreateRoom(const std::string& name, const std::string& lobby, const net::room::RoomOptions& options) {
  return client && client->CreateRoom(name, lobby, options);
}

bool PvpNetwork::JoinRoom(const std::string& name) { return client && client->JoinRoom(name); }
bool PvpNetwork::LeaveRoom(bool inactive) { return client && client->LeaveRoom(inactive); }
bool PvpNetwork::ReconnectAndRejoin() { return client && client->ReconnectAndRejoin(); }
bool PvpNetwork::ListRooms(const std::string& lobby) { return client && client->ListRooms(lobby); }

bool PvpNetwork::SetRoomState(std::optional<bool> open, std::optional<bool> visible, std::optional<int> maxPlayers) {
  return client && client->SetRoomState(open, visible, maxPlayers);
}

bool PvpNetwork::Rpc(const std::string& name, const std::vector<net::room::Value>& args) {
  return client && client->Rpc(name, args);
}

void PvpNetwork::CutLinkFor(double seconds) {
  if (client) client->CutLinkFor(seconds);
}

void PvpNetwork::AddListener(RoomServiceListener* listener) {
  // Adding the same listener twice has no effect, so it hears each event once.
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void PvpNetwork::RemoveListener(RoomServiceListener* listener) { std::erase(listeners, listener); }

/// Tells every listener, also when one of them removes itself or another as it is told.
template <class Call>
void PvpNetwork::Tell(const Call& call) {
  // The loop runs over a copy, so changes to the list cannot upset it, and the check against the
  // live list skips those removed meanwhile. If A destroys B when told, B's destructor removes it
  // and B is not called. A listener added during the round first hears the next event.
  const auto told = listeners;
  for (auto* listener : told)
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) call(*listener);
}

// Needs a client to be present. The callbacks capture the service rather than the client.
void PvpNetwork::Hook() {
  auto& c = client->callbacks;
  c.onConnected = [this] { Tell([](RoomServiceListener& l) { l.OnConnectedToMaster(); }); };
  c.onJoinedLobby = [this] { Tell([](RoomServiceListener& l) { l.OnJoinedLobby(); }); };
  c.onJoinedRoom = [this] {
    // Actor numbers belong to one room, so entries of the previous one must not be matched with
    // newcomers. The loop then calls PlayerOf just to fill the map before listeners ask for
    // players.
    players.clear();
    for (const auto& player : client->Room()->players) PlayerOf(player);
    Tell([](RoomServiceListener& l) { l.OnJoinedRoom(); });
  };
  c.onJoinRandomFailed = [this](const std::string& why) {
    Tell([&](RoomServiceListener& l) { l.OnJoinRandomFailed(why); });
  };
  c.onJoinRoomFailed = [this](const std::string& why) {
    Tell([&](RoomServiceListener& l) { l.OnJoinRoomFailed(why); });
  };
  c.onCreateRoomFailed = [this](const std::string& why) {
    Tell([&](RoomServiceListener& l) { l.OnCreateRoomFailed(why); });
  };
  c.onPlayerEntered = [this](const net::room::RoomPlayer& player) {
    const auto entered = PlayerOf(player);
    Tell([&](RoomServiceListener& l) { l.OnPlayerEnteredRoom(entered); });
  };
  c.onPlayerLeft = [this](const net::room::RoomPlayer& player) {
    // Fetched before the erase, so listeners receive the very object that seats hold and not a new
    // one.
    const auto gone = PlayerOf(player);
    players.erase(player.actor);
    Tell([&](RoomServiceListener& l) { l.OnPlayerLeftRoom(gone); });
  };
  c.onPlayerPropertiesChanged = [this](const net::room::RoomPlayer& player, const net::room::Properties& changed) {
    // Refreshing the object first means that listeners find its full table up to date beside the
    // changed keys.
    const auto changedPlayer = PlayerOf(player);
    Tell([&](RoomServiceListener& l) { l.OnPlayerPropertiesUpdate(changedPlayer, changed); });
  };
  c.onMasterClientSwitched = [this](int actor) {
    Tell([&](RoomServiceListener& l) { l.OnMasterClientSwitched(actor); });
  };
  c.onLeftRoom = [this] {
    players.clear();
    Tell([](RoomServiceListener& l) { l.OnLeftRoom(); });
  };
  // Unlike leaving a room, a lost link does not empty the player map.
  c.onDisconnected = [this](const std::string& why) { Tell([&](RoomServiceListener& l) { l.OnDisconnected(why); }); };
  c.onRoomList = [this](const std::vector<net::room::RoomInfo>& rooms) {
    Tell([&](RoomServiceListener& l) { l.OnRoomList(rooms); });
  };
  c.onRpc = [this](int sender, const std::string& name, const std::vector<net::room::Value>& args) {
    Tell([&](RoomServiceListener& l) { l.OnRpc(sender, name, args); });
  };
}

}  // namespace pyre
