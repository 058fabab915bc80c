/*
 * Builds the local backend address and decides which addresses the client may use.
 */
#include "online/backend/BackendAddress.h"

#include "engine/data/Format.h"
#include "net/Url.h"
#include "net/messages/Envelope.h"

namespace pyre {

std::string LocalBackendUrl(int port) { return Format("ws://127.0.0.1:{0}{1}", port, net::kSocketPath); }

bool IsLoopbackUrl(std::string_view url) {
  const auto parsed = net::ParseUrl(url);
  // An address that does not parse counts as not loopback.
  return parsed && net::IsLoopbackHost(parsed->host);
}

std::string CheckBackendUrl(std::string_view url) {
  const auto parsed = net::ParseUrl(url);
  if (!parsed || parsed->host.empty()) return Format("\"{0}\" is not an address such as wss://host/socket.io/", url);
  if (parsed->secure || net::IsLoopbackHost(parsed->host)) return {};
  return Format("\"{0}\" would send the device's id in the clear: use wss:// for another machine", url);
}

}  // namespace pyre
