/*
 * Works out what the player may do with a unit and carries it out, reading the game tables and
 * writing the player's data. Upgrade raises the level for coins until the star's last one; Evolve
 * then trades fragments for a star and starts the level again at 0. Both test only the payment,
 * while ownership and the limits are answered separately by CanUpgrade and CanEvolve. A locked
 * unit is opened by UnlockWithGems or by the last video that CountVideo counts.
 */
#include "lobby/collection/CollectionRules.h"

#include <numeric>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

constexpr std::array kTryOutLevels{2, 3, 5, 6, 8, 9};
// Types 0 to 5 of each kind have a quest of their own; higher types advance only the general one.
constexpr int kUnitsWithOwnQuest = 6;
constexpr int kHighestSoulLevel = 999;

/// How a kind's upgrades and unlocks are told to analytics and to the quests.
struct Ledger {
  const char* upgradeSink;
  const char* unlockSink;
  TypeQuest firstOwnQuest;
  TypeQuest generalQuest;
};

// Dragons take the default branch, as would any kind added without a case of its own.
Ledger LedgerOf(TAB_DRAGON kind) {
  switch (kind) {
    case TAB_DRAGON::PET:
      return {"upgrade_pet", "unlock_pet", TypeQuest::Upgrade_Pet_1, TypeQuest::Upgrade_Pet};
    case TAB_DRAGON::RUNSTONE:
      return {"upgrade_rs", "unlock_rs", TypeQuest::Upgrade_RS_1, TypeQuest::Upgrade_RS};
    default:
      return {"upgrade_dragon", "unlock_dragon", TypeQuest::Upgrade_Dragon_1, TypeQuest::Upgrade_Dragon};
  }
}

void AdvanceUpgradeQuests(Unit unit) {
  const Ledger ledger = LedgerOf(unit.kind);
  // The own quest is found by offset: pet type 3 gives Upgrade_Pet_1 + 3. The six quests of a kind
  // must therefore stay consecutive in TypeQuest and in the order of the types.
  if (unit.type < kUnitsWithOwnQuest) {
    RunningProfile().UpdateQuest(static_cast<TypeQuest>(ToInt(ledger.firstOwnQuest) + unit.type), 1);
  }
  RunningProfile().UpdateQuest(ledger.generalQuest, 1);
}

// Both figures are cut to whole numbers before they are subtracted, so the gain always matches
// what is shown: 10.9 and 12.1 give 10 and +2, not 1.2. A shorter cooldown is the improvement, so
// its sign is turned: 8 to 6 is a gain of 2.
UnitStat StatOf(TypeIndexDragon index, float now, float next) {
  const int value = static_cast<int>(now);
  const int rise = static_cast<int>(next) - value;
  return {index, value, index == TypeIndexDragon::COOLDOWN ? -rise : rise};
}

}  // namespace

// Copies the amounts as they stand now, with negative counts taken as 0. Take a new one after
// fragments have been spent or earned.
FragmentStock::FragmentStock(Unit unit)
    : own(std::max(unit.Fragments(), 0)),
      general(std::max(unit.Kind().GeneralFragments(), 0)),
      needed(Tables().dataUpgradeDragon.GetFragmentEvolve(unit.kind, unit.type)) {}

