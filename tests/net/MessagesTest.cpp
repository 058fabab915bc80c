/*
 * Checks how message records become JSON text and are read back. ToJsonText writes a record,
 * ReadRecord fills one and returns an error that counts as true on failure, and ReadAs gives an
 * optional record. The written texts are compared whole, so the order of members and the spelling
 * of numbers matter as much as the values. The last test feeds the reader thousands of damaged
 * messages.
 */
#include <gtest/gtest.h>

#include <random>

#include "net/messages/Catalogue.h"

namespace net {
namespace {

TEST(Messages, ARequestNamesItselfInItsBodyAndInItsEnvelope) {
  // The name appears twice, while Log is separate in each part: true in the body and false in the
  // envelope.
  EXPECT_EQ(ToJsonText(MessageData(GetServerTimeRequest::kName, GetServerTimeRequest())),
            R"({"Body":{"Name":"GET_TIME","Log":true},"Name":"GET_TIME","Log":false})");
  FBLinkRequest link;
  link.AccessToken = "t";
  link.DataVersion = 7;
  // A text that was never set goes as null.
  EXPECT_EQ(ToJsonText(link),
            R"({"AccessToken":"t","DeviceId":"","OS":null,"DeviceModel":"","Platform":0,"DataVersion":7,)"
            R"("Name":"FB_LINK_REQUEST_V2","Log":true})");
}

TEST(Messages, ValuesKeepTheirJsonKinds) {
  UpdatePrivateDataV1Request upload;
  // Of takes a piece of JSON as it stands, so 25 is written as a number without quotes. String
  // takes plain text and is written with them.
  upload.Data["10"] = DataField("COIN", AnyJson::Of("25"));
  upload.Data["9"] = DataField("VOLUME", AnyJson::Of("1.0"));
  upload.Data["11"] = DataField("NAME", AnyJson::String("Ana"));
  // Change 10 goes before change 9: the order is that of the numbers' texts.
  EXPECT_EQ(ToJsonText(upload),
            R"({"Data":{"10":{"Key":"COIN","Val":25},"11":{"Key":"NAME","Val":"Ana"},"9":{"Key":"VOLUME","Val":1.0}},)"
            R"("Name":"UPDATE_PRIVATE_DATA_V1","Log":true})");
  const auto back = ReadAs<UpdatePrivateDataV1Request>(ToJsonText(upload));
  ASSERT_TRUE(back);
  // The value is kept as its text, so 1.0 survives the round trip and does not shrink to 1.
  EXPECT_EQ(back->Data.at("9").Val.text, "1.0");
  // The text form differs from the JSON: true gets a capital letter and a string loses its quotes.
  EXPECT_EQ(TextForm(AnyJson::Of("true")), "True");
  EXPECT_EQ(TextForm(back->Data.at("11").Val), "Ana");
}

TEST(Messages, ARepliesMembersMatchInAnyCaseAndUnknownOnesAreIgnored) {
  MessageResponse reply;
  ASSERT_FALSE(ReadRecord(R"({"status":1,"BODY":{"a":[1]},"Extra":{"x":1}})", reply));
  EXPECT_TRUE(reply.IsSuccess());
  // The body is kept as raw JSON text, to be read later into the record it belongs to.
  EXPECT_EQ(reply.Body.text, R"({"a":[1]})");
  EXPECT_FALSE(reply.Error);

  // Success is the status 1 alone, not just a value other than zero.
  for (const int status : {0, 2, -1}) {
    MessageResponse failed;
    ASSERT_FALSE(ReadRecord(R"({"Status":)" + std::to_string(status) + R"(,"Body":{}})", failed));
    EXPECT_FALSE(failed.IsSuccess()) << status;
  }
}

TEST(Messages, AMemberOfTheWrongKindIsAnError) {
  struct Case {
    const char* json;
    const char* error;
  };
  // 99999999999 is whole but does not fit 32 bits, and it is refused rather than cut. An error
  // inside a nested record carries the outer member's name in front, as in "Error: ErrorMessage".
  for (const Case& bad : {Case{R"({"Status":"1"})", "Status is not a whole number"},
                          Case{R"({"Status":1.5})", "Status is not a whole number"},
                          Case{R"({"Status":99999999999})", "Status is not a whole number"},
                          Case{R"({"Error":[]})", "Error is not an object"},
                          Case{R"({"Error":{"ErrorMessage":3}})", "Error: ErrorMessage is not a text"},
                          Case{R"([1,2])", "not a JSON object"}, Case{"{\"Status\":", "not JSON"}}) {
    MessageResponse reply;
    EXPECT_EQ(ReadRecord(bad.json, reply).what, bad.error) << bad.json;
  }
  ProfileModel profile;
  // One entry of the wrong kind fails the whole list.
  EXPECT_EQ(ReadRecord(R"({"AllKey":["a",2]})", profile).what, "AllKey is not a list of texts");
}

TEST(Messages, ALinkReplyTellsAnEmptyDataFromNone) {
  LinkResponse none;
  ASSERT_FALSE(ReadRecord(R"({"LinkType":1})", none));
  EXPECT_EQ(none.LinkType, LinkFBType::LinkNewDevice);
  // A missing member leaves the optional unset, while an empty object sets it to an empty map.
  EXPECT_FALSE(none.Data);
  LinkResponse empty;
  ASSERT_FALSE(ReadRecord(R"({"Data":{}})", empty));
  ASSERT_TRUE(empty.Data);
  EXPECT_TRUE(empty.Data->empty());
}

TEST(Messages, AnErrorTellsItsCodeByName) {
  EXPECT_EQ(ZentorError(ZentorErrorCode::CheckInternet, "Check internet").ToString(),
            "ZentorError(CheckInternet, Check internet)");
  // The number 77 has no name in the enum, so ToString prints the number itself. A detail's values
  // are joined with commas and followed by a bar, even after the last one.
  ZentorError unlisted(static_cast<ZentorErrorCode>(77), "odd");
  unlisted.ErrorDetails["key"] = {"a", "b"};
  EXPECT_EQ(unlisted.ToString(), "ZentorError(77, odd - Details: key: a, b | )");
  EXPECT_EQ(unlisted.GenerateErrorReport(), "odd\nkey: a\nkey: b");
}

TEST(Messages, ACloudValueReadsAsItsKind) {
  CloudDataResponse cloud;
  cloud.Data = AnyJson::Of("12");
  EXPECT_EQ(cloud.IntValue(), 12);
  cloud.Data = AnyJson::String("x");
  // A value of the wrong kind throws, so it cannot pass for a real 0.
  EXPECT_THROW(cloud.IntValue(), std::invalid_argument);
  cloud.Data = AnyJson::Of("true");
  EXPECT_TRUE(cloud.BoolValue());
}

// Whatever arrives, the reader answers with a record or an error, and never crashes or hangs.
TEST(Messages, TheReaderSurvivesMangledMessages) {
  ProfileModel sample;
  sample.Data["COIN"] = AnyJson::Of("5");
  sample.AllKey = {"a", "b"};
  sample.ProtectedKey = {"INT|COIN"};
  MessageResponse reply = MessageResponse::Success(sample);
  reply.Error = ZentorError(ZentorErrorCode::AccountBanned, "no");
  reply.Error->ErrorDetails["x"] = {"y"};
  const std::vector<std::string> seeds{ToJsonText(reply), ToJsonText(MessageData("X", MobileLoginRequest())),
                                       ToJsonText(sample)};
  // JSON punctuation, digits and the letters of true, false and null, so that many edits stay
  // close to valid JSON.
  const std::string alphabet = "{}[]\":,0123456789.-eEtrufalsn \\u00ff";
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(7);
  int readable = 0;
  for (int round = 0; round < 300'000; ++round) {
    std::string text = seeds[round % seeds.size()];
    const int edits = 1 + static_cast<int>(random() % 6);
    // An erase can empty the text, and the loop must stop then, because the remainder by a size of
    // 0 is undefined.
    for (int edit = 0; edit < edits && !text.empty(); ++edit) {
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text[at] = alphabet[random() % alphabet.size()];
          break;
        case 1:
          // May ask for more than is left; erase stops at the end of the text.
          text.erase(at, 1 + random() % 8);
          break;
        default:
          text.insert(at, 1, alphabet[random() % alphabet.size()]);
          break;
      }
    }
    MessageResponse response;
    ProfileModel profile;
    MessageData envelope;
    // A read without an error adds 1, so one text can count up to three times.
    readable += !ReadRecord(text, response) + !ReadRecord(text, profile) + !ReadRecord(text, envelope);
    // A body that survived is read as a record in its turn, which takes the damage one level
    // deeper.
    if (!response.Body.IsNull()) ReadRecord(response.Body.text, profile);
  }
  // If no text were readable, the loop would have tried nothing but the reader's refusals.
  EXPECT_GT(readable, 0);
}

}  // namespace
}  // namespace net
