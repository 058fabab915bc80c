/*
 * Plays a list of shots as a coroutine, with a wait after each entry. StartShotRoutine refuses a
 * list that cannot run, and ShotCoroutine then works through a copy, refilled at the end of a pass
 * when looping. The waits follow the shot engine's clock, so pausing that clock holds the sequence
 * too.
 */
#include "combat/shots/SkornShotCtrl.h"

#include "combat/shots/SkornUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(SkornShotCtrl, "SkornShotCtrl", "shots");

void SkornShotCtrl::ShotInfo::Bind(Fields& fields) {
  fields.Optional("shot", m_shotObj);
  fields.Optional("wait", m_afterDelay);
}

void SkornShotCtrl::Bind(Fields& fields) {
  fields.Required("shots", m_shotList);
  fields.Optional("starts", m_startOnAwake);
  fields.Optional("delay", m_startOnAwakeDelay);
  fields.Optional("loop", m_loop);
  fields.Optional("random", m_atRandom);
  fields.Optional("onFinished", onFinished);
  Offer("StartShotRoutine", &SkornShotCtrl::StartShotRoutine);
  Offer("StopShotRoutine", &SkornShotCtrl::StopShotRoutine);
}

void SkornShotCtrl::OnStart() {
  if (m_startOnAwake) StartRoutine(StartAfterDelay());
}

Routine SkornShotCtrl::StartAfterDelay() {
  co_await SkornUtil::WaitForSeconds(m_startOnAwakeDelay);
  StartShotRoutine();
}

void SkornShotCtrl::StartShotRoutine() {
  if (const std::string_view objection = Objection(); !objection.empty()) return Log::Warning(objection);
  StartRoutine(ShotCoroutine());
}

void SkornShotCtrl::StopShotRoutine() {
  // Also cancels a start that is still waiting for its delay. The stopped coroutine never reaches
  // its last lines, so the finish callbacks stay silent and the flag has to be cleared here.
  StopAllRoutines();
  m_shooting = false;
}

std::string_view SkornShotCtrl::Objection() const {
  if (m_shotList.empty()) return "Cannot shot because ShotList is not set.";
  if (std::ranges::none_of(m_shotList, [](const ShotInfo& info) { return info.m_shotObj != nullptr; })) {
    return "Cannot shot because all ShotObj of ShotList is not set.";
  }
  // Such a loop would go round without any time passing. One positive wait is enough: 0, 0 and 0.5
  // fire three shots together, then rest half a second.
  if (m_loop && std::ranges::none_of(m_shotList, [](const ShotInfo& info) { return info.m_afterDelay > 0; })) {
    return "Cannot shot because loop is true and all AfterDelay of ShotList is zero.";
  }
  return m_shooting ? "Already shooting." : "";
}

Routine SkornShotCtrl::ShotCoroutine() {
  m_shooting = true;
  m_workShotInfoList = m_shotList;
  while (m_shooting && !m_workShotInfoList.empty()) {
    const ShotInfo next = TakeNext();
    // An entry without a shot serves as a plain pause.
    if (next.m_shotObj) {
      next.m_shotObj->SetShotCtrl(this);
      next.m_shotObj->Shot();
    }
    co_await SkornUtil::WaitForSeconds(next.m_afterDelay);
    if (m_loop && m_workShotInfoList.empty()) m_workShotInfoList = m_shotList;
  }
  // Comes after the last entry's wait. The flag is still set during these calls, so a callback
  // that starts the sequence again at once is refused as already shooting.
  onFinished.Call(*GetNode());
  m_shotRoutineFinishedCallbackEvents();
  m_shooting = false;
}

// Removes what it returns, so a random pass fires each entry once before any comes again. The list
// must not be empty.
SkornShotCtrl::ShotInfo SkornShotCtrl::TakeNext() {
  const int index = m_atRandom ? Random::Range(0, static_cast<int>(m_workShotInfoList.size())) : 0;
  const ShotInfo next = m_workShotInfoList[index];
  m_workShotInfoList.erase(m_workShotInfoList.begin() + index);
  return next;
}

}  // namespace pyre
