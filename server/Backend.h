#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "net/SocketIoServer.h"

/// pyrelune-backend: the Socket.IO server on the root namespace, its store, and the sessions of the connected
/// clients. Requests go to the handlers of MessageRegistry.h.
namespace backend {

class Store;

/// The baked pictures beside the program (assets/served), or in its installed share folder.
std::filesystem::path DefaultPicturesDir();

struct BackendOptions {
  std::string address = "127.0.0.1";
  int port = 2268;
  std::filesystem::path dir;                              // where the embedded store lives
  std::filesystem::path pictures = DefaultPicturesDir();  // the flags and avatars it serves over HTTP
  std::string postgres;        // when set, the PostgreSQL store of this connection text instead
  std::string publicUrl;       // how players reach it over HTTP, "https://host"; this machine's address by default
  double idleExitMinutes = 0;  // when above 0, the backend stops after that long with no client
  std::int64_t maxPayload = 1000000;
  int pingIntervalMs = 25000;
  int pingTimeoutMs = 20000;
  int threads = 1;         // network threads; the handlers of different connections may then run at once
  int pvpStartRating = 0;  // the PvP rating of a player who has not played a match this season
};

/// What the backend keeps of one connection while it is open. Handlers of that connection may use it freely; those
/// of another one reach it through `WithSession`.
struct Session {
  std::string account;                        // the logged-in account, empty before a login
  std::map<std::string, std::string> values;  // anything else a handler keeps for the connection
};

class Backend {
 public:
  Backend(BackendOptions options, std::unique_ptr<Store> store);
  ~Backend();

  /// Binds the port and serves. False when it cannot; `AddressInUse()` tells whether another one holds the port.
  bool Start(std::string& error);
  bool AddressInUse() const;
  /// Blocks until `Stop()`, or until the idle time passes with no client.
  void Run();
  /// As `Run()`, also ending soon after `interrupted` turns true (as a signal handler may set it).
  void Run(const std::atomic<bool>& interrupted);
  void Stop();
  int Port() const;

  Store& GetStore();
  const BackendOptions& Options() const;

  /// Sends a push on "msgAsync": the reply envelope with `Name` = kind and this body (JSON text).
  bool Push(net::ConnectionId connection, std::string_view kind, std::string_view bodyJson);
  void Disconnect(net::ConnectionId connection);
  /// Runs `use` on the session of a connection, under the sessions' lock; false when it is not connected.
  bool WithSession(net::ConnectionId connection, const std::function<void(Session&)>& use);
  /// The connections whose session belongs to this account.
  std::vector<net::ConnectionId> ConnectionsOf(std::string_view account);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

/// A folder of the backend's own beside the game's data: $XDG_DATA_HOME/pyrelune-backend, or
/// ~/.local/share/pyrelune-backend.
std::filesystem::path DefaultBackendDir();

}  // namespace backend
