#pragma once

#include <vector>

#include "combat/shots/patterns/SteppedShot.h"
#include "player/bullets/DragonWaves.h"
#include "player/bullets/HomingBullet.h"

namespace pyre {

class BaseSSController;
class CustomSkornSpiralMultiShot;

/// A bullet of a rune stone. It deals the stone's attack, unless its wave sets another.
class BulletSS : public SkornBullet {
 public:
  /// Throws unless the shooter is a stone.
  void Init(Behaviour* character) override;

  Ref<BaseSSController> ssController;
};

/// One that also kills the kamikaze.
class SlayingBulletSS : public BulletSS {
 public:
  void OnContactEnter(Collider& other) override;
};

/// Seeker's homing bolt.
class BulletSS01 final : public HomingBullet<SlayingBulletSS> {};

/// A bullet that goes out after a short way.
class BulletSS05 final : public SlayingBulletSS {
 public:
  void Init(Behaviour* character) override;
};

/// One of Corona's suns. It flies out to its ring, rides there with the dragon for the skill's time, and then flies on.
/// It passes through what it hurts.
class BulletSS07 final : public BulletSS {
 public:
  using BulletSS::Init;

  void OnContactEnter(Collider& other) override;
  void OnDisable() override;
  void UpdateMove() override;
  void RecycleToPool() override;

  void Init(CustomSkornSpiralMultiShot& shot);
  /// Starts a flight, whose first `time` seconds take it to its ring.
  void SetTimeMove(float time);

 private:
  void Detach();

  Ref<CustomSkornSpiralMultiShot> waveController;
  /// Seconds after the shot at which it stops and at which it leaves, and those gone by.
  float timeMove = 0;
  float timeExit = 0;
  float age = 0;
  bool isMoveEixt = false;
};

/// Homing bolts one after another, each handed the nearest enemy. In a template, `shot: rune-seekers`.
class WaveSS01 final : public SteppedShot {
 public:
  void Check(Fields& fields) override;

  float angle = 0;
  float m_betweenDelay = 0.1f;

 private:
  void BindPattern(Fields& fields) override { fields.Optional("gap", m_betweenDelay); }
  float& Heading() override { return angle; }
  float LineDelay() override { return m_betweenDelay; }
  bool FireBullet(int index) override;
};

/// One bullet from under the middle of the field. In a template, `shot: from-below`.
class WaveBulletSS06 final : public WaveBulletDragon01 {
 public:
  void Shot() override;
};

/// Ring within ring of ever smaller suns, which hang from this node. In a template, `shot: rune-rings`.
class CustomSkornSpiralMultiShot final : public SteppedShot {
 public:
  void Check(Fields& fields) override;

  /// Takes back every bullet that is still out.
  void RestoreListBulletRS();
  void RemoveBullet(const BulletSS07* bullet);

  int m_spiralWayNum = 4;
  float m_startAngle = 180;
  float m_shiftAngle = 5;
  float m_betweenDelay = 0.2f;
  /// For each ring, the seconds that its bullets fly outward.
  std::vector<float> listTimeMoves;

 private:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_startAngle; }
  float LineDelay() override { return m_betweenDelay; }
  int BulletsPerLine() const override { return m_spiralWayNum; }
  bool IsUsable() const override { return HasBullets() && m_spiralWayNum > 0; }
  std::string_view Warning() const override;
  bool FireBullet(int index) override;

  std::vector<Ref<BulletSS07>> listBulletRS;
};

}  // namespace pyre
