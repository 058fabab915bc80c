#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"
#include "net/room/RoomClient.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/room/PvpNetwork.h"
#include "server/Backend.h"
#include "server/Store.h"
#include "support/EngineTest.h"

namespace pyre {

/// The backend's room service in this process, this engine's room client on it, and a second player that the test
/// speaks for with the bare client of the wire.
class RoomFixture : public EngineTest {
 protected:
  RoomFixture() {
    backend::BackendOptions options;
    options.port = 0;
    auto store = backend::OpenSqliteStore((folder / "backend.db").string());
    store->Migrate();
    server = std::make_unique<backend::Backend>(options, std::move(store));
    std::string error;
    started = server->Start(error);
    url = "ws://127.0.0.1:" + std::to_string(server->Port()) + "/socket.io/";
    Service<RoomServiceSettings>().url = url;
    peer = std::make_unique<net::room::RoomClient>(PeerOptions());
    peer->nickName = "Peer";
    peer->callbacks.onRpc = [this](int sender, const std::string& name, const std::vector<net::room::Value>& args) {
      heard.push_back({sender, name, args});
    };
    peer->callbacks.onJoinedRoom = [this] { ++peerJoins; };
  }

  ~RoomFixture() override {
    peer.reset();
    ClientRoom::cleanClientRoomIfNeeded();
    PvpNetwork::Get().Disconnect();
    RunFrames(2);
  }

  net::ClientOptions PeerOptions() const {
    net::ClientOptions options;
    options.url = url;
    options.connectTimeoutSeconds = 5;
    return options;
  }

  /// Runs frames, and the peer, until the condition holds or the real seconds pass.
  bool Until(const std::function<bool()>& done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
      engine->Step();
      if (peer) peer->Poll();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  /// This device in the lobby, and the peer too.
  void BothInLobby() {
    PvpNetwork::Get().SetNickName("Me");
    PvpNetwork::Get().ConnectUsingSettings("Cindral_1");
    peer->Connect("Cindral_1");
    ASSERT_TRUE(Until([&] { return PvpNetwork::Get().InLobby() && peer->InLobby(); }));
  }

  /// This device makes a room by a random join that finds none, and the peer joins it.
  ClientRoom* Meet() {
    BothInLobby();
    joined = 0;
    ClientRoom* room = ClientRoom::JoinRandomRoomNormal(
        2, "", [this] { ++joined; }, [] { ADD_FAILURE() << "no room"; });
    EXPECT_TRUE(room);
    room->PvpOnPlayerJoin = [this](int seat) { seated.push_back(seat); };
    EXPECT_TRUE(Until([&] { return joined == 1; }));
    peer->JoinRandom(ClientRoom::kSqlLobby, "", 2);
    EXPECT_TRUE(Until([&] { return peerJoins == 1 && seated.size() == 1; }));
    return room;
  }

  void PeerState(PlayerState state) { peer->SetLocalProperties({{"State", static_cast<std::int64_t>(state)}}); }
  void PeerCall(const std::string& name, const std::vector<net::room::Value>& args) { peer->Rpc(name, args); }
  std::int64_t PeerActor() const { return peer->LocalActor(); }

  struct Heard {
    int sender;
    std::string name;
    std::vector<net::room::Value> args;
  };
  int CountHeard(const std::string& name) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.name == name; }));
  }

  std::unique_ptr<backend::Backend> server;
  bool started = false;
  std::string url;
  std::unique_ptr<net::room::RoomClient> peer;
  int peerJoins = 0;
  int joined = 0;
  std::vector<int> seated;
  std::vector<Heard> heard;
};

}  // namespace pyre
