#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Owns every node and runs the behaviours' recurring hooks. For the engine's own use, as `Service<SceneTree>()`.
class SceneTree {
 public:
  SceneTree();

  Node& Root() { return *root; }
  /// Destroys every node but those kept across scenes.
  void ClearScene() { Clear(false); }
  bool IsTearingDown() const { return tearingDown; }

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);

 private:
  friend class Node;
  friend class Behaviour;

  /// The live behaviours that have one hook, in the order they were enabled. One that leaves leaves a hole.
  struct HookList {
    std::vector<Behaviour*> members;
    bool hasHoles = false;
  };

  void Enlist(Behaviour& behaviour);
  void Delist(Behaviour& behaviour);
  void RunStarts();
  void RunHook(Hook hook, void (Behaviour::*method)());
  void CloseHoles(Hook hook);
  void Notify(void (Behaviour::*method)(bool), bool value);
  void Clear(bool keptToo);
  void FreeDestroyed();

  std::array<HookList, 3> hookLists;
  std::vector<Ref<Behaviour>> dueToStart;
  /// A stack of the behaviours whose nodes are being switched; hooks that switch more nodes pile on top.
  std::vector<Behaviour*> switching;
  std::vector<std::unique_ptr<Object>> destroyed;
  std::unique_ptr<Node> root;
  bool tearingDown = false;
};

}  // namespace pyre
