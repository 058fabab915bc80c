#include "battle/level/Islands.h"

#include "battle/level/LevelController.h"
#include "battle/pools/PoolController.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

constexpr float kHeight = LevelController::kIslandHeight;
constexpr float kOutOfSight = GameManager::tranSideBottom.y - kHeight;
constexpr int kTilesInLastLoop = 3;

}  // namespace

void Islands::InitIsLand(const LevelController& level, Node* parent, float lead) {
  for (Node* tile : std::exchange(listIslandAppear, {})) PoolController::Instance().Restore(tile);
  layout = &level;
  for (const IslandData& island : level.listIsLand) {
    listIslandAppear.emplace_back(
        PoolController::Instance().SpawnIsland(island.isLandId, island.pos, parent, level.typeMap));
  }
  if (level.listIsLand.empty()) return;
  const float gaps = level.listIsLand.back().pos.y - kHeight * static_cast<float>(level.listIsLand.size() - 1);
  distanceBonus = level.typeIsland == TypeIsland::LoopIslandLast ? 0 : gaps + lead;
}

void Islands::UpdateIsLand(float distance) {
  int count = static_cast<int>(listIslandAppear.size());
  for (Ref<Node>& tile : listIslandAppear) {
    tile->Translate(kDown * distance);
    if (tile->Position().y >= kOutOfSight) continue;

    if (layout->typeIsland == TypeIsland::Loop) {
      tile->Translate(kUp * (distanceBonus + kHeight * static_cast<float>(count)));
    } else if (layout->typeIsland == TypeIsland::LoopIslandLast && count <= layout->countIslandsLoop) {
      tile->Translate(kUp * (kHeight * kTilesInLastLoop));
    } else {
      PoolController::Instance().Restore(std::exchange(tile, nullptr));
      --count;
    }
  }
  std::erase(listIslandAppear, nullptr);
}

void Islands::UpdateIslandMoveStart(float distance) {
  for (Node* tile : listIslandAppear) {
    if (tile->Position().y < GameManager::tranSideTop.y) tile->Translate(kDown * distance);
  }
}

}  // namespace pyre
