/*
 * Forwards small account, event and push operations to ZentorIO and UserDataServices, and keeps no
 * state of its own. The link checks read the current user profile anew at each call and count an
 * account as linked when its id is not empty. The two requests built here share one time limit.
 */
#include "online/sync/ZentorServices.h"

#include "engine/core/Log.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"

namespace pyre::ZentorServices {
namespace {

constexpr float kRequestSeconds = 10;

}  // namespace

bool IsFBLinked() { return !Context::CurrentUserProfile().FacebookId.empty(); }
bool IsGoogleLinked() { return !Context::CurrentUserProfile().GoogleId.empty(); }
bool IsGameCenterLinked() { return !Context::CurrentUserProfile().GameCenterId.empty(); }
bool IsVerified() { return IsFBLinked() || IsGoogleLinked() || IsGameCenterLinked(); }

Stream<> LoginSequence(bool showLoading) { return ZentorIO::Instance().SendLoginRequest(showLoading); }

void WritePlayerEvent(const std::string& eventName, const DataMap& data) {
  UserDataServices::Instance().EventStream(eventName, data);
}

void RegisterForPush(const std::string& token) {
  // First() ends the subscription after one login, so a later login does not send the token again
  // through this call. The lambda copies the token because the login may come long after the
  // caller's string is gone.
  ZentorObservable::LoginSubject().First().Subscribe(
      Life(),
      [token](auto) {
        net::UpdateDeviceToken request;
        request.PushToken = token;
        ZentorIO::Instance()
            .SendMessage<net::MessageResponse>(request, kRequestSeconds, false)
            .Subscribe(Life(), {}, [](std::exception_ptr) {});
      },
      [](std::exception_ptr error) {
        // Only a failure of the wait for the login gets here; the request's own errors end in the
        // empty handler above.
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
          Log::Error(std::string("LoginSequence") + thrown.what());
        }
      });
}

Stream<net::CloudDataResponse> GetValue(const std::string& key, const net::AnyJson& defaultValue) {
  net::ClouDataRequest request;
  request.Key = key;
  request.Default = defaultValue;
  return ZentorIO::Instance().SendMessage<net::CloudDataResponse>(request, kRequestSeconds, false);
}

}  // namespace pyre::ZentorServices
