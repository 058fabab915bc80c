#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class BaseBulletController;
class ShipController;
class SkillShow;

/// The figures and the steps of a dragon's active skill: a pooled object that hangs under the dragon, at its origin.
class BaseSkillActiveDragon : public Behaviour {
 public:
  /// As it is installed, which leaves it idle.
  virtual void Init(ShipController& ship, TypeSkillActiveDragon type) = 0;
  /// Every frame of battle, running or not.
  virtual void UpdateSkillActive() = 0;
  virtual void ActiveSkill() = 0;
  /// Also called on a skill that is idle, and before it goes back to its pool.
  virtual void DisableSkill() = 0;

  /// Whose row of the table gives its timing, speed and count. Its damage is that of the dragon that carries it.
  TypeDragon typeDragon = TypeDragon::Dragon01;
  TypeSkillActiveDragon TypeSkill = TypeSkillActiveDragon::Skill_Active_Dragon_1;
  float Atk = 0;
  float TimeShoot = 0;
  float SpeedBullet = 0;
  int NumberBullet = 0;
  /// Null for a skill that fires no bullets.
  Ref<BaseBulletController> bulletController;
  bool IsUsingSkill = false;
  Ref<ShipController> shipController;
};

/// What all active skills do alike. Its emitter is the one on its own node, unless the template names another.
class SkillActiveDragonController : public BaseSkillActiveDragon {
 public:
  void Bind(Fields& fields) override;

  void Init(ShipController& ship, TypeSkillActiveDragon type) override;
  void UpdateSkillActive() override;
  void ActiveSkill() override;
  void DisableSkill() override;

 protected:
  /// Every frame while it runs.
  virtual void Shoot() {}
  /// Runs the fire timer for a frame; true, and started afresh, once it has passed `interval`.
  bool IsDue(float interval);

  /// The fire timer. Between two uses it stands where it was.
  float time = 0;

 private:
  void EndShow();

  Template show;
  Ref<SkillShow> runningShow;
};

}  // namespace pyre
