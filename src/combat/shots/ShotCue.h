#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace pyre {

/// The sound and the muzzle flash of a shot; either may be missing.
struct ShotCue {
  void Bind(Fields& fields);

  AudioClip sound;
  /// Its root is a particle system.
  Template flash;
};

}  // namespace pyre
