#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "net/SocketIoClient.h"

namespace net {

/// Polls the client, as a frame would, until the condition holds or the seconds pass; whether it held.
inline bool PollUntil(SocketIoClient& client, const std::function<bool()>& done, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    client.Poll();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  client.Poll();
  return done();
}

/// Options for a quick test client of a server on this machine.
inline ClientOptions LoopbackClient(int port, std::string nameSpace = "/") {
  ClientOptions options;
  options.url = "ws://127.0.0.1:" + std::to_string(port) + "/socket.io/";
  options.nameSpace = std::move(nameSpace);
  options.connectTimeoutSeconds = 5;
  options.reconnectDelayMinSeconds = 0.05;
  options.reconnectDelayMaxSeconds = 0.2;
  return options;
}

}  // namespace net
