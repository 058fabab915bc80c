#pragma once

#include <string>

#include "combat/shots/SkornUtil.h"

namespace pyre {

/// What a shot aims at: a given node, or the one that carries a tag.
class ShotTarget {
 public:
  virtual ~ShotTarget() = default;

  bool m_setTargetFromTag = true;
  std::string m_targetTagName = "Player";
  Ref<Node> m_targetTransform;

 protected:
  void BindTarget(Fields& fields);
  /// The target, looked up again once it is switched off, as a pooled dragon is. Null when there is none.
  virtual Node* FindTarget();
  /// The same for the shots that aim at the dragon in play, whatever its tag.
  Node* FindDragon();
  static void WarnOfNoTarget();
};

/// A pattern that points itself at its target as each volley starts.
template <class Pattern>
class LockOnShot : public Pattern, public ShotTarget {
 public:
  void Shot() override {
    if (this->m_shooting) return;
    if (!FindTarget()) return WarnOfNoTarget();
    AimTarget();
    Pattern::Shot();
  }

  void AimTarget() {
    if (const Node* target = FindTarget())
      this->Heading() = SkornUtil::GetAngleFromTwoPosition(this->GetNode(), target);
  }

 protected:
  void BindPattern(Fields& fields) override {
    Pattern::BindPattern(fields);
    BindTarget(fields);
    this->Offer("AimTarget", &LockOnShot::AimTarget);
  }
};

/// A lock-on pattern that can also keep aiming while its volley runs.
template <class Pattern>
class TrackingShot : public LockOnShot<Pattern> {
 public:
  void Shot() override {
    LockOnShot<Pattern>::Shot();
    if (m_aiming && this->m_shooting && !aiming.IsRunning()) aiming = this->StartRoutine(AimingCoroutine());
  }

  bool m_aiming = false;

 protected:
  void BindPattern(Fields& fields) override {
    LockOnShot<Pattern>::BindPattern(fields);
    fields.Optional("tracks", m_aiming);
  }

 private:
  Routine AimingCoroutine() {
    while (m_aiming && this->m_shooting) {
      this->AimTarget();
      co_await NextFrame();
    }
  }

  RoutineHandle aiming;
};

}  // namespace pyre
