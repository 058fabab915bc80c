#pragma once

#include <string>

namespace pyre {

/// The saved state of the endless, world-score (WS) and PvP modes.
class ModeSave {
 public:
  /// The bag of levels still to play.
  static std::string GetDataLevelEndless();
  static void SetDataLevelEndless(const std::string& list);
  static int GetIdSkillActiveDragonEndlessMode();
  static void SetIdSkillActiveDragonEndlessMode(int id);
  /// The weight with which a helper dragon hatches.
  static float GetPercentDragonEndless(int id);
  static void SetPercentDragonEndless(int id, float percent);
  static int GetStarDragonEndless();
  static void SetStarDragonEndless(int star);
  static int GetLevelDragonEndless();
  static void SetLevelDragonEndless(int level);
  /// Each notice is due until its setter marks it as shown.
  static bool IsNotiUnlockEndless();
  static void SetNotiUnlockEndless();
  static bool IsNotiPlayEndlessNow();
  static void SetNotiPlayEndlessNow();

  /// The units of one turn of a world-score team; -1 is none.
  static int GetDragonChosenWS(int team, int turn);
  static void SetDragonChosenWS(int typeDragon, int team, int turn);
  static int GetPetChosenWS(int team, int turn);
  static void SetPetChosenWS(int typePet, int team, int turn);
  static int GetRSChosenWS(int team, int turn);
  static void SetRSChosenWS(int typeRS, int team, int turn);
  static bool GetClaimSpecialChestWS(int indexChest);
  static void SetClaimSpecialChestWS(int indexChest, bool isClaimed);
  static bool GetClaimFreeChestWS(int indexChest);
  static void SetClaimFreeChestWS(int indexChest, bool isClaimed);
  static std::string GetTimeResetDailyWS();
  static void SetTimeResetDailyWS(const std::string& time);
  static int GetScoreDailyWS();
  static void SetScoreDailyWS(int score);
  static int GetCountPlayWS();
  static void SetCountPlayWS(int games);
  /// The season last seen in the ranking.
  static int GetLastVersionWS();
  static void SetLastVersionWS(int season);
  /// The season whose reward was last claimed.
  static int GetLastVersionClaimWS();
  static void SetLastVersionClaimWS(int season);

  static int GetPvpPoint();
  static void SavePvpPoint(int points);
  static int GetCurrentRankEloPvp();
  static void SetCurrentRankEloPvp(int rank);
  static bool IsClaimRewardEloRank(int id);
  static void SetClaimedRewardEloRank(int id, bool isClaim);
  static int GetLastVersionPvp1vs1();
  static void SetLastVersionPvp1vs1(int season);
  static int GetLastVersionClaimPvp1vs1();
  static void SetLastVersionClaimPvp1vs1(int season);
  static int GetNumberLosePvp();
  static void SetNumberLosePvp(int matches);
  static int GetNumberWinPvp();
  static void SetNumberWinPvp(int matches);
};

}  // namespace pyre
