#include "engine/animation/Curve.h"

#include <algorithm>
#include <utility>

#include "engine/motion/CatmullRom.h"

namespace pyre {
namespace {

/// The slope at a key between two stretches: flat at a peak, and never steep enough to overshoot a neighbour.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

/// A wave is steepest where it crosses its middle; this makes `[0, 1, 0, -1, 0]` all but a sine.
constexpr float kSwing = 1.5f;

}  // namespace

Curve::Curve(std::vector<Key> keyframes, Kind curveKind) : keys(std::move(keyframes)), kind(curveKind) {}

Curve Curve::Smooth(const std::vector<Key>& keys, bool cyclic) {
  Curve curve(keys, Kind::Smooth);
  curve.slopes.assign(keys.size(), 0);
  if (keys.size() < 3) return curve;
  const auto stretch = [&](size_t from) {
    return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
  };
  const size_t last = keys.size() - 1;
  for (size_t key = 1; key < last; ++key) curve.slopes[key] = kSwing * SlopeBetween(stretch(key - 1), stretch(key));
  if (cyclic) curve.slopes.front() = curve.slopes.back() = kSwing * SlopeBetween(stretch(last - 1), stretch(0));
  return curve;
}

Curve Curve::WithEase(const std::vector<Key>& keys, Ease ease) {
  Curve curve(keys, Kind::Eased);
  curve.ease = ease;
  return curve;
}

Curve Curve::Stepped(const std::vector<Key>& keys) { return {keys, Kind::Stepped}; }

float Curve::At(float time) const {
  const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return keys.empty() ? 0 : to->value;
  const auto from = to - 1;
  if (to == keys.end() || kind == Kind::Stepped) return from->value;
  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  if (kind == Kind::Eased) return from->value + (to->value - from->value) * Eased(ease, t);
  const auto slope = slopes.begin() + (from - keys.begin());
  return Hermite(from->value, slope[0] * span, to->value, slope[1] * span, t);
}

}  // namespace pyre
