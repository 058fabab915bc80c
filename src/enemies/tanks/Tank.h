#pragma once

#include "combat/enemy/EnemyMultiPart.h"

namespace pyre {

/// Rolls in down the middle and starts its guns. Its body part opens when they are dead, and its wreck backs out.
class Tank : public EnemyMultiPartAI {
 public:
  void Check(Fields& fields) override;
  void UpdateListPart(PartEnemy* part) override;
  void Die() override;

 protected:
  /// The entry is over, and every part but the body part can be hit.
  virtual void OnAppearDone() = 0;
  virtual bool HasGuns() const = 0;

  float fixedAxisY = 0;
  Ref<PartEnemy> bodyPart;

 private:
  Routine IEMoveAI() override;
  Routine IETutorialRunAway();

  Vec2 initPos{};
};

/// A tank's turret of n-way waves. It is drawn facing down, and begins to move when it is armed.
class TankGun : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void UpdateEnemy() override;

 protected:
  struct Kind {
    int waves;
    int weaponSlot;
    float rotateSpeed;
    /// After a volley, before its timer runs again.
    float restSeconds = 0;
  };

  explicit TankGun(Kind ofKind) : rotateSpeed(ofKind.rotateSpeed), kind(ofKind) {}

  /// One frame of turning. By default it follows the dragon, and its waves point straight at it.
  virtual void Aim();
  void PointWave(int wave, float heading) const;
  float Heading() const;

  float rotateSpeed;

 private:
  void PartDoShoot() override;

  const Kind kind;
  bool isFollowPlayer = false;
};

}  // namespace pyre
