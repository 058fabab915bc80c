/*
 * Splits web and WebSocket addresses into security, host, port and target, and percent-encodes and
 * decodes query text. The two public parsers match the scheme, then hand the remainder to one
 * shared parser with the default target for their kind; an address it cannot accept comes back as
 * an empty optional. The functions share no state, so they can be called in whatever order suits.
 */
#include "net/Url.h"

#include <arpa/inet.h>

#include <charconv>

namespace net {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != start[i]) return false;
  return true;
}

}  // namespace

std::string ParsedUrl::HostAndPort() const {
  const bool v6 = host.find(':') != std::string::npos;
  return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

namespace {

/// The authority and target that follow the scheme.
std::optional<ParsedUrl> ParseRest(std::string_view url, bool secure, std::string_view defaultTarget) {
  // Nothing that could end a request's line or header, or split a host.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
  ParsedUrl parsed;
  parsed.secure = secure;
  const auto pathAt = url.find_first_of("/?");
  auto authority = url.substr(0, pathAt);
  const auto rest = pathAt == std::string_view::npos ? std::string_view() : url.substr(pathAt);
  // User info is turned down: in "user:pw@host" the first colon would otherwise make "user" the
  // host.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view portText;
  // Brackets are tried first because the colons of an IPv6 host would read as the start of a port:
  // "[::1]:8080" gives "::1" and 8080, while a bare "::1" leaves an empty host and is refused.
  if (!authority.empty() && authority[0] == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    parsed.host = std::string(authority.substr(1, close - 1));
    const auto after = authority.substr(close + 1);
    if (!after.empty() && after[0] != ':') return std::nullopt;
    if (!after.empty()) portText = after.substr(1);
  } else {
    const auto colon = authority.find(':');
    parsed.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (parsed.host.empty()) return std::nullopt;
  parsed.port = parsed.secure ? 443 : 80;
  if (!portText.empty()) {
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), parsed.port);
    // The number must use up the whole port text, so "80x" fails as "0" and "70000" do. An empty
    // port, as in "host:", keeps the default.
    if (error != std::errc() || end != portText.data() + portText.size() || parsed.port < 1 || parsed.port > 65535)
      return std::nullopt;
  }
  parsed.target = rest.empty() || rest[0] != '/' ? std::string(defaultTarget) + std::string(rest) : std::string(rest);
  if (parsed.target == "/") parsed.target = defaultTarget;
  return parsed;
}

}  // namespace

std::optional<ParsedUrl> ParseUrl(std::string_view url) {
  if (StartsWithNoCase(url, "wss://")) return ParseRest(url.substr(6), true, "/socket.io/");
  if (StartsWithNoCase(url, "ws://")) return ParseRest(url.substr(5), false, "/socket.io/");
  return std::nullopt;
}

std::optional<ParsedUrl> ParseWebUrl(std::string_view url) {
  if (StartsWithNoCase(url, "https://")) return ParseRest(url.substr(8), true, "/");
  if (StartsWithNoCase(url, "http://")) return ParseRest(url.substr(7), false, "/");
  return std::nullopt;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  in_addr address{};
  const std::string text(host);
  return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Unsigned, so that the shift below stays within the table: 0xC3 gives "%C3", where a negative
    // char would index before it.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

std::optional<std::string> UrlDecode(std::string_view text) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] != '%') {
      decoded += text[i];
    } else {
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = digit(text[i + 1]), low = digit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return decoded;
}

}  // namespace net
