#pragma once

#include "engine/core/Enum.h"

namespace pyre {

/// How a motion speeds up and slows down between its ends.
PYRE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InCubic, OutCubic, InOutCubic, InBack,
          OutBack, InOutBack);

/// The share of the way covered after the share `t` of the time. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace pyre
