#pragma once

#include <cstddef>
#include <functional>

namespace pyre {

/// Runs `work` for each index below `count` on all cores. Every index is tried; if any threw, one error that lists all
/// the distinct messages is thrown at the end.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace pyre
