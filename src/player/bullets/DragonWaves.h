#pragma once

#include "combat/shots/SkornBaseShot.h"
#include "combat/shots/patterns/WavingShots.h"

namespace pyre {

/// Where bullet `index` of a homing volley leaves: the first along `angle`, the others swung across it.
float SeekerHeading(float angle, int index);

/// One bullet along a fixed heading, whatever the bullet count. In a template, `shot: single`.
class WaveBulletDragon01 : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  void Shot() override { Fire(m_angle); }

  float m_angle = 180;
};

/// A fan of homing bullets, each handed the nearest enemy. In a template, `shot: seekers`.
class WaveSkillPassive : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void Shot() override;

  float angle = 0;

 protected:
  virtual float HeadingOfBullet(int index) const { return SeekerHeading(angle, index); }
};

/// Homing rockets that all leave along the wave's own heading. In a template, `shot: rockets`.
class WaveSkillPassiveDragon08 final : public WaveSkillPassive {
 private:
  float HeadingOfBullet(int /*index*/) const override { return angle; }
};

/// Fan after fan of weaving bullets, as a breath fires them. In a template, `shot: weaving-breath`.
class SkornSinWaveNwayShot final : public SkornSinWaveBulletNwayShot {};

}  // namespace pyre
