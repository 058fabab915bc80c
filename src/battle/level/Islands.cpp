/*
 * Scrolls a column of pooled island tiles downwards and decides what becomes of a tile that has
 * left the screen. InitIsLand builds the column and works out the extra lift, which UpdateIsLand
 * then uses to send tiles back to the top.
 */
#include "battle/level/Islands.h"

#include "battle/level/LevelController.h"
#include "battle/pools/PoolController.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

constexpr float offsetYSizeBg = LevelController::kIslandHeight;
constexpr float yCheckIsland = GameManager::tranSideBottom.y - offsetYSizeBg;
constexpr int kTilesInLastLoop = 3;

bool HasPassed(const Node* tile) { return tile->Position().y < yCheckIsland; }

}  // namespace

void Islands::InitIsLand(const LevelController& level, Node* parent, float lead) {
  DestroyOldIsland();
  // Kept as a pointer and read while scrolling, so the level must outlive this column.
  layout = &level;
  for (const IslandData& island : level.listIsLand) {
    listIslandAppear.emplace_back(
        PoolController::Instance().SpawnIsland(island.isLandId, island.pos, parent, level.typeMap));
  }
  if (level.listIsLand.empty()) return;
  // The room between tiles beyond a tight stack; it is 0 when they stand exactly one height apart.
  const float gaps = level.listIsLand.back().pos.y - offsetYSizeBg * static_cast<float>(level.listIsLand.size() - 1);
  distanceBonus = level.typeIsland == TypeIsland::LoopIslandLast ? 0 : gaps + lead;
}

void Islands::DestroyOldIsland() {
  for (Node* tile : std::exchange(listIslandAppear, {})) PoolController::Instance().Restore(tile);
}

void Islands::UpdateIsLand(float distance) {
  for (Node* tile : listIslandAppear) tile->Translate(kDown * distance);
  // Handles one passed tile per call; another waits for the next.
  const auto passed = std::ranges::find_if(listIslandAppear, HasPassed);
  if (passed == listIslandAppear.end()) return;

  const int count = static_cast<int>(listIslandAppear.size());
  if (layout->typeIsland == TypeIsland::Loop) {
    Lift(**passed, count);
  } else if (layout->typeIsland == TypeIsland::LoopIslandLast && count <= layout->countIslandsLoop) {
    Lift(**passed, kTilesInLastLoop);
  } else {
    PoolController::Instance().Restore(passed->Get());
    listIslandAppear.erase(passed);
  }
}

void Islands::Lift(Node& tile, int tiles) const {
  // Moves by a distance, not to a fixed place, so the overshoot is kept and no seam opens. Four
  // tiles with no bonus give 57.52.
  tile.Translate(kUp * (distanceBonus + offsetYSizeBg * static_cast<float>(tiles)));
}

void Islands::UpdateIslandMoveStart(float distance) {
  for (Node* tile : listIslandAppear) {
    // Tiles above the edge stand still, so the column stretches by the distance scrolled; the lead
    // in distanceBonus makes up for it.
    if (tile->Position().y < GameManager::tranSideTop.y) tile->Translate(kDown * distance);
  }
}

}  // namespace pyre
