#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/rules/Unit.h"

namespace pyre {

class FXUpgrade;
class Image;

/// The sky in which the edited team slot flies: its dragon, its pets and its rune stone.
class TeamPreview final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Shows the slot as it is saved, and rings the places of that kind.
  void ActiveOnSlot(int slot, TAB_DRAGON kind);
  /// Puts a unit in the place of its kind, equipped or not; a type of -1 leaves the place empty.
  void Preview(UnitId unit);
  /// A burst of light over the places of that kind.
  void Celebrate(TAB_DRAGON kind);

 private:
  /// Where one figure flies. A pet has two.
  struct Place {
    void Bind(Fields& fields);

    TAB_DRAGON kind = TAB_DRAGON::NONE;
    Ref<Node> empty;
    Ref<Node> ring;
    Ref<FXUpgrade> burst;
  };

  void InitDragon(int type);
  void InitPet(int type);
  void InitRS(int type);

  std::vector<Place> places;
  Ref<Node> posDragon;
  Ref<Node> posPetLeft;
  Ref<Node> posPetRight;
  Ref<Image> imgIconRS;
};

}  // namespace pyre
