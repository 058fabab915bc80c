#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pyre {

/// What the backend client needs of its Socket.IO connection. Nothing is delivered but from `Poll`, which the client
/// calls at the start of each frame, so every handler runs on the game's thread.
class BackendSocket {
 public:
  /// How an acknowledgement ended: `ok` with the first argument's JSON, or not at all (a time-out, a lost link).
  struct AckReply {
    bool ok = false;
    std::string json;
    std::string error;
  };
  using OnEvent = std::function<void(const std::string& json)>;
  using OnAck = std::function<void(const AckReply& reply)>;
  using OnReason = std::function<void(const std::string& reason)>;

  virtual ~BackendSocket() = default;

  /// Opens the connection, and keeps reopening it after a loss.
  virtual void Connect() = 0;
  virtual void Close() = 0;
  virtual bool IsConnected() const = 0;
  /// False when nothing could be sent; nothing is kept for later while the link is down.
  virtual bool Emit(std::string_view event, const std::string& json) = 0;
  /// `timeoutSeconds` 0 waits until the link drops.
  virtual bool EmitWithAck(std::string_view event, const std::string& json, float timeoutSeconds, OnAck onAck) = 0;
  virtual void On(std::string_view event, OnEvent handler) = 0;
  virtual void OnConnect(std::function<void()> handler) = 0;
  virtual void OnDisconnect(OnReason handler) = 0;
  virtual void OnReconnecting(std::function<void()> /*handler*/) {}
  virtual void OnConnectError(OnReason /*handler*/) {}
  virtual void Poll() = 0;
};

/// How the connection is made: the options are fixed by the protocol, the address is a setting.
struct BackendSocketOptions {
  std::string url;
  float connectTimeoutSeconds = 60;
  float reconnectDelayMin = 1;
  float reconnectDelayMax = 5;
  float randomizationFactor = 0.5f;
};

/// Makes the game's connections. A test puts in one that makes its own.
struct BackendSocketFactory {
  std::function<std::unique_ptr<BackendSocket>(const BackendSocketOptions&)> make;
};

}  // namespace pyre
