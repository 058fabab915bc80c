#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class SpriteRenderer;
struct Sprite;

/// Shows a run of sprites in turn on its node's sprite renderer, from the first whenever it is switched on.
class FlipBook final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnLateFrame() override;

  std::vector<const Sprite*> frames;
  float framesPerSecond = 12;
  bool loop = true;  ///< Otherwise it holds the last frame.
  bool randomStart = false;
  bool realTime = false;

 private:
  void Show();

  Ref<SpriteRenderer> target;
  float place = 0;  ///< In frames.
};

}  // namespace pyre
