#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace pyre {

/// A swing from side to side about a centre that its owner moves.
struct Sway {
  /// A swing runs at this share of the clock, and so takes longer than its period says.
  static constexpr float kPace = 0.6f;

  void Bind(Fields& fields) {
    fields.Optional("amplitude", m_amplitude);
    fields.Optional("period", m_period);
    fields.Expect(m_period > 0, "a sway's period is more than 0");
  }

  /// Swings on for one frame, at `pace` of the clock, and gives the place that it has reached.
  Vec2 Step(float pace = kPace) {
    m_degrees = WrapAngle(m_degrees + 360 / m_period * pace * Time::Delta());
    return m_centerPosition + Vec2(m_amplitude * std::sin(m_degrees * kDegToRad), 0);
  }

  float m_amplitude = 1;
  float m_period = 1;
  Vec2 m_centerPosition{};
  float m_degrees = 0;
};

/// How a kite slides its swing toward a dragon that flies just below it: a pace drawn afresh each life, and the
/// side to slide to, or none while the dragon is elsewhere or already under it.
struct DragonFollow {
  static constexpr float kLeastSpeed = 0.5f;
  static constexpr float kMostSpeed = 1;
  static constexpr float kHeight = 4;
  static constexpr float kCloseEnough = 2;

  void Bind(Fields& fields) { fields.Optional("isFollowPlayer", isFollowPlayer); }

  void DrawSpeed() { followSpeed = Random::Range(kLeastSpeed, kMostSpeed); }

  /// The sideways speed of the swing's centre.
  float Drift(Vec2 position, Vec2 dragon) const {
    const Vec2 fromDragon = position - dragon;
    const bool isJustAbove = fromDragon.y > 0 && fromDragon.y < kHeight;
    if (!isFollowPlayer || !isJustAbove || std::abs(fromDragon.x) <= kCloseEnough) return 0;
    return -Sign(fromDragon.x) * followSpeed;
  }

  bool isFollowPlayer = true;
  float followSpeed = 1;
};

}  // namespace pyre
