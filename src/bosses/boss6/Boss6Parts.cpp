/*
 * Gives the mortar its own aim and volley. Aim stores the heading from the part to the dragon, and
 * Volley reads it anew for each shot, so a later aim moves the shots still to come.
 */
#include "bosses/boss6/Boss6Parts.h"

#include "combat/bullets/BulletController.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/SkornBaseShot.h"

namespace pyre {

PYRE_BEHAVIOUR(Boss6BodyPart);
PYRE_BEHAVIOUR(Boss6DoubleGunRotatePart);
PYRE_BEHAVIOUR(Boss6DoubleGunFollowPart);
PYRE_BEHAVIOUR(Boss6MiniGunFollowPart);
PYRE_BEHAVIOUR(Boss6BigGunRocketPart);
PYRE_BEHAVIOUR(Boss6RocketPart);
PYRE_BEHAVIOUR(Boss6LaserPart);

void Boss6BigGunRocketPart::Aim() {
  GunPart::Aim();
  angleWayBullet = HeadingOf(DragonPosition() - Position());
}

void Boss6BigGunRocketPart::PartDoShoot() { StartRoutine(Volley()); }

Routine Boss6BigGunRocketPart::Volley() {
  // Each shot is followed by a gap of 0.05 to 0.2 s, so a full volley lasts from 1 to 4 s.
  constexpr int kShots = 20;
  constexpr float kScatter = 10;
  constexpr float kShortestGap = 0.05f;
  constexpr float kLongestGap = 0.2f;
  for (int shot = 0; shot < kShots; ++shot) {
    // The turn of a routine may come after the part or its body has died.
    if (!CanFire(*this)) co_return;
    const float centre = angleWayBullet + Random::Range(-kScatter, kScatter);
    PointWave(0, centre);
    PointWave(1, centre);
    Wave(0).Shot();
    co_await Seconds(Random::Range(kShortestGap, kLongestGap));
  }
  // Reached only after all the shots; a volley cut short does not rearm.
  Rearm();
}

}  // namespace pyre
