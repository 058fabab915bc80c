#include "foundation/sound/FXSound.h"

#include "foundation/sound/SoundFxIngame.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(FXSound, "FXSound", "soundType");

void FXSound::Bind(Fields& fields) {
  fields.Required("soundType", soundType);
  fields.Optional("timeDelaySounds", timeDelaySounds);
  // A wait of no time lasts one frame.
  if (timeDelaySounds.empty()) timeDelaySounds.push_back(0);
}

Routine FXSound::PlayAfterDelays() {
  for (const float delay : timeDelaySounds) {
    co_await Seconds(delay);
    PlaySoundIngame(soundType);
  }
}

}  // namespace pyre
