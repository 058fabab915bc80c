#include "online/backend/BackendAddress.h"

#include <array>

#include "engine/data/Format.h"
#include "net/messages/Envelope.h"

namespace pyre {
namespace {

struct Parts {
  std::string_view scheme;
  std::string_view host;
};

/// The scheme and host of "scheme://host:port/path", or nothing much for text of another shape.
Parts Split(std::string_view url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return {};
  Parts parts{url.substr(0, schemeEnd), {}};
  std::string_view rest = url.substr(schemeEnd + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  if (rest.starts_with('[')) {
    const auto close = rest.find(']');
    parts.host = close == std::string_view::npos ? std::string_view() : rest.substr(1, close - 1);
  } else {
    parts.host = rest.substr(0, rest.find(':'));
  }
  return parts;
}

bool IsLoopbackHost(std::string_view host) {
  static constexpr std::array<std::string_view, 2> kNames{"localhost", "::1"};
  for (const std::string_view name : kNames) {
    if (host == name) return true;
  }
  // The whole of 127.0.0.0/8 is this machine.
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

std::string LocalBackendUrl(int port) { return Format("ws://127.0.0.1:{0}{1}", port, net::kSocketPath); }

bool IsLoopbackUrl(std::string_view url) { return IsLoopbackHost(Split(url).host); }

std::string CheckBackendUrl(std::string_view url) {
  const Parts parts = Split(url);
  if (parts.host.empty()) return Format("\"{0}\" is not an address such as wss://host/socket.io/", url);
  if (parts.scheme == "wss") return {};
  if (parts.scheme == "ws") {
    if (IsLoopbackHost(parts.host)) return {};
    return Format("\"{0}\" would send the device's id in the clear: use wss:// for another machine", url);
  }
  return Format("\"{0}\" is neither ws:// nor wss://", url);
}

}  // namespace pyre
