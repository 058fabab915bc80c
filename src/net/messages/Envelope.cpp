/*
 * Gives the protocol's messages their wire form and makes failures readable. Each Visit names the
 * members to a FieldVisitor, and that one walk serves both writing and reading JSON, so a member
 * left out of it is neither sent nor received. A message visits its own members first and those of
 * MessageBase last.
 */
#include "net/messages/Envelope.h"

#include <array>
#include <utility>

namespace net {

std::optional<std::string_view> NameOf(ZentorErrorCode code) {
  // A code added to the enum needs a row here too; without one the lookup finds nothing and
  // ToString prints the bare number, "1009" for 1009.
  static constexpr std::array<std::pair<ZentorErrorCode, std::string_view>, 10> kNames{{
      {ZentorErrorCode::Unknown, "Unknown"},
      {ZentorErrorCode::Success, "Success"},
      {ZentorErrorCode::AccountBanned, "AccountBanned"},
      {ZentorErrorCode::MultiDeviceOnline, "MultiDeviceOnline"},
      {ZentorErrorCode::ServerDown, "ServerDown"},
      {ZentorErrorCode::FACEBOOK_ALREADY_LINK, "FACEBOOK_ALREADY_LINK"},
      {ZentorErrorCode::CheckInternet, "CheckInternet"},
      {ZentorErrorCode::Logining, "Logining"},
      {ZentorErrorCode::NotLogin, "NotLogin"},
      {ZentorErrorCode::UpdateRequire, "UpdateRequire"},
  }};
  for (const auto& [listed, name] : kNames) {
    if (listed == code) return name;
  }
  return std::nullopt;
}

void ZentorError::Visit(FieldVisitor& fields) {
  EnumField(fields, "Error", Error);
  fields.Field("ErrorMessage", ErrorMessage);
  fields.Field("ClearData", ClearData);
  fields.Field("ErrorDetails", ErrorDetails);
  fields.Field("CustomData", CustomData);
}

std::string ZentorError::ToString() const {
  const auto name = NameOf(Error);
  std::string text = "ZentorError(";
  text.append(name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(Error)));
  text.append(", ").append(ErrorMessage);
  if (!ErrorDetails.empty()) {
    text.append(" - Details: ");
    for (const auto& [key, texts] : ErrorDetails) {
      text.append(key).append(": ");
      for (std::size_t index = 0; index < texts.size(); ++index) {
        if (index > 0) text.append(", ");
        text.append(texts[index]);
      }
      text.append(" | ");
    }
  }
  return text.append(")");
}

// The key is repeated for each of its texts: "a" with "x" and "y" adds the lines "a: x" and "a:
// y". A key with no texts adds no line.
std::string ZentorError::GenerateErrorReport() const {
  std::string report = ErrorMessage;
  for (const auto& [key, texts] : ErrorDetails) {
    for (const std::string& detail : texts) report.append("\n").append(key).append(": ").append(detail);
  }
  return report;
}

void MessageBase::VisitBase(FieldVisitor& fields) {
  fields.Field("Name", Name);
  fields.Field("Log", Log);
}

// Final, so that a request supplies its members through Fields and can't drop the name and `Log`.
void MessageRequest::Visit(FieldVisitor& fields) {
  Fields(fields);
  VisitBase(fields);
}

// The request is turned into JSON text here, so later changes to it don't reach the envelope.
MessageData::MessageData(std::string_view messageName, const MessageRequest& messageBody)
    : Body{ToJsonText(messageBody)} {
  Name = messageName;
}

void MessageData::Visit(FieldVisitor& fields) {
  fields.Field("Body", Body);
  VisitBase(fields);
}

void MessageResponse::Visit(FieldVisitor& fields) {
  Fields(fields);
  fields.Field("Status", Status);
  fields.Field("Msg", Msg);
  fields.Field("Body", Body);
  OptionalField(fields, "Error", Error);
  VisitBase(fields);
}

MessageResponse MessageResponse::Success(const Record& body) {
  MessageResponse reply;
  reply.Status = 1;
  reply.Body = AnyJson::Of(ToJsonText(body));
  return reply;
}

// Status stays 0, which makes IsSuccess false.
MessageResponse MessageResponse::Failure(ZentorError error) {
  MessageResponse reply;
  // Copied before the move below, which may leave the error's message empty.
  reply.Msg = error.ErrorMessage;
  reply.Error = std::move(error);
  return reply;
}

}  // namespace net
