#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace pyre {

class LevelController;
class Node;

/// The column of island tiles that scrolls under a level.
class Islands {
 public:
  /// Replaces the tiles. `lead` is how far they will scroll before play begins.
  void InitIsLand(const LevelController& level, Node* parent, float lead);
  /// Scrolls every tile; one that has left comes round again or goes, as the level says.
  void UpdateIsLand(float distance);
  /// Scrolls only the tiles that are in sight.
  void UpdateIslandMoveStart(float distance);

 private:
  void DestroyOldIsland();
  /// Moves a tile back to the top of a column of that many.
  void Lift(Node& tile, int tiles) const;

  const LevelController* layout = nullptr;
  std::vector<Ref<Node>> listIslandAppear;
  /// Added to the height by which a tile is lifted back to the top.
  float distanceBonus = 0;
};

}  // namespace pyre
