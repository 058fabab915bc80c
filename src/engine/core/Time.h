#pragma once

#include "engine/core/Engine.h"

namespace pyre {

/// Which seconds a wait counts: the game's, which follow the time scale, or real ones.
enum class TimeBase { Game, Real };

/// The frame clock.
class Time {
 public:
  /// Scaled seconds of this frame; within a physics step, of that step.
  static float Delta() { return Clock().delta; }
  static float Delta(TimeBase base) { return base == TimeBase::Game ? Delta() : RealDelta(); }
  static constexpr float RealDelta() { return Engine::kFrameSeconds; }
  static constexpr float PhysicsDelta() { return Engine::kPhysicsSeconds; }

  /// Seconds since the game started.
  static double Now() { return Clock().scaledSeconds; }
  static double RealNow() { return static_cast<double>(Frame()) / 60; }
  static std::int64_t Frame() { return Clock().frame; }

  static float Scale() { return Clock().scale; }
  /// Takes effect with the next frame.
  static void SetScale(float scale) { Clock().scale = scale > 0 ? scale : 0; }

 private:
  static Engine::FrameClock& Clock() { return Engine::Current().clock; }
};

}  // namespace pyre
