/*
 * Keeps the player's save on this device in step with the server. Local changes and events go into
 * two numbered queues that are stored in the preferences, sent when allowUpload is set and the
 * client is logged in, and erased only when the server has replied. In the other direction, server
 * data is fully converted first, then replaces the listed keys, after which uploads are allowed
 * again and the game may return to the lobby. AllowUpload is the gate between the two directions.
 * The queues load lazily, so a method must call LoadQueues before it touches them.
 */
#include "online/sync/UserDataServices.h"

#include <set>
#include <stdexcept>
#include <variant>

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Scenes.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerPrefs.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/WaitingCanvas.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Network.h"

namespace pyre {
namespace {

// Passed as the default when reading a number, so getting it back means that nothing was found. A
// key that really holds -9999 is therefore taken as not stored.
constexpr int kNotStored = -9999;

/// What the apply step will write: its place in the device preferences and its value there.
struct PendingWrite {
  // Already in its final form: a protected key has been through PlayerPrefsP::DeviceKey and must
  // not go through it again.
  std::string deviceKey;
  Preferences::Value value;
};

int ActiveScene() { return Service<Scenes>().Current(); }

/// Keys that belong to this device and its sync: no server may delete or write them.
const std::set<std::string, std::less<>>& DeviceOnlyKeys() {
  // Built once, on the first call, so a saved value that joins the catalog later is not covered.
  // The std::less<> comparator allows lookups by string_view without building a string.
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> found{std::string(UserDataServices::kDataChangeCountKey),
                                             std::string(UserDataServices::kEventQueueKey),
                                             PlayerPrefsP::DeviceKey(UserDataServices::kPrivateQueueKey),
                                             std::string(ZentorIO::REQUEST_GUARANTEED_CACHED),
                                             std::string(ZentorIO::REQUEST_GUARANTEED_COUNT),
                                             std::string(ZentorIO::FIRST_TIME_CONNECT_SERVER)};
    for (const AnySavedValue& saved : SavedKeyCatalog::All()) {
      std::visit(
          [&found](const auto& value) {
            // The set holds names as the device preferences know them, so a protected value goes
            // in under its mapped key. IsDeviceOnly must be asked with the same form.
            if (value.store == Store::Device) found.insert(value.key);
            if (value.store == Store::ProtectedLocal) found.insert(PlayerPrefsP::DeviceKey(value.key));
          },
          saved);
    }
    return found;
  }();
  return keys;
}

bool IsDeviceOnly(std::string_view deviceKey) { return DeviceOnlyKeys().contains(deviceKey); }

// Drops the type tags wherever they stand: "INT|coins" becomes "coins". The search restarts after
// each cut, so a tag that forms when its neighbours join is removed too; every cut shortens the
// text, so the loop ends.
std::string BareProtectedKey(std::string key) {
  for (const std::string_view tag : {"FLO|", "STR|", "INT|", "BOOL|"}) {
    for (auto at = key.find(tag); at != std::string::npos; at = key.find(tag)) key.erase(at, tag.size());
  }
  return key;
}

/// The value that the device keeps for a server value, or an error for one that it cannot keep.
Preferences::Value Convert(const std::string& key, const net::AnyJson& any) {
  const Json value = Json::Parse(any.text);
  // A bool is kept as the int 1 or 0. ProcessDataD looks at the JSON again to learn that it was a
  // bool.
  if (value.IsBool()) return value.AsBool() ? 1 : 0;
  // Tested before IsNumber so that 5 stays an int, while 5.5 becomes a float.
  if (value.IsInteger()) {
    const std::int64_t number = value.AsInt64();
    // The save holds 32-bit ints, so 3000000000 throws here instead of wrapping. The throw makes
    // ProcessDataD give up the whole set, not just this key.
    if (number < INT32_MIN || number > INT32_MAX) throw std::out_of_range(key + " is too large for the save");
    return static_cast<int>(number);
  }
  if (value.IsNumber()) return value.AsFloat();
  if (value.IsString()) return value.AsString();
  // Nested data is kept as its JSON text, so {"a":1} is stored as a string.
  if (value.IsArray() || value.IsObject()) return value.Dump();
  throw std::invalid_argument(key + " has no readable value");
}

void HideOverlay() { WaitingCanvasNet::Instance()->Hide(); }

}  // namespace

// These names are also the ones in the stored event queue, so renaming one would stop queues
// already on a device from matching.
void EventStreamData::Visit(net::FieldVisitor& fields) {
  fields.Field("Event_Name", Event_Name);
  fields.Field("Data", Data);
}

