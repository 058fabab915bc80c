#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

/// What a plain GET got: its status and body.
struct Answer {
  int status = 0;
  std::string body;
};

/// One plain GET over a socket of its own, read to the server's close.
inline Answer GetOnce(int port, const std::string& target) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
  timeval limit{5, 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  if (write(connection, request.data(), request.size()) < 0) return {};
  std::string whole;
  char buffer[65536];
  for (ssize_t got; (got = read(connection, buffer, sizeof buffer)) > 0;)
    whole.append(buffer, static_cast<std::size_t>(got));
  close(connection);
  Answer answer;
  if (whole.starts_with("HTTP/1.1 ")) answer.status = std::atoi(whole.c_str() + 9);
  const auto bodyAt = whole.find("\r\n\r\n");
  if (bodyAt != std::string::npos) answer.body = whole.substr(bodyAt + 4);
  return answer;
}

}  // namespace backend
