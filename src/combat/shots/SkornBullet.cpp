/*
 * Flies a pooled bullet and settles what it hits. A shot copies a BulletMotion into the fields;
 * from then on the bullet list calls UpdateMove, which steers, changes the speed and steps the
 * node for as long as isShooting holds. A flight ends through RecycleToPool, where the pool takes
 * the bullet off the list and then switches it off, so that OnDisable resets its pose and flags.
 * Switching the node off directly reaches the same end, because OnDisable recycles a bullet that
 * still has a list slot.
 */
#include "combat/shots/SkornBullet.h"

#include "battle/pools/PoolController.h"
#include "combat/IHealth.h"
#include "combat/shots/SkornBulletManager.h"
#include "combat/shots/SkornObjectPool.h"
#include "combat/shots/SkornTentacleBullet.h"
#include "combat/shots/SkornUtil.h"
#include "engine/core/Slabs.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

constexpr auto kGlancingHit = TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable;

// Never destroyed, as bullets may be freed after the statics are gone.
Slabs& BulletSlabs() {
  static auto* slabs = new Slabs(Slabs::kCacheLine);
  return *slabs;
}

}  // namespace

void* SkornBullet::operator new(std::size_t size) { return BulletSlabs().Take(size); }

void SkornBullet::operator delete(void* memory, std::size_t size) noexcept { BulletSlabs().Give(memory, size); }

PYRE_BEHAVIOUR(SkornBullet);

void ShowBulletImpact(Vec2 position, TypeEffectExploision type) {
  if (Normalized(position) == Vec2{}) return;
  SoundManager::Instance()->PlaySoundFxImpactBullet();
  PoolController::Instance().SpawnFXExloision(position, type);
}

void SkornBullet::Bind(Fields& fields) {
  cue.Bind(fields);
  fields.Optional("atk", atk);
  if (fields.Optional("spin", spin)) fields.Required("look", spinner);
  m_tentacleBullet = Get<SkornTentacleBullet>();
  hasArms = m_tentacleBullet;
  whirls = spinner;
  // Read once here, so a later change of layer does not change the bullet's side.
  isEnemyBullet = GetNode()->Layer() == Layers::Find("EnemyBullet");
}

void SkornBullet::OnDisable() {
  GetNode()->SetLocalPosition({});
  GetNode()->SetLocalAngle(0);
  isShooting = false;
  isAutoRelease = false;
  // A slot here means that the node was switched off from outside the pool. The pool clears the
  // slot before it switches a bullet off, so the two do not call each other in circles.
  if (listSlot != kNoSlot) SkornBullet::RecycleToPool();
}

void SkornBullet::OnDestroy() {
  if (const auto list = SkornBulletManager::Existing()) list->RemoveBullet(this);
}

void SkornBullet::Shot(const BulletMotion& motion) {
  if (isShooting) return;
  ApplyNewMovement(motion);
  m_selfFrameCnt = 0;
  m_selfTimeCount = 0;
}

// Leaves the time since the shot alone, so a new pause still counts from the firing: given 3
// seconds into the flight, a pause from 1 to 2 never holds.
void SkornBullet::ApplyNewMovement(const BulletMotion& motion) {
  m_speed = motion.speed;
  m_angle = motion.angle;
  m_accelSpeed = motion.accelSpeed;
  m_accelTurn = motion.accelTurn;
  m_pauseAndResume = motion.pauseAndResume;
  m_pauseTime = motion.pauseTime;
  m_resumeTime = motion.resumeTime;

  const Steering& steering = motion.steering;
  m_homing = steering.homing;
  m_homingTarget = steering.homingTarget;
  m_homingAngleSpeed = steering.homingAngleSpeed;
  m_wave = steering.wave;
  m_waveSpeed = steering.waveSpeed;
  m_waveRangeSize = steering.waveRangeSize;
  targetTurn = steering.targetTurn;
  isTurnTarget = steering.isTurnTarget;

  isShooting = true;
  GetNode()->SetAngle(m_angle);
}

Vec2 SkornBullet::PosHommingTarget() const {
  constexpr Vec2 kAboveTheField{0, 10};
  return m_homingTarget ? m_homingTarget->Position() : kAboveTheField;
}

void SkornBullet::UpdateMove() {
  if (isShooting) CheckRemoveBulletPlayer();
  // Asked again, as the check above may have recycled the bullet and cleared the flag. Time runs
  // on while the bullet is held, or the hold would never end.
  if (isShooting) {
    m_selfTimeCount += Delta();
    if (!IsHeld()) Advance();
  }
  CheckRemoveBulletPlayer();
}

