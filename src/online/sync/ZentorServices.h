#pragma once

#include <string>

#include "engine/scene/Stream.h"
#include "net/messages/Catalogue.h"
#include "online/sync/UserDataServices.h"

namespace pyre {

/// Small operations over the backend client: which accounts the player is linked to, the login for the link flows,
/// the player events, and two requests.
namespace ZentorServices {

bool IsFBLinked();
bool IsGoogleLinked();
bool IsGameCenterLinked();
bool IsVerified();
/// Completes when logged in, or fails with the login's error.
Stream<> LoginSequence(bool showLoading);
void WritePlayerEvent(const std::string& eventName, const DataMap& data);
/// Once logged in, tells the backend where to send push messages; its errors are ignored.
void RegisterForPush(const std::string& token);
/// One value of the player's cloud data, or `defaultValue` when the server has none.
Stream<net::CloudDataResponse> GetValue(const std::string& key, const net::AnyJson& defaultValue);

}  // namespace ZentorServices

/// The maker's logging, which keeps nothing.
namespace DebugManager {

inline void Log(std::string_view) {}
inline void Log(std::string_view, std::string_view) {}
inline void LogError(std::string_view) {}
template <class... Arguments>
void LogErrorFormat(std::string_view, const Arguments&...) {}

}  // namespace DebugManager
}  // namespace pyre
