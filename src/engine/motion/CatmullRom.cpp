/*
 * Turns points into a cubic curve and measures it, so that a share of its length can be turned
 * into a position. The constructor walks the curve once, filling `distances` with running totals;
 * `PositionAt` searches that table and hands the sample it finds to `Evaluate`, while
 * `ShareAtPoint` reads the table directly.
 */
#include "engine/motion/CatmullRom.h"

#include <algorithm>
#include <utility>

namespace pyre {
namespace {

constexpr int kSamplesPerSegment = 24;

}  // namespace

CatmullRom::CatmullRom(std::vector<Vec2> through, bool isClosed) : points(std::move(through)), closed(isClosed) {
  // With fewer than two points the table stays empty and `Length` is 0, which the readers test
  // first.
  if (points.size() < 2) return;
  const int samples = SegmentCount() * kSamplesPerSegment;
  distances.reserve(samples + 1);
  distances.push_back(0);
  Vec2 previous = points.front();
  for (int sample = 1; sample <= samples; ++sample) {
    const Vec2 position = Evaluate(static_cast<float>(sample) / kSamplesPerSegment);
    distances.push_back(distances.back() + glm::distance(previous, position));
    previous = position;
  }
}

Vec2 CatmullRom::PositionAt(float share) const {
  if (points.empty()) return Vec2(0);
  if (share <= 0 || Length() <= 0) return points.front();
  const float distance = share * Length();
  const auto after = std::ranges::upper_bound(distances, distance);
  if (after == distances.end()) return closed ? points.front() : points.back();
  const auto before = after - 1;
  // `upper_bound` passes over equal entries, so `*after` exceeds `*before` and the division is
  // never by zero, even where neighbouring points coincide.
  const float sample = static_cast<float>(before - distances.begin()) + (distance - *before) / (*after - *before);
  return Evaluate(sample / kSamplesPerSegment);
}

float CatmullRom::ShareAtPoint(size_t index) const {
  return Length() > 0 ? distances.at(index * kSamplesPerSegment) / Length() : 0;
}

int CatmullRom::SegmentCount() const { return static_cast<int>(points.size()) - (closed ? 0 : 1); }

Vec2 CatmullRom::ControlPoint(int index) const {
  const int count = static_cast<int>(points.size());
  if (closed) return points[(index + count) % count];
  // An open curve carries straight on past its ends.
  if (index < 0) return 2.0f * points[0] - points[1];
  if (index >= count) return 2.0f * points[count - 1] - points[count - 2];
  return points[index];
}

Vec2 CatmullRom::Evaluate(float along) const {
  // The very end belongs to the last segment: with three segments, 3.0 gives segment 2 and t = 1.
  const int segment = std::min(static_cast<int>(along), SegmentCount() - 1);
  const float t = along - static_cast<float>(segment);
  const Vec2 from = ControlPoint(segment);
  const Vec2 to = ControlPoint(segment + 1);
  const Vec2 leaving = (to - ControlPoint(segment - 1)) / 2.0f;
  const Vec2 arriving = (ControlPoint(segment + 2) - from) / 2.0f;
  return Hermite(from, leaving, to, arriving, t);
}

}  // namespace pyre
