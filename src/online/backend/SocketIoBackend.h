#pragma once

#include <memory>

#include "online/backend/BackendSocket.h"

namespace pyre {

/// The game's connection to its backend, over the wire's Socket.IO client.
std::unique_ptr<BackendSocket> MakeSocketIoBackend(const BackendSocketOptions& options);

}  // namespace pyre
