/*
 * Keeps the list of played matches and a session's countdown, both in objects held by Service. A
 * match is written through the reference from getCurrentTrackInfo, then SaveCurrentTrackInfo moves
 * it to the end of the list, where the streak checks look. The countdown stores only its length
 * and start, and works out the rest when asked.
 */
#include "pvp/PvpTracking.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace pyre {
namespace {

struct History {
  std::vector<PvpTrackInfo> tracks;
  PvpTrackInfo currentTrack;
};

History& Matches() { return Service<History>(); }

template <class Verdict>
bool LastAre(int n, Verdict verdict) {
  const std::vector<PvpTrackInfo>& tracks = Matches().tracks;
  // Too few matches make no streak, while n = 0 is true even with an empty list.
  if (n < 0 || std::ssize(tracks) < n) return false;
  return std::all_of(tracks.end() - n, tracks.end(), verdict);
}

}  // namespace

bool PvpTracking::isWin(const PvpTrackInfo& track) {
  switch (track.result) {
    case PvpEndGameResult::WIN_NORMAL:
    case PvpEndGameResult::WIN_LUCKYCARD:
    case PvpEndGameResult::WIN_HP:
      return true;
    default:
      return false;
  }
}

// Any result but the three wins counts as a fail.
bool PvpTracking::isFail(const PvpTrackInfo& track) { return !isWin(track); }

bool PvpTracking::isWinNTime(int n) { return LastAre(n, &PvpTracking::isWin); }

bool PvpTracking::isFailNTime(int n) { return LastAre(n, &PvpTracking::isFail); }

PvpTrackInfo& PvpTracking::getCurrentTrackInfo() { return Matches().currentTrack; }

// Leaves a blank track behind for the next match.
void PvpTracking::SaveCurrentTrackInfo() { Matches().tracks.push_back(std::exchange(Matches().currentTrack, {})); }

const std::vector<PvpTrackInfo>& PvpTracking::tracks() { return Matches().tracks; }

int SessionManager::RemainTime() {
  const SessionManager& session = Service<SessionManager>();
  // The fraction is dropped: 12.7 s into 60 counts as 12 and leaves 48.
  const auto counted = static_cast<int>(Time::RealNow() - session.countedSince);
  return std::max(session.remainTime - counted, 0);
}

void SessionManager::StartCount(int seconds) {
  SessionManager& session = Service<SessionManager>();
  session.remainTime = seconds;
  session.countedSince = Time::RealNow();
}

}  // namespace pyre
