#pragma once

#include <vector>

#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// Fires a list of shots one after another, in order or at random, once or for ever.
class SkornShotCtrl final : public Behaviour {
 public:
  struct ShotInfo {
    void Bind(Fields& fields);

    Ref<SkornBaseShot> m_shotObj;
    float m_afterDelay = 0;
  };

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override { onFinished.Check(fields); }
  void OnStart() override;
  void OnDisable() override { StopShotRoutine(); }

  void StartShotRoutine();
  /// The volleys that it has begun go on.
  void StopShotRoutine();
  bool shooting() const { return m_shooting; }

  bool m_startOnAwake = true;
  float m_startOnAwakeDelay = 1;
  bool m_loop = true;
  bool m_atRandom = false;
  std::vector<ShotInfo> m_shotList;
  Signal<> m_shotRoutineFinishedCallbackEvents;

 private:
  /// Why the sequence cannot start; empty when it can.
  std::string_view Objection() const;
  Routine StartAfterDelay();
  Routine ShotCoroutine();
  ShotInfo TakeNext();

  bool m_shooting = false;
  /// What is left of this pass.
  std::vector<ShotInfo> m_workShotInfoList;
  Operation onFinished;
};

}  // namespace pyre
