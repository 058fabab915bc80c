/*
 * Runs behaviours' hooks from the engine's phases and clears the tree of nodes. Enlist adds a
 * behaviour to the list of each recurring hook it overrides and queues its OnStart; Delist only
 * blanks its slots, so both may happen while RunHook walks a list. Destroyed objects are held
 * until the End phase.
 */
#include "engine/scene/SceneTree.h"

namespace pyre {
namespace {

constexpr std::array kRecurringHooks = {Hook::Frame, Hook::LateFrame, Hook::PhysicsStep};

}  // namespace

SceneTree::SceneTree() : root(new Node("")) {
  root->isSceneRoot = true;
  // The root has no parent to take this from, and the nodes below depend on it.
  root->activeInScene = true;

  Engine& engine = Engine::Current();
  engine.OnPhase(Phase::PhysicsStep, [this] { RunHook(Hook::PhysicsStep, &Behaviour::OnPhysicsStep); });
  engine.OnPhase(Phase::Frame, [this] { RunHook(Hook::Frame, &Behaviour::OnFrame); });
  engine.OnPhase(Phase::LateFrame, [this] { RunHook(Hook::LateFrame, &Behaviour::OnLateFrame); });
  engine.OnPhase(Phase::End, [this] { FreeDestroyed(); });
  engine.OnPhase(Phase::Shutdown, [this] {
    Clear(false);
    Clear(true);
    FreeDestroyed();
  });
}

void SceneTree::Enlist(Behaviour& behaviour) {
  // A behaviour without OnStart counts as started, which keeps it out of the queue.
  if (!behaviour.Overrides(Hook::Start)) behaviour.started = true;
  if (!behaviour.started) dueToStart.emplace_back(&behaviour);
  for (const Hook hook : kRecurringHooks) {
    if (!behaviour.Overrides(hook)) continue;
    auto& members = hookLists[ToInt(hook)].members;
    behaviour.hookSlots[ToInt(hook)] = static_cast<int>(members.size());
    members.push_back(&behaviour);
  }
}

void SceneTree::Delist(Behaviour& behaviour) {
  for (const Hook hook : kRecurringHooks) {
    if (!behaviour.Overrides(hook)) continue;
    HookList& list = hookLists[ToInt(hook)];
    list.members[behaviour.hookSlots[ToInt(hook)]] = nullptr;
    list.hasHoles = true;
  }
}

void SceneTree::RunStarts() {
  // An OnStart may enlist more behaviours; reading the size anew starts those in the same pass.
  for (std::size_t index = 0; index < dueToStart.size(); ++index) {
    Behaviour* behaviour = dueToStart[index];
    // One that was destroyed reads as null, and one switched off is queued again by its next
    // Enlist. One switched off and on before this ran is queued twice, and started skips the
    // second entry.
    if (!behaviour || !behaviour->live || behaviour->started) continue;
    behaviour->started = true;
    Guard(behaviour, [behaviour] { behaviour->OnStart(); });
  }
  dueToStart.clear();
}

void SceneTree::RunHook(Hook hook, void (Behaviour::*method)()) {
  RunStarts();
  CloseHoles(hook);
  const auto& members = hookLists[ToInt(hook)].members;
  // The count is fixed first, so a behaviour enlisted during the walk waits for the next run,
  // which calls its OnStart beforehand.
  for (std::size_t index = 0, count = members.size(); index < count; ++index) {
    if (Behaviour* behaviour = members[index]) Guard(behaviour, [&] { (behaviour->*method)(); });
  }
}

void SceneTree::CloseHoles(Hook hook) {
  HookList& list = hookLists[ToInt(hook)];
  if (!std::exchange(list.hasHoles, false)) return;
  std::erase(list.members, nullptr);
  int slot = 0;
  // Erasing shifts the members, so the slots that Delist relies on are numbered again: in [a,
  // null, b], b goes from slot 2 to 1.
  for (Behaviour* behaviour : list.members) behaviour->hookSlots[ToInt(hook)] = slot++;
}

void SceneTree::NotifyPause(bool paused) { Notify(&Behaviour::OnApplicationPause, paused); }
void SceneTree::NotifyFocus(bool focused) { Notify(&Behaviour::OnApplicationFocus, focused); }

void SceneTree::Notify(void (Behaviour::*method)(bool), bool value) {
  // The list is a copy, so hooks may change the tree; live then passes over those switched off
  // since.
  for (Behaviour* behaviour : root->BehavioursBelow(false)) {
    if (behaviour->live) Guard(behaviour, [&] { (behaviour->*method)(value); });
  }
}

void SceneTree::Clear(bool keptToo) {
  tearingDown = true;
  // Hooks may move nodes to the top as they go, so sweep until none is left.
  for (bool found = true; found;) {
    std::vector<Node*> doomed;
    for (const auto& node : root->children) {
      if (!node->dying && (keptToo || !node->kept)) doomed.push_back(node.get());
    }
    // All are switched off before the first is destroyed, so the hooks run by this loop still find
    // the other doomed nodes.
    for (Node* node : doomed) node->SetActive(false);
    for (Node* node : doomed) node->Destroy();
    found = !doomed.empty();
  }
  tearingDown = false;
}

// A destructor may add to the list, so each round swaps it for an empty one before clearing, until
// nothing new turns up.
void SceneTree::FreeDestroyed() {
  while (!destroyed.empty()) std::exchange(destroyed, {}).clear();
}

Node& SceneRoot() { return Service<SceneTree>().Root(); }

}  // namespace pyre