// Debouncing merges a burst of changes into one upload. The uploads read the queues when they run,
// so they pick up everything queued by then.
void UserDataServices::Init() {
  OnDataChange.DebounceFrame().Subscribe(Life(), [this](auto) { UploadPrivateData(); });
  OnStreamEventChange.DebounceFrame().Subscribe(Life(), [this](auto) { UploadEventStream(); });
}

// Runs once; later calls return at once. A method that changed or saved a queue before this had
// run would overwrite the entries stored by an earlier session.
void UserDataServices::LoadQueues() {
  if (std::exchange(isLoaded, true)) return;
  const auto load = [](std::string_view stored, net::RecordCollection& queue, std::string_view what) {
    if (stored.empty()) return;
    if (const net::ReadError error = net::ReadCollection(stored, queue)) {
      Log::Error(std::string("The stored ").append(what).append(" does not read, and is dropped: ") + error.what);
      // A failed read may have filled part of the queue, so that part goes as well.
      queue.Clear();
    }
  };
  // The wrapper works on the map itself, so load fills PrivateDataQueueNew with no copy back.
  net::RecordMap<net::DataField> changes(PrivateDataQueueNew);
  load(DevicePreferences().GetString(PlayerPrefsP::DeviceKey(kPrivateQueueKey)), changes, "change queue");
  net::RecordMap<EventStreamData> events(Event_queue);
  load(DevicePreferences().GetString(kEventQueueKey), events, "event queue");
}

const ChangeQueue& UserDataServices::PrivateDataQueue() {
  LoadQueues();
  return PrivateDataQueueNew;
}

std::size_t UserDataServices::EventQueueSize() {
  LoadQueues();
  return Event_queue.size();
}

// Serves both as the number of the newest queued change and as the data version from the server.
// After a download with version 40, the next local change becomes entry "41".
int UserDataServices::DataChangeCount() { return DevicePreferences().GetInt(kDataChangeCountKey, 0); }
void UserDataServices::DataChangeCount(int count) { DevicePreferences().SetInt(kDataChangeCountKey, count); }
int UserDataServices::DataEventCount() { return PlayerPrefsC::GetInt(kDataEventCountKey, 0); }
void UserDataServices::DataEventCount(int count) { PlayerPrefsC::SetInt(kDataEventCountKey, count); }

bool UserDataServices::NonternetConnection() { return !Service<Network>().isReachable; }

// A key with a dot, such as "shop.gold", is never queued. The last parameter is ignored.
void UserDataServices::ChangePrivateNewValue(std::string_view key, const Json& value, bool) {
  if (key.find('.') != std::string_view::npos) return;
  QueueUpload(key, value);
  // Must come before SaveCachedData, which returns without writing while this is false.
  private_change = true;
  // Kept at once: a change that is only in memory would be lost to the server by a crash before the next upload.
  SaveCachedData();
  OnDataChange.Next();
  // Offline, the gate is closed as well, so the upload that the signal above starts finds
  // allowUpload false and leaves the queue for later.
  if (NonternetConnection()) AllowUpload(false, "ChangePrivateNewValue_NonternetConnection");
}

void UserDataServices::QueueUpload(std::string_view key, const Json& value) {
  LoadQueues();
  // With the count at 7, a change of "coins" becomes entry "8". A further change becomes "9" and
  // removes "8".
  const int number = DataChangeCount() + 1;
  DataChangeCount(number);
  // Only a key's newest value matters to the server, so an earlier change of it goes: the queue of a player who
  // stays offline holds each key once, however long they play.
  std::erase_if(PrivateDataQueueNew, [key](const auto& queued) { return queued.second.Key == key; });
  net::DataField& entry = PrivateDataQueueNew[std::to_string(number)];
  entry.Key = std::string(key);
  // Kept as JSON text, so a string keeps its quotes and its type can be told again later.
  entry.Val = net::AnyJson::Of(value.Dump());
}

void UserDataServices::UploadPrivateData() {
  LoadQueues();
  if (PrivateDataQueueNew.empty()) return;
  if (!allowUpload || !ZentorIO::IsLogined()) {
    SaveCachedData();
    return;
  }
  net::UpdatePrivateDataV1Request request;
  request.Data = PrivateDataQueueNew;
  // Remembers the numbers, not the keys. If "coins" was sent as "8" and changes again before the
  // reply, the new value sits under "9"; the reply erases "8" and the newer value stays for the
  // next upload.
  std::vector<std::string> sent;
  for (const auto& [number, field] : request.Data) sent.push_back(number);
  ZentorIO::Instance().SendMessageT(
      request,
      [this, sent](const net::MessageResponse&) {
        for (const std::string& number : sent) PrivateDataQueueNew.erase(number);
        // Forces the shortened queue to be written; otherwise the sent entries would return after
        // a restart.
        private_change = true;
        SaveCachedData();
      },
      [this](const net::ZentorError&) { SaveCachedData(); }, kUploadSeconds, [this] { SaveCachedData(); });
}

