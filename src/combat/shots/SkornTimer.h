#pragma once

#include "combat/shots/SkornSingletonMonoBehavior.h"

namespace pyre {

/// The shot engine's clock. Its frame hook is the only one that bullets cost: it moves them all.
class SkornTimer final : public SkornSingletonMonoBehavior<SkornTimer> {
 public:
  void OnFrame() override;

  /// This frame in scaled seconds, and in sixtieths of a second; 0 while pausing.
  float deltaTime() const { return m_pausing ? 0 : m_deltaTime; }
  float deltaFrameCount() const { return m_pausing ? 0 : m_deltaFrameCount; }
  float frameCount() const { return m_frameCount; }

  bool pausing() const { return m_pausing; }
  void Pause() { m_pausing = true; }
  void Resume() { m_pausing = false; }

 private:
  void OnAwake() override { UpdateTimes(); }
  void UpdateTimes();

  float m_deltaTime = 0;
  float m_deltaFrameCount = 0;
  float m_frameCount = 0;
  bool m_pausing = false;
};

}  // namespace pyre
