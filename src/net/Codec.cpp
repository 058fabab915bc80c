/*
 * Turns packets into wire text and back, one layer at a time: an Engine.IO frame is a type
 * character followed by data, and a message's data is a Socket.IO packet with a JSON payload.
 * Incoming JSON passes through ParseJson, which checks the nesting before it parses, and the
 * decoders answer malformed text with nullopt. The encoders that take JSON arguments throw
 * std::invalid_argument for bad ones instead, so a caller has to be ready to catch it. The
 * functions share no state.
 */
#include "net/Codec.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace net {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxIdDigits = 15;  // keeps an id within what a JavaScript number holds exactly

std::optional<json> ParseJson(std::string_view text) {
  if (!JsonNestingWithin(text, kMaxJsonDepth)) return std::nullopt;
  // The false turns exceptions off: bad text comes back as a discarded value, which the next line
  // maps to nullopt.
  auto value = json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

json ParseJsonOrThrow(std::string_view text) {
  auto value = ParseJson(text);
  // Quotes at most the first 80 bytes, which keeps the message short for a large argument.
  if (!value) throw std::invalid_argument("not JSON: " + std::string(text.substr(0, 80)));
  return std::move(*value);
}

// Writes on one line, and replaces invalid UTF-8 where the library's default would throw.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The names that Socket.IO keeps for itself and that no event may take.
bool IsReservedEvent(const std::string& name) {
  return name == "connect" || name == "connect_error" || name == "disconnect" || name == "disconnecting" ||
         name == "newListener" || name == "removeListener";
}

// Absent and present payloads are told apart by the optional, so a JSON null counts as present and
// is refused for a connect. The binary types fall to the default and are refused as well.
bool PayloadFits(PacketType type, const std::optional<json>& payload) {
  switch (type) {
    case PacketType::Connect:
      return !payload || payload->is_object();
    case PacketType::Disconnect:
      return !payload;
    case PacketType::ConnectError:
      return payload && (payload->is_object() || payload->is_string());
    case PacketType::Event:
      return payload && payload->is_array() && !payload->empty() &&
             (((*payload)[0].is_string() && !IsReservedEvent((*payload)[0].get<std::string>())) ||
              (*payload)[0].is_number());
    case PacketType::Ack:
      return payload && payload->is_array();
    default:
      return false;
  }
}

std::optional<Packet> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::string EncodeEnginePacket(EnginePacketType type, std::string_view data) {
  // The enumerators are the wire characters themselves, so Message with the data 0 becomes 40.
  std::string frame(1, static_cast<char>(type));
  frame += data;
  return frame;
}

std::optional<EnginePacket> DecodeEnginePacket(std::string_view frame) {
  if (frame.empty() || frame[0] < '0' || frame[0] > '6') return std::nullopt;
  return EnginePacket{static_cast<EnginePacketType>(frame[0]), std::string(frame.substr(1))};
}

std::string EncodeHandshake(const Handshake& handshake) {
  return json{{"sid", handshake.sid},
              {"upgrades", json::array()},
              {"pingInterval", handshake.pingIntervalMs},
              {"pingTimeout", handshake.pingTimeoutMs},
              {"maxPayload", handshake.maxPayload}}
      .dump();
}

std::optional<Handshake> DecodeHandshake(std::string_view text) {
  const auto value = ParseJson(text);
  if (!value || !value->is_object()) return std::nullopt;
  const auto sid = value->find("sid");
  const auto interval = value->find("pingInterval");
  const auto timeout = value->find("pingTimeout");
  if (sid == value->end() || !sid->is_string() || interval == value->end() || !interval->is_number_integer() ||
      timeout == value->end() || !timeout->is_number_integer())
    return std::nullopt;
  Handshake handshake;
  handshake.sid = sid->get<std::string>();
  const auto intervalMs = interval->get<std::int64_t>(), timeoutMs = timeout->get<std::int64_t>();
  // One day is 86,400,000 ms. Two such values add up to 172,800,000, so both the casts to int and
  // the sum of interval and time-out stay in range.
  constexpr std::int64_t kLongest = 24 * 3600 * 1000;
  if (intervalMs <= 0 || timeoutMs <= 0 || intervalMs > kLongest || timeoutMs > kLongest) return std::nullopt;
  handshake.pingIntervalMs = static_cast<int>(intervalMs);
  handshake.pingTimeoutMs = static_cast<int>(timeoutMs);
  // This field is optional: when it is missing, not whole or not positive, the struct's default
  // stays.
  const auto payload = value->find("maxPayload");
  if (payload != value->end() && payload->is_number_integer() && payload->get<std::int64_t>() > 0)
    handshake.maxPayload = payload->get<std::int64_t>();
  return handshake;
}

// The order is type, namespace, id, data. An event in /game with id 7 and the data ["hi"] becomes
// 2/game,7["hi"]; the root namespace is left out, giving 27["hi"].
std::string EncodePacket(const Packet& packet) {
  std::string text = std::to_string(static_cast<int>(packet.type));
  if (packet.nameSpace != "/" && !packet.nameSpace.empty()) text += packet.nameSpace + ",";
  if (packet.id) text += std::to_string(*packet.id);
  text += packet.data;
  return text;
}

std::optional<Packet> DecodePacket(std::string_view text, std::string* error) {
  if (text.empty() || text[0] < '0' || text[0] > '6') return Fail(error, "unknown packet type");
  Packet packet;
  packet.type = static_cast<PacketType>(text[0] - '0');
  if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck)
    return Fail(error, "binary packets are not taken");
  std::size_t at = 1;
  if (at < text.size() && text[at] == '/') {
    const auto comma = text.find(',', at);
    // Without a comma the namespace runs to the end of the text: 0/game is a connect to /game with
    // no payload.
    const auto end = comma == std::string_view::npos ? text.size() : comma;
    packet.nameSpace = std::string(text.substr(at, end - at));
    at = comma == std::string_view::npos ? end : end + 1;
  }
  if (at < text.size() && IsDigit(text[at])) {
    const auto start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    // Fifteen digits also fit easily into 64 bits, so from_chars cannot overflow below.
    if (at - start > kMaxIdDigits) return Fail(error, "acknowledgement id too long");
    std::uint64_t id = 0;
    std::from_chars(text.data() + start, text.data() + at, id);
    packet.id = id;
  }
  std::optional<json> payload;
  if (at < text.size()) {
    payload = ParseJson(text.substr(at));
    if (!payload) return Fail(error, "payload is not JSON");
  }
  if (!PayloadFits(packet.type, payload)) return Fail(error, "payload does not fit the packet type");
  if (packet.type == PacketType::Ack && !packet.id) return Fail(error, "acknowledgement without an id");
  // Keeps the sender's own text; the parsed value served only for the checks.
  if (payload) packet.data = std::string(text.substr(at));
  return packet;
}