void UserDataServices::SaveCachedData() {
  if (!private_change) return;
  try {
    LoadQueues();
    net::RecordMap<net::DataField> queue(PrivateDataQueueNew);
    DevicePreferences().SetString(PlayerPrefsP::DeviceKey(kPrivateQueueKey), net::CollectionToJsonText(queue));
    // Cleared only after the text is stored, so a save that throws is tried again on the next
    // call.
    private_change = false;
  } catch (const std::exception& error) {
    Log::Error(std::string("Save Error") + error.what());
  }
}

void UserDataServices::AllowUpload(bool allow, const std::string& location) {
  ZentorIO& client = ZentorIO::Instance();
  if (allow) client.SendMessageAsync(net::RemoteConfigRequest());
  // The signal goes out before allowUpload changes, so a subscriber that runs at once still meets
  // the old gate.
  ZentorObservable::SetLoginSuccess(allow);
  // Must precede the uploads below, which check it and would otherwise just save.
  allowUpload = allow;
  if (allow) {
    client.QueueRequest(true);
    UploadPrivateData();
    UploadEventStream();
  } else {
    // Closing the gate stores both queues, so what waits is not lost if the game ends before it
    // opens again.
    SaveCachedData();
    SaveEventCached();
  }
  WriteLog(location, "AllowUpload", "");
}

// Loads first, so that the stored queue cannot be read back in after the clearing. Setting
// private_change makes the empty queue replace the stored one. The event queue goes too, while the
// change count stays as it is.
void UserDataServices::ClearPrivateQueue(const std::string& location) {
  LoadQueues();
  PlayerPrefsP::DeleteAll();
  PrivateDataQueueNew.clear();
  private_change = true;
  SaveCachedData();
  WriteLog(location, "ClearPrivateQueue", "");
  ClearEventQueue();
}

void UserDataServices::WriteLog(const std::string& reason, const std::string& action, const std::string& note) {
  ZentorIO::Instance().LogClient(reason, action, note);
}

// Nothing happens until someone subscribes, so the lambda holds copies of its arguments. It
// converts all values before it touches the preferences, then deletes the listed keys, then
// writes. With data {"coins": 5, "sound": true} and the protected key "INT|coins", coins is stored
// as 5 and sound as 1, both under protected keys.
Stream<bool> UserDataServices::ProcessDataD(const DataMap& data, const KeyList& allKey, const KeyList& protectedKey) {
  return Stream<bool>([data, allKey, protectedKey](Observer<bool> observer) {
    std::set<std::string, std::less<>> protectedKeys;
    for (const std::string& listed : protectedKey) protectedKeys.insert(BareProtectedKey(listed));
    std::vector<PendingWrite> writes;
    try {
      for (const auto& [key, value] : data) {
        // A null value is not written, but its key is still deleted below if a list names it, so
        // null works as a removal.
        if (key.empty() || value.IsNull()) continue;
        const Preferences::Value stored = Convert(key, value);
        const bool isBool = Json::Parse(value.text).IsBool();
        // A bool is protected even when the list does not name it; other values need to be listed.
        const bool isProtected = isBool || protectedKeys.contains(key);
        writes.push_back({isProtected ? PlayerPrefsP::DeviceKey(key) : key, stored});
      }
    } catch (const std::exception& error) {
      // Nothing has been touched yet: the save stays whole.
      Log::Error(std::string("HandleDataChanged ") + error.what());
      // Ends the stream with the error and without a value, so subscribers run their error handler
      // alone.
      observer.Fail(std::current_exception());
      return;
    }
    Preferences& preferences = DevicePreferences();
    // Deletes every listed key, not just those with new values, so that what the server no longer
    // holds disappears here too. This has to come before the writing, or it would erase the new
    // values.
    for (const std::string& key : protectedKeys) {
      if (!IsDeviceOnly(PlayerPrefsP::DeviceKey(key))) preferences.DeleteKey(PlayerPrefsP::DeviceKey(key));
    }
    for (const std::string& key : allKey) {
      if (!IsDeviceOnly(key)) preferences.DeleteKey(key);
    }
    for (const PendingWrite& write : writes) {
      // A server value aimed at this device's own keys is skipped, so the stored queues and
      // counters survive a download.
      if (IsDeviceOnly(write.deviceKey)) continue;
      preferences.Set(write.deviceKey, write.value);
    }
    PlayerPrefsP::DeleteAll();
    // Sent after the last write, so a subscriber reads the finished save.
    observer.Next(true);
    observer.Complete();
  });
}