namespace Collection {

std::vector<int> DisplayOrder(TAB_DRAGON kind) {
  std::vector<int> order(UnitKind(kind).Count());
  std::iota(order.begin(), order.end(), 0);
  // Tuples compare from left to right. Units outside the team share kTeamSlotCount, which puts
  // them behind the slots; false sorts before true, so owned ones come next, and fewer stars come
  // before more. The stable sort leaves equal units in the order of their types.
  std::ranges::stable_sort(order, {}, [kind](int type) {
    const Unit unit(kind, type);
    const int slot = unit.Slot();
    return std::tuple(slot < 0 ? kTeamSlotCount : slot, !unit.IsOwned(), unit.Grade().star);
  });
  return order;
}

std::vector<UnitStat> StatsOf(Unit unit) {
  using enum TypeIndexDragon;
  const int type = unit.type;
  if (unit.kind == TAB_DRAGON::PET) {
    const PetData& pets = Tables().petData;
    return {StatOf(POWER, pets.GetDPS(type), pets.GetDPSLevelNext(type)),
            StatOf(ATTACK, pets.GetAtkReal(type), pets.GetAtkRealLevelNext(type))};
  }
  if (unit.kind == TAB_DRAGON::RUNSTONE) {
    const SSData& stones = Tables().ssData;
    return {StatOf(POWER, stones.GetDPS(type), stones.GetDPSLevelNext(type)),
            StatOf(COOLDOWN, stones.GetCooldownReal(type), stones.GetCooldownRealLevelNext(type))};
  }
  const PlayerData& dragons = Tables().playerData;
  return {StatOf(POWER, dragons.GetDPS(type), dragons.GetDPSLevelNext(type)),
          StatOf(ATTACK, dragons.GetATKReal(type), dragons.GetATKRealLevelNext(type)),
          StatOf(HEALTH, dragons.GetHPReal(type), dragons.GetHPRealLevelNext(type))};
}

int StarOfSkill(TAB_DRAGON kind, int idSkill) {
  const GameConfig& config = Tables().dataGameConfig;
  if (kind == TAB_DRAGON::PET) return config.starUnlockPetSkill.at(idSkill);
  if (kind == TAB_DRAGON::RUNSTONE) return config.starUnlockRSSkill.at(idSkill);
  return config.starUnlockDragonSkill.at(idSkill);
}

Price UpgradePrice(Unit unit) {
  return {TypeMoney::Coin, Tables().dataUpgradeDragon.GetCoinUpgrade(unit.kind, unit.type)};
}

Price UnlockPrice(Unit unit) { return {TypeMoney::Diamond, unit.Row().diamondUnlock}; }

// Never true together with CanEvolve, since the one needs the last level and the other excludes
// it.
bool CanUpgrade(Unit unit) { return unit.IsOwned() && !unit.IsMaxLevel(); }

bool CanEvolve(Unit unit) { return unit.IsOwned() && unit.IsMaxLevel() && !unit.IsMaxStar(); }

bool Upgrade(Unit unit) {
  const Price price = UpgradePrice(unit);
  if (!price.IsAffordable()) return false;
  price.Pay(LedgerOf(unit.kind).upgradeSink);
  const UnitGrade grade = unit.Grade();
  unit.SetGrade({grade.star, grade.level + 1});
  AdvanceUpgradeQuests(unit);
  return true;
}

bool UnlockWithGems(Unit unit) {
  const Price price = UnlockPrice(unit);
  if (!price.IsAffordable()) return false;
  unit.Unlock();
  price.Pay(LedgerOf(unit.kind).unlockSink);
  return true;
}

bool Evolve(Unit unit) {
  const FragmentStock stock(unit);
  if (stock.Total() < stock.needed) return false;
  // With 30 own and 50 general fragments and 40 needed, 30 own are spent and the general stock
  // changes by 30 - 40 = -10. When the own ones suffice, that change is 0.
  const int ownSpent = std::min(stock.own, stock.needed);
  unit.Kind().AddGeneralFragments(ownSpent - stock.needed);
  unit.AddFragments(-ownSpent);
  unit.SetGrade({unit.Grade().star + 1, 0});
  return true;
}

void CountVideo(Unit unit) {
  if (unit.Row().typeUnlock != TypeUnlock::VIDEO) return;
  unit.SetVideosWatched(unit.VideosWatched() + 1);
  // The count is read again after the increment: with 3 needed and 2 watched, this video makes it
  // 3 and unlocks the unit.
  if (unit.VideosWatched() >= unit.Row().countVideoUnlock) unit.Unlock();
}

void Equip(Unit unit, int slot) {
  // The old slot has to be emptied first. If the unit already sits in the requested slot, clearing
  // it afterwards would leave that slot empty.
  if (const int former = unit.Slot(); former >= 0) unit.Kind().Choose(-1, former);
  unit.Kind().Choose(unit.type, slot);
}

void StartTryOut(Unit unit) {
  // Screen, unit, level and mode are all set before the battle scene starts to load.
  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::TRYNOW;
  Profile& profile = RunningProfile();
  profile.idTryNow = unit.type;
  profile.typeTryNow = unit.kind;
  profile.CurrentLevelSelect = Random::Pick(kTryOutLevels);
  profile.CurrentModeSelect = ToInt(TypeModeLevel::Easy);
  PlayerDataManager::SetNumberTryShip(unit.type, PlayerDataManager::GetNumberTryShip(unit.type) + 1);
  PlayerDataManager::SetTimeTryShip(unit.type, Clock::Now().ToString());
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
}

bool IsSoulOpen(Unit dragon) { return dragon.IsOwned() && dragon.Grade().star >= Helper::STAR_DRAGON_SOUL_ACTIVE; }

// True as soon as a single stat can be raised, with its stones and its coins both in hand. Each
// stat is weighed against the full purse: 10 stones and 500 coins do not cover a price of 5 stones
// and 600 coins, but another stat may still pass.
bool CanAffordSoulLevel(Unit dragon) {
  const DragonSoulData& prices = Tables().dataDragonSoul;
  for (int stat = 0; stat < CountOf<TypeVy>(); ++stat) {
    const int level = PlayerDataManager::GetLevelDragonSoul(dragon.type, static_cast<TypeVy>(stat));
    // The level is tested first, so no price is looked up for a stat that has reached 999.
    if (level < kHighestSoulLevel && prices.GetStoneUpgrade(level) <= PlayerDataManager::GetSoulStone() &&
        prices.GetCoinUpgrade(level) <= RunningProfile().GetCoin()) {
      return true;
    }
  }
  return false;
}

}  // namespace Collection
}  // namespace pyre
