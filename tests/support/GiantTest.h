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

  /// Whether a shot fired straight up under its middle meets it first, and not another part or the body.
  static bool IsShotFromBelow(const EnemyController& target) {
    constexpr float kBelowField = -8;
    constexpr float kReach = 20;
    const Vec2 under{target.Position().x, kBelowField};
    const CastHit hit = Physics::Raycast(under, {0, 1}, kReach, Layers::Mask({"EnemySky", "EnemyGround"}));
    return hit && hit.collider == target.componentData->colTakeDamage;
  }

  Ref<EnemyController> giant;
};

}  // namespace pyre
