#pragma once

#include <cmath>

#include "engine/core/Math.h"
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

}  // namespace pyre