// With a pause at 1 and a resume at 3, the bullet stands from second 1 until just before 3. A
// negative pause time never holds it.
bool SkornBullet::IsHeld() const {
  return m_pauseAndResume && m_pauseTime >= 0 && m_pauseTime <= m_selfTimeCount && m_selfTimeCount < m_resumeTime;
}

void SkornBullet::Advance() {
  if (m_homing) {
    TurnToTarget();
  } else {
    CustomBulletAccelerationTurning();
  }
  // Before the step, so that this frame's acceleration counts in it and a speed that has just
  // turned negative starts the flight back at once.
  CustomBulletSpeed();

  Node& body = *GetNode();
  if (isEnemyBullet && isTurnTarget && m_speed < 0) {
    FlyBack();
  } else {
    body.SetLocalPosition(body.LocalPosition() + body.LocalUp() * (m_speed * Delta()));
  }
  if (hasArms && m_tentacleBullet) m_tentacleBullet->UpdateRotate(Delta());
  Whirl();
}

void SkornBullet::Whirl() {
  if (whirls && spinner) spinner->Rotate(spin * Delta());
}

// Turns by at most the homing speed times the frame: at 90 degrees a second, 1.5 degrees in a
// sixtieth. With its target gone or switched off, the bullet keeps its heading.
void SkornBullet::TurnToTarget() {
  if (!m_homingTarget || !m_homingTarget->IsActive() || m_homingAngleSpeed <= 0) return;
  const float wanted = HeadingOf(m_homingTarget->Position() - Position());
  GetNode()->SetLocalAngle(MoveTowardsAngle(GetNode()->LocalAngle(), wanted, m_homingAngleSpeed * Delta()));
}

void SkornBullet::CustomBulletAccelerationTurning() {
  if (!m_wave) {
    if (m_accelTurn != 0) GetNode()->Rotate(m_accelTurn * Delta());
    return;
  }
  m_angle += m_accelTurn * Delta();
  if (m_waveSpeed > 0 && m_waveRangeSize > 0) {
    // Set from m_angle, not added to the node's own angle, so that the swings do not pile up.
    GetNode()->SetLocalAngle(m_angle + SkornUtil::Swing(m_waveRangeSize, m_waveSpeed, m_selfFrameCnt));
  }
  m_selfFrameCnt += clock->deltaFrameCount();
}

void SkornBullet::CustomBulletSpeed() { m_speed += m_accelSpeed * Delta(); }

void SkornBullet::FlyBack() {
  constexpr float kArrivalDistance = 0.1f;
  if (!targetTurn) return;
  // Never past the target: a fast bullet would hop over it for ever.
  SetPosition(MoveTowards(Position(), targetTurn->Position(), -m_speed * Delta()));
  if (Distance(Position(), targetTurn->Position()) < kArrivalDistance) RecycleToPool();
}

void SkornBullet::CheckRemoveBulletPlayer() {
  if (Position().y > GameManager::tranSideTop.y + 1) RecycleToPool();
}

// A second call starts the count afresh with the new time.
void SkornBullet::ReleaseBullet(float time) {
  m_autoReleaseTime = time;
  isAutoRelease = true;
  countUpTime = 0;
}

void SkornBullet::AutoReleaseBullet() {
  if (!isAutoRelease) return;
  countUpTime += Delta();
  if (countUpTime < m_autoReleaseTime) return;
  isAutoRelease = false;
  RecycleToPool();
}

void SkornBullet::RecycleToPool() {
  if (pool) pool->ReleaseBullet(this);
}

void SkornBullet::ShowExploision(TypeEffectExploision type) { ShowBulletImpact(Position(), type); }

void SkornBullet::OnContactEnter(Collider& other) {
  if (other.HasTag("DestroyArea")) return RecycleToPool();
  if (other.HasTag("Rock") || other.HasTag("Shield")) {
    ShowExploision(other.HasTag("Rock") ? kGlancingHit : TypeEffectExploision::Eff_Shield);
    return RecycleToPool();
  }
  IHealth* target = other.Get<IHealth>();
  if (!target) return;
  const TypeEffectExploision impact = target->GetTypeBulletImpact();
  ShowExploision(impact);
  // The hit may clear the field and have this very bullet fired anew.
  const Life flight = ThisLife();
  target->HP(atk);
  // The pool's EndLife marks the flight as over, which tells it from a later flight of the same
  // object. Recycling then would call back the new shot.
  if (!flight.IsOver()) RecycleToPool();
  if (impact != kGlancingHit) EventManager::Instance().Raise(EventHpSS10{});
}

}  // namespace pyre
