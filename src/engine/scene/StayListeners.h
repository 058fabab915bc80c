#pragma once

#include <cstdint>

namespace pyre {

/// Moves on each time a behaviour that hears lasting contacts joins a node. The physics keeps, for each collider,
/// whether its node has such a listener, and looks again only when this has moved; in a steady battle it never does.
std::uint64_t StayListenersJoined();

}  // namespace pyre
