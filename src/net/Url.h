#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The parts of a ws://, wss://, http:// or https:// address that a client needs.
namespace net {

struct ParsedUrl {
  bool secure = false;
  std::string host;  // without the brackets of an IPv6 address
  int port = 0;
  std::string target;  // the path and query, "/socket.io/" when the address has none

  /// The Host header: "host:port", with brackets round an IPv6 host.
  std::string HostAndPort() const;
};

std::optional<ParsedUrl> ParseUrl(std::string_view url);
/// An http:// or https:// address, whose target is "/" when it has none.
std::optional<ParsedUrl> ParseWebUrl(std::string_view url);
/// 127.0.0.0/8, ::1 and localhost.
bool IsLoopbackHost(std::string_view host);
/// Percent-encodes all but the unreserved characters of a query.
std::string UrlEncode(std::string_view text);
/// Reads a query value back: "%XX" as its byte and "+" as a space. Nothing for a "%" not followed by two hex digits.
std::optional<std::string> UrlDecode(std::string_view text);

}  // namespace net
