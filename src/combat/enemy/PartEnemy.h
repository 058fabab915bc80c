#pragma once

#include <vector>

#include "combat/enemy/EnemyController.h"
#include "combat/enemy/VolleyClock.h"

namespace pyre {

/// A destructible piece of a big enemy. It takes its figures from its body's record, is updated through its body, and
/// is never in the battle's list or a pool of its own.
class PartEnemy : public EnemyController {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

  /// The kind whose record it takes its figures from.
  void SetPartTypeEnemy(TypeEnemy type) { typeEnemy = type; }
  void InitInfor(const InfoWave* wave) override;
  /// Follows `InitInfor`. The part starts disarmed, and cannot be hit until a phase switches its collider on.
  virtual void InitPartEnemy(EnemyController* owner);
  /// Arms its gun. The first roll comes after `firstDelay`, or after a whole interval.
  virtual void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {});
  virtual void ActiveBoxCollider(bool isActive);
  void ActiveBreakObj(bool isActive);
  /// Stops its gun and whatever it is firing.
  virtual void Disarm();

  void Shoot() override;
  void HP(float damage) override;
  void Die() override;
  void SetHP() override;
  void FXExploision() override { SpawnExplosion(); }
  void DropItem(Vec2) override {}
  /// A part that leaves the field is switched off.
  void RemoveEnemyToPool() override { SetActive(false); }

  /// Its share of the body's drop list.
  float GetPercentDropItem() const { return percentHPDropItem != 0 ? percentHPDropItem : initPercentHP; }
  /// Each of 0 to `skillNum` - 1 comes once before any comes again.
  int GetRandomSkillIndex();

  /// Its HP as a share of the table's.
  float initPercentHP = 0.3f;
  Ref<EnemyController> enemyController;

 protected:
  /// Starts an attack, with the gun waiting; its end calls `Rearm`.
  virtual void PartDoShoot() {}
  void Rearm() { volley.isArmed = !isDie && !isDisarmed; }
  bool IsArmed() const { return volley.isArmed; }
  /// Gives a wave of its own the speed and damage of one of the body's weapon slots.
  void ArmFromBody(int wave, int slot) const;

  /// A dead part stays, showing `objBreak`; otherwise it is switched off.
  bool isActiveWhenDie = false;
  /// The weapon slot of its body's record that gives its emitter's waves their speed and damage as the part is set
  /// up; none when negative.
  int weaponSlot = -1;
  VolleyClock volley;

 private:
  Ref<Node> objBreak;
  float percentHPDropItem = 0;
  int skillNum = 1;
  std::vector<int> tmpListRandomSkillIndex;
  bool isDisarmed = false;
};

/// A further collider whose hits go to a part: the nearest one above it unless the template says otherwise.
class PartEnemyChildCollider final : public Behaviour, public IHealth {
 public:
  void Bind(Fields& fields) override;
  void Init(PartEnemy* part) { partController = part; }

  void HP(float damage) override { partController->HP(damage); }
  TypeEffectExploision GetTypeBulletImpact() override {
    return TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable;
  }

 private:
  Ref<PartEnemy> partController;
};

}  // namespace pyre
