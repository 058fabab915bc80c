#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class Collider;

/// A dragon hatched from an egg, waiting for a while. Touched, it takes the player's place, and the endless dragon
/// gains a star if it is of the same kind, else a level.
class ItemDragon final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  void Setup(TypeDragon id);
  /// Grows on its way to `target`; it can be touched once it is there.
  void Move(Vec2 target);

 private:
  /// Gives back its point and its kind, once.
  void GiveBack();
  void MoveOut();
  void TakeOver();

  float tmp = 0;
  Ref<Collider> box;
  TypeDragon idShip = TypeDragon::Dragon01;
  bool isMoveOut = false;
  Vec2 point{};
};

/// The endless dragon's level and stars, over the battle.
class InfoEndlessIngame final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Setup(int lvl, int star);

 private:
  Ref<class Text> txtLevel;
  Ref<class Text> txtStar;
};

}  // namespace pyre
