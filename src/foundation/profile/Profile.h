#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/ids/GameIds.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/QuestLog.h"
#include "foundation/profile/SaleOffers.h"

namespace pyre {

struct Sprite;

/// One round of the world-score mode: the campaign level it plays, and the step by which enemies are stronger.
struct DataLevelWS {
  int Level = 0;
  int Bonus = 0;
};

/// The player as the running game sees it: what is being played, what was derived from the save, and the currency
/// operations that every reward and purchase goes through. Reach it as `RunningProfile()`.
class Profile : public QuestLog, public SaleOffers {
 public:
  static constexpr int totalDragon = kDragonCount;
  static constexpr int totalPet = kPetCount;
  static constexpr int totalRunestone = kRuneStoneCount;

  Profile();

  /// A negative bonus spends, and the caller checks the balance first. `analytic` names the source or the sink. With
  /// `isAnim` the flying icons refresh the currency bar, so it is not refreshed at once.
  void AddCoin(int coinBonus, std::string_view analytic, bool isAnim = false);
  void AddGem(int gemBonus, std::string_view analytic, bool isAnim = false);
  /// Under a premium pass it only fills the energy up, whatever the bonus.
  void AddEnergy(int energyBonus, bool isAnim = false);
  int GetCoin() const;
  int GetGem() const;
  int GetEnergy() const;
  int GetEnergyMax() const;
  /// What a campaign level, or a boss-mode level, costs to play.
  int GetEnergyMode(TypeModeLevel difficulty) const;
  int GetEnergyCostBossMode(int level) const;

  /// One to three for each cleared level, by the hardest difficulty cleared.
  int GetHonor() const;
  void SetHonorCache();
  int GetHonorCache() const { return honorCache; }
  int RankHonorCache() const { return rankHonorCache; }

  int GetScoreWS() const;
  /// Adds to today's score.
  void SetScoreWS(int score);
  void ResetScoreWS();
  /// Takes the first three; a shorter list is ignored.
  void SetUpLevelWS(std::span<const DataLevelWS> levels);

  int GetDataShipEquipOnSlot(int slot) const;
  void SetDataShipEquipOnSlot(int slot, int id);
  bool GetSelectedAdvancedTech(TypeAdvancedTech type) const { return IsSelectedAdvancedTech.at(ToInt(type)); }
  void SetSelectedAdvancedTech(TypeAdvancedTech type, bool isSelected) {
    IsSelectedAdvancedTech.at(ToInt(type)) = isSelected;
  }

  /// The next loading background, 0 to 3; all four show before one comes again.
  int GetIndexBgLoading();

  GameMode CurrentGameMode = GameMode::CAMPAIGN;
  int CurrentScene = 0;
  /// The selected level, and its difficulty as the value of a `TypeModeLevel`; -1 is none.
  int CurrentLevelSelect = -1;
  int CurrentModeSelect = -1;
  /// The unit that is being tried out.
  TAB_DRAGON typeTryNow = TAB_DRAGON::NONE;
  int idTryNow = 0;
  /// The boosters for the next battle: those selected, and the one that a video gave (-1 is none).
  std::array<bool, kBoosterCount> IsSelectedAdvancedTech{};
  int typeAdvancedTech_Video = -1;

  bool IsMaxEnergy = false;
  bool IsShowRate = false;
  /// The VIP level that was last announced.
  int vipCurrent = 0;
  int honorCache = 0;
  /// -1 below the first rank.
  int rankHonorCache = -1;
  const Sprite* UserProfilePicture = nullptr;

  /// The season's three rounds; empty until the ranking has told them.
  std::vector<DataLevelWS> levelWS;
  int NumberRematchPvp = 0;
  int pvpPointOpponent = 0;
  /// The levels that a PvP match can be played on.
  std::vector<int> ListLvlPvp;

 private:
  std::vector<int> listIdBgLoading;
};

}  // namespace pyre
