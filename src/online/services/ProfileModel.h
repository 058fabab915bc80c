#pragma once

#include "net/messages/Catalogue.h"

namespace pyre {

/// The player's account as the backend gives it at login.
using ProfileModel = net::ProfileModel;
using UserRole = net::UserRole;

}  // namespace pyre
