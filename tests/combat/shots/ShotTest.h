#pragma once

#include "combat/IHealth.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyController.h"
#include "combat/shots/SkornBulletManager.h"
#include "combat/shots/SkornObjectPool.h"
#include "support/EngineTest.h"

namespace pyre {

/// Stands in for the dragon, and notes each hit.
struct HitCounter final : Behaviour, IHealth {
  void HP(float damage) override { hits.push_back(damage); }
  TypeEffectExploision GetTypeBulletImpact() override { return impact; }

  std::vector<float> hits;
  TypeEffectExploision impact = TypeEffectExploision::Effect_Exploision_Bullet;
};

/// The shot engine with no battle, and an enemy of attack 30 at (0, 4).
class ShotTest : public EngineTest {
 protected:
  ShotTest() {
    Make("{SkornTimer: {}, SkornBulletManager: {}}");
    enemy->atk = 30;
    RunFrames(1);
  }

  /// A gun on the enemy, from the keys of one wave.
  SkornBaseShot& Gun(const std::string& keys) {
    auto* gun = Make("gun: {" + keys + "}", enemy->GetNode())->Get<BulletController>();
    gun->InitBullet(enemy, false);
    return *gun->bullet;
  }

  static HitCounter& DummyAt(Vec2 position) {
    Node* node = Make("{tag: Player, layer: Player, collider: 0.2}");
    node->SetPosition(position);
    return *node->Add<HitCounter>();
  }

  static std::vector<SkornBullet*> Flying() {
    std::vector<SkornBullet*> flying;
    for (SkornBullet* bullet : SkornBulletManager::Instance().Slots()) {
      if (bullet) flying.push_back(bullet);
    }
    return flying;
  }

  static std::vector<float> Headings() {
    std::vector<float> headings;
    for (const SkornBullet* bullet : Flying()) headings.push_back(WrapAngle(bullet->m_angle));
    return headings;
  }

  static auto Near(const std::vector<float>& values) { return testing::Pointwise(testing::FloatNear(0.01f), values); }

  Ref<EnemyController> enemy = Make("at: [0, 4]")->Add<EnemyController>();
};

}  // namespace pyre
