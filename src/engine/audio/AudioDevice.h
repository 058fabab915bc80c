#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace pyre {

/// The loudspeakers: numbered channels for effects and one for music, mixed through a limiter.
class AudioDevice {
 public:
  using Channel = int;

  /// Null when the machine has no sound.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();

  /// Nothing when every channel is busy or the clip cannot be read.
  std::optional<Channel> Play(AudioClip clip, float volume, bool loop);
  bool IsPlaying(Channel channel) const;
  void SetVolume(Channel channel, float volume);
  void Stop(Channel channel);
  void SetPaused(bool paused);

 private:
  struct State;

  AudioDevice();
  std::optional<Channel> PlayMusic(AudioClip clip, float volume, int repeats);
  std::optional<Channel> PlayEffect(AudioClip clip, float volume, int repeats);

  std::unique_ptr<State> state;
};

}  // namespace pyre
