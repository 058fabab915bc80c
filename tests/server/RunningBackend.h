#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "server/Backend.h"
#include "server/Store.h"

namespace backend {

/// A backend on a free port of this machine, serving from a thread of its own until the object goes.
class RunningBackend {
 public:
  explicit RunningBackend(std::unique_ptr<Store> store) {
    BackendOptions options;
    options.port = 0;
    server = std::make_unique<Backend>(options, std::move(store));
    server->GetStore().Migrate();
    std::string error;
    if (!server->Start(error)) throw std::runtime_error(error);
    thread = std::thread([this] { server->Run(); });
  }
  ~RunningBackend() { Kill(); }

  /// Stops serving and closes the port, as a backend that went down.
  void Kill() {
    if (!server) return;
    server->Stop();
    thread.join();
    port = server->Port();
    server.reset();
  }
  Backend& operator*() { return *server; }
  Backend* operator->() { return server.get(); }
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(server ? server->Port() : port) + "/socket.io/"; }

 private:
  std::unique_ptr<Backend> server;
  std::thread thread;
  int port = 0;
};

}  // namespace backend
