#pragma once

#include <cstdint>
#include <string_view>

#include "combat/shots/SkornBullet.h"
#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

/// In a pattern's .cpp: makes its class name a key of templates, and `name` a value of a wave's `shot`.
#define PYRE_SHOT(Class, name)                                                                                   \
  static const bool k##Class##Named = ::pyre::RegisterBehaviour("shot/" name, "", ::pyre::MakeBehaviour<Class>); \
  PYRE_BEHAVIOUR(Class)

namespace pyre {

class ParticleSystem;
class SkornShotCtrl;

/// Base of the patterns: fires volleys of the shot engine's bullets from its node. See docs/shots.md.
class SkornBaseShot : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnDisable() override { ForceStopShooting(); }

  /// `character` is the shooter that every bullet is bound to.
  virtual void Init(Behaviour* character, bool isLobby);
  /// From now on every bullet does this damage, in place of its shooter's.
  virtual void SetDamage(float _dmg);
  /// The damage is a percent of the dragon's full health; a negative one leaves the damage as it is.
  virtual void SetBulletSpeedAndDamagePercent(float bulletSpeed, float _dmgPercent);
  /// Fires one volley, unless one is running.
  virtual void Shot() = 0;
  /// Ends a running volley without its finished event.
  virtual void ForceStopShooting();

  bool shooting() const { return m_shooting; }
  SkornShotCtrl* shotCtrl();
  void SetShotCtrl(SkornShotCtrl* controller);

  Template m_bulletPrefab;
  int m_bulletNum = 10;
  float m_bulletSpeed = 2;
  float m_accelerationSpeed = 0;
  float m_accelerationTurn = 0;
  bool m_usePauseAndResume = false;
  float m_pauseTime = 0;
  float m_resumeTime = 0;
  bool m_useAutoRelease = false;
  float m_autoReleaseTime = 10;
  /// Before each pause of a volley and at its end; and when it is complete.
  Signal<> m_shotFiredCallbackEvents;
  Signal<> m_shotFinishedCallbackEvents;
  float dmg = 0;
  bool isChangeDmg = false;
  Ref<Behaviour> character;
  /// It fires for a display model in the lobby.
  bool isLooby = false;

 protected:
  static constexpr std::string_view kNoBulletsWarning = "Cannot shot because BulletNum or BulletSpeed is not set.";

  bool HasBullets() const { return m_bulletNum > 0 && m_bulletSpeed > 0; }
  /// Marks a volley as running. False when one is already, or the shot is switched off.
  bool BeginVolley();
  /// The pause within a volley: the fired event and a wait, or neither for 0 seconds.
  Wait Rest(float seconds);
  void EndVolley();
  void FiredShot();
  void FinishedShot();

  /// Takes, starts and arms one bullet; null when there is none to be had.
  SkornBullet* Fire(Vec2 position, float speed, float angle, const Steering& steering = {});
  SkornBullet* Fire(float angle) { return Fire(Position(), m_bulletSpeed, angle); }

  /// The three steps of `Fire`, for a pattern that sets a bullet up in between.
  SkornBullet* GetBullet(Vec2 position, Node* parent = nullptr) { return GetBullet(m_bulletPrefab, position, parent); }
  SkornBullet* GetBullet(Template bulletPrefab, Vec2 position, Node* parent = nullptr);
  void ShotBullet(SkornBullet* bullet, float speed, float angle, const Steering& steering = {});
  void AutoReleaseBullet(SkornBullet* bullet) const;

  /// For `Check`: fails unless the bullet template is of that class.
  template <class Bullet>
  void ExpectBullet(Fields& fields) const {
    fields.Expect(m_bulletPrefab && m_bulletPrefab.Prototype().Get<Bullet>(),
                  "this shot's bullet must be a " + TypeName(typeid(Bullet)));
  }

  bool m_shooting = false;

 private:
  void PlayCue(const SkornBullet& bullet);

  Ref<SkornShotCtrl> m_shotCtrl;
  Operation onFired;
  Operation onFinished;
  std::optional<ShotCue> ownCue;
  Ref<ParticleSystem> flash;
  std::int64_t lastCueFrame = -1;
};

}  // namespace pyre
