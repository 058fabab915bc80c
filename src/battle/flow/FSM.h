#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace pyre {

template <class ActionType>
class BasicFSM;

/// One state: the actions that run in it, in order, and where events lead from it.
template <class ActionType>
class BasicFSMState {
 public:
  BasicFSMState(int stateId, BasicFSM<ActionType>& machine) : id(stateId), owner(machine) {}

  int GetId() const { return id; }
  const std::vector<ActionType*>& GetActions() const { return actions; }
  void SendEvent(int eventId) { owner.SendEvent(eventId); }

  /// The action must outlive the machine's use of it.
  void AddAction(ActionType* action) {
    if (std::ranges::find(actions, action) != actions.end()) {
      return Log::Warning("This state already contains " + TypeName(typeid(*action)));
    }
    if constexpr (requires { action->GetOwner(); }) {
      if (action->GetOwner() != this) Log::Warning("This state doesn't own " + TypeName(typeid(*action)));
    }
    actions.push_back(action);
  }

  void AddTransition(int eventId, BasicFSMState* target) {
    if (transitionMap.emplace(eventId, target).second) return;
    Log::Error(fmt::format("state {0} already contains transition for {1}", id, eventId));
  }

  BasicFSMState* GetTransition(int eventId) const {
    const auto found = transitionMap.find(eventId);
    return found != transitionMap.end() ? found->second : nullptr;
  }

 private:
  int id;
  BasicFSM<ActionType>& owner;
  std::map<int, BasicFSMState*> transitionMap;
  std::vector<ActionType*> actions;
};

/// A state machine over integer ids, driven by its owner. Misuse is logged, and the call does nothing.
template <class ActionType>
class BasicFSM {
 public:
  using State = BasicFSMState<ActionType>;
  static constexpr int kNoState = -1;

  explicit BasicFSM(std::string machineName) : name(std::move(machineName)) {}
  BasicFSM(const BasicFSM&) = delete;
  BasicFSM& operator=(const BasicFSM&) = delete;

  const std::string& Name() const { return name; }
  int GetCurrentState() const { return currentState ? currentState->GetId() : kNoState; }

  /// Null when the id is taken.
  State* AddState(int id) {
    const auto [place, isNew] = stateMap.try_emplace(id, id, *this);
    if (!isNew) Log::Warning(fmt::format("The FSM already contains: {}", id));
    return isNew ? &place->second : nullptr;
  }

  void Start(int id) {
    const auto found = stateMap.find(id);
    if (found == stateMap.end()) return Log::Warning(fmt::format("The FSM doesn't contain: {}", id));
    ChangeToState(&found->second);
  }

  /// Changing to the current state leaves it and enters it again.
  void ChangeToState(State* state) {
    if (isExiting) return Log::Error(name + ": an exit hook may not change the state");
    ExitState();
    currentState = state;
    EnterState();
  }

  void SendEvent(int eventId) {
    State* target = ResolveTransition(eventId);
    if (!target) return Log::Warning(fmt::format("The current state has no transition for event {}", eventId));
    ChangeToState(target);
  }

  void Update() { ProcessStateAction(&ActionType::OnUpdate); }

 protected:
  using StateActionProcessor = void (ActionType::*)();

  /// Runs a hook on the current state's actions, until one of them changes the state.
  void ProcessStateAction(StateActionProcessor hook) {
    const State* state = currentState;
    for (std::size_t index = 0; state && state == currentState && index < state->GetActions().size(); ++index) {
      (state->GetActions()[index]->*hook)();
    }
  }

  std::string name;
  std::map<int, State> stateMap;
  State* currentState = nullptr;

 private:
  State* ResolveTransition(int eventId) const { return currentState ? currentState->GetTransition(eventId) : nullptr; }

  void EnterState() { ProcessStateAction(&ActionType::OnEnter); }

  void ExitState() {
    struct Exiting {
      ~Exiting() { flag = false; }
      bool& flag;
    } exiting{isExiting = true};
    ProcessStateAction(&ActionType::OnExit);
  }

  bool isExiting = false;
};

class FSMAction;
using FSMState = BasicFSMState<FSMAction>;

/// What a state does.
class FSMAction {
 public:
  explicit FSMAction(FSMState* state) : owner(state) {}
  virtual ~FSMAction() = default;

  FSMState* GetOwner() const { return owner; }

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnExit() {}

 private:
  FSMState* owner;
};

/// The machine whose actions also hear of physics steps.
class FSM final : public BasicFSM<FSMAction> {
 public:
  using BasicFSM::BasicFSM;

  void FixedUpdate() { ProcessStateAction(&FSMAction::OnFixedUpdate); }
};

}  // namespace pyre
