/*
 * Tests the codec's layers from the outside in: the engine packet with its one-digit type, the
 * handshake, the Socket.IO packet inside a message, and the JSON array that the packet carries.
 * Decoders answer bad text with an empty result, whereas EncodeEventData throws when an argument
 * is not JSON. Fixed tables pin the exact wire text in both directions, and a run of random edits
 * then checks that whatever is accepted survives being written and read again.
 */
#include "net/Codec.h"

#include <gtest/gtest.h>

#include <random>

namespace net {
namespace {

TEST(Codec, EnginePacketsKeepTheirTypeAndData) {
  // The type digit goes in front of the data: Message is 4, so an event text that starts with 2
  // becomes 42.
  EXPECT_EQ(EncodeEnginePacket(EnginePacketType::Message, "2[\"msg\"]"), "42[\"msg\"]");
  EXPECT_EQ(EncodeEnginePacket(EnginePacketType::Ping), "2");
  const auto packet = DecodeEnginePacket("3probe");
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->type, EnginePacketType::Pong);
  EXPECT_EQ(packet->data, "probe");
  // Empty text has no type digit, 7 is beyond the known types, and x is no digit.
  EXPECT_FALSE(DecodeEnginePacket(""));
  EXPECT_FALSE(DecodeEnginePacket("7"));
  EXPECT_FALSE(DecodeEnginePacket("x"));
}

TEST(Codec, HandshakeReadsBackAndRefusesNonsense) {
  const Handshake sent{"abc", 300, 200, 5000};
  const auto read = DecodeHandshake(EncodeHandshake(sent));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sid, "abc");
  EXPECT_EQ(read->pingIntervalMs, 300);
  EXPECT_EQ(read->pingTimeoutMs, 200);
  EXPECT_EQ(read->maxPayload, 5000);
  // Besides text that is no object, these cover a sid that is no string, an interval of 0, a
  // missing timeout and a fractional interval. Each must be refused, as the client takes its
  // heartbeat times from here.
  for (const char* bad :
       {"", "[]", R"({"sid":1,"pingInterval":1,"pingTimeout":1})", R"({"sid":"a","pingInterval":0,"pingTimeout":1})",
        R"({"sid":"a","pingInterval":1})", R"({"sid":"a","pingInterval":1.5,"pingTimeout":1})"})
    EXPECT_FALSE(DecodeHandshake(bad)) << bad;
}

// One wire text and the parts it must decode to. An id without a value means that the packet asks
// for no acknowledgement, which differs from an id of 0.
struct PacketCase {
  const char* text;
  PacketType type;
  const char* nameSpace;
  std::optional<std::uint64_t> id;
  const char* data;
};

TEST(Codec, PacketsDecodeAsTheReferenceWritesThem) {
  // The order on the wire is type, namespace with a comma, id, data. In 212["msg",…] the first 2
  // is the type and 12 the id; in 30[…] the type is 3 and the id 0. Without a namespace the packet
  // belongs to "/".
  const PacketCase cases[] = {
      {"0", PacketType::Connect, "/", {}, ""},
      {R"(0{"sid":"x"})", PacketType::Connect, "/", {}, R"({"sid":"x"})"},
      {"0/rooms,", PacketType::Connect, "/rooms", {}, ""},
      {"1/rooms,", PacketType::Disconnect, "/rooms", {}, ""},
      {R"(2["msg",{"a":1}])", PacketType::Event, "/", {}, R"(["msg",{"a":1}])"},
      {R"(212["msg",{"a":1}])", PacketType::Event, "/", 12, R"(["msg",{"a":1}])"},
      {R"(2/rooms,7["join"])", PacketType::Event, "/rooms", 7, R"(["join"])"},
      {R"(30[{"Status":1}])", PacketType::Ack, "/", 0, R"([{"Status":1}])"},
      {"3/rooms,99[]", PacketType::Ack, "/rooms", 99, "[]"},
      {R"(4{"message":"Invalid namespace"})", PacketType::ConnectError, "/", {}, R"({"message":"Invalid namespace"})"},
  };
  for (const auto& c : cases) {
    const auto packet = DecodePacket(c.text);
    ASSERT_TRUE(packet) << c.text;
    EXPECT_EQ(packet->type, c.type) << c.text;
    EXPECT_EQ(packet->nameSpace, c.nameSpace) << c.text;
    EXPECT_EQ(packet->id, c.id) << c.text;
    EXPECT_EQ(packet->data, c.data) << c.text;
    // Writing must give back the very same text, so the default namespace and a missing id are
    // left out, not spelled out.
    EXPECT_EQ(EncodePacket(*packet), c.text);
  }
}

