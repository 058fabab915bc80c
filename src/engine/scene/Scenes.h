#pragma once

#include <memory>

#include "engine/core/Signal.h"

namespace pyre {

class Node;

/// A scene load that takes at least a frame.
struct SceneLoad {
  static constexpr float kReadyProgress = 0.9f;

  int index = 0;
  /// 0, then `kReadyProgress` while it waits to be activated, then 1.
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The scenes content/scenes/<index>-<name>.yaml, one at a time. Reach it as `Service<Scenes>()`.
class Scenes {
 public:
  Scenes();
  ~Scenes();

  /// Replaces the scene when the next frame begins, and drops any load in progress.
  void Load(int index);
  std::shared_ptr<SceneLoad> LoadAsync(int index);
  static bool Exists(int index);

  /// -1 before the first.
  int Current() const { return current; }
  /// True while a scene's nodes are being destroyed: nothing should be made on demand then.
  bool IsTearingDown() const;

  /// Before the next scene is built, while the old one may show for some frames yet: its loading screen, say.
  Signal<int> preparing;
  /// After the old scene is gone and before the new one is placed; then after the new one's create and enable hooks.
  Signal<int> unloaded;
  Signal<int> loaded;

 private:
  void Advance();
  void Prepare();
  void SwitchTo(int index);

  int current = -1;
  std::shared_ptr<SceneLoad> pending;
  /// The pending scene, built but not placed, so that no hook has run. Its art is read meanwhile.
  std::unique_ptr<Node> prepared;
};

}  // namespace pyre
