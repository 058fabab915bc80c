#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// The way from one scene to another.
class LoadingScene : public Behaviour {
 public:
  static constexpr int kSplash = 0;
  static constexpr int kLobby = 1;
  static constexpr int kBattle = 2;
  static constexpr int kLoading = 3;
  static constexpr int kIntro = 4;

  /// Goes there through the loading scene. Open screens are forgotten, not closed.
  static void LoadLevelAsync(int indexScene);

  /// The popup that covers a direct load, made on first use.
  static LoadingScene& Instance();
  /// Goes there without the loading scene.
  void LoadLevel(int indexScene);

 protected:
  virtual Routine LoadAsynchronously(int indexScene);
};

}  // namespace pyre
