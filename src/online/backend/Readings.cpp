/*
 * Parses the time texts of replies: TimeServer puts Clock::Now() in place of a failed parse, so it
 * can return a plain DateTime, while the NextReset overloads hand the empty optional on to the
 * caller.
 */
#include "online/backend/Readings.h"

#include "engine/core/Clock.h"

namespace pyre {

DateTime TimeServer(const net::GetServerTimeResponse& reply) {
  return DateTime::Parse(reply.timeServer).value_or(Clock::Now());
}

std::optional<DateTime> NextReset(const net::LeaderBoardResponse& reply) { return DateTime::Parse(reply.nextReset); }
std::optional<DateTime> NextReset(const net::LeaderBoardAroundMeResponse& reply) {
  return DateTime::Parse(reply.nextReset);
}
std::optional<DateTime> NextReset(const net::LeaderBoardMyScoreResponse& reply) {
  return DateTime::Parse(reply.nextReset);
}
std::optional<DateTime> NextReset(const net::LeaderBoardMyRankResponse& reply) {
  return DateTime::Parse(reply.nextReset);
}

}  // namespace pyre
