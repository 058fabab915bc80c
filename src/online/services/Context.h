#pragma once

#include "engine/core/Engine.h"
#include "online/services/ProfileModel.h"

namespace pyre {

/// Holds the account of the player who is logged in.
class Context {
 public:
  /// Empty before the first login.
  static const ProfileModel& CurrentUserProfile() { return Service<Context>().profile; }
  static void SetCurrentUserProfile(ProfileModel loggedIn) { Service<Context>().profile = std::move(loggedIn); }
  static void ExitGame() { Engine::Current().RequestQuit(); }

 private:
  ProfileModel profile;
};

}  // namespace pyre
