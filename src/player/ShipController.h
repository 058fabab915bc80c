#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class ShipData;

/// The player's dragon.
class ShipController : public Behaviour {
 public:
  void InitInfor(TypeDragon type, int level, bool isResetBtnSkill);
  void UpdateState();
  void UpdateMovePet();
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
};

}  // namespace pyre
