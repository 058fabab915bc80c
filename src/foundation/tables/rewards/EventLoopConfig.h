#pragma once

#include <string>
#include <vector>

#include "foundation/tables/SpriteRef.h"

namespace pyre {

/// The feather event: what earns feathers, its built-in schedule, and the art of its rounds.
struct EventLoopConfig {
  static constexpr int kMilestonesPerRound = 12;

  void Bind(Fields& fields);

  int conditionLevel = 0;  ///< The event opens beyond this campaign level.
  int numberFeatherEnemyNormal = 0;
  int numberFeatherBoss = 0;
  int numberFeatherDailyQuest = 0;
  int numberFeatherNormalChest = 0;
  int numberFeatherSpecialChest = 0;
  std::vector<int> listCountFeathersPackage;  ///< By row of the feather shop.
  std::string dataDefault;                    ///< The schedule and its milestones, as JSON.

  /// By `TypeEventLoop`.
  SpriteRefs listSprBg;
  SpriteRefs listSprBgDisable;
  SpriteRefs listSprLight;
  SpriteRefs listSprIconDragon;
  SpriteRefs listSprIconPet;
  SpriteRefs listSprIconRS;
};

}  // namespace pyre
