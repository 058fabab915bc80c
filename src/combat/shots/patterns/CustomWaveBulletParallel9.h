#pragma once

#include "combat/shots/SkornBaseShot.h"

namespace pyre {

/// Rows of bullets side by side or from scattered points, along a heading or at where the dragon was.
class CustomWaveBulletParallel9 : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  void Shot() override;

  void SetOverrideTranStartPos(Node* start);
  Node* GetStartPosOverride() const { return tranStartPos; }
  void SetStartPosParallel(Vec2 point) { startPosParallelCenter = point; }
  void SetStartPosParallel(const Node* node) { startPosParallelCenter = node->Position(); }
  static Vec2 GetRandomPositionAround(Vec2 point, float range);

  float m_angle = 180;
  float m_betweenDelay = 0.1f;
  bool isFollowShip = false;
  float rowNum = 1;
  float timeBetweenRow = 0.1f;
  /// Fire from `tranStartPos`, or without one from `startPosParallelCenter`; aimed bullets then fly side by side.
  bool isOverrideStartPos = false;
  Ref<Node> tranStartPos;
  Vec2 startPosParallelCenter{};
  bool isRandomDistance = false;
  float randomRangeDistance = 0;
  bool isParallelFromStartToEndPoint = false;
  /// The step from a bullet to its neighbour.
  Vec2 targetParallelDistance{};

 private:
  Routine ShotCoroutine();
  bool FireBullet(int index, Vec2 target);
  Vec2 OffsetOf(int index) const;
  Vec2 FirePointOf(int index) const;
};

}  // namespace pyre
