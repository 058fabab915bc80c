#pragma once

#include <optional>

namespace pyre {

/// Developer switches for trying out the ends of a PvP match. Every switch stands at normal play; a developer who
/// wants a rigged outcome or a fixed level changes one here for a build of their own (and a test sets one for its
/// length). The game itself never changes them.
struct HackHelper {
  // The outcome switch: the score reported when the player has finished the match's levels.
  static constexpr int HACK_Normal = 0;
  static constexpr int HACK_AlwaysWin = 1;
  static constexpr int HACK_AlwaysLoose = 2;
  static constexpr int HACK_Draw = 3;  // the opponent's own score
  static inline int HackType = HACK_Normal;

  // The level switch: the level of the PvP draw.
  static constexpr int HackLevelDisable = 0;
  static constexpr int HackLevel0 = 1;
  static constexpr int HackLevel1 = 2;
  static inline int HackLevelType = HackLevelDisable;

  // The four-seat draw switch: the first 2, 3 or 4 seats of a room of four end level.
  static constexpr int DrawNormal = 0;
  static constexpr int Draw1vs3_2 = 2;
  static constexpr int Draw1vs3_3 = 3;
  static constexpr int Draw1vs3_4 = 4;
  static inline int Draw1vs3Type = DrawNormal;

  static constexpr int kWinningScore = 100000;
  static constexpr int kLosingScore = 10;
  static constexpr int kDrawnSeatScore = 7000;

  /// The score to report for a finished match: the player's own unless the outcome switch says otherwise.
  static int ReportedScore(int own, int opponent) {
    switch (HackType) {
      case HACK_AlwaysWin:
        return kWinningScore;
      case HACK_AlwaysLoose:
        return kLosingScore;
      case HACK_Draw:
        return opponent;
      default:
        return own;
    }
  }

  /// The level that the level switch forces in place of the draw, if it forces one.
  static std::optional<int> ForcedLevel() {
    if (HackLevelType == HackLevel0) return 0;
    if (HackLevelType == HackLevel1) return 1;
    return std::nullopt;
  }

  /// How many seats of a four-seat room the draw switch has end level; 0 for a normal end.
  static int DrawnSeats() {
    return Draw1vs3Type == Draw1vs3_2 || Draw1vs3Type == Draw1vs3_3 || Draw1vs3Type == Draw1vs3_4 ? Draw1vs3Type : 0;
  }
};

}  // namespace pyre
