#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/data/Json.h"

/// Settings that can change without a new build. Every read gives the default that holds when its source has no usable
/// value: the `Get` family reads the remote-configuration service, the `Remote` family the table that the backend
/// pushes.
namespace pyre::ZentorRemoteConfig {

std::string GetStringConfig(std::string_view key, std::string_view defaultValue);
bool GetBoolConfig(std::string_view key, bool defaultValue);
int GetIntConfig(std::string_view key, int defaultValue);
float GetFloatConfig(std::string_view key, float defaultValue);
/// For a JSON object of number lists, such as {"dates":[6,0]}. A remote text that lacks one of the default's lists
/// gives the default.
Json GetListsConfig(std::string_view key, std::string_view defaultJson);

std::string RemoteStringConfig(std::string_view key, std::string_view defaultValue);
/// True only for the number 1.
bool RemoteBoolConfig(std::string_view key, bool defaultValue);
int RemoteIntConfig(std::string_view key, int defaultValue);
float RemoteFloatConfig(std::string_view key, float defaultValue);

/// Once: lets reads reach the service if it has started, and loads the cached copy of the backend's table.
void RemoteConfigServiceInit(bool hasServiceStarted);
bool InitSuccess();
/// Fetches and activates the service's values; `onEnded` runs whatever the outcome.
void FetchData(Action onEnded = {});
/// The same, ignoring the service's cache.
void FetchDataNow(Action onEnded = {});
/// Replaces the backend's whole table with a JSON object; anything else is ignored.
void OnLoadConfig(const Json& data);

}  // namespace pyre::ZentorRemoteConfig
