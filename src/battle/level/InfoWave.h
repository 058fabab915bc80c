#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/ids/BattleIds.h"
#include "foundation/ids/TypeEnemy.h"

namespace pyre {

/// How a wave enters: in file along one path, straight down, by an entry path onto a loop, or abreast.
PYRE_ENUM(TypeMove, None, Path, Straight, Path_Loop, Path_Group);

/// An item that drops once its carrier's HP is down to `hpPercent`. `EggDragon` asks for a borrowed dragon.
struct InfoItem {
  TypeItem itemType = TypeItem::Coin;
  int hpPercent = 0;
};

struct ItemDrop {
  int indexEnemy = 0;
  std::vector<InfoItem> infoItem;
};

/// Lasers from one enemy of a linked wave to others, by their places in the wave.
struct PairLinkedEnemy {
  int indexOwner = 0;
  std::vector<int> indexPartners;
};

/// What every enemy of one wave reads when it is spawned. A bonus is a fraction added to the kind's own value.
struct InfoWave {
  /// Whether the wave starts with a kind that is linked by lasers.
  bool GetFirstEnemy() const;
  /// The wave's kinds in short, each once: "A1", "B1".
  std::vector<std::string> GetAllTypeEnemyInPath() const;

  TypeMove typeMove = TypeMove::Path;
  /// Seconds from the start of the level.
  float timeDelay = 0;
  std::vector<TypeEnemy> listEnemy{};
  /// Where each starts, in a `Straight` or `Path_Group` wave.
  std::vector<Vec2> listPosEnemy{};
  /// Seconds between one enemy and the next on a path.
  float offset = 0.3f;

  float HPBonus = 1;
  float pathSpeed = 1;
  float pathDamageBonus = 0;
  float BulletSpeedBonus = 0;
  float timeShotBonus = 0;
  int shootPercent = 100;
  bool isFixTimeShotFirstPath = false;
  float timeShotFirstFixed = 0;

  std::vector<PairLinkedEnemy> listLinkedEnemy{};
  bool isSynchronizedRotation = true;
  bool isDropItem = false;
  std::vector<ItemDrop> listItemDrop{};
};

/// One wave with its paths.
struct PathData {
  InfoWave infoWave;
  TypeMove typeMove = TypeMove::None;
  float timeDelay = 0;
  std::vector<Vec2> listSplineNodes;
  /// The loop of a `Path_Loop` wave.
  std::vector<Vec2> listSplineNodesEnd;
  /// The path, or the loop of a `Path_Loop` wave, is closed and flown again and again.
  bool isAutoClose = false;
};

}  // namespace pyre
