/*
 * Makes the device's lasting identifier and shortens large chip amounts for display.
 */
#include "online/services/ZentorUtils.h"

#include <fmt/format.h>

#include <random>

#include "engine/data/Format.h"
#include "foundation/save/SavedKey.h"

namespace pyre::ZentorUtils {
namespace {

const SavedKey<std::string> kDeviceId(Store::Device, "DEVICE_ID");

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr int kHundredths = 100;

}  // namespace

std::string GetDeviceId() {
  if (kDeviceId.Get().empty()) {
    // Not the game's seeded chance, which would give two devices the same id.
    std::random_device entropy;
    kDeviceId.Set(fmt::format("{:08x}{:08x}", entropy(), entropy()));
  }
  return kDeviceId.Get();
}

std::string FormatChip(std::int64_t value) {
  // Negative amounts of any size also end here and are written in full.
  if (value < kThousand) return ToText(value);
  if (value < kMillion) return Format("{0}K", static_cast<double>(value) / kThousand);
  // Whole division cuts instead of rounding, so an amount is never shown too high: 2,349,999 /
  // 10,000 gives 234, shown as 2.34M.
  const std::int64_t hundredths = value / (kMillion / kHundredths);
  return Format("{0}M", static_cast<double>(hundredths) / kHundredths);
}

}  // namespace pyre::ZentorUtils
