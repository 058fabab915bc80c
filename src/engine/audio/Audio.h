#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace pyre {

class AudioDevice;
class AudioSource;

/// The service that decides what the sources' sounds come to, and keeps a record of it even with no device.
/// Sounds begin at the end of the frame, so a volume set just after playing is the one that is heard.
class Audio {
 public:
  struct Sounded {
    std::string id;
    float volume;
  };

  Audio();
  ~Audio();

  /// The volume of every source that was never given one of its own.
  float DefaultVolume() const { return defaultVolume; }
  void SetDefaultVolume(float volume) { defaultVolume = volume; }
  void SetPaused(bool paused);

  /// How often the clip was asked for.
  int TimesPlayed(const std::string& id) const;
  /// The latest sounds that began, oldest first. Equal ones that came together count once.
  const std::deque<Sounded>& Heard() const { return heard; }
  /// The id of the music that is playing; empty when there is none.
  std::string Music() const;

 private:
  friend class AudioSource;

  enum class Manner { OneShot, Once, Loop };

  struct Voice {
    Ref<AudioSource> source;
    AudioClip clip;
    Manner manner;
    bool begun = false;
    bool stopped = false;
    std::optional<int> channel{};
  };

  struct ClipUse {
    int requests = 0;
    std::int64_t nextFreeFrame = 0;
  };

  void Play(AudioSource& source, AudioClip clip, Manner manner);
  void Stop(const AudioSource& source, bool oneShotsToo);
  void EndFrame();
  bool IsOver(const Voice& voice) const;
  bool Admit(const Voice& voice);
  void Begin(Voice& voice);
  static float VolumeOf(const Voice& voice);

  std::unique_ptr<AudioDevice> device;
  std::vector<Voice> voices;
  std::map<AudioClip, ClipUse> uses;
  std::deque<Sounded> heard;
  float defaultVolume = 1;
};

}  // namespace pyre
