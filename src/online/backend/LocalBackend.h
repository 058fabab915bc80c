#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "net/messages/Envelope.h"

namespace pyre {

/// How the game starts its own backend on this machine.
struct LocalBackendPlan {
  int port = net::kBackendPort;
  std::filesystem::path dir;   ///< Its store's folder; empty for the backend's own default.
  double idleExitMinutes = 5;  ///< It stops by itself this long after its last client.
};

/// The plan of this process. A test that lets the game start its own backend gives it a port and a folder of its own.
LocalBackendPlan& TheLocalBackendPlan();

/// Starts the game's own backend when nothing answers on the plan's port, and leaves it running: it stops by itself
/// some minutes after its last client. The port's bind is the lock, so of two games that start one at once, one
/// backend serves both and the other leaves. Returns whether one answers or was started.
bool EnsureLocalBackend();

/// A backend of one run of a tool: pyrelune-backend as a child on a free port of this machine, with its store in `dir`,
/// stopped when this goes (and killed with the tool, should the tool die first).
class BackendChild {
 public:
  /// `settings` go on its command line after the port and the folder.
  explicit BackendChild(const std::filesystem::path& dir, std::vector<std::string> settings = {});
  ~BackendChild();
  BackendChild(const BackendChild&) = delete;
  BackendChild& operator=(const BackendChild&) = delete;

  /// Its address; empty when it could not be started.
  std::string Url() const;

 private:
  int port = 0;
  int pid = -1;
};

/// A port of this machine that nothing listens on now.
int FreeLoopbackPort();

/// Whether something listens on that port of this machine.
bool IsListening(int port);

/// pyrelune-backend beside the running program; empty when there is none.
std::filesystem::path LocalBackendProgram();

}  // namespace pyre
