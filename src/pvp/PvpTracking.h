#pragma once

#include <vector>

namespace pyre {

/// How a match ended. Wins are the even values below `DISCONNECT`.
enum class PvpEndGameResult {
  WIN_NORMAL,
  FAIL_NORMAL,
  WIN_LUCKYCARD,
  FAIL_LUCKYCARD,
  WIN_HP,
  FAIL_HP,
  DISCONNECT,
  EXIT
};

enum class PvpTypePlay { PVP1vs1, PVP1vs3 };

/// One match, from its start to its end, in seconds of the match clock.
struct PvpTrackInfo {
  double startTime = 0;
  double endTime = 0;
  PvpEndGameResult result = PvpEndGameResult::WIN_NORMAL;
  PvpTypePlay type = PvpTypePlay::PVP1vs1;
};

/// The matches of this run of the game, which steer the strength of the next opponent. Nothing of it is saved.
class PvpTracking {
 public:
  static bool isWin(const PvpTrackInfo& track);
  static bool isFail(const PvpTrackInfo& track);
  /// Whether the last `n` matches were all won (lost); false while fewer have been played.
  static bool isWinNTime(int n);
  static bool isFailNTime(int n);

  static PvpTrackInfo& getCurrentTrackInfo();
  /// Files the match in play among the finished ones, and begins a new one.
  static void SaveCurrentTrackInfo();
  static void Log() {}

  /// The finished matches, oldest first.
  static const std::vector<PvpTrackInfo>& tracks();
};

/// The clock of a PvP season. The backend keeps the seasons; this counts down from what it last said.
struct SessionManager {
  /// Seconds to the season's end, never below 0.
  static int RemainTime();
  /// Counts down from `seconds` as of now.
  static void StartCount(int seconds);
  static void CheckReset(void (* /*action*/)()) {}

  int remainTime = 0;
  double countedSince = 0;  ///< Real seconds of the game when `remainTime` was told.
  int sessionLong = 3600;
  bool enableAutoCheckReset = true;
  void (*NewSessionAction)() = nullptr;
};

}  // namespace pyre
