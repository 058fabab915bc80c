/*
 * Answers true in a tester build, and otherwise goes by the current profile's role.
 */
#include "online/services/TesterAccess.h"

#include "online/services/Context.h"

namespace pyre {

bool IsTester() {
#ifdef PYRELUNE_TESTER_BUILD
  return true;
#else
  return Context::CurrentUserProfile().UserRole == UserRole::Tester;
#endif
}

}  // namespace pyre
