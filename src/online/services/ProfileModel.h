#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace pyre {

enum class UserRole { Player = 0, Tester = 1, Manager = 2, Admin = 99 };

/// The player's account as the backend gives it at login.
struct ProfileModel {
  /// Members that the reply lacks stay empty.
  static ProfileModel FromJson(const Json& body);

  std::string CountryCode;
  std::string ZentorId;
  std::string FacebookId;
  std::string GoogleId;
  std::string GameCenterId;
  int DataVersion = 0;
  std::string DisplayName;
  std::string AvatarUrl;
  float LTVInApp = 0;
  bool NewlyCreated = false;
  bool UploadAll = false;
  pyre::UserRole UserRole = pyre::UserRole::Player;
  /// The server's copy of the saved values, and which of their keys belong to each of the two synced stores.
  Json Data;
  std::vector<std::string> AllKey;
  std::vector<std::string> ProtectedKey;
  Json Settings;
};

}  // namespace pyre
