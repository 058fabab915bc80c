/*
 * Drives a boss state machine by hand and compares the exact order in which its actions' hooks
 * run. Each action writes its hook and node name into one shared list, and may then run a callback
 * that asks the machine for another change while the first is still under way. State 0 holds
 * actions a and b, state 1 holds c.
 */
#include <gmock/gmock.h>

#include "combat/enemy/EnemyBossAI.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

/// Notes its hooks, and does what a test has given it.
class NotingAction final : public FSMActionBoss {
 public:
  void OnEnter() override { Note("enter", onEnter); }
  void OnUpdate() override { Note("update", {}); }
  void OnExit() override { Note("exit", onExit); }

  std::vector<std::string>* notes = nullptr;
  Action onEnter;
  Action onExit;

 private:
  // The entry is written before the callback runs, so whatever a nested change causes is listed
  // after the hook that asked for it.
  void Note(const std::string& hook, const Action& then) {
    notes->push_back(hook + " " + GetNode()->Name());
    if (then) then();
  }
};

class FSMBossTest : public EngineTest {
 protected:
  NotingAction* AddAction(FSMStateBoss* state, const std::string& name) {
    auto* action = Node::Create(name)->Add<NotingAction>();
    action->notes = &notes;
    state->AddAction(action);
    return action;
  }

  std::vector<std::string> notes;
  FSMBoss& machine = *Node::Create("boss")->Add<FSMBoss>();
  // Members are initialised in the order of declaration: the machine must precede its states, and
  // the states the actions added to them.
  FSMStateBoss* first = machine.AddState(0);
  FSMStateBoss* second = machine.AddState(1);
  NotingAction* opening = AddAction(first, "a");
  NotingAction* follower = AddAction(first, "b");
  NotingAction* closing = AddAction(second, "c");
};

TEST_F(FSMBossTest, HasNoStateUntilAKnownOneIsStarted) {
  machine.UpdateState();
  machine.SendEvent(1);
  machine.StartState(9);
  EXPECT_EQ(machine.GetCurrentState(), -1);
  EXPECT_TRUE(notes.empty());
  // Id 0 is already taken by the fixture, so a second AddState returns null.
  EXPECT_FALSE(machine.AddState(0));
}

TEST_F(FSMBossTest, AChangeFromAnEnterHookEndsThatPass) {
  opening->onEnter = [&] { machine.ChangeToStateId(1); };
  machine.StartState(0);
  machine.UpdateState();
  // The change comes from a's hook, so b is never entered, yet it is exited with the rest of state
  // 0. The update then reaches c alone.
  EXPECT_THAT(notes, ElementsAre("enter a", "exit a", "exit b", "enter c", "update c"));
}

TEST_F(FSMBossTest, AChangeFromAnExitHookIsRefused) {
  // This asks for state 1 while the machine is leaving it for state 0. The request is dropped and
  // the change under way completes.
  closing->onExit = [&] { machine.ChangeToStateId(1); };
  machine.StartState(1);
  machine.ChangeToStateId(0);
  EXPECT_EQ(machine.GetCurrentState(), 0);
  EXPECT_THAT(notes, ElementsAre("enter c", "exit c", "enter a", "enter b"));
}

TEST_F(FSMBossTest, AnEventKeepsItsFirstDestinationWhichMayBeItsOwnState) {
  second->AddTransition(5, second);
  second->AddTransition(5, first);
  machine.StartState(1);
  second->SendEvent(5);
  EXPECT_THAT(notes, ElementsAre("enter c", "exit c", "enter c"));
}

}  // namespace
}  // namespace pyre
