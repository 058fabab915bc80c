#include "combat/shots/SkornTimer.h"

#include "combat/shots/SkornBulletManager.h"

namespace pyre {

PYRE_BEHAVIOUR(SkornTimer);

void SkornTimer::OnFrame() {
  UpdateTimes();
  // Some bullets turn or gain speed by the step, whatever its length.
  if (deltaTime() > 0) SkornBulletManager::Instance().UpdateBullets();
}

void SkornTimer::UpdateTimes() {
  m_deltaTime = Time::Delta();
  m_deltaFrameCount = m_deltaTime / Engine::kFrameSeconds;
  m_frameCount += deltaFrameCount();
}

}  // namespace pyre
