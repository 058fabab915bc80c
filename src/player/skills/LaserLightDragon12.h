#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class LineRenderer;
struct CastHit;

/// One ray of the pulsar: it turns about its node, ends at the edge of the field, and burns the first enemy in its way.
class LaserLightDragon12 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  /// `atk` is dealt over a second, or with `isOneHitOneKill` on every tick.
  void Init(float atk, bool isOneHitOneKill, float tickSeconds, float degreesPerSecond);
  void ActiveLaser(bool isOn);

  /// Where the stretch from `p1` to `p2` crosses that from `p3` to `p4`.
  static std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

 private:
  CastHit Cast() const;
  void CheckRaycastCollide(const CastHit& hit);
  void UpdateLinePosition(const CastHit& hit);
  bool IsInScreen() const;
  std::optional<Vec2> GetIntersectionWithEdges(bool below, Vec2 end) const;

  Ref<Node> tranFxImpact;
  Ref<Node> tranFxStart;
  /// The part that turns. It carries the two points, between which the beam lies at its longest.
  Ref<Node> tranRotate;
  Ref<Node> startPoint;
  Ref<Node> directionPoint;
  /// The width of the first is the radius of what burns.
  std::vector<Ref<LineRenderer>> lineLasers;
  /// 1 is anticlockwise, -1 clockwise.
  int directionRotate = 1;

  float rotateSpeed = 50;
  float timeIntervalTakeDamage = 0;
  float dmgPerHit = 0;
  float timeCounter = 0;
  bool isActiveLaser = false;
  /// A tick that finds nobody stays due.
  bool isTakeDamage = false;
};

}  // namespace pyre
