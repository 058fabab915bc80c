#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/effects/Ramp.h"

namespace pyre {

struct Sprite;

/// What becomes of a particle system's node when its last particle is gone.
PYRE_ENUM(ParticleEnding, Stay, Deactivate, Destroy);

/// How a particle system emits and how its particles live; docs/content.md explains each key.
/// Lengths are world units, in the node's scale.
struct ParticleRecipe {
  void Bind(Fields& fields);

  std::vector<const Sprite*> sprites;
  bool flipBook = false;

  bool playOnEnable = true;
  bool loop = false;
  bool prewarm = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;
  float rate = 0;
  float ratePerUnit = 0;
  int limit = 400;
  ParticleEnding ending = ParticleEnding::Stay;

  Spread radius;
  Vec2 box{};
  float heading = 0;
  float arc = 360;
  bool even = false;

  Spread lifetime{1, 1};
  Spread speed;
  Spread size;
  Spread angle;
  Spread spin;
  std::vector<Color> colors;

  Vec2 gravity{};
  float drag = 0;
  float sway = 0;
  bool alignToMotion = false;
  float stretch = 0;
  Vec2 aspect{1, 1};
  Ramp<float> sizeOverLife;
  Ramp<float> alphaOverLife;
  Ramp<Color> colorOverLife;

  bool local = false;
  bool realTime = false;
  bool affectsPlay = false;
};

}  // namespace pyre
