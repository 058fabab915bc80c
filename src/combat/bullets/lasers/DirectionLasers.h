#pragma once

#include "combat/bullets/lasers/Laser.h"
#include "engine/motion/Tween.h"

namespace pyre {

class EnemyController;
class LineRenderer;

/// Base of the straight beams, which point from their own node through their muzzle: a warning, the beam, then off.
class DirectionLaser : public Laser {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override { DeactiveLaser(); }

  /// Aims through the muzzle as it stands now.
  void SetDir();
  /// Starts the sequence, in place of a running one.
  void StartAttack();
  void OnOwnerControllerDie();
  virtual void DeactiveLaser();
  bool IsAttacking() const { return isAttacking; }

  Ref<EnemyController> enemyController;
  Ref<Node> tranStartPoint;
  int lineLength = 10;
  float timeActiveLaseAttack = 2;
  float timeActiveLaseWarning = 2;

 protected:
  void Arm(EnemyController* owner, float dmgPerSecond);
  virtual Routine IEAttack() = 0;
  virtual void UpdateLinePosition() {}

  bool isAttacking = false;

 private:
  RoutineHandle coroutineAttack;
};

/// A beam drawn with two lines. It keeps its direction until `SetDir`, and hurts as far out as its line is wide.
class BulletDirectionLaserLineRenderer : public DirectionLaser {
 public:
  void Bind(Fields& fields) override;
  virtual void Init(EnemyController* charracter);
  void DeactiveLaser() override;

  bool isActiveWarning = true;

 protected:
  Routine IEAttack() override;
  void UpdateLinePosition() override;
  void CheckRaycastCollide() override;

 private:
  void Grow(LineRenderer* line);
  void Draw(LineRenderer& line, int length) const;

  Ref<LineRenderer> lineWarning;
  Ref<LineRenderer> lineLaser;
  Tween growing;
};

/// A beam of two nodes that reach along their own down direction and turn with the owner. It hurts along its middle.
class BulletDirectionLaserParticle : public DirectionLaser {
 public:
  void Bind(Fields& fields) override;
  /// The damage a second is the owner's attack, unless overridden.
  virtual void Init(EnemyController* charracter, bool isOverrideDmgPerSecond = false, float overrideDmgPerSecond = 0);
  void DeactiveLaser() override;

 protected:
  Routine IEAttack() override;
  /// Shows the beam, which hurts for that long once it has swollen.
  Routine Blaze(float seconds);
  void CheckRaycastCollide() override;

 private:
  void HideWarning();

  Ref<Node> lineWarning;
  Ref<Node> lineLaser;
};

/// A warning line with no beam after it, for clip events to switch.
class LaserLineRendererWarning : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override { ActiveLaser(false); }

  virtual void ActiveLaser(bool isActive);

 protected:
  virtual void UpdateLinePosition();

 private:
  Ref<LineRenderer> lineWarning;
  Ref<Node> tranStartPoint;
  int lineLength = 10;
  bool isActiveLaser = false;
};

}  // namespace pyre