void UserDataServices::Reload() {
  const int scene = ActiveScene();
  // A battle is left for the lobby only in campaign mode; in another mode it goes on.
  const bool isCampaignBattle =
      scene == LoadingScene::kBattle && RunningProfile().CurrentGameMode == GameMode::CAMPAIGN;
  if (scene == LoadingScene::kLobby || isCampaignBattle) {
    LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
  } else {
    // Nothing reloads to take the overlay away, and a battle may be going on under it.
    HideOverlay();
  }
}

// Shows the overlay outside the loading scene, then applies the data. Success opens the gate,
// which sends what is still queued, then reloads and takes over the server's version as the change
// count. Failure just hides the overlay and leaves the gate as it was.
void UserDataServices::HandlePrivateData(const DataMap& data, const KeyList& allKey, int dataVersion,
                                         const KeyList& protectedKey, const std::string& location) {
  if (ActiveScene() != LoadingScene::kLoading) WaitingCanvasNet::Instance()->Show("", {}, kOverlaySeconds);
  ProcessDataD(data, allKey, protectedKey)
      .Subscribe(
          Life(),
          [this, dataVersion](bool) {
            AllowUpload(true, "HandlePrivateData ProcessDataD");
            Reload();
            DataChangeCount(dataVersion);
          },
          [](std::exception_ptr) { HideOverlay(); });
  // Logged whether or not the data could be applied.
  WriteLog(ReasonUpdateData, "DownloadData", "HandlePrivateData" + location);
}

// Unlike HandlePrivateData, this closes the gate first, so that no queued local value goes out
// while the save is being replaced, and it asks the player to confirm the message before loading
// the lobby. If the data fails, ProcessDataD has logged it and uploads stay off until another
// AllowUpload(true).
void UserDataServices::HandleDataChanged(const std::string& message, const DataMap& data, const KeyList& allKey,
                                         int dataVersion, const KeyList& protectedKey, const std::string& location) {
  AllowUpload(false, "HandleDataChanged");
  ProcessDataD(data, allKey, protectedKey)
      .Subscribe(
          Life(),
          [this, message, dataVersion](bool) {
            AllowUpload(true, "HandlePrivateData ProcessDataD");
            // In the loading scene the data is applied without a dialog.
            if (ActiveScene() != LoadingScene::kLoading) {
              DialogBehaviour::Instance()->ShowDialogConfirm(
                  StringLocalize::tit_Warning(), message, [] { LoadingScene::LoadLevelAsync(LoadingScene::kLobby); });
            }
            DataChangeCount(dataVersion);
          },
          [](std::exception_ptr) {});
  WriteLog(ReasonUpdateData, "DownloadData", "HandlePrivateData" + location);
}

// Gathers the listed values in the form of a change queue, without touching the real one.
Stream<ChangeQueue> UserDataServices::AllDeviceData(const KeyList& allKey, const KeyList& protectedKey) {
  return Stream<ChangeQueue>([allKey, protectedKey](Observer<ChangeQueue> observer) {
    ChangeQueue values;
    int number = 0;
    const auto add = [&values, &number](const std::string& key, const Json& value) {
      net::DataField& field = values[std::to_string(number)];
      field.Key = key;
      field.Val = net::AnyJson::Of(value.Dump());
    };
    const Preferences& preferences = DevicePreferences();
    for (const std::string& key : allKey) {
      // Counts listed keys, not found ones: for "a", "b" and "c" with "b" absent, the entries are
      // "1" and "3". The protected keys carry on from there, so no number is used twice.
      ++number;
      if (!preferences.HasKey(key)) continue;
      // The plain list names no types, so text, int and float are tried in turn and the first that
      // gives a value wins. Empty text counts as nothing.
      if (const std::string text = preferences.GetString(key); !text.empty()) {
        add(key, text);
      } else if (const int whole = preferences.GetInt(key, kNotStored); whole != kNotStored) {
        add(key, whole);
      } else if (const float real = preferences.GetFloat(key, kNotStored); real != kNotStored) {
        add(key, real);
      }
    }
    for (const std::string& listed : protectedKey) {
      const auto bar = listed.find('|');
      // Needs exactly one bar: "INT|coins" splits into type INT and key coins. An entry with none
      // or two is skipped and takes no number.
      if (bar == std::string::npos || listed.find('|', bar + 1) != std::string::npos) continue;
      const std::string type = listed.substr(0, bar);
      const std::string key = listed.substr(bar + 1);
      ++number;
      if (!PlayerPrefsP::HasKey(key)) continue;
      // Caught for each key, so one value that cannot be read is logged and the others still go
      // in.
      try {
        if (type == "STR") {
          if (const std::string text = PlayerPrefsP::GetString(key); !text.empty()) add(key, text);
        } else if (type == "INT") {
          if (const int whole = PlayerPrefsP::GetInt(key, kNotStored); whole != kNotStored) add(key, whole);
        } else if (type == "FLO") {
          if (const float real = PlayerPrefsP::GetFloat(key, kNotStored); real != kNotStored) add(key, real);
        } else if (type == "BOOL") {
          // Needs no marker value: HasKey has already shown that the key is there.
          add(key, PlayerPrefsP::GetBool(key, false));
        }
      } catch (const std::exception& error) {
        Log::Error(std::string(error.what()) + key);
      }
    }
    observer.Next(values);
    observer.Complete();
  });
}

