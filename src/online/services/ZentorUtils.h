#pragma once

#include <cstdint>
#include <string>

namespace pyre::ZentorUtils {

/// Sixteen hexadecimal digits, drawn at random on first use and stored.
std::string GetDeviceId();

/// 999, 1.5K, 2.34M.
std::string FormatChip(std::int64_t value);

}  // namespace pyre::ZentorUtils
