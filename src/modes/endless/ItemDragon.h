#pragma once

#include "battle/items/WaitingDragon.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class Text;

/// A dragon hatched from an egg, waiting for a while. Touched, it takes the player's place, and the endless dragon
/// gains a star if it is of the same kind, else a level.
class ItemDragon final : public WaitingDragon {
 public:
  void Setup(TypeDragon id) { WaitingDragon::Setup(ToInt(id)); }
  /// Grows on its way to `target`; it can be touched once it is there.
  void Move(Vec2 target);

 private:
  float SecondsToWait() const override;
  float SecondsToLeave() const override;
  /// Gives back its point and its kind.
  void OnLeave() override { GiveBack(); }
  void TakeOver() override;
  void GiveBack();
  TypeDragon Kind() const { return static_cast<TypeDragon>(idShip); }

  Vec2 point{};
};

/// The endless dragon's level and stars, over the battle.
class InfoEndlessIngame final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Setup(int lvl, int star);

 private:
  Ref<Text> txtLevel;
  Ref<Text> txtStar;
};

}  // namespace pyre
