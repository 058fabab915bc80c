/*
 * Holds the game's designed tables as public members of one object, in three groups: units and
 * enemies, rewards, and the interface. Other code reaches it through Tables(), which hands out a
 * const reference, so the figures can be read there but not changed. The private checks are const
 * as well: they can reject what was read but cannot repair it.
 */
#pragma once

#include <map>

#include "foundation/tables/ConfigRankPvp.h"
#include "foundation/tables/DataUILobby.h"
#include "foundation/tables/DataUi.h"
#include "foundation/tables/GameConfig.h"
#include "foundation/tables/enemies/EnemyData.h"
#include "foundation/tables/enemies/EnemyHealthCurve.h"
#include "foundation/tables/rewards/ConfigDataVip.h"
#include "foundation/tables/rewards/DataQuests.h"
#include "foundation/tables/rewards/EventLoopConfig.h"
#include "foundation/tables/rewards/HonorConfig.h"
#include "foundation/tables/rewards/IapConfig.h"
#include "foundation/tables/rewards/RewardCampaign.h"
#include "foundation/tables/rewards/RewardTables.h"
#include "foundation/tables/units/DataUpgradeDragon.h"
#include "foundation/tables/units/DragonSoulData.h"
#include "foundation/tables/units/PetData.h"
#include "foundation/tables/units/PlayerData.h"
#include "foundation/tables/units/SSData.h"

namespace pyre {

/// The game's designed tables, read from content/tables/ on first use. A table that breaks its rules throws.
class GameData {
 public:
  GameData();

  /// The row, and the name, of a dragon, pet or rune stone.
  const InfoUnitData& RowOf(UnitId unit) const;
  const std::string& NameOf(UnitId unit) const;

  GameConfig dataGameConfig;
  PlayerData playerData;
  PetData petData;
  SSData ssData;
  DragonSoulData dataDragonSoul;
  DataUpgradeDragon dataUpgradeDragon;
  ListDataEnemy listDataEnemy;
  EnemyHealthCurve enemyHealth;

  RewardCampaign DataRewardCampaign;
  RewardCampaign DataRewardBossMode;
  // On the const object from Tables(), `operator[]` of a map does not compile, so a lookup needs
  // `find` or `at`, and a key without an entry has to be handled.
  std::map<TypeModeLevel, DataGiftConfig> zoneChests;
  DailyGiftData dailyGifts;
  DailyGiftData sevenDayLogin;
  ConfigOfflineReward offlineReward;
  DataQuests dataQuests;
  HonorConfig honorConfig;
  ConfigDataVip configDataVip;
  EventLoopConfig eventLoopConfig;
  ConfigRankPvp configRankPvp;
  ShopChestData shopChests;
  IapConfig iapConfig;

  DataUi dataUI;
  DataUILobby dataUILobby;
  DataUIIngame dataUIIngame;

 private:
  // The kind is a parameter, so one routine can judge several kinds of unit, each against its own
  // count, top grade and star figures.
  void CheckUnits(TAB_DRAGON kind, int count, UnitGrade highest, int levelsPerStar, int starsPriced) const;
  void CheckAcrossTables() const;
};

const GameData& Tables();

}  // namespace pyre
