#include "foundation/save/PlayerDataManager.h"

namespace pyre {

PYRE_BEHAVIOUR(PlayerDataManager);

}  // namespace pyre
