#pragma once

#include <string>
#include <vector>

#include "engine/data/Localization.h"
#include "foundation/tables/SpriteRef.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

PYRE_ENUM(TypeGroupQuest, Equip_Dragon, Equip_Pet, Equip_RS, Ads, Gem, Coin, Upgrade_Dragon, Upgrade_Pet, Upgrade_RS,
          Campaign);
PYRE_ENUM(TypeChestQuest, RS_CHEST, PET_CHEST, DRAGON_CHEST);

/// What a quest pays; `EXP` fills the quest chest.
struct RewardQuest {
  void Bind(Fields& fields);

  int Coin = 0;
  int Gem = 0;
  int EXP = 0;
};

/// One quest.
struct DataElementQuest {
  void Bind(Fields& fields);
  std::string nameQuest() const { return _nameQuest.Text(); }
  /// With a placeholder for `amount`.
  std::string Des() const { return _Des.Text(); }

  int id = 0;      ///< Its `TypeQuest`.
  int amount = 0;  ///< The count to reach.
  TextKey _nameQuest;
  TextKey _Des;
  TypeLinkQuest typeLink{};
  TypeGroupQuest typeGroup{};
  RewardQuest dataReward;
};

/// One of the chests that quest points fill in turn.
struct DataRewardChestQuest {
  void Bind(Fields& fields);

  TypeChestQuest typeChest{};
  TextKey title;
  SpriteRef icon;
  int exp = 0;
  GiftList rewards;
};

/// The daily quests and their chests.
struct DataQuests {
  void Bind(Fields& fields);

  std::vector<DataElementQuest> listDataQuests;  ///< By `TypeQuest`.
  std::vector<DataRewardChestQuest> dataRewardChests;
  int gemNextQuest = 0;    ///< The price of not waiting for the next quest.
  SpriteRefs listSprIcon;  ///< By `TypeGroupQuest`.
};

}  // namespace pyre