std::string EncodeEventData(std::string_view name, const std::vector<std::string>& args) {
  json data = json::array({std::string(name)});
  // Arguments are parsed rather than pasted in, so the text 1,2 throws instead of turning into two
  // arguments.
  for (const auto& arg : args) data.push_back(arg.empty() ? json() : ParseJsonOrThrow(arg));
  return Dump(data);
}

std::string EncodeEventData(std::string_view name, std::string_view arg) {
  json data = json::array({std::string(name)});
  // Here an empty argument is left out, giving ["name"], while the overload above writes null for
  // it.
  if (!arg.empty()) data.push_back(ParseJsonOrThrow(arg));
  return Dump(data);
}

std::optional<Event> DecodeEventData(std::string_view text) {
  const auto data = ParseJson(text);
  // An event with a number for its name passes DecodePacket but gives nullopt here.
  if (!data || !data->is_array() || data->empty() || !(*data)[0].is_string()) return std::nullopt;
  Event event{(*data)[0].get<std::string>(), {}};
  for (std::size_t i = 1; i < data->size(); ++i) event.args.push_back(Dump((*data)[i]));
  return event;
}

std::optional<std::vector<std::string>> DecodeArray(std::string_view text) {
  const auto data = ParseJson(text);
  if (!data || !data->is_array()) return std::nullopt;
  std::vector<std::string> members;
  for (const auto& member : *data) members.push_back(Dump(member));
  return members;
}

std::string EncodeAckData(std::string_view arg) {
  if (arg.empty()) return "[]";
  return Dump(json::array({ParseJsonOrThrow(arg)}));
}

bool IsJson(std::string_view text) { return ParseJson(text).has_value(); }

// Counts open brackets outside quoted text. With maxDepth 1, [[1]] fails at its second bracket,
// while ["[["] passes because the inner brackets are inside a string. The escaped flag skips the
// character after a backslash, so an escaped quote does not end the string.
bool JsonNestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inText = false, escaped = false;
  for (const char c : text) {
    if (inText) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace net
