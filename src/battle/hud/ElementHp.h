#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class Image;

/// The dragon's health bar: it moves at once, and a pale bar behind it catches up a moment later.
class ElementHp final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Full, at once.
  void Init();
  void UpdateHp(float ratio);

 private:
  /// The pale bar, and the one over it.
  Ref<Image> imgHp1;
  Ref<Image> imgHp2;
};

}  // namespace pyre
