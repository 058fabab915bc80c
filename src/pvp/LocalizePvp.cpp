#include "pvp/LocalizePvp.h"

#include "engine/data/Localization.h"

namespace pyre {

// The pattern as it stands: `endin` is filled by its caller.
std::string LocalizePvp::Text(std::string_view key) { return Service<Localization>().Get(key); }

}  // namespace pyre
