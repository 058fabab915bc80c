#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace pyre {

class Behaviour;
class ClipPlayer;
class Node;
class Renderer;
class Tint;

/// How a tree of nodes stood when it was built, so that a pooled object can start each life as new.
class AuthoredLook {
 public:
  void Record(Node& root);
  /// Puts back animations, parents, poses, active and enabled flags and colours. The root keeps its position and stays
  /// off.
  void Restore() const;

 private:
  struct Pose {
    Ref<Node> node;
    Ref<Node> parent;
    Vec2 position;
    float angle;
    Vec2 scale;
    bool active;
    int layer;
  };

  template <class Painted>
  struct Colors {
    Ref<Painted> painted;
    Color color;
    Color darkColor;
  };

  std::vector<Pose> poses;
  std::vector<Ref<ClipPlayer>> players;
  std::vector<std::pair<Ref<Behaviour>, bool>> switches;
  std::vector<Colors<Renderer>> renderers;
  std::vector<Colors<Tint>> tints;
};

}  // namespace pyre
