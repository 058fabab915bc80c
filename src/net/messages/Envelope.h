#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/Record.h"

namespace net {

/// The events of the backend's protocol.
namespace Events {
inline constexpr std::string_view kMsg = "msg";
inline constexpr std::string_view kMsgAsync = "msgAsync";
inline constexpr std::string_view kGetTime = "GET_TIME";
inline constexpr std::string_view kClan = "clan";
inline constexpr std::string_view kGuildChat = "guildChat";
inline constexpr std::string_view kMail = "mail";
}  // namespace Events

/// The port and path that the backend listens on.
inline constexpr int kBackendPort = 2268;
inline constexpr std::string_view kSocketPath = "/socket.io/";

enum class ZentorErrorCode : std::int32_t {
  Unknown = 1,
  Success = 0,
  AccountBanned = 1002,
  MultiDeviceOnline = 1003,
  ServerDown = -1,
  FACEBOOK_ALREADY_LINK = 1004,
  CheckInternet = 1005,
  Logining = 1006,
  NotLogin = 1007,
  UpdateRequire = 1008,
};

/// The name of a listed code, or nothing.
std::optional<std::string_view> NameOf(ZentorErrorCode code);

/// The backend's account of a failure. A new one has code 0 and no message.
class ZentorError final : public Record {
 public:
  ZentorError() = default;
  ZentorError(ZentorErrorCode code, std::string message) : Error(code), ErrorMessage(std::move(message)) {}

  ZentorErrorCode Error = ZentorErrorCode::Success;
  std::string ErrorMessage;
  /// With a ban: the device's saved data is to be wiped.
  bool ClearData = false;
  std::map<std::string, std::vector<std::string>> ErrorDetails;
  AnyJson CustomData;

  void Visit(FieldVisitor& fields) override;
  /// "ZentorError(CheckInternet, Check internet)", with " - Details: key: a, b | " before the ")" when there are any.
  std::string ToString() const;
  /// The message, then a line for each detail.
  std::string GenerateErrorReport() const;
};

/// A failure of the backend as an exception, for the paths that report through streams.
class ZentorException final : public std::runtime_error {
 public:
  explicit ZentorException(ZentorError error) : std::runtime_error(error.ErrorMessage), Error(std::move(error)) {}
  ZentorErrorCode ErrorCode() const { return Error.Error; }

  ZentorError Error;
};

/// A message's name on the wire, and whether the backend logs it.
struct MessageAttribute {
  constexpr MessageAttribute(std::string_view name, bool log = true) : Name(name), Log(log) {}
  std::string_view Name;
  bool Log;
};

/// What every message carries after its own members: its name and `Log`.
class MessageBase : public Record {
 public:
  std::string Name;
  bool Log = false;

 protected:
  MessageBase() = default;
  explicit MessageBase(MessageAttribute attribute) : Name(attribute.Name), Log(attribute.Log) {}
  void VisitBase(FieldVisitor& fields);
};

/// Base of every request: its own members, then its wire name and `Log`, true.
class MessageRequest : public MessageBase {
 public:
  void Visit(FieldVisitor& fields) final;

 protected:
  explicit MessageRequest(MessageAttribute attribute) : MessageBase(attribute) {}
  virtual void Fields(FieldVisitor& /*fields*/) {}
};

/// The envelope of a request on the wire: the request again under `Body`, its name, and `Log` false.
class MessageData final : public MessageBase {
 public:
  MessageData() = default;
  MessageData(std::string_view messageName, const MessageRequest& messageBody);

  AnyJson Body;

  void Visit(FieldVisitor& fields) override;
};

/// The reply to a request, and the form of a push. Success is `Status` 1; a reply body is read from `Body` as one of
/// the records derived from this one.
class MessageResponse : public MessageBase {
 public:
  std::int32_t Status = 0;
  std::string Msg;
  AnyJson Body;
  std::optional<ZentorError> Error;

  bool IsSuccess() const { return Status == 1; }
  virtual void Execute() {}
  void Visit(FieldVisitor& fields) final;

  /// A success carrying this body.
  static MessageResponse Success(const Record& body);
  static MessageResponse Failure(ZentorError error);

 protected:
  virtual void Fields(FieldVisitor& /*fields*/) {}
};

enum class SdkReturnCode : std::int32_t { SUCCESS = 0 };

/// The reply form of the maker's service layer; nothing here sends one.
template <class T>
struct ServerResponse {
  std::int32_t code = 0;
  T data{};
  bool IsSuccess() const { return code == static_cast<std::int32_t>(SdkReturnCode::SUCCESS); }
};

}  // namespace net
