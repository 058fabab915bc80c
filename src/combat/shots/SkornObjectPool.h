#pragma once

#include <map>
#include <queue>
#include <vector>

#include "combat/shots/SkornSingletonMonoBehavior.h"
#include "engine/scene/Template.h"

namespace pyre {

class SkornBullet;

/// How many bullets of a template to make ahead of need.
struct InitializePool {
  void Bind(Fields& fields);

  Template m_bulletPrefab;
  int m_initialPoolNum = 0;
};

/// Makes the shot engine's bullets, under its own node, and keeps them for reuse.
class SkornObjectPool final : public SkornSingletonMonoBehavior<SkornObjectPool> {
 public:
  void Bind(Fields& fields) override;

  void CreatePool(Template source, int createNum);
  /// The last-made free bullet, else a new one, switched on at a world pose and listed. Null without a template.
  SkornBullet* GetBullet(Template source, Vec2 position, float angle, bool forceInstantiate = false);
  /// The same under `parent`, for this one flight.
  SkornBullet* GetBullet(Template source, Vec2 position, float angle, Node* parent, bool forceInstantiate = false);
  /// Ends the bullet's life, with the timers and tweens bound to that. One that is back already is left alone.
  void ReleaseBullet(SkornBullet* bullet, bool destroy = false);

  std::vector<SkornBullet*> GetActiveBulletsList(Template source) const;
  int GetActiveBulletsCount() const;

 private:
  /// The bullets of one template in the order they were made, and which of them are free.
  struct Shelf {
    std::vector<Ref<SkornBullet>> bullets;
    std::priority_queue<int> free;
  };

  void OnAwake() override;
  SkornBullet& Make(Template source, Shelf& shelf);
  static SkornBullet* TakeFree(Shelf& shelf);

  std::vector<InitializePool> m_initializePoolList;
  std::map<Template, Shelf> m_pooledBulletDic;
};

/// Fills the bullet pool as a battle starts, so that no bullet has to be made in mid-fight.
class PoolBulletController final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  std::vector<InitializePool> m_initializePoolList;
};

}  // namespace pyre
