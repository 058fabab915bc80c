/*
 * Sends requests to the backend over the socket. Most go through EmitRequest, which turns an
 * envelope into text, emits it and sorts the acknowledgement into success, error or no reply.
 * Plain sends are kept nowhere. Guaranteed ones first enter a numbered queue stored on the device
 * and leave it once an answer comes; SendQueued sends one entry and UploadRequestQueue picks the
 * next for the chain. The stored entries are loaded by Queue(), so reach them through it and not
 * through requestQueue. One-way messages skip EmitRequest and ask for no acknowledgement.
 */
#include <set>

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/screens/WaitingCanvas.h"
#include "online/backend/ZentorIO.h"
#include "online/social/FBManager.h"

namespace pyre {
namespace {

using net::ZentorError;
using net::ZentorErrorCode;

const ZentorError kNotLoggedIn(ZentorErrorCode::NotLogin, "");

// Observers fail with an exception_ptr, so a backend error has to be wrapped before a stream can
// carry it.
std::exception_ptr AsException(const ZentorError& error) {
  return std::make_exception_ptr(net::ZentorException(error));
}

}  // namespace

/// Requests that must reach the server, kept on the device until it takes them. The chain sends one at a time, in
/// the order of the keys' texts; a request sent at once while logged in waits here for its reply too.
struct ZentorIO::GuaranteedQueue {
  struct Callbacks {
    SuccessCallback onSuccess;
    ErrorCallback onError;
    bool logSuccess = false;
  };

  // Keys are the decimal texts of a counter, and the map sorts them as text: "10" comes before
  // "2".
  std::map<std::string, net::MessageData> entries;
  /// Only for the requests of this run: a request restored from the device reports to nobody.
  std::map<std::string, Callbacks> callbacks;
  // Holds keys sent by the chain and keys sent directly, so that neither route sends an entry
  // already waiting for its reply.
  std::set<std::string> inFlight;
  /// The entry that the chain waits on.
  std::string chainKey;
  bool isLoaded = false;

  // The entries stay, so each becomes eligible for the chain again. A late reply to a forgotten
  // send still settles its entry.
  void ForgetInFlight() {
    inFlight.clear();
    chainKey.clear();
  }

  void Load() {
    // The flag is set before the read, so a stored text that fails to read is not tried again in
    // this run.
    if (std::exchange(isLoaded, true)) return;
    const std::string stored = DevicePreferences().GetString(REQUEST_GUARANTEED_CACHED);
    if (stored.empty()) return;
    net::RecordMap<net::MessageData> map(entries);
    if (const net::ReadError error = net::ReadCollection(stored, map)) {
      Log::Error("The stored requests do not read, and are dropped: " + error.what);
      // The read fills entries in place and may have stopped halfway, so whatever it did add is
      // cleared too.
      entries.clear();
    }
  }

