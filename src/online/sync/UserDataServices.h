#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "engine/scene/Stream.h"
#include "foundation/managers/Singleton.h"
#include "net/messages/Catalogue.h"
#include "online/ApplicationStart.h"

namespace pyre {

/// One queued player event.
struct EventStreamData final : net::Record {
  std::string Event_Name;
  std::map<std::string, net::AnyJson> Data;
  void Visit(net::FieldVisitor& fields) override;
};

using DataMap = std::map<std::string, net::AnyJson>;
using KeyList = std::vector<std::string>;
/// Changes under their numbers, in the order of the numbers' texts.
using ChangeQueue = std::map<std::string, net::DataField>;

/// Keeps the backend's copy of the saved data in step with the device. Every change of a synced store is queued and,
/// while uploads are allowed and the player is logged in, sent whole once a frame; the server's data replaces the
/// device's after a login, a link or a push.
class UserDataServices final : public IService, public SingletonClass<UserDataServices> {
 public:
  static constexpr std::string_view kPrivateQueueKey = "PRIVATE_DATAQUEUE_V1";
  static constexpr std::string_view kDataChangeCountKey = "DATA_CHANGE_COUNT";
  static constexpr std::string_view kEventQueueKey = "EVENT_STREAM_CACHED";
  static constexpr std::string_view kDataEventCountKey = "DATA_EVENT_COUNT";
  static constexpr float kUploadSeconds = 5;
  static constexpr float kOverlaySeconds = 15;

  void Init() override;

  /// `immediate` is not used: every change goes with the next upload.
  void ChangePrivateNewValue(std::string_view key, const Json& value, bool immediate);
  void QueueUpload(std::string_view key, const Json& value);
  void UploadPrivateData();
  void SaveCachedData();
  void AllowUpload(bool allow, const std::string& location);
  void ClearPrivateQueue(const std::string& location);
  void HandlePrivateData(const DataMap& data, const KeyList& allKey, int dataVersion, const KeyList& protectedKey,
                         const std::string& location);
  void HandleDataChanged(const std::string& message, const DataMap& data, const KeyList& allKey, int dataVersion,
                         const KeyList& protectedKey, const std::string& location);
  /// Replaces the device's values by the server's. Every value is converted before any key is touched, so data that
  /// does not convert leaves the save as it was; the stream then fails.
  Stream<bool> ProcessDataD(const DataMap& data, const KeyList& allKey, const KeyList& protectedKey);
  /// The values of the listed keys that the device holds, for an upload of everything.
  Stream<ChangeQueue> AllDeviceData(const KeyList& allKey, const KeyList& protectedKey);

  void EventStream(const std::string& eventName, const DataMap& data);
  void UploadEventStream();
  void SaveEventCached();
  void ClearEventQueue();

  static int DataChangeCount();
  static void DataChangeCount(int count);
  static int DataEventCount();
  static void DataEventCount(int count);
  static bool IsInteger(const Json& value) { return value.IsInteger(); }
  static bool IsNumericFloat(const Json& value) { return value.IsNumber() && !value.IsInteger(); }
  static bool IsBool(const Json& value) { return value.IsBool(); }
  static bool NonternetConnection();
  void ChangeScoreValue(const std::string& key, int value);
  void DisplayAllData() {}

  const ChangeQueue& PrivateDataQueue();
  std::size_t EventQueueSize();
  bool IsUploadAllowed() const { return allowUpload; }

  std::string ReasonUpdateData;
  Subject<> OnDataChange;
  Subject<> OnStreamEventChange;

 private:
  void LoadQueues();
  void Reload();
  void WriteLog(const std::string& reason, const std::string& action, const std::string& note);

  ChangeQueue PrivateDataQueueNew;
  std::map<std::string, EventStreamData> Event_queue;
  bool isLoaded = false;
  bool private_change = true;
  bool allowUpload = false;
};

/// The login's signals, for whoever must wait for the backend.
class ZentorObservable {
 public:
  static Subject<net::ProfileModel>& ZentorLoginObservable() { return Service<ZentorObservable>().login; }
  /// Mirrors whether uploads are allowed.
  static bool LoginSuccess() { return Service<ZentorObservable>().loginSuccess; }
  static void SetLoginSuccess(bool value);
  static Subject<bool>& LoginSuccessChanged() { return Service<ZentorObservable>().loginSuccessChanged; }
  static Subject<net::OnUserLogin>& OnUserLogin() { return Service<ZentorObservable>().userLogin; }
  /// Yields at once when logged in, else at the next login.
  static Stream<> LoginSubject();

 private:
  Subject<net::ProfileModel> login;
  bool loginSuccess = false;
  Subject<bool> loginSuccessChanged;
  Subject<net::OnUserLogin> userLogin;
};

}  // namespace pyre
