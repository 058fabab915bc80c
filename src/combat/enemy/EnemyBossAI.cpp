/*
 * Runs a boss as a multi-part enemy with a state machine on top. The template's actions are
 * grouped into states at binding, handed their boss at the start of a life, and the current state
 * is updated after the enemy's own frame. Death blocks further changes of state and ends the
 * actions' routines.
 */
#include "combat/enemy/EnemyBossAI.h"

namespace pyre {

PYRE_BEHAVIOUR(FSMBoss);

void FSMBoss::Bind(Fields& fields) {
  std::map<int, std::vector<Ref<FSMActionBoss>>> authored;
  fields.Required("stateMap", authored);
  fields.Optional("name", name);
  for (const auto& [id, actions] : authored) {
    FSMStateBoss* state = AddState(id);
    for (FSMActionBoss* action : actions) state->AddAction(action);
  }
}

void FSMBoss::Init(EnemyController* enemy) {
  currentState = nullptr;
  for (const auto& [id, state] : stateMap) {
    for (FSMActionBoss* action : state.GetActions()) action->Init(enemy);
  }
}

void FSMBoss::StopActions() {
  for (const auto& [id, state] : stateMap) {
    for (FSMActionBoss* action : state.GetActions()) action->StopAllRoutines();
  }
}

void EnemyBossAI::Bind(Fields& fields) {
  EnemyMultiPartAI::Bind(fields);
  BindOrOwn(fields, "_fsm", _fsm);
  fields.Expect(_fsm, "a boss needs an FSMBoss");
}

void EnemyBossAI::InitInfor(const InfoWave* wave) {
  EnemyMultiPartAI::InitInfor(wave);
  currentAction = -1;
  _fsm->Init(this);
}

void EnemyBossAI::UpdateEnemy() {
  EnemyMultiPartAI::UpdateEnemy();
  // Tested after the base update, which may have killed the boss or sent it to the pool in this
  // same frame.
  if (IsActive() && !isDie) _fsm->UpdateState();
}

void EnemyBossAI::FSM_StartState(int stateId) {
  _fsm->Init(this);
  FSM_ChangeState(stateId);
}

void EnemyBossAI::FSM_ChangeState(int stateId) {
  if (isDie) return;
  currentAction = stateId;
  _fsm->ChangeToStateId(stateId);
}

void EnemyBossAI::OnDied() {
  EnemyMultiPartAI::OnDied();
  // Routines of every state are stopped, not just the current one's, since one started in an
  // earlier phase may still be running.
  coroutineChangeState.Stop();
  _fsm->StopActions();
}

}  // namespace pyre
