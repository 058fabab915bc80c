/*
 * Plays clips through SDL_mixer: effects on a pool of numbered channels, music on the mixer's
 * separate music stream. Open starts the audio subsystem and the mixer before it makes the object,
 * and the destructor takes them down again. Effects stay loaded for as long as the device lives,
 * while only the latest music is held.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/audio/Limiter.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace pyre {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 48;
// Effects use channels 0 to 47, so 48 can stand for the music stream. It is not a mixer channel
// and must not reach the mixer's channel functions.
constexpr AudioDevice::Channel kMusicChannel = kEffectChannels;
constexpr int kAllChannels = -1;
/// Long enough that a sound cut short does not click.
constexpr int kStopMilliseconds = 70;

using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// SDL_mixer calls this on the audio thread with the finished mix. The cast relies on Open asking
// for float samples and allowing no other format. A buffer of 1024 stereo frames is 8192 bytes, or
// 2048 samples.
void Limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

void ReportUnreadable(AudioClip clip) { ReportError("cannot read " + clip.File().string() + ": " + Mix_GetError()); }

}  // namespace

struct AudioDevice::State {
  Limiter limiter;
  std::map<AudioClip, Effect> effects;
  Music music;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // Mixed as floats, the sum keeps what exceeds full scale for the limiter to handle.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
      return std::unique_ptr<AudioDevice>(new AudioDevice());
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Warning(std::string("playing without sound: ") + SDL_GetError());
  return nullptr;
}

AudioDevice::AudioDevice() : state(std::make_unique<State>()) {
  Mix_AllocateChannels(kEffectChannels);
  Mix_SetPostMix(Limit, &state->limiter);
}

AudioDevice::~AudioDevice() {
  // The callback goes first, because it points at the limiter inside the state. The effects and
  // music must then be freed while the mixer is still open.
  Mix_SetPostMix(nullptr, nullptr);
  state.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioDevice::Channel> AudioDevice::Play(AudioClip clip, float volume, bool loop) {
  const int repeats = loop ? -1 : 0;
  return clip.IsMusic() ? PlayMusic(clip, volume, repeats) : PlayEffect(clip, volume, repeats);
}

std::optional<AudioDevice::Channel> AudioDevice::PlayMusic(AudioClip clip, float volume, int repeats) {
  // The new piece is loaded before reset frees the old one, and freeing a piece that still plays
  // halts it.
  state->music.reset(Mix_LoadMUS(clip.File().c_str()));
  SetVolume(kMusicChannel, volume);
  if (state->music && Mix_PlayMusic(state->music.get(), repeats) == 0) return kMusicChannel;
  ReportUnreadable(clip);
  return std::nullopt;
}

std::optional<AudioDevice::Channel> AudioDevice::PlayEffect(AudioClip clip, float volume, int repeats) {
  // A failed load leaves a null entry behind, so an unreadable file is reported once and not tried
  // again.
  const auto [effect, isNew] = state->effects.try_emplace(clip);
  if (isNew) {
    effect->second.reset(Mix_LoadWAV(clip.File().c_str()));
    if (!effect->second) ReportUnreadable(clip);
  }
  const Channel channel = Mix_GroupAvailable(kAllChannels);
  if (!effect->second || channel < 0) return std::nullopt;
  // Set before playing, since the channel still has the volume of its last sound.
  SetVolume(channel, volume);
  Mix_PlayChannel(channel, effect->second.get(), repeats);
  return channel;
}

bool AudioDevice::IsPlaying(Channel channel) const {
  return channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel);
}

void AudioDevice::SetVolume(Channel channel, float volume) {
  // SDL_mixer's levels run from 0 to 128, so a volume of 0.5 becomes 64 and anything above 1 stays
  // at 128.
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (channel == kMusicChannel) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(channel, level);
  }
}

void AudioDevice::Stop(Channel channel) {
  if (channel == kMusicChannel) {
    Mix_HaltMusic();
  } else if (Mix_FadeOutChannel(channel, kStopMilliseconds) == 0) {
    Mix_HaltChannel(channel);  // A muted channel refuses to fade.
  }
}

void AudioDevice::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

}  // namespace pyre
