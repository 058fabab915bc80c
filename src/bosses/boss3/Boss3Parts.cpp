/*
 * Gives each gun its way of shooting and breaking, and each bullet its flight. Boss3Controller
 * calls PartDoShoot, which passes through Fire to a gun's waves; these launch bullets that then
 * steer themselves in UpdateMove. Gun 5 closes a loop, as its bullet calls back into the gun at
 * the end of its flight to launch a support wave from that spot. Bullets are reused, so each
 * resets its timers and phase flags when enabled, initialised or shot.
 */
#include "bosses/boss3/Boss3Parts.h"

#include <cmath>
#include <numbers>

#include "bosses/boss3/Boss3Controller.h"
#include "combat/bullets/BulletController.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/SkornUtil.h"
#include "combat/shots/patterns/NwayShots.h"
#include "combat/shots/patterns/SpiralShots.h"
#include "engine/core/Log.h"

namespace pyre {

PYRE_BEHAVIOUR(PartGun1Boss3);
PYRE_BEHAVIOUR(PartGun2Boss3);
PYRE_BEHAVIOUR(PartGun3Boss3);
PYRE_BEHAVIOUR(PartGun4Boss3);
PYRE_BEHAVIOUR(PartGun5Boss3);
PYRE_SHOT(WaveBulletGun1Boss3, "stream-aimed");
PYRE_SHOT(WaveBulletGun2Boss3, "stream-marked");
PYRE_BEHAVIOUR(WaveBulletGun5Boss3);
PYRE_BEHAVIOUR(BulletGun1Boss3);
PYRE_BEHAVIOUR(BulletGun2Boss3);
PYRE_BEHAVIOUR(BulletGun4Boss3);
PYRE_BEHAVIOUR(BulletGun5Boss3);
PYRE_BEHAVIOUR(BulletSupportGun5Boss3);

void Boss3Gun::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  // Null when the owner is another kind of enemy; Die tests for that before it plays a break.
  boss = dynamic_cast<Boss3Controller*>(owner);
  multibulletController = componentData->bulletController.As<MultiBulletController>();
  // A gun without a MultiBulletController is left without wave settings, and Fire then does
  // nothing.
  if (!multibulletController) return;
  for (const int wave : battery.waves) {
    // One battery row picks both speed and damage, so all waves of a gun share them and the
    // owner's lists need an entry for that row.
    multibulletController->Wave(wave).SetBulletSpeedAndDamagePercent(owner->bulletSpeeds.at(battery.row),
                                                                     owner->bulletAtks.at(battery.row));
  }
}

// The test for death sits here and not in Fire, so it also covers PartGun4Boss3, which has its own
// Fire.
void Boss3Gun::PartDoShoot() {
  if (isDie) return;
  Fire();
}

void Boss3Gun::Fire() {
  if (multibulletController) multibulletController->Shoot();
}

void Boss3Gun::Die() {
  // Tested before the base call, so a gun already dead does not play its break again.
  if (isDie) return;
  PartEnemy::Die();
  if (boss) PlayBreak();
}

void PartGun1Boss3::Bind(Fields& fields) {
  Boss3Gun::Bind(fields);
  fields.Optional("id", id);
}

// The id picks clip and track, and 0 to 3 are the values that play something.
void PartGun1Boss3::PlayBreak() { boss->animatorBoss3->SetAnimationDieGun1(id); }

void PartGun2Boss3::PlayBreak() { boss->animatorBoss3->SetAnimationDieGun2(); }

void PartGun3Boss3::Bind(Fields& fields) {
  Boss3Gun::Bind(fields);
  fields.Optional("id", id);
}

void PartGun3Boss3::PlayBreak() { boss->animatorBoss3->SetAnimationDieGun3(id); }

void PartGun4Boss3::Bind(Fields& fields) {
  Boss3Gun::Bind(fields);
  fields.Optional("id", id);
}

void PartGun4Boss3::Fire() {
  if (!multibulletController) return;
  multibulletController->Wave(num).Shot();
  // Alternates between waves 0 and 1, one for each call: from 0, 0 + 1 is not above 1, so num
  // becomes 1; from 1, 2 is above 1, so it returns to 0.
  num = num + 1 > 1 ? 0 : num + 1;
}

void PartGun4Boss3::PlayBreak() { boss->animatorBoss3->SetAnimationDieGun4(id); }

void PartGun5Boss3::Bind(Fields& fields) {
  Boss3Gun::Bind(fields);
  fields.Optional("fxDie", fxDie);
  fields.Required("waveBulletSupport1", waveBulletSupport1);
  fields.Required("waveBulletSupport2", waveBulletSupport2);
}

