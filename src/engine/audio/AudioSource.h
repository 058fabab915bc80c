#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// Plays sounds for as long as its node is on: `audio: enemies/roar`, or `audio: {clip, loop, gain, playOnEnable}`.
/// A source that is switched off, or an empty clip, plays nothing.
class AudioSource final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  AudioClip Clip() const { return clip; }
  void SetClip(AudioClip value) { clip = value; }
  void SetLoop(bool value) { loop = value; }
  /// From 0 to 1, also of what is already sounding. Until it is set, it is `Audio::DefaultVolume`.
  float Volume() const;
  void SetVolume(float value) { volume = value; }
  /// The template's own factor on the volume.
  float Gain() const { return gain; }

  /// Starts the source's clip from its beginning, in place of its earlier playing.
  void Play();
  /// Plays a clip over whatever is sounding.
  void PlayOneShot(AudioClip oneShot);
  void Stop();

 private:
  AudioClip clip;
  std::optional<float> volume;
  float gain = 1;
  bool loop = false;
  bool playOnEnable = true;
};

}  // namespace pyre
