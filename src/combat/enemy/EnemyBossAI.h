#pragma once

#include <vector>

#include "battle/flow/FSM.h"
#include "combat/enemy/EnemyMultiPart.h"

namespace pyre {

/// What a boss does in one phase: a behaviour of its template.
class FSMActionBoss : public Behaviour {
 public:
  virtual void Init(EnemyController* enemy) { enemyController = enemy; }
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

 protected:
  Ref<EnemyController> enemyController;
};

using FSMStateBoss = BasicFSMState<FSMActionBoss>;

/// A boss's phases. In a template `stateMap: {0: appear, 1: [arms, eggs]}` names, for each state, the nodes whose
/// actions it runs.
class FSMBoss final : public Behaviour, public BasicFSM<FSMActionBoss> {
 public:
  FSMBoss() : BasicFSM("boss FSM") {}
  void Bind(Fields& fields) override;

  /// Hands the boss to every action, and leaves the machine in no state.
  void Init(EnemyController* enemy);
  void StartState(int id) { Start(id); }
  void ChangeToStateId(int id) { Start(id); }
  void UpdateState() { Update(); }
  /// Ends the routines that the phases have started.
  void StopActions();
};

/// A multi-part enemy whose phases run on an `FSMBoss` beside it.
class EnemyBossAI : public EnemyMultiPartAI {
 public:
  void Bind(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void UpdateEnemy() override;

  virtual void FSM_StartState(int stateId);
  /// A dead boss stays in the state it died in.
  virtual void FSM_ChangeState(int stateId);

  /// The state that was last started, or -1.
  int currentAction = -1;

 protected:
  void OnDied() override;

  Ref<FSMBoss> _fsm;
  RoutineHandle coroutineChangeState;
  std::vector<int> listAttackActions;
  std::vector<int> tmpAttackActions;
};

}  // namespace pyre
