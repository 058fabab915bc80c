/*
 * Turns the requests of sources into voices and settles them once a frame in EndFrame: voices that
 * are over give up their channels, sounding ones get their current volume, and new ones are
 * admitted and begun. Play and Stop only edit the voice list, so the device hears of a change at
 * the frame's end. Without a device the bookkeeping is the same, but no voice gets a channel.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace pyre {
namespace {

/// Equal sounds closer than this would only be one louder sound.
constexpr int kFramesBetweenEquals = 3;
constexpr int kMostEqualVoices = 4;
constexpr std::size_t kHeardKept = 256;

}  // namespace

Audio::Audio() {
  if (!Engine::Current().Config().headless) device = AudioDevice::Open();
  Engine::Current().OnPhase(Phase::End, [this] { EndFrame(); });
}

Audio::~Audio() = default;

void Audio::SetPaused(bool paused) {
  if (device) device->SetPaused(paused);
}

int Audio::TimesPlayed(const std::string& id) const {
  const auto use = uses.find(AudioClip::Find(id));
  return use == uses.end() ? 0 : use->second.requests;
}

std::string Audio::Music() const {
  const auto music = std::ranges::find_if(voices, [](const Voice& it) { return it.clip.IsMusic() && !it.stopped; });
  return music == voices.end() ? std::string() : music->clip.Id();
}

void Audio::Play(AudioSource& source, AudioClip clip, Manner manner) {
  ++uses[clip].requests;
  if (clip.IsMusic()) {
    for (Voice& voice : voices) voice.stopped |= voice.clip.IsMusic();
  }
  voices.push_back({&source, clip, manner});
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
  for (Voice& voice : voices) {
    if (voice.source == &source && (oneShotsToo || voice.manner != Manner::OneShot)) voice.stopped = true;
  }
}

void Audio::EndFrame() {
  // Stopping comes before beginning because all music shares one channel: halting the old piece
  // after the new one began would silence the new one.
  for (Voice& voice : voices) {
    voice.stopped |= IsOver(voice);
    if (!voice.channel) continue;
    if (voice.stopped) {
      device->Stop(*std::exchange(voice.channel, std::nullopt));
    } else {
      device->SetVolume(*voice.channel, VolumeOf(voice));
    }
  }
  for (Voice& voice : voices) {
    if (voice.begun || voice.stopped) continue;
    voice.stopped = !Admit(voice);
    if (!voice.stopped) Begin(voice);
  }
  // A voice that Admit has just ended still holds its channel, so it stays listed until the next
  // EndFrame stops that channel.
  std::erase_if(voices, [](const Voice& voice) { return voice.stopped && !voice.channel; });
}

bool Audio::IsOver(const Voice& voice) const {
  // This also protects VolumeOf, which reads the source of every voice that is not stopped.
  if (!voice.source) return true;
  if (!voice.begun || voice.manner == Manner::Loop) return false;
  return !voice.channel || !device->IsPlaying(*voice.channel);
}

/// Keeps equal effects from piling up: one too soon after another is dropped, and one too many ends the oldest.
bool Audio::Admit(const Voice& voice) {
  if (voice.manner == Manner::Loop || voice.clip.IsMusic()) return true;
  ClipUse& use = uses[voice.clip];
  if (Time::Frame() < use.nextFreeFrame) return false;
  // A clip admitted in frame 10 is free again in frame 13; requests settled in frames 11 and 12
  // are dropped.
  use.nextFreeFrame = Time::Frame() + kFramesBetweenEquals;

  const auto isEqual = [&](const Voice& it) {
    return it.clip == voice.clip && it.begun && !it.stopped && it.manner != Manner::Loop;
  };
  // Voices are listed in the order they were asked for, so the first match is the oldest. The new
  // voice has not begun and does not count itself.
  if (std::ranges::count_if(voices, isEqual) >= kMostEqualVoices) std::ranges::find_if(voices, isEqual)->stopped = true;
  return true;
}

void Audio::Begin(Voice& voice) {
  voice.begun = true;
  heard.push_back({voice.clip.Id(), VolumeOf(voice)});
  if (heard.size() > kHeardKept) heard.pop_front();
  if (!device) return;

  const std::optional<int> channel = device->Play(voice.clip, VolumeOf(voice), voice.manner == Manner::Loop);
  // The channel's last sound may have ended a moment ago, unnoticed.
  for (Voice& other : voices) {
    // Left as it was, the older voice would go on to set the volume of the new sound, or stop it,
    // through the shared number.
    if (other.channel == channel) other.channel.reset();
  }
  voice.channel = channel;
}

float Audio::VolumeOf(const Voice& voice) {
  // Wings and footsteps fall silent while the game stands still.
  if (voice.manner == Manner::Loop && !voice.clip.IsMusic() && Time::Scale() == 0) return 0;
  return voice.source->Volume() * voice.source->Gain();
}

}  // namespace pyre
