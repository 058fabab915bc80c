#pragma once

#include <string>
#include <string_view>

#include "combat/bullets/EnemyBullet.h"

// Enemy bullets that fly by the plain rules and differ in how they look.
namespace pyre {

class Skeleton;
class TrackEntry;

/// Grows, or shrinks, as it flies.
class BulletLinearScale final : public EnemyBullet {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;

 private:
  Vec2 initScale{1, 1};
  Vec2 finishScale{1, 1};
  float timeScale = 1;
};

/// Keeps its picture upright, whichever way it is fired.
class VyA3AIBullet final : public EnemyBullet {
 public:
  void Bind(Fields& fields) override;
  void Shot(const BulletMotion& motion) override;

 private:
  Ref<Node> rotationLocal;
};

/// Plays a clip as it appears, then another while it flies.
class VyH1Bullet final : public EnemyBullet {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Init(Behaviour* enemy) override;
  void SetAnimation(int layer, std::string_view name, bool loop);

 private:
  void OnCompleted(TrackEntry& entry);

  std::string ANI_APPEAR = "appear";
  std::string ANI_FLY = "fly";
  Ref<Skeleton> skeletonAnimation;
};

}  // namespace pyre
