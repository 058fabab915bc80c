/*
 * Plays a short rumble on the first haptic device that SDL lists, and counts every request, even
 * when headless or without a device.
 */
#include "engine/platform/Vibrator.h"

#include <SDL.h>

#include "engine/core/Engine.h"

namespace pyre {
namespace {

constexpr float kStrength = 0.7f;
constexpr int kMilliseconds = 90;

}  // namespace

struct Vibrator::Motor {
  Motor() : isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (isStarted && SDL_NumHaptics() > 0) device = SDL_HapticOpen(0);
    if (device) SDL_HapticRumbleInit(device);
  }
  ~Motor() {
    if (device) SDL_HapticClose(device);
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  const bool isStarted;
  SDL_Haptic* device = nullptr;
};

Vibrator::Vibrator() {
  if (!Engine::Current().Config().headless) motor = std::make_unique<Motor>();
}

// Defined here because unique_ptr needs the complete Motor to delete it.
Vibrator::~Vibrator() = default;

void Vibrator::Vibrate() {
  ++timesVibrated;
  // Headless there is no motor object at all; otherwise its device may still be null.
  if (motor && motor->device) SDL_HapticRumblePlay(motor->device, kStrength, kMilliseconds);
}

}  // namespace pyre
