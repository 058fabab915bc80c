/*
 * Applies currency changes to the saved balances, and derives honor, energy limits and play costs
 * from the save and the data tables. Balances are not held here: a coin or gem change reads the
 * stored value, writes the sum, and only then refreshes the bar, counts spending quests and logs
 * the change. Honor is cached instead, and stays as it was until SetHonorCache runs again.
 */
#include "foundation/profile/Profile.h"

#include <numeric>

#include "engine/core/Random.h"
#include "foundation/OnlineHooks.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/save/TeamKeys.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

constexpr int kPvpLevels = 50;
constexpr int kLoadingBackgrounds = 4;
constexpr std::size_t kWorldScoreRounds = 3;
constexpr std::array kSpendCoinQuests{TypeQuest::Spend_Coin_1, TypeQuest::Spend_Coin_2, TypeQuest::Spend_Coin_3};
constexpr std::array kSpendGemQuests{TypeQuest::Spend_Gem_1, TypeQuest::Spend_Gem_2, TypeQuest::Spend_Gem_3};

std::vector<int> NumbersFrom(int first, int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

void RefreshCurrencyBar(TypeMoveItem currency) { PlayerDataManager::Instance()->actionUITop(ToInt(currency)); }

// Quests count spending as a positive number: a bonus of -50 adds 50 to each quest in the list,
// while a gain or zero adds nothing.
void CountSpending(QuestLog& log, std::span<const TypeQuest> quests, int bonus) {
  if (bonus >= 0) return;
  for (const TypeQuest quest : quests) log.UpdateQuest(quest, -bonus);
}

// Tries the hardest difficulty first, so a level cleared on several counts once, at its best. When
// neither of the two is found, the level is worth 1.
int HonorOf(int clearedLevel) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Heroeic, TypeModeLevel::Normal}) {
    if (PlayerDataManager::GetSuccessLevel(clearedLevel, difficulty)) return ToInt(difficulty) + 1;
  }
  return 1;
}

}  // namespace

Profile::Profile() : vipCurrent(PlayerDataManager::GetVip()), ListLvlPvp(NumbersFrom(1, kPvpLevels)) {
  SetHonorCache();
  // Only a damaged save has no dragon in any slot.
  if (Helper::GetSlotDragonEquiped().empty()) TeamKeys::kDragon.With(0).Set(ToInt(TypeDragon::Dragon01));
}

void Profile::AddCoin(int coinBonus, std::string_view analytic, bool isAnim) {
  PlayerDataManager::SetCoin(SaturatingAdd(GetCoin(), coinBonus));
  if (!isAnim) RefreshCurrencyBar(TypeMoveItem::Coin);
  CountSpending(*this, kSpendCoinQuests, coinBonus);
  if (coinBonus != 0) Hooks<AnalyticsHooks>().LogCoinChange(analytic, coinBonus);
}

void Profile::AddGem(int gemBonus, std::string_view analytic, bool isAnim) {
  PlayerDataManager::SetGem(SaturatingAdd(GetGem(), gemBonus));
  if (!isAnim) RefreshCurrencyBar(TypeMoveItem::Gem);
  CountSpending(*this, kSpendGemQuests, gemBonus);
  if (gemBonus != 0) Hooks<AnalyticsHooks>().LogGemChange(analytic, gemBonus);
}

void Profile::AddEnergy(int energyBonus, bool isAnim) {
  if (PlayerDataManager::CheckUnlimitedMeat()) {
    // The flag lets the fill happen once: 12 of 30 is raised to 30, 40 of 30 stays 40, and later
    // calls write nothing while the flag stays set.
    if (!std::exchange(IsMaxEnergy, true)) PlayerDataManager::SetEnergy(std::max(GetEnergy(), GetEnergyMax()));
    return;
  }
  const int energy = SaturatingAdd(GetEnergy(), energyBonus);
  IsMaxEnergy = energy >= GetEnergyMax();
  PlayerDataManager::SetEnergy(energy);
  if (!isAnim) RefreshCurrencyBar(TypeMoveItem::Enegry);
}

int Profile::GetCoin() const { return PlayerDataManager::GetCoin(); }
int Profile::GetGem() const { return PlayerDataManager::GetGem(); }
int Profile::GetEnergy() const { return PlayerDataManager::GetEnergy(); }

int Profile::GetEnergyMax() const {
  return Tables().dataGameConfig.energyMax + PlayerDataManager::GetMaxMeatByVip(PlayerDataManager::GetVip());
}

int Profile::GetEnergyMode(TypeModeLevel difficulty) const {
  const GameConfig& config = Tables().dataGameConfig;
  if (difficulty == TypeModeLevel::Heroeic) return config.energyHeroeic;
  return difficulty == TypeModeLevel::Normal ? config.energyNormal : config.energyEasy;
}

int Profile::GetEnergyCostBossMode(int level) const {
  // Levels count from 1, and those of one zone share a cost; the minus one keeps a zone's last
  // level in its own zone. A level past the last listed zone makes at() throw.
  return Tables().dataGameConfig.listEnergyCostBossModes.at((level - 1) / Helper::LEVEL_BOSS_OF_A_ZONE);
}

int Profile::GetHonor() const {
  int honor = 0;
  // Counting starts below the level reached: with level 4 reached, levels 1 to 3 count, and with
  // level 1 the sum is 0.
  for (int level = PlayerDataManager::GetLevelReached() - 1; level >= 1; --level) honor += HonorOf(level);
  return honor;
}

void Profile::SetHonorCache() {
  honorCache = GetHonor();
  rankHonorCache = Tables().honorConfig.RankOf(honorCache);
}

int Profile::GetScoreWS() const { return PlayerDataManager::GetScoreDailyWS(); }
void Profile::SetScoreWS(int score) { PlayerDataManager::SetScoreDailyWS(SaturatingAdd(GetScoreWS(), score)); }
void Profile::ResetScoreWS() { PlayerDataManager::SetScoreDailyWS(0); }

void Profile::SetUpLevelWS(std::span<const DataLevelWS> levels) {
  // A list that is too short leaves the earlier rounds in place.
  if (levels.size() >= kWorldScoreRounds) levelWS.assign(levels.begin(), levels.begin() + kWorldScoreRounds);
}

int Profile::GetDataShipEquipOnSlot(int slot) const { return PlayerDataManager::GetDragonChosenBySlot(slot); }
void Profile::SetDataShipEquipOnSlot(int slot, int id) { PlayerDataManager::SetDragonChosenBySlot(id, slot); }

// Draws without putting back: after 2 is drawn, 0, 1 and 3 remain, and the list is refilled only
// when empty. The last of one round can therefore also be the first of the next.
int Profile::GetIndexBgLoading() {
  if (listIdBgLoading.empty()) listIdBgLoading = NumbersFrom(0, kLoadingBackgrounds);
  const int index = Random::Pick(listIdBgLoading);
  std::erase(listIdBgLoading, index);
  return index;
}

}  // namespace pyre
