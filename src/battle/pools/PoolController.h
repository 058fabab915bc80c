#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/ids/BattleIds.h"
#include "foundation/ids/TypeEnemy.h"
#include "foundation/util/ObjectPooling.h"

namespace pyre {

class EnemyController;
class FX;
class SoundFxIngame;

/// Every reused object of a battle but the shot engine's bullets, in one pool per template. An object knows its own
/// pool, so whatever was spawned goes back through `Restore`, which ignores one that is back already.
class PoolController final : public Behaviour {
 public:
  /// The battle's pools; in another scene, pools made on first use.
  static PoolController& Instance();
  void OnCreate() override;
  void OnFrame() override;

  /// Empties every pool, destroying what they hold, and forgets what was to be made.
  void Init();
  /// Has that many more made for the pool, a few in each frame, so that the first frame of a battle does not make
  /// them all. One taken from an empty pool meanwhile counts as one of them.
  void PreLoad(Template source, int count);
  /// What any level may need: effects, HP bars, lasers, sounds, and the team's dragons.
  void PreLoadObjectPool();
  void PreLoadEnemyPool(const std::map<TypeEnemy, int>& listQuantityEnemy);
  int GetPoolSize(TypeEnemy type);

  /// An active instance at a world position, at the top of the scene.
  template <class T = Node>
  T* Spawn(Template source, Vec2 position) {
    return As<T>(Take(source, position, nullptr), source);
  }
  /// An active instance at a local position under `parent`.
  template <class T = Node>
  T* SpawnUnder(Template source, Node* parent, Vec2 localPosition = {0, 0}) {
    return As<T>(Take(source, localPosition, parent), source);
  }

  /// Switches it off and ends its life, with the timers and tweens bound to that. False when it was back already.
  bool Restore(Node* spawned);
  bool Restore(Behaviour* spawned) { return spawned && Restore(spawned->GetNode()); }
  static bool IsStored(const Node& spawned);

  EnemyController* SpawnEnemy(TypeEnemy type, Vec2 position);
  /// The enemy gets back its template's looks. `GameController::RemoveEnemy` also takes it off the battle's list.
  void RestoreEnemy(EnemyController* enemy);
  /// These two return by themselves when they are over. `PlaySoundIngame` takes a sound and starts it.
  FX* SpawnFXExloision(Vec2 position, TypeEffectExploision effectType);
  SoundFxIngame* SpawnSoundIngame(TypeSoundIngame type);
  /// The surfacing rammer's spray, which goes back by itself after `seconds` on a timer of its own, so that it returns
  /// also when its rammer has gone back before it.
  Node* SpawnFxFlyUpVyR1(Template source, Vec2 position, float seconds);
  bool RestoreFxFlyUpVyR1(Node* effect) { return Restore(effect); }
  /// Returns every enemy bullet that flies outside the shot engine.
  void RestoreAllBullet();

  static const std::vector<std::string>& IslandSet(TypeMap typeMap);
  Node* SpawnIsland(int isLandID, Vec2 position, Node* parent, TypeMap typeMap);

 private:
  template <class T>
  static T* As(Node& node, Template source) {
    return detail::Pick<T>(node, source.Description());
  }

  void PreLoadFxPool();
  void PreLoadDragon();
  void PreLoadSoundIngame();
  Node& Take(Template source, Vec2 localPosition, Node* parent);
  Node* Make(Template source);

  struct Due {
    Template source;
    int count = 0;
  };

  std::map<Template, ObjectPooling<Node>> pools;
  /// What `PreLoad` has yet to make, first asked first.
  std::deque<Due> due;
};

}  // namespace pyre
