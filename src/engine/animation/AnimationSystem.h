#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace pyre {

class Bone;
class ClipPlayer;

/// The service that runs all animation once a frame, drawn or not: every player advances and raises its events, then
/// keys its bones, and then each bone that is away from rest is written to its node.
class AnimationSystem {
 public:
  AnimationSystem();

  /// Each drops out by itself: a player when it is switched off, a bone when it is at rest.
  void Add(ClipPlayer& player);
  void Add(Bone& bone);

 private:
  void AdvancePlayers();
  void KeyBones();
  void ApplyBones();

  std::vector<Ref<ClipPlayer>> players;
  std::vector<Ref<Bone>> bones;
};

}  // namespace pyre
