#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Behaviour.h"

namespace pyre {

class EnemyController;
class Skeleton;

PYRE_ENUM(EAnimState, ANI_FLY, ANI_UP, ANI_DOWN, ANI_LEFT, ANI_RIGHT, ANI_IDLE, ANI_ATTACK, ANI_DIE, ANI_DIE2,
          ANI_APPEAR, ANI_ATTACK2, ANI_DISAPPEAR, ANI_ATTACK3);

/// Plays a skeleton's clips by state. `ANI_ATTACK2` is the clip "attack2", unless the template names another for it.
/// A clip that the skeleton lacks is logged and skipped, as art may lag behind a kind's code.
class EnemyAnimationManager final : public Behaviour {
 public:
  using EventCallback = std::function<void(const std::string& name)>;

  void Bind(Fields& fields) override;
  void OnDisable() override { currentAnim.clear(); }

  /// The clip that is playing goes on, unless `isOverride`. The callbacks are only for one that does not loop.
  void ChangeAnimation(EAnimState state, bool loop, float timeScale = 1, Action onComplete = {},
                       bool isOverride = false);
  void SetAnimation(const std::string& name, bool loop, float timeScale = 1, Action onComplete = {},
                    bool isOverride = false, EventCallback onEvent = {});

  Ref<Skeleton> skeletonAnimation;
  std::string EVENT_ATTACK = "attack";
  std::string currentAnim;
  float currentTimeScale = 1;

 private:
  std::map<EAnimState, std::string> clipNames;
};

/// Passes the clip events `attack` and `end` on to the enemy's script, with the template's `number`.
/// `parts: {arm: 1, tail: 2}` adds the events `arm_attack`, `arm_end` and so on, each with its part's number.
/// Events named otherwise go in a table, `attacks: {ClawL_attack_Start: 3}` and `ends: {ClawL_attack_end: 3}`, whose
/// names reach it from the clips of an animator at or below it and from the events of a skeleton below it alike.
class EnemyAnimationEventHandler : public Behaviour {
 public:
  using delegateAttackEvent = std::function<void(int)>;

  void Bind(Fields& fields) override;
  virtual void Init(EnemyController* controller);
  virtual void attack(int number);
  virtual void end(int number);

  /// Each method takes nothing, or the number as an int or an enumeration.
  template <class Class, class... Number>
  void Relay(Class* listener, void (Class::*onAttack)(Number...), void (Class::*onEnd)(Number...)) {
    OnAttackEvent = [=]([[maybe_unused]] int number) { (listener->*onAttack)(static_cast<Number>(number)...); };
    OnAttackEndEvent = [=]([[maybe_unused]] int number) { (listener->*onEnd)(static_cast<Number>(number)...); };
  }
  void ClearEvents() { OnAttackEvent = OnAttackEndEvent = nullptr; }

  Ref<EnemyController> enemyController;
  delegateAttackEvent OnAttackEvent;
  delegateAttackEvent OnAttackEndEvent;

 private:
  void OfferEvents(const std::string& prefix, int number);
  void OfferTable(const std::map<std::string, int>& names, void (EnemyAnimationEventHandler::*relay)(int));
  void OnSkeletonEvent(const std::string& name);

  /// What the table's names stand for, as a skeleton's events are looked up in it.
  std::map<std::string, std::function<void()>, std::less<>> namedEvents;
};

}  // namespace pyre
