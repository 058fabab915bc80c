/*
 * Keeps two clocks on one shared record. While firstFrame is set, both are that moment plus the
 * time played. Otherwise Now reads the system clock, and ResistantNow adds the time since boot to
 * a remembered boot moment. deviceLead shifts Now alone.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/Preferences.h"

namespace pyre {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

constexpr std::string_view kBootRecordKey = "CLOCK_BOOT";

std::int64_t DeviceMilliseconds() {
  return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Counts sleep too, and cannot be set.
std::int64_t MillisecondsSinceBoot() {
  timespec uptime{};
  clock_gettime(CLOCK_BOOTTIME, &uptime);
  return duration_cast<milliseconds>(std::chrono::seconds(uptime.tv_sec) + std::chrono::nanoseconds(uptime.tv_nsec))
      .count();
}

/// When the device was started, in Unix milliseconds, as the first run of the game since then worked it out.
std::int64_t RememberedBootMoment() {
  std::string bootId;
  std::ifstream("/proc/sys/kernel/random/boot_id") >> bootId;
  const Json record = Json::Parse(DevicePreferences().GetString(kBootRecordKey));
  // Linux gives each boot a new id, so a record from an earlier boot does not match and is
  // replaced. Within one boot the stored moment must be reused: working it out again would let a
  // changed device clock move the resistant one.
  if (!bootId.empty() && record["id"].AsString() == bootId && record["at"].IsInteger()) return record["at"].AsInt64();

  // At 10:00 with two hours of uptime, the boot moment is 08:00.
  const std::int64_t moment = DeviceMilliseconds() - MillisecondsSinceBoot();
  DevicePreferences().SetString(kBootRecordKey, Json().Set("id", bootId).Set("at", moment).Dump());
  return moment;
}

TimeSpan PlayedSoFar() { return TimeSpan::FromSeconds(Time::RealNow()); }

struct Clocks {
  Clocks() {
    const EngineConfig& config = Engine::Current().Config();
    if (!config.now.empty()) {
      firstFrame = DateTime::Parse(config.now);
      if (!firstFrame) throw GameError("\"" + config.now + "\" is not a moment such as \"2026-03-04 10:00:00\"");
    } else if (config.headless) {
      firstFrame = DateTime::FromUnixMilliseconds(DeviceMilliseconds());
    } else {
      bootMoment = RememberedBootMoment();
    }
  }

  /// Set while the clocks follow the frames.
  std::optional<DateTime> firstFrame;
  TimeSpan deviceLead;
  std::int64_t bootMoment = 0;
};

}  // namespace

DateTime Clock::Now() {
  const Clocks& clocks = Service<Clocks>();
  return (clocks.firstFrame ? ResistantNow() : DateTime::FromUnixMilliseconds(DeviceMilliseconds())) +
         clocks.deviceLead;
}

DateTime Clock::ResistantNow() {
  const Clocks& clocks = Service<Clocks>();
  if (clocks.firstFrame) return *clocks.firstFrame + PlayedSoFar();
  return DateTime::FromUnixMilliseconds(clocks.bootMoment + MillisecondsSinceBoot());
}

void Clock::Set(DateTime moment) {
  // Takes off the time played because ResistantNow adds it back: after 30 seconds of play,
  // 10:00:00 is stored as 09:59:30.
  Service<Clocks>().firstFrame = moment - PlayedSoFar();
  Service<Clocks>().deviceLead = {};
}

// Filling firstFrame also makes a game that followed the real clocks follow its frames from here
// on.
void Clock::Advance(TimeSpan span) { Service<Clocks>().firstFrame = ResistantNow() + span - PlayedSoFar(); }

// Now already includes the old lead, so only the difference is added. If Now is 10:00 with a lead
// of one hour, asking for 12:00 makes the lead three hours.
void Clock::SetDeviceClock(DateTime moment) { Service<Clocks>().deviceLead += moment - Now(); }

}  // namespace pyre
