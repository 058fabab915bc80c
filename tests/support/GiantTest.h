#pragma once

#include "combat/enemy/PartEnemy.h"
#include "combat/shots/SkornBulletManager.h"
#include "engine/physics/Physics.h"
#include "player/ShipController.h"
#include "support/BattleTest.h"

namespace pyre {

/// A battle against one multi-part enemy, in which the dragon neither hits nor falls.
class GiantTest : public BattleTest {
 protected:
  using Names = std::vector<std::string>;

  void Meet(const std::string& wave) { giant = Release(wave).front(); }

  void Watch(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      Battle().shipController->Hp = Battle().shipController->HpMax;
      game->RunFrames(1);
      SkornBulletManager::Instance().RemoveAllBulletPlayer();
    }
  }

  void WatchUntil(const std::function<bool()>& done, float patience = 30) {
    constexpr float kFrame = 1.0f / 60;
    for (float waited = 0; !done() && waited < patience; waited += kFrame) Watch(kFrame);
    ASSERT_TRUE(done());
  }

  PartEnemy& Part(const std::string& name) const { return *Ref(giant->GetNode()->Find(name)->Get<PartEnemy>()); }

  void Kill(const Names& parts) const {
    for (const std::string& name : parts) Part(name).HP(Part(name).hpMax);
  }

  /// The names of what can be hit now.
  Names Targets() const {
    Names names;
    for (const EnemyController* target : giant->GetListEnemyCanAttack()) names.push_back(target->GetNode()->Name());
    return names;
  }

  /// Whether a shot fired straight up under the middle of its collider meets it before any other part or the body
  /// of the giant. Others in its way, its minions, say, may move.
  bool IsShotFromBelow(const EnemyController& target) const {
    constexpr float kBelowField = -8;
    constexpr float kAboveField = 12;
    const Collider& collider = *target.componentData->colTakeDamage;
    const float x = collider.GetNode()->World().Point(collider.Offset()).x;
    for (const CastHit& hit :
         Physics::LinecastAll({x, kBelowField}, {x, kAboveField}, Layers::Mask({"EnemySky", "EnemyGround"}))) {
      if (IsOfTheGiant(*hit.collider->GetNode())) return hit.collider == &collider;
    }
    return false;
  }

  Ref<EnemyController> giant;

 private:
  bool IsOfTheGiant(const Node& node) const {
    for (const Node* above = &node; above; above = above->Parent()) {
      if (above == giant->GetNode()) return true;
    }
    return false;
  }
};

}  // namespace pyre
