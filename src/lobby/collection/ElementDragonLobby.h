#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/rules/Unit.h"

namespace pyre {

class Image;
class Text;

/// A unit's card: its portrait in the frame of its rarity, its stars and its level.
class UnitCard : public Behaviour {
 public:
  void Bind(Fields& fields) override;

 protected:
  void ShowCard(Unit unit, int starsAhead);

 private:
  Ref<Image> imgBack;
  Ref<Image> imgIcon;
  Ref<Image> gBoder;
  Ref<Text> txtLevel;
  std::vector<Ref<Node>> listStar;
  /// Where there is one, the count of the stars beside fewer marks than stars: ten in a row would be too small to read.
  Ref<Text> txtStars;
};

/// A card of the collection's grid, which also tells whether the unit is locked or in the team.
class ElementDragonLobby final : public UnitCard {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(Unit unit, int editedSlot);

 private:
  Ref<Node> gLock;
  Ref<Node> gSlot;
  Ref<Text> txtSlot;
  Ref<Node> gSelected;  ///< Marks the unit of the slot that is being edited.
};

/// One side of the evolve popup's comparison.
class ElementDragonEvolve final : public UnitCard {
 public:
  void Bind(Fields& fields) override;
  void SetInfo(Unit unit) { ShowCard(unit, isEvolve ? 1 : 0); }

 private:
  bool isEvolve = false;
};

}  // namespace pyre
