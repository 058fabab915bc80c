#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class ShipController;

/// A pickup. It pops out, then falls or flies to the dragon, which collects it by switching it off.
class BaseItem : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnDisable() override;

  virtual void Init();
  /// One frame of the pop-in; true once that is over.
  virtual bool IsShowEffectSpawn();
  /// Takes effect. What all kinds share: the sound, the return to the pool and the score.
  virtual void ActiveItem(ShipController* ship);
  virtual void Move();

  bool IsCheckMoveFollowPlayer() const;
  /// Gives it up once it has fallen out of the field.
  void CheckDisable();

  TypeItem type = TypeItem::Coin;
  /// Being switched off counts as being collected.
  bool isDisableByPlayer = false;

 protected:
  /// Plays its sound and returns it to the pool.
  void Consume();

 private:
  float speed = 1;
  float speedScale = 2.5f;
  Vec2 v3Start{0.5f, 0.5f};
  /// It lands up to `offset` to either side of where it dropped, and between `offset` and `offsetY` below.
  float offset = 0.5f;
  float offsetY = 1;
  Vec2 target{};
};

}  // namespace pyre
