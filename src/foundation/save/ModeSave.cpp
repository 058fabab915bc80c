/*
 * Keeps the saved values of three game modes side by side, with no logic that ties one to another.
 * Counts, ranks, stars and unit choices are bounded when read, while scores, points and season
 * numbers come back as stored. Setters overwrite with the value given, so a caller that counts
 * games or matches must read, add and write back itself. World-score teams borrow the key families
 * of the normal team slots and set themselves apart through extra key parts.
 */
#include "foundation/save/ModeSave.h"

#include "foundation/ids/UnitIds.h"
#include "foundation/save/TeamKeys.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

// Kept as plain text: nothing here parses or checks the list, so the code that writes it and the
// code that reads it must agree on its form.
const SavedKey<std::string> kDataLevelEndless(Store::Device, "DATA_LEVEL_ENDLESS");
const SavedKey<int> kSkillEndless(Store::Device, "SkillEndlessMode");
// An id with no saved weight counts as 10, so dragons start out equally likely until a weight is
// set.
const SavedKey<float> kPercentDragonEndless(Store::Device, "PercentDragon", 10);
const SavedKey<int> kStarDragonEndless(Store::Device, "STAR_DRAGON_ENDLESS", 1);
const SavedKey<int> kLevelDragonEndless(Store::Device, "LEVEL_DRAGON_ENDLESS");
const SavedKey<bool> kNotiUnlockEndless(Store::Cloud, "NotiUnlockLvl", true);
const SavedKey<bool> kNotiPlayEndlessNow(Store::Cloud, "IsNotiPlayEndlessNow", true);

const SavedKey<bool> kClaimSpecialChestWS(Store::Protected, "CLAIMED_SPECIAL_CHEST_WS");
const SavedKey<bool> kClaimFreeChestWS(Store::Protected, "CLAIMED_FREE_CHEST_WS");
const SavedKey<std::string> kTimeResetDailyWS(Store::Protected, "TIME_DAILY_RESET_WS");
const SavedKey<int> kScoreDailyWS(Store::Protected, "SCORE_WS");
const SavedKey<int> kCountPlayWS(Store::Protected, "COUNT_PLAY_WS");
const SavedKey<int> kLastVersionWS(Store::Protected, "LAST_VERSION_WS");
const SavedKey<int> kLastVersionClaimWS(Store::Protected, "LAST_VERSION_CLAIM_WS");

const SavedKey<int> kPvpPoint(Store::Protected, "PvpPoint");
const SavedKey<int> kCurrentRankEloPvp(Store::Protected, "CurrentRankEloPvp");
const SavedKey<bool> kClaimRewardEloRank(Store::Protected, "ClaimRewardEloRank");
const SavedKey<int> kLastVersionPvp1vs1(Store::Protected, "LAST_VERSION_PVP");
const SavedKey<int> kLastVersionClaimPvp1vs1(Store::Protected, "LAST_VERSION_CLAIM_PVP");
const SavedKey<int> kNumberLosePvp(Store::Device, "NumberLosePvp");
const SavedKey<int> kNumberWinPvp(Store::Device, "NumberWinPvp");

// Builds the key of one team's turn from a family that CollectionSave also uses with a slot number
// alone. The "WS" part marks these entries as this mode's own. Getters and setters both come
// through here, which keeps the order of the parts the same for reading and writing.
SavedValue<int> TeamTurn(const SavedValue<int>& family, int team, int turn) { return family.With(team, "WS", turn); }

// Fetched at each use and not held in a constant, so the config is not needed before the first
// getter that asks for a limit.
const GameConfig& Limits() { return Tables().dataGameConfig; }

}  // namespace

std::string ModeSave::GetDataLevelEndless() { return kDataLevelEndless.Get(); }
void ModeSave::SetDataLevelEndless(const std::string& list) { kDataLevelEndless.Set(list); }
// The range starts at 0, not at -1 as for the chosen units: there is no value for "none" here, and
// the result is a dragon's number.
int ModeSave::GetIdSkillActiveDragonEndlessMode() { return kSkillEndless.GetWithin(0, kDragonCount - 1); }
void ModeSave::SetIdSkillActiveDragonEndlessMode(int id) { kSkillEndless.Set(id); }
float ModeSave::GetPercentDragonEndless(int id) { return kPercentDragonEndless.With(id).Get(); }
void ModeSave::SetPercentDragonEndless(int id, float percent) { kPercentDragonEndless.With(id).Set(percent); }
int ModeSave::GetStarDragonEndless() { return kStarDragonEndless.GetClamped(1, Limits().starDragonUpgradeMax); }
void ModeSave::SetStarDragonEndless(int star) { kStarDragonEndless.Set(star); }
// Only the star above follows the config's upgrade limit. This level may go past
// levelDragonUpgradeMax, up to the general limit for counts.
int ModeSave::GetLevelDragonEndless() { return kLevelDragonEndless.GetClamped(0, kLargestCount); }
void ModeSave::SetLevelDragonEndless(int level) { kLevelDragonEndless.Set(level); }
bool ModeSave::IsNotiUnlockEndless() { return kNotiUnlockEndless.Get(); }
// Takes no argument because it works one way: the key defaults to true, and this stores false.
void ModeSave::SetNotiUnlockEndless() { kNotiUnlockEndless.Set(false); }
bool ModeSave::IsNotiPlayEndlessNow() { return kNotiPlayEndlessNow.Get(); }
void ModeSave::SetNotiPlayEndlessNow() { kNotiPlayEndlessNow.Set(false); }

