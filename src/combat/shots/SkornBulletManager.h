#pragma once

#include <functional>
#include <queue>
#include <vector>

#include "combat/shots/SkornSingletonMonoBehavior.h"

namespace pyre {

class SkornBullet;

/// The list of the shot engine's bullets that are out of their pool. They move in the order of their slots.
class SkornBulletManager final : public SkornSingletonMonoBehavior<SkornBulletManager> {
 public:
  /// Takes the first empty slot.
  void AddBullet(SkornBullet* bullet);
  void RemoveBullet(SkornBullet* bullet);
  void UpdateBullets();

  /// These return bullets to the pool: all, the player side's, the enemies'.
  void RemoveAllBulletAppear();
  void RemoveAllBulletPlayer();
  void RemoveAllBulletEnemy();

  int Count() const { return static_cast<int>(m_bulletList.size() - emptySlots.size()); }
  /// An empty slot is null. A bullet leaves its slot as it is destroyed.
  const std::vector<SkornBullet*>& Slots() const { return m_bulletList; }

 private:
  void OnAwake() override;
  void RecycleWhere(bool (*isWanted)(const SkornBullet&));

  /// Plain pointers, as the list is walked every frame: a handle would cost each bullet another read from memory.
  std::vector<SkornBullet*> m_bulletList;
  std::priority_queue<int, std::vector<int>, std::greater<>> emptySlots;
};

}  // namespace pyre
