#pragma once

#include <string>

#include "net/messages/WorldScore.h"

namespace pyre {

struct Sprite;

/// Another player's collection over the lobby, with the name and picture of their row. Made once and kept while the
/// lobby stands.
void OpenPopupProfileUserWS(const net::InfoProfileWS& data, const std::string& name, const Sprite* avatar);
/// The reminder to link the account to a social sign-in.
void OpenPopupAttentionLoginFB();

}  // namespace pyre
