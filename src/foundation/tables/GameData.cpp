/*
 * Loads the game's tables into one object and checks the rules that span several of them. The
 * constructor reads the tables, then CheckAcrossTables compares limits, prices, units, chests and
 * icons. A broken rule throws ContentError out of the constructor, so no GameData exists whose
 * tables disagree on these points. Tables() hands out the shared object.
 */
#include "foundation/tables/GameData.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/data/Content.h"

namespace pyre {
namespace {

void Expect(bool rule, const std::string& message) {
  if (!rule) throw ContentError("content/tables: " + message);
}

// A star needs both a coin step and a fragment price, so the shorter list decides: 10 coin steps
// and 8 fragment prices cover 8 stars.
int StarsPriced(const std::vector<int>& coinSteps, const std::vector<int>& fragments) {
  return static_cast<int>(std::min(coinSteps.size(), fragments.size()));
}

}  // namespace

GameData::GameData()
    : dataGameConfig(Content::Table<GameConfig>("game")),
      playerData(Content::Table<PlayerData>("dragons")),
      petData(Content::Table<PetData>("pets")),
      ssData(Content::Table<SSData>("runestones")),
      dataDragonSoul(Content::Table<DragonSoulData>("soul")),
      dataUpgradeDragon(Content::Table<DataUpgradeDragon>("upgrades")),
      listDataEnemy(ListDataEnemy::Load()),
      enemyHealth(Content::Table<EnemyHealthCurve>("enemy-health")),
      DataRewardCampaign(RewardCampaign::ReadCampaign(Content::Table<Data>("campaign-rewards"))),
      DataRewardBossMode(RewardCampaign::ReadBossMode(Content::Table<Data>("boss-rewards"))),
      zoneChests(Content::Table<decltype(zoneChests)>("zone-chests")),
      dailyGifts(DailyGiftData::ReadDays(Content::Table<Data>("daily-gifts"), DailyGiftData::kDailyGiftDays)),
      sevenDayLogin(DailyGiftData::ReadDays(Content::Table<Data>("seven-day-login"), DailyGiftData::kFirstWeekDays)),
      offlineReward(Content::Table<ConfigOfflineReward>("offline")),
      dataQuests(Content::Table<DataQuests>("quests")),
      honorConfig(Content::Table<HonorConfig>("honor")),
      configDataVip(Content::Table<ConfigDataVip>("vip")),
      eventLoopConfig(Content::Table<EventLoopConfig>("event")),
      configRankPvp(Content::Table<ConfigRankPvp>("pvp-ranks")),
      shopChests(Content::Table<ShopChestData>("chests")),
      iapConfig(Content::Table<IapConfig>("packs")),
      dataUI(Content::Table<DataUi>("gifts")),
      dataUILobby(Content::Table<DataUILobby>("lobby")),
      dataUIIngame(Content::Table<DataUIIngame>("hud")) {
  // Runs in the body because the members are all built by then.
  CheckAcrossTables();
}

// A kind other than pet or rune stone counts as a dragon, and at() throws for a type outside its
// table.
const InfoUnitData& GameData::RowOf(UnitId unit) const {
  if (unit.kind == TAB_DRAGON::PET) return petData.listInfoPet.at(unit.type);
  if (unit.kind == TAB_DRAGON::RUNSTONE) return ssData.listInfoSS.at(unit.type);
  return playerData.dataPlayers.at(unit.type);
}

const std::string& GameData::NameOf(UnitId unit) const {
  if (unit.kind == TAB_DRAGON::PET) return petData.listInfoPet.at(unit.type).namePet;
  if (unit.kind == TAB_DRAGON::RUNSTONE) return ssData.listInfoSS.at(unit.type).nameRS;
  return playerData.dataPlayers.at(unit.type).nameDragon;
}

// The level limit in the game table and the kind's own baseRank must be equal, while prices may
// run past the highest star but not stop short of it. Then the units from 0 to count - 1 are
// checked one by one.
void GameData::CheckUnits(TAB_DRAGON kind, int count, UnitGrade highest, int levelsPerStar, int starsPriced) const {
  // Qualified, because the member NameOf hides the free function of that name.
  const std::string kindName = pyre::NameOf(kind);
  Expect(highest.level == levelsPerStar, "the baseRank of " + kindName + " differs from its highest level");
  Expect(highest.star <= starsPriced, "the upgrade prices of " + kindName + " stop short of its highest star");
  for (UnitId unit{kind, 0}; unit.type < count; ++unit.type) {
    // FragmentOf derives the fragment kind from the unit's place in its table, so rows in the
    // wrong order fail here too.
    Expect(RowOf(unit).typeFragment == FragmentOf(unit), NameOf(unit) + " names another unit's fragments");
    Expect(RowOf(unit).rankDefault <= highest.star, NameOf(unit) + " starts above the highest star");
  }
}

void GameData::CheckAcrossTables() const {
  const GameConfig& limits = dataGameConfig;
  const DataUpgradeDragon& prices = dataUpgradeDragon;
  CheckUnits(TAB_DRAGON::DRAGON, kDragonCount, {limits.starDragonUpgradeMax, limits.levelDragonUpgradeMax},
             playerData.baseRank, StarsPriced(prices.coinBonusDragon, prices.fragmentEvolveDragon));
  CheckUnits(TAB_DRAGON::PET, kPetCount, {limits.starPetUpgradeMax, limits.levelPetUpgradeMax}, petData.baseRank,
             StarsPriced(prices.coinBonusPet, prices.fragmentEvolvePet));
  CheckUnits(TAB_DRAGON::RUNSTONE, kRuneStoneCount, {limits.starRSUpgradeMax, limits.levelRSUpgradeMax},
             ssData.baseRank, StarsPriced(prices.coinBonusRS, prices.fragmentEvolveRS));

  Expect(std::ssize(zoneChests) == CountOf<TypeModeLevel>(), "every difficulty needs a zone chest");
  for (const ElementHonorConfig& rank : honorConfig.listHonor) {
    // idIcon is a place in iconHonorOn, and iconHonorOff is greyed from that list, so one test
    // covers both.
    Expect(rank.idIcon >= 0 && rank.idIcon < std::ssize(dataUILobby.iconHonorOn), "an honor rank has no icon");
  }
}

const GameData& Tables() { return Service<GameData>(); }

// Needs no test of its own: a GameData that gets built has passed its checks.
PYRE_CONTENT_CHECK(GameTables) { Tables(); }

}  // namespace pyre
