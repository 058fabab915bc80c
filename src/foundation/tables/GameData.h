#pragma once

#include <map>

#include "foundation/tables/ConfigDataVip.h"
#include "foundation/tables/ConfigRankPvp.h"
#include "foundation/tables/DataQuests.h"
#include "foundation/tables/DataUILobby.h"
#include "foundation/tables/DataUi.h"
#include "foundation/tables/DataUpgradeDragon.h"
#include "foundation/tables/DragonSoulData.h"
#include "foundation/tables/EnemyData.h"
#include "foundation/tables/EventLoopConfig.h"
#include "foundation/tables/GameConfig.h"
#include "foundation/tables/HonorConfig.h"
#include "foundation/tables/IapConfig.h"
#include "foundation/tables/PetData.h"
#include "foundation/tables/PlayerData.h"
#include "foundation/tables/RewardCampaign.h"
#include "foundation/tables/RewardTables.h"
#include "foundation/tables/SSData.h"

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

  RewardCampaign DataRewardCampaign;
  RewardCampaign DataRewardBossMode;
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
  void CheckUnits(TAB_DRAGON kind, int count, UnitGrade highest, int levelsPerStar, int starsPriced) const;
  void CheckAcrossTables() const;
};

const GameData& Tables();

}  // namespace pyre