int ModeSave::GetDragonChosenWS(int team, int turn) {
  // The same team and turn numbers serve dragon, pet and rune stone, each in its own family, so
  // the three choices of a turn are saved and changed independently.
  return TeamTurn(TeamKeys::kDragon, team, turn).GetWithin(-1, kDragonCount - 1);
}

void ModeSave::SetDragonChosenWS(int typeDragon, int team, int turn) {
  TeamTurn(TeamKeys::kDragon, team, turn).Set(typeDragon);
}

int ModeSave::GetPetChosenWS(int team, int turn) {
  return TeamTurn(TeamKeys::kPet, team, turn).GetWithin(-1, kPetCount - 1);
}

void ModeSave::SetPetChosenWS(int typePet, int team, int turn) { TeamTurn(TeamKeys::kPet, team, turn).Set(typePet); }

int ModeSave::GetRSChosenWS(int team, int turn) {
  return TeamTurn(TeamKeys::kRuneStone, team, turn).GetWithin(-1, kRuneStoneCount - 1);
}

void ModeSave::SetRSChosenWS(int typeRS, int team, int turn) { TeamTurn(TeamKeys::kRuneStone, team, turn).Set(typeRS); }
bool ModeSave::GetClaimSpecialChestWS(int indexChest) { return kClaimSpecialChestWS.With(indexChest).Get(); }

void ModeSave::SetClaimSpecialChestWS(int indexChest, bool isClaimed) {
  // Special and free chests are numbered separately: claiming special chest 0 leaves free chest 0
  // unclaimed.
  kClaimSpecialChestWS.With(indexChest).Set(isClaimed);
}

bool ModeSave::GetClaimFreeChestWS(int indexChest) { return kClaimFreeChestWS.With(indexChest).Get(); }

void ModeSave::SetClaimFreeChestWS(int indexChest, bool isClaimed) {
  kClaimFreeChestWS.With(indexChest).Set(isClaimed);
}

std::string ModeSave::GetTimeResetDailyWS() { return kTimeResetDailyWS.Get(); }
void ModeSave::SetTimeResetDailyWS(const std::string& time) { kTimeResetDailyWS.Set(time); }
// Returned without bounds, unlike the number of games below, so a caller must be ready for
// whatever score was stored.
int ModeSave::GetScoreDailyWS() { return kScoreDailyWS.Get(); }
void ModeSave::SetScoreDailyWS(int score) { kScoreDailyWS.Set(score); }
int ModeSave::GetCountPlayWS() { return kCountPlayWS.GetClamped(0, kLargestCount); }
void ModeSave::SetCountPlayWS(int games) { kCountPlayWS.Set(games); }
int ModeSave::GetLastVersionWS() { return kLastVersionWS.Get(); }
void ModeSave::SetLastVersionWS(int season) { kLastVersionWS.Set(season); }
// Separate from the season last seen: storing a new season there does not mark its reward as
// claimed, so a caller can compare the two.
int ModeSave::GetLastVersionClaimWS() { return kLastVersionClaimWS.Get(); }
void ModeSave::SetLastVersionClaimWS(int season) { kLastVersionClaimWS.Set(season); }

// No lower bound is applied, so a negative total that was saved comes back negative.
int ModeSave::GetPvpPoint() { return kPvpPoint.Get(); }
void ModeSave::SavePvpPoint(int points) { kPvpPoint.Set(points); }
int ModeSave::GetCurrentRankEloPvp() { return kCurrentRankEloPvp.GetClamped(0, kLargestCount); }
void ModeSave::SetCurrentRankEloPvp(int rank) { kCurrentRankEloPvp.Set(rank); }
bool ModeSave::IsClaimRewardEloRank(int id) { return kClaimRewardEloRank.With(id).Get(); }
// One flag for each rank id. Passing false makes the reward claimable again, and other ids are not
// touched.
void ModeSave::SetClaimedRewardEloRank(int id, bool isClaim) { kClaimRewardEloRank.With(id).Set(isClaim); }
int ModeSave::GetLastVersionPvp1vs1() { return kLastVersionPvp1vs1.Get(); }
void ModeSave::SetLastVersionPvp1vs1(int season) { kLastVersionPvp1vs1.Set(season); }
int ModeSave::GetLastVersionClaimPvp1vs1() { return kLastVersionClaimPvp1vs1.Get(); }
void ModeSave::SetLastVersionClaimPvp1vs1(int season) { kLastVersionClaimPvp1vs1.Set(season); }
// Losses and wins are independent totals: saving one does not reset the other, so a caller that
// wants a streak has to write both.
int ModeSave::GetNumberLosePvp() { return kNumberLosePvp.GetClamped(0, kLargestCount); }
void ModeSave::SetNumberLosePvp(int matches) { kNumberLosePvp.Set(matches); }
int ModeSave::GetNumberWinPvp() { return kNumberWinPvp.GetClamped(0, kLargestCount); }
void ModeSave::SetNumberWinPvp(int matches) { kNumberWinPvp.Set(matches); }

}  // namespace pyre
