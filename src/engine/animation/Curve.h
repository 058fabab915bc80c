#pragma once

#include <vector>

#include "engine/motion/Ease.h"

namespace pyre {

/// One number over time, given by keyframes. It holds its first value before them and its last after them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;

  /// Flows through the keys without overshooting any. A cyclic curve also flows from its end into its start.
  static Curve Smooth(const std::vector<Key>& keys, bool cyclic);
  /// Goes from each key to the next with the same ease.
  static Curve WithEase(const std::vector<Key>& keys, Ease ease);
  /// Jumps at each key.
  static Curve Stepped(const std::vector<Key>& keys);

  float At(float time) const;

 private:
  enum class Kind { Smooth, Eased, Stepped };

  Curve(std::vector<Key> keys, Kind kind);

  std::vector<Key> keys;
  std::vector<float> slopes;
  Kind kind = Kind::Stepped;
  Ease ease = Ease::Linear;
};

}  // namespace pyre
