#pragma once

#include <cstdint>

namespace pyre {

/// How often this thread has used `new` so far.
std::int64_t AllocationCount();

}  // namespace pyre