void PartGun5Boss3::InitPartEnemy(EnemyController* owner) {
  // PlayBreak switches these on, so a new life has to hide them again.
  for (Node* fx : fxDie) fx->SetActive(false);
  waveBulletSupport1->Init(this, false);
  waveBulletSupport2->Init(this, false);
  Boss3Gun::InitPartEnemy(owner);
}

// Called by BulletGun5Boss3 when its flight ends. A draw of 1 takes the second wave as it is;
// otherwise the first gets a new centre angle between 0 and 90.
void PartGun5Boss3::ShotSupport(Vec2 position) {
  constexpr float kWidestCentre = 90;
  SkornBaseShot* support = nullptr;
  if (Random::Range(0, 2) == 1) {
    support = waveBulletSupport2.Get();
  } else {
    waveBulletSupport1->m_centerAngle = Random::Range(0.0f, kWidestCentre);
    support = waveBulletSupport1.Get();
  }
  // The wave is moved before it shoots, so it starts where the bullet ended and not at the gun.
  support->SetPosition(position);
  support->Shot();
}

void PartGun5Boss3::PlayBreak() {
  boss->animatorBoss3->SetAnimationDieGun5();
  for (Node* fx : fxDie) fx->SetActive(true);
}

void Boss3Stream::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("posGetAngle", posGetAngle);
  fields.Optional("gap", m_betweenDelay);
}

void Boss3Stream::Shot() {
  if (!HasBullets()) {
    Log::Warning(kNoBulletsWarning);
    return;
  }
  // A call during a running stream is ignored, so two streams of one wave never overlap.
  if (IsActive() && !shooting()) StartRoutine(Stream());
}

Routine Boss3Stream::Stream() {
  if (!BeginVolley()) co_return;
  for (int index = 0; index < m_bulletNum; ++index) {
    // No rest before the first bullet: 5 bullets with a gap of 0.1 take 4 rests, 0.4 seconds.
    if (index > 0 && m_betweenDelay > 0) co_await Rest(m_betweenDelay);
    SkornBullet* bullet = GetBullet(Position());
    // Leaves the loop and not the routine, so EndVolley still closes the volley that BeginVolley
    // opened.
    if (!bullet) break;
    // The angle is worked out anew for each bullet, after the rest, so a stream follows a target
    // that moves.
    ShotBullet(bullet, m_bulletSpeed, AimAngle());
  }
  EndVolley();
}

float WaveBulletGun1Boss3::AimAngle() const {
  const Vec2 from = posGetAngle ? posGetAngle->Position() : Position();
  return HeadingOf(Quarry::Position() - from);
}

float WaveBulletGun2Boss3::AimAngle() const {
  // Without a marker the angle is 180, which turns an upward axis straight down.
  if (!posGetAngle) return 180;
  return HeadingOf(posGetAngle->Position() - Position());
}

void BulletGun1Boss3::Shot(const BulletMotion& motion) {
  constexpr float kScatter = 20;
  EnemyBullet::Shot(motion);
  m_speed = motion.speed;
  GetNode()->SetAngle(motion.angle);
  const Node* dragon = Quarry::DragonNode();
  // The goal is fixed at launch, so the bullet bends towards where the dragon was and does not
  // chase it. With a heading of 170 it lies between 150 and 190; without a dragon the bullet keeps
  // its launch angle.
  angleTarget = dragon ? HeadingOf(dragon->Position() - Position()) + Random::Range(-kScatter, kScatter) : motion.angle;
  isStart = true;
  tmpTime = 0;
}

void BulletGun1Boss3::UpdateMove() {
  constexpr float kTurnRate = 2;
  constexpr float kShortest = 1e-5f;
  if (!shooting()) return;
  Node& body = *GetNode();
  // First a straight flight for timeMoveStart seconds, then a turn towards angleTarget. The frame
  // that switches over does not move the bullet.
  if (isStart) {
    tmpTime += Delta();
    if (tmpTime > timeMoveStart) {
      isStart = false;
      tmpTime = 0;
      return;
    }
  } else {
    // The share of the turn made in this frame: 0.02 seconds at speed 5 gives 0.02 * 5 * 2 = 0.2.
    // The cap at 1 keeps a long frame from turning past the goal.
    const float blend = std::min(Delta() * m_speed * kTurnRate, 1.0f);
    body.SetAngle(NlerpAngle(body.Angle(), angleTarget, blend));
  }
  const Vec2 up = body.Up();
  const float length = Length(up);
  // Guards the division below against an axis of almost no length.
  if (length < kShortest) return;
  body.SetPosition(body.Position() + up / length * (m_speed * Delta()));
  CheckRemoveBulletPlayer();
}

