/*
 * Passes a source's requests on to the Audio service, and turns away empty clips and sources that
 * are not enabled and active.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(AudioSource, "audio", "clip");

void AudioSource::Bind(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("loop", loop);
  fields.Optional("gain", gain);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Expect(gain >= 0 && gain <= 1, "'gain' goes from 0 to 1");
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

float AudioSource::Volume() const { return volume.value_or(Service<Audio>().DefaultVolume()); }

void AudioSource::Play() {
  Audio& audio = Service<Audio>();
  // Comes before the check, so that playing an empty clip still ends the source's earlier sound.
  // One-shots play on.
  audio.Stop(*this, /*oneShotsToo=*/false);
  if (clip && IsEnabled() && IsActive()) audio.Play(*this, clip, loop ? Audio::Manner::Loop : Audio::Manner::Once);
}

void AudioSource::PlayOneShot(AudioClip oneShot) {
  if (oneShot && IsEnabled() && IsActive()) Service<Audio>().Play(*this, oneShot, Audio::Manner::OneShot);
}

void AudioSource::Stop() { Service<Audio>().Stop(*this, /*oneShotsToo=*/true); }

}  // namespace pyre
