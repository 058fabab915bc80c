/*
 * Builds a bullet's arms once, as clones of its centre picture under a root node of their own, so
 * that turning the root turns them all. The bullet drives the turning from its own move, so the
 * arms rest while it is held.
 */
#include "combat/shots/SkornTentacleBullet.h"

#include "combat/shots/SkornBullet.h"
#include "engine/core/Log.h"

namespace pyre {

PYRE_BEHAVIOUR(SkornTentacleBullet);
PYRE_BEHAVIOUR(BulletLimb);

void SkornTentacleBullet::Bind(Fields& fields) {
  fields.Required("look", m_centerBullet);
  fields.Optional("arms", m_numOfTentacles);
  fields.Optional("length", m_numOfBulletsForOneTentacle);
  fields.Optional("between", m_distanceBetweenBullets);
  fields.Optional("showsCenter", m_enableCenterBullet);
  fields.Optional("spin", m_rotationSpeed);
}

void SkornTentacleBullet::OnCreate() {
  m_rootTransform = Node::Create("Root", GetNode());
  if (m_numOfTentacles < 2) return Log::Warning("NumOfTentacles need 2 or more.");
  // Spreads the arms evenly: three of them point at 0, 120 and 240 degrees.
  for (int arm = 0; arm < m_numOfTentacles; ++arm) BuildArm(360.0f * arm / m_numOfTentacles);
  m_centerBullet->SetActive(m_enableCenterBullet);
}

void SkornTentacleBullet::BuildArm(float heading) {
  // Counts from 1, as the centre stands at 0: with 0.3 between them, three links lie 0.3, 0.6 and
  // 0.9 out.
  for (int link = 1; link <= m_numOfBulletsForOneTentacle; ++link) {
    Node* copy = m_centerBullet->Clone(m_rootTransform);
    copy->SetLocalPosition(copy->LocalPosition() + DirectionOf(heading) * (m_distanceBetweenBullets * link));
  }
}

void SkornTentacleBullet::UpdateRotate(float seconds) { m_rootTransform->Rotate(m_rotationSpeed * seconds); }

void BulletLimb::OnContactEnter(Collider& other) {
  if (auto* bullet = GetNode()->GetInParents<SkornBullet>()) bullet->OnContactEnter(other);
}

}  // namespace pyre
