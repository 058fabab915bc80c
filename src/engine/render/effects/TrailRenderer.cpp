#include "engine/render/effects/TrailRenderer.h"

namespace pyre {
namespace {

/// The head slides along until it is this far from the point before it.
constexpr float kPointSpacing = 0.12f;

}  // namespace

PYRE_BEHAVIOUR_AS(TrailRenderer, "trail", "");

void TrailRenderer::Bind(Fields& fields) {
  endWidth = 0;
  Ribbon::Bind(fields);
  fields.Optional("time", time);
  fields.Optional("drift", drift);
}

void TrailRenderer::Clear() {
  points.clear();
  moments.clear();
}

void TrailRenderer::OnLateFrame() {
  for (Vec2& point : points) point += drift * Time::Delta();
  if (points.size() < 2 || Distance(points[0], points[1]) >= kPointSpacing) {
    points.emplace(points.begin());
    moments.emplace(moments.begin());
  }
  points.front() = Position();
  moments.front() = Time::Now();
  TrimTail();
}

void TrailRenderer::TrimTail() {
  const double oldest = Time::Now() - time;
  while (points.size() > 1 && moments[points.size() - 2] <= oldest) {
    points.pop_back();
    moments.pop_back();
  }
  if (points.size() < 2 || moments.back() >= oldest) return;

  // The last leg shortens smoothly instead of vanishing at once.
  const std::size_t next = points.size() - 2;
  const auto spent = static_cast<float>((oldest - moments.back()) / (moments[next] - moments.back()));
  points.back() = Lerp(points.back(), points[next], spent);
  moments.back() = oldest;
}

void TrailRenderer::Draw(Painter& painter, const Paint& paint) const { DrawAlong(painter, points, {}, paint); }

}  // namespace pyre
