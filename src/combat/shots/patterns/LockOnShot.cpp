/*
 * Finds the node a shot aims at and keeps it in `m_targetTransform` between calls.
 */
#include "combat/shots/patterns/LockOnShot.h"

#include "combat/shots/Quarry.h"
#include "engine/core/Log.h"

namespace pyre {

void ShotTarget::BindTarget(Fields& fields) {
  // A node given by `aimAt` is kept even while inactive, as the tag lookup is then off.
  m_setTargetFromTag = !fields.Optional("aimAt", m_targetTransform);
  fields.Optional("targetTag", m_targetTagName);
}

Node* ShotTarget::FindTarget() {
  const bool isThere = m_targetTransform && m_targetTransform->IsActive();
  if (!isThere && m_setTargetFromTag) m_targetTransform = SkornUtil::GetTransformFromTagName(m_targetTagName);
  return m_targetTransform;
}

Node* ShotTarget::FindDragon() {
  // The call is qualified because overrides of `FindTarget` call this method, and a virtual call
  // would recurse without end.
  if (!Quarry::Dragon()) return ShotTarget::FindTarget();
  m_targetTransform = Quarry::DragonNode();
  return m_targetTransform;
}

void ShotTarget::WarnOfNoTarget() { Log::Warning("Cannot shot because TargetTransform is not set."); }

}  // namespace pyre
