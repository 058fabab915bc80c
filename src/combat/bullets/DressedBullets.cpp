/*
 * Adds looks to bullets whose flight is left to `EnemyBullet`: a scale tween, a picture turned
 * against the shot, and a pair of clips. Each hooks in at its own moment, namely on enabling, at
 * the shot, or at `Init` together with the skeleton's completion event.
 */
#include "combat/bullets/DressedBullets.h"

#include "engine/animation/Skeleton.h"
#include "engine/motion/Tween.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletLinearScale);
PYRE_BEHAVIOUR(VyA3AIBullet);
PYRE_BEHAVIOUR(VyH1Bullet);

void BulletLinearScale::Bind(Fields& fields) {
  EnemyBullet::Bind(fields);
  fields.Optional("from", initScale);
  fields.Optional("to", finishScale);
  fields.Optional("time", timeScale);
}

void BulletLinearScale::OnEnable() {
  // A reused bullet still has the scale its last flight ended with, so it is set back before the
  // new tween starts.
  GetNode()->SetLocalScale(initScale);
  tween::Scale(GetNode(), finishScale, timeScale).BindTo(ThisLife());
}

void VyA3AIBullet::Bind(Fields& fields) {
  EnemyBullet::Bind(fields);
  fields.Required("look", rotationLocal);
}

void VyA3AIBullet::Shot(const BulletMotion& motion) {
  EnemyBullet::Shot(motion);
  // The local angle cancels the shot's: on a node turned by 30 degrees, -30 leaves the picture at
  // 0.
  rotationLocal->SetLocalAngle(-motion.angle);
}

void VyH1Bullet::Bind(Fields& fields) {
  EnemyBullet::Bind(fields);
  fields.Optional("appear", ANI_APPEAR);
  fields.Optional("fly", ANI_FLY);
  skeletonAnimation = GetNode()->GetInChildren<Skeleton>(true);
  fields.Expect(skeletonAnimation, "this bullet needs a 'skeleton'");
}

// Subscribed at creation rather than in `Init`, which runs for each firing and would add the
// handler again.
void VyH1Bullet::OnCreate() { skeletonAnimation->completed.Add(this, &VyH1Bullet::OnCompleted); }

void VyH1Bullet::Init(Behaviour* enemy) {
  EnemyBullet::Init(enemy);
  SetAnimation(0, ANI_APPEAR, false);
}

void VyH1Bullet::SetAnimation(int layer, std::string_view name, bool loop) {
  skeletonAnimation->SetAnimation(layer, name, loop);
}

void VyH1Bullet::OnCompleted(TrackEntry& entry) {
  // The name check lets only the end of the first clip start the flying loop; completions of the
  // loop itself change nothing.
  if (entry.Name() == ANI_APPEAR) SetAnimation(0, ANI_FLY, true);
}

}  // namespace pyre