// Unlike changes, events are never merged: two with the same name remain two entries. The queue is
// stored before the signal, so the event survives if the upload never starts.
void UserDataServices::EventStream(const std::string& eventName, const DataMap& data) {
  LoadQueues();
  const int number = DataEventCount() + 1;
  DataEventCount(number);
  EventStreamData& entry = Event_queue[std::to_string(number)];
  entry.Event_Name = eventName;
  entry.Data = data;
  SaveEventCached();
  OnStreamEventChange.Next();
}

void UserDataServices::UploadEventStream() {
  LoadQueues();
  if (Event_queue.empty()) return;
  if (!allowUpload || !ZentorIO::IsLogined()) {
    SaveEventCached();
    return;
  }
  // Sends one event per request, the first in the map. These names refer into the map, so the
  // request gets copies.
  const auto& [number, entry] = *Event_queue.begin();
  net::EventStreamRequest request;
  request.Event_ID = number;
  request.Event_Name = entry.Event_Name;
  request.Data = entry.Data;
  ZentorIO::Instance().SendMessageT(
      request,
      [this, id = number](const net::MessageResponse&) {
        Event_queue.erase(id);
        SaveEventCached();
        // Each reply starts the next upload, which empties the queue one event at a time. After a
        // failure the chain stops, and a new event or AllowUpload(true) starts it again.
        if (!Event_queue.empty()) OnStreamEventChange.Next();
      },
      [this](const net::ZentorError&) { SaveEventCached(); }, kUploadSeconds, [this] { SaveEventCached(); });
}

// Has no changed flag like that of SaveCachedData, so every call writes the whole queue.
void UserDataServices::SaveEventCached() {
  try {
    LoadQueues();
    net::RecordMap<EventStreamData> queue(Event_queue);
    DevicePreferences().SetString(kEventQueueKey, net::CollectionToJsonText(queue));
  } catch (const std::exception& error) {
    Log::Error(std::string("Save Error") + error.what());
  }
}

// Leaves the event count alone, so later events do not reuse the numbers of cleared ones.
void UserDataServices::ClearEventQueue() {
  LoadQueues();
  Event_queue.clear();
  SaveEventCached();
}

// Goes straight to the client, past both queues and the allowUpload gate.
void UserDataServices::ChangeScoreValue(const std::string& key, int value) {
  net::UpdateScoreRequest request;
  request.Key = key;
  request.Value = value;
  ZentorIO::Instance().SendMessageG(request);
}

void ZentorObservable::SetLoginSuccess(bool value) {
  ZentorObservable& signals = Service<ZentorObservable>();
  // Signals only a real change, so repeated AllowUpload(true) calls notify once. The new value is
  // in place before subscribers run.
  if (std::exchange(signals.loginSuccess, value) != value) signals.loginSuccessChanged.Next(value);
}

// Emits at once if the client is logged in, otherwise on a login that follows. The check is made
// when this is called, not on subscription, so subscribe without delay.
Stream<> ZentorObservable::LoginSubject() {
  if (ZentorIO::IsLogined()) return Stream<>::Just({});
  return Stream<>([](Observer<std::monostate> observer) {
    // Tied to the observer's own subscription, so ending that also ends the listening for logins.
    ZentorLoginObservable().Subscribe(observer.subscription.OwnerLife(),
                                      [observer](const net::ProfileModel&) { observer.Next({}); });
  });
}

}  // namespace pyre
