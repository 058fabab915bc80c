#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The two layers of the backend's wire, as text: Engine.IO 4 packets (one WebSocket text frame each) and, inside its
/// messages, Socket.IO 5 packets. JSON travels as text; only Codec.cpp parses it.
namespace net {

enum class EnginePacketType : char {
  Open = '0',
  Close = '1',
  Ping = '2',
  Pong = '3',
  Message = '4',
  Upgrade = '5',
  Noop = '6',
};

struct EnginePacket {
  EnginePacketType type = EnginePacketType::Noop;
  std::string data;
};

/// The first thing a server sends: the session and its heartbeat.
struct Handshake {
  std::string sid;
  int pingIntervalMs = 25000;
  int pingTimeoutMs = 20000;
  std::int64_t maxPayload = 1000000;
};

enum class PacketType : int {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6,
};

struct Packet {
  Packet() = default;
  Packet(PacketType type, std::string nameSpace, std::optional<std::uint64_t> id = {}, std::string data = {})
      : type(type), nameSpace(std::move(nameSpace)), id(id), data(std::move(data)) {}

  PacketType type = PacketType::Event;
  std::string nameSpace = "/";
  std::optional<std::uint64_t> id;  // the acknowledgement id of an event that asks for one, or of an ack
  std::string data;                 // JSON text; empty when the packet carries none
};

/// An event's name and arguments, each argument as JSON text.
struct Event {
  std::string name;
  std::vector<std::string> args;
};

std::string EncodeEnginePacket(EnginePacketType type, std::string_view data = {});
/// Nullopt for an empty frame or an unknown type.
std::optional<EnginePacket> DecodeEnginePacket(std::string_view frame);

std::string EncodeHandshake(const Handshake& handshake);
/// Nullopt unless the text is an object with a text "sid" and positive whole intervals.
std::optional<Handshake> DecodeHandshake(std::string_view json);

/// The Socket.IO packet as the text of an Engine.IO message (without the leading '4').
std::string EncodePacket(const Packet& packet);
/// Nullopt for anything malformed; `error` then says what. Data is checked to be JSON of the kind the type allows:
/// an array starting with a text for an event, an array for an ack, an object (or nothing) for a connect.
std::optional<Packet> DecodePacket(std::string_view text, std::string* error = nullptr);

/// The data of an event packet: `["name", arg...]`. Each argument must be JSON text; an empty one is written as null.
std::string EncodeEventData(std::string_view name, const std::vector<std::string>& args);
std::string EncodeEventData(std::string_view name, std::string_view arg);
/// Nullopt unless the data is an array whose first member is a text.
std::optional<Event> DecodeEventData(std::string_view data);
/// The members of a JSON array as JSON text each (the arguments of an ack); nullopt for anything but an array.
std::optional<std::vector<std::string>> DecodeArray(std::string_view data);
/// `[arg]`, an ack's data with one argument; an empty arg gives `[]`.
std::string EncodeAckData(std::string_view arg);

/// Whether the text is one whole JSON value, nested no deeper than `kMaxJsonDepth`.
bool IsJson(std::string_view text);

/// How deep a JSON text from the network may nest: deeper ones are refused before they are parsed, as parsing and
/// writing them back would take stack for each level.
inline constexpr int kMaxJsonDepth = 64;
/// Whether the arrays and objects of a text nest at most `maxDepth` deep; it need not be JSON.
bool JsonNestingWithin(std::string_view text, int maxDepth);

}  // namespace net