void BulletGun2Boss3::OnEnable() {
  isStartMove = true;
  isWaiting = false;
  tmpTime = 0;
}

// Flies for 0.4 seconds, hangs until 0.6, then repeats flight for timemMove and rest for
// timemWait. Standing still simply means not calling the base move.
void BulletGun2Boss3::UpdateMove() {
  constexpr float kFirstFlight = 0.4f;
  constexpr float kFirstStop = 0.6f;
  if (!shooting()) return;
  tmpTime += Delta();
  if (isStartMove) {
    if (tmpTime <= kFirstFlight) {
      SkornBullet::UpdateMove();
    } else if (tmpTime > kFirstStop) {
      isStartMove = false;
      tmpTime = 0;
    }
    return;
  }
  if (!isWaiting) {
    SkornBullet::UpdateMove();
    if (tmpTime > timemMove) {
      tmpTime = 0;
      isWaiting = true;
    }
  } else if (tmpTime > timemWait) {
    tmpTime = 0;
    isWaiting = false;
  }
}

void BulletGun4Boss3::Bind(Fields& fields) {
  SkornBullet::Bind(fields);
  fields.Optional("numPI", numPI);
}

void BulletGun4Boss3::CustomBulletAccelerationTurning() {
  Node& body = *GetNode();
  if (!m_wave) {
    body.SetLocalAngle(body.LocalAngle() + m_accelTurn * Delta());
    return;
  }
  // The base angle is kept in m_angle and the swing is added when it is applied, so the sine never
  // piles up from frame to frame.
  m_angle += m_accelTurn * Delta();
  if (m_waveSpeed > 0 && m_waveRangeSize > 0) {
    // numPI shifts the swing by half cycles, so bullets with 0 and 1 mirror each other. The range
    // is the full width: 40 swings 20 to either side.
    const float phase = m_waveSpeed * m_selfFrameCnt / 100 + numPI * std::numbers::pi_v<float>;
    body.SetLocalAngle(m_angle + m_waveRangeSize / 2 * std::sin(phase));
  }
  m_selfFrameCnt += DeltaFrames();
}

void BulletGun5Boss3::Init(Behaviour* shooter) {
  EnemyBullet::Init(shooter);
  // Null for any other shooter; the bullet then ends its flight without a support wave.
  gun5Boss3 = dynamic_cast<PartGun5Boss3*>(shooter);
  tmpTime = 0;
}

void BulletGun5Boss3::UpdateMove() {
  SkornBullet::UpdateMove();
  // Tested after the base move, which may itself have ended the bullet's flight.
  if (!shooting()) return;
  tmpTime += Delta();
  if (tmpTime < TimeMove) return;
  // The position is handed over before the bullet goes back to the pool.
  if (gun5Boss3) gun5Boss3->ShotSupport(Position());
  RecycleToPool();
}

void BulletSupportGun5Boss3::OnEnable() {
  tmpTime = 0;
  isMove = isStartMove = false;
  // Pulses change m_speed, so a reused bullet gets its recorded launch speed back; 0 means none
  // has been recorded yet.
  if (speedBase > 0) m_speed = speedBase;
}

void BulletSupportGun5Boss3::UpdateMove() {
  if (!shooting()) return;
  tmpTime += Delta();
  if (!isStartMove) {
    if (tmpTime <= timeMoveStart) {
      SkornBullet::UpdateMove();
      return;
    }
    constexpr float kPulseShare = 1.5f;
    isStartMove = true;
    tmpTime = 0;
    speedReal = m_speed / kPulseShare;
    // The loss of speed per frame, set once from this frame's length. With a launch speed of 6,
    // speedReal is 4; at 0.02 seconds a frame and a timemMove of 0.5 it loses 0.16 a frame and
    // stops after 25 frames.
    tmpSpeed = Delta() * speedReal / timemMove;
    if (speedBase == 0) speedBase = m_speed;
    return;
  }
  // Each pulse opens with one frame that restores the speed without moving.
  if (!isMove) {
    isMove = true;
    m_speed = speedReal;
    tmpTime = 0;
    return;
  }
  // The floor at 0 keeps a slowing bullet from flying backwards.
  m_speed = std::max(m_speed - tmpSpeed, 0.0f);
  SkornBullet::UpdateMove();
  if (tmpTime > timemMove) {
    isMove = false;
    tmpTime = 0;
  }
}

}  // namespace pyre
