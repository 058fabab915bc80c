/*
 * Carries a volley from its start to its end. A pattern can claim it with BeginVolley, send
 * bullets through Fire, space them with Rest and close with EndVolley, which frees the shot for
 * the next one. ForceStopShooting frees it too, without the events. Each bullet is taken from the
 * shared pool, started, bound to the shooter and, if the shot has its own damage, given that.
 */
#include "combat/shots/SkornBaseShot.h"

#include "combat/shots/Quarry.h"
#include "combat/shots/SkornObjectPool.h"
#include "combat/shots/SkornShotCtrl.h"
#include "combat/shots/SkornUtil.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {

void SkornBaseShot::Bind(Fields& fields) {
  fields.Required("bullet", m_bulletPrefab);
  fields.Optional("count", m_bulletNum);
  fields.Optional("speed", m_bulletSpeed);
  fields.Optional("accel", m_accelerationSpeed);
  fields.Optional("turn", m_accelerationTurn);
  Vec2 window{};
  // The presence of the field switches the hold on; a window of (1, 3) sets the pause time to 1
  // and the resume time to 3.
  m_usePauseAndResume = fields.Optional("hold", window);
  m_pauseTime = window.x;
  m_resumeTime = window.y;
  m_useAutoRelease = fields.Optional("life", m_autoReleaseTime);
  isChangeDmg = fields.Optional("damage", dmg);
  fields.Optional("cue", ownCue);
  fields.Optional("onFired", onFired);
  fields.Optional("onFinished", onFinished);
  Offer("Shot", &SkornBaseShot::Shot);
}

void SkornBaseShot::Check(Fields& fields) {
  onFired.Check(fields);
  onFinished.Check(fields);
  ExpectBullet<SkornBullet>(fields);
}

void SkornBaseShot::Init(Behaviour* shooter, bool isLobby) {
  character = shooter;
  isLooby = isLobby;
}

void SkornBaseShot::SetDamage(float _dmg) {
  dmg = _dmg;
  isChangeDmg = true;
}

void SkornBaseShot::SetBulletSpeedAndDamagePercent(float bulletSpeed, float _dmgPercent) {
  m_bulletSpeed = bulletSpeed;
  // The percent is turned into damage now, so a later change of the dragon's full health does not
  // count.
  if (_dmgPercent >= 0) SetDamage(Quarry::DamageOfPercent(_dmgPercent));
}

void SkornBaseShot::ForceStopShooting() {
  // Without this BeginVolley would refuse later volleys, as the stopped routine no longer reaches
  // FinishedShot.
  m_shooting = false;
  StopAllRoutines();
}

SkornShotCtrl* SkornBaseShot::shotCtrl() {
  if (!m_shotCtrl) m_shotCtrl = GetNode()->GetInParents<SkornShotCtrl>();
  return m_shotCtrl;
}

void SkornBaseShot::SetShotCtrl(SkornShotCtrl* controller) { m_shotCtrl = controller; }

bool SkornBaseShot::BeginVolley() {
  if (m_shooting || !IsActive()) return false;
  m_shooting = true;
  return true;
}

Wait SkornBaseShot::Rest(float seconds) {
  if (seconds > 0) FiredShot();
  return SkornUtil::WaitForSeconds(seconds);
}

void SkornBaseShot::EndVolley() {
  FiredShot();
  FinishedShot();
}

void SkornBaseShot::FiredShot() {
  onFired.Call(*GetNode());
  m_shotFiredCallbackEvents();
}

void SkornBaseShot::FinishedShot() {
  onFinished.Call(*GetNode());
  m_shotFinishedCallbackEvents();
  // Cleared last, so a handler that tries BeginVolley during these events is still refused.
  m_shooting = false;
}

SkornBullet* SkornBaseShot::Fire(Vec2 position, float speed, float angle, const Steering& steering) {
  SkornBullet* bullet = GetBullet(position);
  ShotBullet(bullet, speed, angle, steering);
  AutoReleaseBullet(bullet);
  return bullet;
}

SkornBullet* SkornBaseShot::GetBullet(Template bulletPrefab, Vec2 position, Node* parent) {
  return SkornObjectPool::Instance().GetBullet(bulletPrefab, position, GetNode()->Angle(), parent);
}

void SkornBaseShot::ShotBullet(SkornBullet* bullet, float speed, float angle, const Steering& steering) {
  if (!bullet) return;
  bullet->Shot({speed, angle, m_accelerationSpeed, m_accelerationTurn, m_usePauseAndResume, m_pauseTime, m_resumeTime,
                steering});
  bullet->Init(character);
  // Comes after Init, so that the shot's own damage has the last word over the shooter's.
  if (isChangeDmg) bullet->SetDamage(dmg);
  PlayCue(*bullet);
}

void SkornBaseShot::AutoReleaseBullet(SkornBullet* bullet) const {
  if (bullet && m_useAutoRelease && m_autoReleaseTime >= 0) bullet->ReleaseBullet(m_autoReleaseTime);
}

void SkornBaseShot::PlayCue(const SkornBullet& bullet) {
  // One cue a frame: of ten bullets fired together, only the first sounds and flashes.
  if (std::exchange(lastCueFrame, Time::Frame()) == Time::Frame()) return;
  // An own cue replaces the bullet's as a whole, even where its sound or flash is missing.
  const ShotCue& cue = ownCue ? *ownCue : bullet.cue;
  if (cue.sound && !isLooby) SoundManager::Instance()->PlayFxSound(cue.sound);
  if (!cue.flash) return;
  // Made once, then moved and restarted for later cues.
  if (!flash) flash = cue.flash.Instantiate<ParticleSystem>(GetNode());
  flash->SetPosition(bullet.Position());
  flash->Stop();
  flash->Play();
}

}  // namespace pyre
