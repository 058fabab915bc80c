#pragma once

#include <string>

#include "lobby/LobbyModeHooks.h"

namespace pyre {

/// What the profile asks of the account backend and the social login. The defaults are those of a game without either.
struct AccountHooks {
  virtual ~AccountHooks() = default;

  virtual bool IsFacebookLoggedIn() { return false; }
  /// Its outcome comes as an `EventLoginFBSuccess`.
  virtual void FirstLogin() { LobbyModeHooks::ShowComingSoon(); }
  virtual std::string ServerName() { return "Publish"; }
};

}  // namespace pyre
