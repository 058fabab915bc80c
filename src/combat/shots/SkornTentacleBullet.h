#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Beside a bullet: surrounds it with turning arms, each a row of copies of one of its children.
class SkornTentacleBullet final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  void UpdateRotate(float seconds);

 private:
  void BuildArm(float heading);

  Ref<Node> m_centerBullet;
  int m_numOfTentacles = 3;
  int m_numOfBulletsForOneTentacle = 3;
  float m_distanceBetweenBullets = 0.3f;
  bool m_enableCenterBullet = true;
  float m_rotationSpeed = 90;
  Ref<Node> m_rootTransform;
};

/// On a node with a collider under a bullet: what touches it has touched the bullet.
class BulletLimb final : public Behaviour {
 public:
  void OnContactEnter(Collider& other) override;
};

}  // namespace pyre
