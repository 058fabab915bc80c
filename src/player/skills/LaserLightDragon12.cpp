/*
 * Turns a ray, burns the first enemy it meets and draws it up to that enemy or the field's edge.
 * Each frame makes one cast after the turn, and both the damage and the drawn line use it, so they
 * agree. A ray that leaves the lit area or finds no end switches itself off and stays off until
 * `ActiveLaser(true)`.
 */
#include "player/skills/LaserLightDragon12.h"

#include <array>

#include "combat/IHealth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "player/Targeting.h"

namespace pyre {
namespace {

/// A ray goes out once its ball has left this.
constexpr Rect kLitArea{{kField.min.x - 1, kField.min.y}, {kField.max.x + 1, kField.max.y + 1.5f}};

// Zero when the two directions are parallel, which the intersection test relies on.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

PYRE_BEHAVIOUR(LaserLightDragon12);

void LaserLightDragon12::Bind(Fields& fields) {
  fields.Required("tranFxImpact", tranFxImpact);
  fields.Required("tranFxStart", tranFxStart);
  fields.Required("tranRotate", tranRotate);
  fields.Required("startPoint", startPoint);
  fields.Required("directionPoint", directionPoint);
  fields.Required("lineLasers", lineLasers);
  fields.Expect(!lineLasers.empty(), "a ray needs a line");
  fields.Optional("directionRotate", directionRotate);
}

void LaserLightDragon12::Init(float atk, bool isOneHitOneKill, float tickSeconds, float degreesPerSecond) {
  timeIntervalTakeDamage = tickSeconds;
  rotateSpeed = degreesPerSecond;
  // An `atk` of 100 with ticks of 0.1 seconds gives 10 a hit, or the full 100 in the one-hit mode.
  dmgPerHit = isOneHitOneKill ? atk : atk * tickSeconds;
}

void LaserLightDragon12::ActiveLaser(bool isOn) {
  isActiveLaser = isOn;
  tranFxStart->SetActive(isOn);
  tranFxImpact->SetActive(isOn);
  for (const auto& line : lineLasers) line->SetEnabled(isOn);
  if (isOn) {
    // Placing the line may call `ActiveLaser(false)` at once if the ray has no place to shine. The
    // nesting stops there, as the off branch places nothing.
    UpdateLinePosition(Cast());
  } else {
    tranRotate->SetLocalAngle(0);
  }
}

void LaserLightDragon12::OnFrame() {
  if (!isActiveLaser) return;
  tranRotate->Rotate(directionRotate * rotateSpeed * Time::Delta());
  timeCounter += Time::Delta();
  if (timeCounter >= timeIntervalTakeDamage) {
    timeCounter = 0;
    // A flag and not a count, so ticks that pass without a target don't pile up into several hits.
    isTakeDamage = true;
  }
  const CastHit hit = Cast();
  CheckRaycastCollide(hit);
  UpdateLinePosition(hit);
}

CastHit LaserLightDragon12::Cast() const {
  const Vec2 reach = directionPoint->Position() - Position();
  return Physics::CircleCast(startPoint->Position(), lineLasers.front()->startWidth, reach, Length(reach),
                             EnemyLayers());
}

void LaserLightDragon12::CheckRaycastCollide(const CastHit& hit) {
  IHealth* target = hit && isTakeDamage ? hit.collider->Get<IHealth>() : nullptr;
  if (!target) return;
  // The tick is spent only once something with health is found, and a kamikaze enemy uses it up as
  // well.
  isTakeDamage = false;
  if (!KillIfKamikaze(*hit.collider->GetNode())) target->HP(dmgPerHit);
}

void LaserLightDragon12::UpdateLinePosition(const CastHit& hit) {
  const auto end = GetIntersectionWithEdges(Position().y < kField.max.y, hit ? hit.point : directionPoint->Position());
  if (!IsInScreen() || !end) return ActiveLaser(false);
  tranFxImpact->SetPosition(*end);
  for (const auto& line : lineLasers) line->SetEnds(startPoint->Position(), *end);
}

bool LaserLightDragon12::IsInScreen() const { return kLitArea.Contains(Position()); }

// From above the field a ray passes in through the top edge, and is of no use unless it reaches another.
std::optional<Vec2> LaserLightDragon12::GetIntersectionWithEdges(bool below, Vec2 end) const {
  constexpr Vec2 kTopLeft{kField.min.x, kField.max.y};
  constexpr Vec2 kBottomRight{kField.max.x, kField.min.y};
  // Four corners in a row give three sides: left, bottom and right. The top is left out because it
  // needs its own treatment below.
  constexpr std::array kOpenRim{kTopLeft, kField.min, kBottomRight, kField.max};
  for (std::size_t corner = 1; corner < kOpenRim.size(); ++corner) {
    const auto crossing = LineSegmentsIntersection(end, Position(), kOpenRim[corner - 1], kOpenRim[corner]);
    if (crossing) return crossing;
  }
  if (!below) return std::nullopt;
  // Here the ray starts under the top edge, so it is cut there if it crosses it, and otherwise
  // keeps its own end inside the field.
  return LineSegmentsIntersection(end, Position(), kTopLeft, kField.max).value_or(end);
}

std::optional<Vec2> LaserLightDragon12::LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const float span = Cross(p2 - p1, p4 - p3);
  // Parallel stretches count as not crossing, even if they overlap, and the divisions below are
  // spared a zero.
  if (span == 0) return std::nullopt;
  // Both shares must lie within 0 to 1. For (0,0) to (4,0) against (1,-1) to (1,1), `span` is 8,
  // the shares are 2 / 8 = 0.25 and 4 / 8 = 0.5, and the crossing is (1,0).
  const float alongFirst = Cross(p3 - p1, p4 - p3) / span;
  const float alongSecond = Cross(p3 - p1, p2 - p1) / span;
  if (alongFirst != Clamp01(alongFirst) || alongSecond != Clamp01(alongSecond)) return std::nullopt;
  return Lerp(p1, p2, alongFirst);
}

}  // namespace pyre
