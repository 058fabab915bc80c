#pragma once

#include <filesystem>

namespace pyre {

/// Starts the game's own backend when nothing answers on this machine's port, and leaves it running: it stops by
/// itself some minutes after its last client. The port's bind is the lock, so of two games that start one at once,
/// one backend serves both and the other leaves. Returns whether one answers or was started.
bool EnsureLocalBackend(int port);

/// Whether something listens on that port of this machine.
bool IsListening(int port);

/// pyrelune-backend beside the running program; empty when there is none.
std::filesystem::path LocalBackendProgram();

}  // namespace pyre
