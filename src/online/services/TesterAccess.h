#pragma once

namespace pyre {

/// Whether this player may use the tester's tools: the backend said at this run's login that the account is a
/// tester's, or the game was built for testing (the CMake option PYRELUNE_TESTER_BUILD, off in every build that is
/// shipped). Nothing on the device can grant it: the role is never saved, and it lasts only as long as the login.
bool IsTester();

}  // namespace pyre
