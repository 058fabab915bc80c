#pragma once

#include "combat/enemy/EnemyController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateScript.h"

namespace pyre {

/// A state script of an enemy's animator that knows its enemy by its own class: the one on the animator's node or
/// above it, found on the first entry. A template whose animator has no such enemy above it fails its check.
///
/// The animator makes its scripts afresh when it is reset, as it is when its enemy goes back to the pool, so a
/// subclass's fields start each life as their initialisers say. Its hooks do nothing while the enemy is switched off
/// (as in a contact sheet) or once it has died, unless it is a state of the wreck.
template <class Controller>
class StateAction : public StateScript {
 public:
  void Check(Fields& fields) override {
    fields.Expect(fields.GetNode() && fields.GetNode()->template GetInParents<Controller>(true),
                  "this state belongs to the animator of " + TypeName(typeid(Controller)));
  }

  void OnEnter(Animator& animator) final {
    if (!bossController) bossController = animator.GetNode()->template GetInParents<Controller>(true);
    if (IsLive()) Enter(animator);
  }
  void OnFrame(Animator& animator) final {
    if (IsLive()) Frame(animator);
  }
  void OnExit(Animator& animator) final {
    if (IsLive()) Exit(animator);
  }

 protected:
  virtual void Enter(Animator& /*animator*/) {}
  virtual void Frame(Animator& /*animator*/) {}
  virtual void Exit(Animator& /*animator*/) {}

  /// A state of its wreck, whose hooks run on after its death.
  virtual bool IsWreckState() const { return false; }

  Ref<Controller> bossController;

 private:
  bool IsLive() const {
    return bossController && bossController->IsLive() && (IsWreckState() || !bossController->isDie);
  }
};

}  // namespace pyre