  // Gives the first key, in text order, that is not waiting for a reply. With entries "1", "2" and
  // "3" and "1" in flight it gives "2"; with all in flight or none kept it gives nothing.
  std::optional<std::string> NextForChain() const {
    for (const auto& [key, entry] : entries) {
      if (!inFlight.contains(key)) return key;
    }
    return std::nullopt;
  }
};

// Every access passes through Load, which does its work only the first time. That also puts
// loading before the first save, which would otherwise overwrite the stored requests with an empty
// map.
ZentorIO::GuaranteedQueue& ZentorIO::Queue() {
  if (!requestQueue) requestQueue = std::make_unique<GuaranteedQueue>();
  requestQueue->Load();
  return *requestQueue;
}

ZentorIO::ZentorIO() : requestQueue(std::make_unique<GuaranteedQueue>()), facebook(std::make_unique<FBManager>()) {
  ServerList = {{Server::Publish, ServerUrl(Server::Publish)}, {Server::Test, ServerUrl(Server::Test)}};
}

// Defined here because destroying the unique_ptr needs the complete GuaranteedQueue, which is
// defined in this file.
ZentorIO::~ZentorIO() = default;

void ZentorIO::ForgetRequestsInFlight() { Queue().ForgetInFlight(); }

// Counts entries in flight as well, since an entry stays in the map until it is answered.
int ZentorIO::QueuedRequestCount() { return static_cast<int>(Queue().entries.size()); }

// Exactly which callback runs decides the fate of a guaranteed request: onSuccess and onError both
// mean that an answer came, onNoReply that none did. onNoReply can run before this method returns,
// when there is no socket or the emit fails.
void ZentorIO::EmitRequest(const net::MessageData& envelope, std::string_view event, SuccessCallback onSuccess,
                           ErrorCallback onError, std::function<void()> onNoReply) {
  const auto readReply = [onSuccess, onError, onNoReply](const BackendSocket::AckReply& ack) {
    if (!ack.ok) {
      if (onNoReply) onNoReply();
      return;
    }
    net::MessageResponse reply;
    if (const net::ReadError error = net::ReadRecord(ack.json, reply)) {
      Log::Warning("A reply that does not read: " + error.what);
      // An unreadable reply counts as an answer, so a guaranteed request leaves the queue here
      // just as a refused one does.
      if (onError) onError(ZentorError());
      return;
    }
    if (reply.IsSuccess()) {
      if (onSuccess) onSuccess(reply);
    } else if (onError) {
      // A refusal that gives no reason is still a refusal.
      onError(reply.Error.value_or(ZentorError()));
    }
  };
  try {
    if (!socketManager || !socketManager->EmitWithAck(event, net::ToJsonText(envelope), 0, readReply)) {
      if (onNoReply) onNoReply();
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("A request could not be sent: ") + error.what());
    if (onNoReply) onNoReply();
  }
}

// Passes no onNoReply, so a send that gets no acknowledgement ends without calling either
// callback.
void ZentorIO::SendMsg(const net::MessageData& envelope, SuccessCallback onSuccess, ErrorCallback onError,
                       std::string_view event) {
  EmitRequest(envelope, event, std::move(onSuccess), std::move(onError), {});
}

void ZentorIO::SendMessageP(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError) {
  // The error is reported before this method returns, so callers must have their state ready
  // before they call.
  if (!IntenetAvaiable()) {
    if (onError) onError(ZentorError(ZentorErrorCode::CheckInternet, "Check internet"));
    return;
  }
  SendMsg(net::MessageData(request.Name, request), std::move(onSuccess), std::move(onError));
}

void ZentorIO::SendMessage(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError, float,
                           TimeOutCallback) {
  if (!IsLogined()) {
    if (onError) onError(kNotLoggedIn);
    return;
  }
  SendMessageP(request, std::move(onSuccess), std::move(onError));
}

void ZentorIO::SendMessageT(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError,
                            float timeout, TimeOutCallback onTimeOut) {
  if (!IsLogined()) {
    if (onError) onError(kNotLoggedIn);
    return;
  }
  // The time-out tells the caller; a reply that comes later is still handed over.
  auto answered = std::make_shared<bool>(false);
  // Started before the send because both reply handlers capture its handle, and the offline error
  // can reach them while SendMessageP is still running.
  const TimerHandle limit = Timers::After(
      Life(), timeout,
      [answered, onTimeOut] {
        if (!*answered && onTimeOut) onTimeOut();
      },
      TimeBase::Real);
  SendMessageP(
      request,
      [answered, limit, onSuccess](const net::MessageResponse& reply) {
        *answered = true;
        limit.Dispose();
        if (onSuccess) onSuccess(reply);
      },
      [answered, limit, onError](const ZentorError& error) {
        *answered = true;
        limit.Dispose();
        if (onError) onError(error);
      });
}

void ZentorIO::SendMessageG(const net::MessageRequest& request) { SendMessageG(request, {}, {}, /*logSuccess=*/true); }

void ZentorIO::SendMessageG(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError) {
  SendMessageG(request, std::move(onSuccess), std::move(onError), /*logSuccess=*/false);
}

void ZentorIO::SendMessageG(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError,
                            bool logSuccess) {
  GuaranteedQueue& queue = Queue();
  // The counter is stored as well, so numbering goes on across runs: a stored 41 makes this
  // request "42", and an empty store starts at "1".
  const int count = DevicePreferences().GetInt(REQUEST_GUARANTEED_COUNT, 0) + 1;
  DevicePreferences().SetInt(REQUEST_GUARANTEED_COUNT, count);
  const std::string key = std::to_string(count);
  queue.entries.try_emplace(key, request.Name, request);
  // Saved before the send, so the request survives if the run ends while the reply is awaited.
  SaveCachedData();
  // Kept in memory only: a request that outlives the run reports to nobody.
  queue.callbacks[key] = {std::move(onSuccess), std::move(onError), logSuccess};
  // When logged out the request just stays in the queue, to be sent later by the chain.
  if (IsLogined()) SendQueued(key, /*isChain=*/false);
}

void ZentorIO::SendQueued(const std::string& key, bool isChain) {
  GuaranteedQueue& queue = Queue();
  const auto found = queue.entries.find(key);
  if (found == queue.entries.end()) return;
  // Marked before the emit, because a failed emit settles at once. Marking it afterwards would
  // leave the key in flight with no reply to come.
  queue.inFlight.insert(key);
  if (isChain) queue.chainKey = key;
  // Ends one attempt. With isDone the entry and its callbacks are dropped; without it both stay,
  // and the key can be picked again. It sends nothing itself but announces on OnDataChange that an
  // entry is ready.
  const auto settle = [this, key, isChain](bool isDone) {
    GuaranteedQueue& queue = Queue();
    queue.inFlight.erase(key);
    // After ForgetInFlight the chain may be waiting on another key, and a late reply to this one
    // must not release it.
    if (isChain && queue.chainKey == key) queue.chainKey.clear();
    if (isDone) {
      queue.entries.erase(key);
      queue.callbacks.erase(key);
    }
    SaveCachedData();
    if (queue.NextForChain()) OnDataChange.Next();
  };
  EmitRequest(
      found->second, net::Events::kMsg,
      [this, key, settle](const net::MessageResponse& reply) {
        // Copied first, because settle erases the entry. A request restored from the device has
        // none, and the lookup then yields empty callbacks.
        const GuaranteedQueue::Callbacks callbacks = Queue().callbacks[key];
        settle(true);
        if (callbacks.logSuccess) Log::Debug("------ " + net::ToJsonText(reply));
        if (callbacks.onSuccess) callbacks.onSuccess(reply);
      },
      [this, key, settle](const ZentorError& error) {
        // The server has read it and said no: sending it again would only block those behind it.
        Log::Warning("The server refused a kept request: " + error.ToString());
        const GuaranteedQueue::Callbacks callbacks = Queue().callbacks[key];
        settle(true);
        if (callbacks.onError) callbacks.onError(error);
      },
      [settle] { settle(false); });
}

// Announces the change whether sending is allowed or stopped; it uploads nothing directly.
void ZentorIO::QueueRequest(bool allow) {
  allowQueue = allow;
  OnDataChange.Next();
}

void ZentorIO::UploadRequestQueue() {
  if (!allowQueue) return;
  GuaranteedQueue& queue = Queue();
  // One chain request at a time: the next waits until settle or ForgetInFlight clears the key.
  // Direct sends do not hold the chain up.
  if (!queue.chainKey.empty()) return;
  if (const auto next = queue.NextForChain()) SendQueued(*next, /*isChain=*/true);
}

void ZentorIO::SaveCachedData() {
  try {
    net::RecordMap<net::MessageData> map(Queue().entries);
    // Writes the whole map each time, including entries in flight, so those are sent again in a
    // later run if no answer came.
    DevicePreferences().SetString(REQUEST_GUARANTEED_CACHED, net::CollectionToJsonText(map));
  } catch (const std::exception& error) {
    Log::Error(std::string("Save Error") + error.what());
  }
}

Stream<std::string> ZentorIO::SendMessageText(const net::MessageRequest& request, float timeout, bool showLoading) {
  // Built now and captured by value, so the caller's request need not outlive this call.
  const net::MessageData envelope(request.Name, request);
  return Stream<std::string>([this, envelope, timeout, showLoading](Observer<std::string> observer) {
    SendLoginRequest(showLoading)
        .Subscribe(
            Life(),
            [this, envelope, timeout, showLoading, observer](auto) {
              if (showLoading) WaitingCanvasNet::Instance()->Show("", {}, timeout);
              auto cancelled = std::make_shared<bool>(false);
              // The limit starts only after login has succeeded, so time spent logging in does not
              // count. It is also what ends the stream when no acknowledgement comes, as
              // EmitRequest gets no onNoReply below.
              const TimerHandle limit = Timers::After(
                  Life(), timeout,
                  [cancelled, showLoading, observer] {
                    *cancelled = true;
                    if (showLoading) WaitingCanvasNet::Instance()->Hide();
                    observer.Fail(std::make_exception_ptr(TimeoutError()));
                  },
                  TimeBase::Real);
              EmitRequest(
                  envelope, net::Events::kMsg,
                  [cancelled, limit, showLoading, observer](const net::MessageResponse& reply) {
                    if (showLoading) WaitingCanvasNet::Instance()->Hide();
                    // The observer has already failed with the time-out, so a late reply is
                    // dropped, unlike in SendMessageT.
                    if (*cancelled) return;
                    limit.Dispose();
                    observer.Next(reply.Body.text);
                    observer.Complete();
                  },
                  [cancelled, limit, showLoading, observer](const ZentorError& error) {
                    if (showLoading) WaitingCanvasNet::Instance()->Hide();
                    if (*cancelled) return;
                    limit.Dispose();
                    Log::Error("zentorError  " + error.ErrorMessage);
                    observer.Fail(AsException(error));
                  },
                  {});
            },
            [observer](std::exception_ptr error) { observer.Fail(error); });
  });
}

void ZentorIO::SendMessageAsync(const net::MessageRequest& request) {
  if (!IsLogined() || !socketManager) return;
  try {
    socketManager->Emit(net::Events::kMsgAsync, net::ToJsonText(net::MessageData(request.Name, request)));
  } catch (const std::exception& error) {
    Log::Error(std::string("A message could not be sent: ") + error.what());
  }
}

void ZentorIO::SendMessageTimeServer(const net::MessageRequest& request, SuccessCallback onSuccess,
                                     ErrorCallback onError, float, TimeOutCallback) {
  if (!IsLogined()) {
    if (onError) onError(kNotLoggedIn);
    return;
  }
  // Goes straight to SendMsg, without the connection check that SendMessageP makes.
  SendMsg(net::MessageData(request.Name, request), std::move(onSuccess), std::move(onError), net::Events::kGetTime);
}

namespace {

// Sends the request itself, without the MessageData envelope that the other sends use, and does
// nothing when logged out or without a socket.
void EmitBare(BackendSocket* socketManager, std::string_view event, const net::MessageRequest& request) {
  if (!ZentorIO::IsLogined() || !socketManager) return;
  socketManager->Emit(event, net::ToJsonText(request));
}

}  // namespace

void ZentorIO::SendMessageClan(const net::MessageRequest& request) {
  EmitBare(GetSocket(), net::Events::kClan, request);
}

void ZentorIO::SendMessageGuildChat(const net::MessageRequest& request) {
  EmitBare(GetSocket(), net::Events::kGuildChat, request);
}

void ZentorIO::SendMessageMailBox(const net::MessageRequest& request) {
  EmitBare(GetSocket(), net::Events::kMail, request);
}

void ZentorIO::LogClient(const std::string& reason, const std::string& action, const std::string& note) {
  // Logging is on unless the remote config turns it off. Entries go by SendMessage and not the
  // queue, so one made while logged out is lost.
  if (!ZentorRemoteConfig::RemoteBoolConfig("log_client_data_handle", true)) return;
  net::LogDongbo entry;
  entry.Reason = reason;
  entry.Action = action;
  entry.Note = note;
  SendMessage(entry);
}

}  // namespace pyre
