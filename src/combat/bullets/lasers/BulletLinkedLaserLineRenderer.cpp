/*
 * Stretches a beam between two link points, following them each frame before it burns. Both public
 * starts go through `Link`, which sets the damage and clears the tick before `ActiveLaser` draws
 * the first line. The drawn line's points also serve as the shape of the hit test.
 */
#include "combat/bullets/lasers/BulletLinkedLaserLineRenderer.h"

#include "battle/pools/PoolController.h"
#include "combat/enemy/EnemyController.h"
#include "engine/render/effects/LineRenderer.h"

namespace pyre {
namespace {

/// An end's picture is upright when the beam leaves it upward.
void PlaceEnd(Node& end, Vec2 position, Vec2 alongBeam) {
  end.SetPosition(position);
  end.SetAngle(HeadingOf(alongBeam));
  end.SetActive(true);
}

}  // namespace

PYRE_BEHAVIOUR(BulletLinkedLaserLineRenderer);

void BulletLinkedLaserLineRenderer::Bind(Fields& fields) {
  Laser::Bind(fields);
  lineLaser = Get<LineRenderer>();
  fields.Expect(lineLaser, "a linked laser needs a 'line'");
  fields.Required("lineNode1", lineNode1);
  fields.Required("lineNode2", lineNode2);
}

void BulletLinkedLaserLineRenderer::InitLinkPartner(EnemyController* owner, EnemyController* partner, Node* ownerPoint,
                                                    Node* nodePoint) {
  isLinkPartner = true;
  // Must be set before `Link`, which updates the line at once and would take a null partner for a
  // lost one.
  nodeController = partner;
  Link(owner, ownerPoint, nodePoint);
}

void BulletLinkedLaserLineRenderer::InitLinkObject(EnemyController* owner, Node* ownerPoint, Node* nodePoint) {
  isLinkPartner = false;
  nodeController = nullptr;
  Link(owner, ownerPoint, nodePoint);
}

void BulletLinkedLaserLineRenderer::Link(EnemyController* owner, Node* ownerPoint, Node* nodePoint) {
  ownerController = owner;
  ownerLinkPoint = ownerPoint;
  nodeLinkPoint = nodePoint;
  SetDamagePerSecond(owner->atk);
  // A reused beam may still have a tick due from its last use; clearing it makes the damage wait
  // for a new one.
  ResetTick();
  ActiveLaser(true, true);
}

void BulletLinkedLaserLineRenderer::ActiveLaser(bool isActive, bool isRestorePooling) {
  isActiveLaser = isActive;
  lineLaser->SetEnabled(isActive);
  if (isActive) return UpdateLinePosition();

  // Without points `CheckRaycastCollide` strikes nothing.
  lineLaser->points.clear();
  ownerController = nodeController = nullptr;
  ownerLinkPoint = nodeLinkPoint = nullptr;
  lineNode1->SetActive(false);
  lineNode2->SetActive(false);
  if (isRestorePooling) PoolController::Instance().Restore(this);
}

void BulletLinkedLaserLineRenderer::OnFrame() {
  if (!isActiveLaser) return;
  UpdateLinePosition();
  Burn();
}

void BulletLinkedLaserLineRenderer::UpdateLinePosition() {
  constexpr float kInset = 0.1f;
  const bool isPartnerLost = isLinkPartner && (!nodeController || nodeController->isDie);
  // Returning here keeps the last points and `dir`, so the `Burn` that follows strikes along the
  // old beam.
  if (isPartnerLost || !ownerLinkPoint || !nodeLinkPoint) return;
  const Vec2 from = ownerLinkPoint->Position();
  const Vec2 to = nodeLinkPoint->Position();
  dir = Normalized(to - from);
  lineLaser->SetEnds(from, to);
  PlaceEnd(*lineNode1, from + dir * kInset, dir);
  // The second end faces back along the beam, and is inset only for a partner. On a beam from x =
  // 0 to x = 5 the ends sit at 0.1 and 4.9, or at 0.1 and 5 for a plain node.
  PlaceEnd(*lineNode2, isLinkPartner ? to - dir * kInset : to, -dir);
}

void BulletLinkedLaserLineRenderer::CheckRaycastCollide() {
  const std::vector<Vec2>& ends = lineLaser->points;
  // The line's width is passed as a radius, so a width of 0.2 reaches 0.2 to each side of the
  // middle.
  if (!ends.empty()) Strike(ends.front(), lineLaser->startWidth, Distance(ends.front(), ends.back()));
}

}  // namespace pyre