TEST(Codec, MalformedPacketsAreRefusedWithAReason) {
  // Among these are event names that the protocol reserves, an event without a name, an
  // acknowledgement without an id, a binary event, and an id of 16 digits, refused although it
  // would fit in 64 bits.
  for (const char* bad :
       {"", "9", "x", "2", "2{}", R"(2[1,)", "2[]", R"(2["connect"])", R"(2["disconnect",1])", "3[]", "31{}", "1{}",
        "4", "0[]", R"(51-["a",{"_placeholder":true,"num":0}])", "21234567890123456[\"a\"]", "2/rooms,x"}) {
    // Made anew for each text, so a reason left by the one before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(DecodePacket(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(Codec, EventDataCarriesEachArgumentAsJson) {
  const auto data = EncodeEventData("msg", R"({"Name":"GET_TIME","Log":false})");
  // Arguments are parsed and written again, not copied: the keys come out sorted, Log before Name.
  EXPECT_EQ(data, R"(["msg",{"Log":false,"Name":"GET_TIME"}])");
  const auto event = DecodeEventData(data);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->name, "msg");
  ASSERT_EQ(event->args.size(), 1u);
  EXPECT_EQ(event->args[0], R"({"Log":false,"Name":"GET_TIME"})");
  // Empty text means no argument at all, so the array holds the name alone.
  EXPECT_EQ(EncodeEventData("ping", ""), R"(["ping"])");
  EXPECT_EQ(EncodeEventData("two", std::vector<std::string>{"1", "\"b\\u00e9\""}), "[\"two\",1,\"b\xc3\xa9\"]");
  EXPECT_THROW(EncodeEventData("msg", "{broken"), std::invalid_argument);
  EXPECT_FALSE(DecodeEventData("[1]"));
  EXPECT_FALSE(DecodeEventData("{}"));
  EXPECT_EQ(EncodeAckData(""), "[]");
  EXPECT_EQ(DecodeArray(R"([{"a":[1,2]},null])"), (std::vector<std::string>{R"({"a":[1,2]})", "null"}));
}

TEST(Codec, DeepNestingIsRefusedBeforeParsing) {
  // A recursive walk over 100000 levels could use up the stack, so the depth has to be counted on
  // the plain text first.
  const std::string deep = "2[\"msg\"," + std::string(100000, '[') + std::string(100000, ']') + "]";
  EXPECT_FALSE(DecodePacket(deep));
  // Brackets inside strings do not count: this text is one level deep, not eight.
  EXPECT_TRUE(JsonNestingWithin(R"(["[[[[","{{{"])", 2));
  EXPECT_FALSE(JsonNestingWithin("[[[", 2));
  // The limit itself is still allowed; only a deeper text is refused.
  EXPECT_TRUE(IsJson(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
}

// Mutations of good packets: each is refused, or written again as a packet that reads back the same.
TEST(Codec, FuzzedPacketsNeverCrashAndReadBackWhole) {
  const std::string seeds[] = {R"(2["msg",{"Body":{"Name":"GET_TIME","Log":true},"Name":"GET_TIME","Log":false}])",
                               R"(2/rooms,17["join",{"a":[1,2.5,"x\"y"],"b":null}])",
                               R"(312[{"Status":1,"Body":{"timeServer":"2026"}}])",
                               R"(0{"token":"abc"})",
                               R"(4/rooms,{"message":"no"})",
                               "1/rooms,"};
  const char alphabet[] = "0123456789/,[]{}\":.-+eE\\ntruefalsenul \x01\xff\xc3";
  // A fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 random(2268);
  int accepted = 0;
  constexpr int kInputs = 300000;
  for (int i = 0; i < kInputs; ++i) {
    std::string text = seeds[random() % std::size(seeds)];
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // The position may be one past the end. An insertion there appends, while erasing and
      // replacing have to check for it first.
      const auto at = text.empty() ? 0 : random() % (text.size() + 1);
      switch (random() % 4) {
        case 0:
          if (at < text.size()) text.erase(at, 1);
          break;
        case 1:
          // The last element of the array is the string's closing zero, so the size less one keeps
          // it from being drawn.
          text.insert(at, 1, alphabet[random() % (sizeof(alphabet) - 1)]);
          break;
        case 2:
          if (at < text.size()) text[at] = alphabet[random() % (sizeof(alphabet) - 1)];
          break;
        default:
          // Cutting at 0 empties the text; later edits then work at position 0, and the decoder
          // may be given empty text.
          text = text.substr(0, at);
      }
    }
    if (const auto packet = DecodePacket(text)) {
      ++accepted;
      // Compares the parts and not the text, since a mutated packet may be accepted in a spelling
      // that the encoder does not use.
      const auto again = DecodePacket(EncodePacket(*packet));
      ASSERT_TRUE(again) << text;
      ASSERT_EQ(again->type, packet->type);
      ASSERT_EQ(again->nameSpace, packet->nameSpace);
      ASSERT_EQ(again->id, packet->id);
      ASSERT_EQ(again->data, packet->data);
      // An accepted event must also yield its name and arguments, so a receiver can rely on the
      // second step after the first.
      if (packet->type == PacketType::Event) {
        ASSERT_TRUE(DecodeEventData(packet->data)) << text;
      }
    }
  }
  // At least 3001 of the 300000 inputs must decode; otherwise the checks above would hardly have
  // run.
  EXPECT_GT(accepted, kInputs / 100);  // the mutations reach past the first refusal
}

}  // namespace
}  // namespace net
