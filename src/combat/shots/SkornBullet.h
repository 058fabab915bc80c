#pragma once

#include "combat/shots/ShotCue.h"
#include "combat/shots/SkornTimer.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class SkornObjectPool;
class SkornTentacleBullet;

/// What a pattern adds to a bullet's plain flight: `{.wave = true, .waveSpeed = 10, .waveRangeSize = 40}`.
struct Steering {
  bool homing = false;
  Node* homingTarget = nullptr;
  float homingAngleSpeed = 0;
  bool wave = false;
  float waveSpeed = 0;
  float waveRangeSize = 0;
  Node* targetTurn = nullptr;
  bool isTurnTarget = false;
};

/// Everything that a bullet is fired with. Headings are degrees, 0 up the screen and counter-clockwise.
struct BulletMotion {
  float speed = 0;
  float angle = 0;
  float accelSpeed = 0;
  float accelTurn = 0;
  bool pauseAndResume = false;
  float pauseTime = 0;
  float resumeTime = 0;
  Steering steering{};
};

/// A pooled bullet of the shot engine. It flies along its node's up direction, moved by the bullet list, and hurts the
/// first thing it touches. What it can touch is its layer's matter.
class SkornBullet : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// Overrides of these two call them. Switching a bullet off returns it to its pool.
  void OnDisable() override;
  void OnDestroy() override;
  void OnContactEnter(Collider& other) override;

  /// After `Shot`: takes damage and side from the shooter.
  virtual void Init(Behaviour* /*character*/) {}
  virtual void SetDamage(float atkDamage) { atk = atkDamage; }
  /// Does nothing to a bullet in flight; `ApplyNewMovement` re-aims one.
  virtual void Shot(const BulletMotion& motion);
  void ApplyNewMovement(const BulletMotion& motion);

  /// Once a frame, but not while the game is paused.
  virtual void UpdateMove();
  virtual void AutoReleaseBullet();
  /// Has the bullet recycled after that many seconds.
  void ReleaseBullet(float time);
  virtual void RecycleToPool();
  /// Recycles a bullet of either side that has passed the top of the field.
  void CheckRemoveBulletPlayer();
  virtual void ShowExploision(TypeEffectExploision type);

  bool shooting() const { return isShooting; }
  Vec2 PosHommingTarget() const;

  /// Has what a move reads brought from memory ahead of it: the bullet's own lines, and when those have come, its
  /// node's pose.
  void PrefetchSelf() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&m_speed);
  }
  void PrefetchNode() const { GetNode()->PrefetchPose(); }

  // From slabs of their own, so that a pool's bullets lie side by side, apart from their pictures and colliders, each
  // from the start of a line of the cache.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  // Behind the behaviour's own fields, which fill the first line and a half of the cache, the rest of the second
  // line is what a move seldom reads; all that every frame's move reads fills the third line. A field of thousands
  // of bullets is walked each frame, so that each costs the fewest reads from memory: that of its first line, where
  // the behaviour keeps its node, and that of its third.
  float atk = 0;
  float m_homingAngleSpeed = 0;
  float m_waveRangeSize = 0;

 private:
  float countUpTime = 0;
  float m_autoReleaseTime = 0;
  float spin = 0;
  int shelfPlace = 0;
  int listSlot = kNoSlot;
  alignas(64) Ref<SkornTimer> clock;

 public:
  float m_speed = 0;
  float m_accelSpeed = 0;
  float m_accelTurn = 0;
  /// Since the shot: seconds, and sixtieths of a second of wave motion.
  float m_selfTimeCount = 0;
  float m_selfFrameCnt = 0;
  float m_pauseTime = 0;
  float m_resumeTime = 0;
  /// The heading it was fired at; only the wave motion keeps it up to date.
  float m_angle = 0;
  float m_waveSpeed = 0;
  bool m_homing = false;
  bool m_wave = false;
  bool m_pauseAndResume = false;
  /// An enemy bullet whose speed has turned negative flies back to `targetTurn`.
  bool isTurnTarget = false;
  bool isEnemyBullet = false;

 protected:
  bool isShooting = false;

 private:
  bool isAutoRelease = false;
  /// Whether it was built with arms or a whirling picture, so that a plain bullet looks at neither.
  bool hasArms = false;
  bool whirls = false;
  Ref<SkornTentacleBullet> m_tentacleBullet;
  /// A picture that whirls, whichever way the bullet flies.
  Ref<Node> spinner;

 public:
  Ref<Node> m_homingTarget;
  Ref<Node> targetTurn;
  /// What is seen and heard at the muzzle, unless the shot has its own.
  ShotCue cue;

 protected:
  virtual void CustomBulletAccelerationTurning();
  virtual void CustomBulletSpeed();
  /// One frame of the picture's own `spin`.
  void Whirl();
  /// The shot engine's frame time, and the sixtieths of a second that it makes.
  float Delta() const { return clock->deltaTime(); }
  float DeltaFrames() const { return clock->deltaFrameCount(); }

 private:
  friend class SkornBulletManager;
  friend class SkornObjectPool;

  static constexpr int kNoSlot = -1;

  bool IsHeld() const;
  void TurnToTarget();
  void Advance();
  void FlyBack();

  Ref<SkornObjectPool> pool;
  Template source;
};

/// The sound and the effect of a bullet's hit. Shows nothing at the origin, where pooled bullets lie.
void ShowBulletImpact(Vec2 position, TypeEffectExploision type);

}  // namespace pyre
