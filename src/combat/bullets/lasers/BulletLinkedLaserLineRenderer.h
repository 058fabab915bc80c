#pragma once

#include "combat/bullets/lasers/Laser.h"
#include "engine/scene/Template.h"

namespace pyre {

class EnemyController;
class LineRenderer;

/// A beam stretched from an enemy to another, or to any node. It hurts as far out as its line is wide.
class BulletLinkedLaserLineRenderer : public Laser {
 public:
  /// The template that linked enemies spawn theirs from.
  static Template Source() { return Template::Load("01 Others/LinkedLaserLineRenderer"); }

  void Bind(Fields& fields) override;
  void OnFrame() override;

  /// Each switches it on. Once the partner is dead the beam stays where it was, and still hurts.
  virtual void InitLinkPartner(EnemyController* owner, EnemyController* partner, Node* ownerPoint, Node* nodePoint);
  virtual void InitLinkObject(EnemyController* owner, Node* ownerPoint, Node* nodePoint);
  /// Off, it forgets its ends, and goes back to its pool if asked.
  virtual void ActiveLaser(bool isActive, bool isRestorePooling);

  Ref<EnemyController> ownerController;
  Ref<EnemyController> nodeController;

 protected:
  virtual void UpdateLinePosition();
  void CheckRaycastCollide() override;

 private:
  void Link(EnemyController* owner, Node* ownerPoint, Node* nodePoint);

  Ref<LineRenderer> lineLaser;
  Ref<Node> lineNode1;
  Ref<Node> lineNode2;
  Ref<Node> ownerLinkPoint;
  Ref<Node> nodeLinkPoint;
  bool isLinkPartner = true;
};

}  // namespace pyre
