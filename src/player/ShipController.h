#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class ShipData;
class SSController;

/// The player's dragon.
class ShipController : public Behaviour {
 public:
  void InitInfor(TypeDragon type, int level, bool isResetBtnSkill);
  void UpdateState();
  void UpdateMovePet();
  void UpdateUIHp();
  void ActiveSkill();
  void SetupSkillActive(int type, int index);
  void SpeedupBullet(float ratioBullet, float ratioTimeShoot);
  void ResetSpeedBullet();
  void GetSpeedBulletNext();
  void ActiveFxShoot(bool isActive);
  void DisActiveSkill();
  void DisablePlayer();

  void SetScale(Vec2 scale);
  void MoveStartGame(Vec2 target, float time, Action moveDone);
  void RunAnimationScale(Vec2 scale, float time, int index, Action done);
  void MoveFinished(Action moveFinished);

  Ref<ShipData> shipData;
  float Hp = 0;
  float HpMax = 0;
  float HpBase = 0;
  float Atk = 0;
  float TimeCountDownSkill = 0;
  int IdShip = 0;
  bool IsDie = false;
  Ref<SSController> ss;
};

}  // namespace pyre
