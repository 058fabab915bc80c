#pragma once

#include <map>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class Image;
struct Sprite;

/// A cell of the HUD that shows how much of a timed pickup is used up.
class ElementUiItem final : public Behaviour {
 public:
  /// The emblem's flight to the cell, which is part of the effect's time.
  static constexpr float kFlightSeconds = 1;

  void Bind(Fields& fields) override;

  void SetTypeItem(TypeItem kind, bool isSelected);
  /// Starts the countdown as the emblem lands; frees the cell if the effect has ended meanwhile.
  void Setup(float timeLive);
  /// Hidden and free.
  void Reset();

  TypeItem type = TypeItem::Coin;
  /// Taken by an emblem under way or a running effect.
  bool IsSelected = false;

 private:
  bool IsEffectOn() const;

  std::map<TypeItem, const Sprite*> listSprItemsMove;
  Ref<Image> icon;
  Ref<Image> imgDisable;
  Tween countdown;
};

}  // namespace pyre
