#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class Image;

/// One skill on offer between two endless levels.
class ElementSkillDragonEndless final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Setup(TypeSkillActiveDragon skill);
  TypeSkillActiveDragon Type() const { return type; }

 private:
  void OnClickSkill();

  Ref<Image> icon;
  /// Lies outside the cell, and flies to the skill button when the cell is chosen.
  Ref<Image> iconMove;
  TypeSkillActiveDragon type{};
};

/// Offers three other active skills, of which the player may take one.
class SelectSkillDragonEndlessMode final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Setup();
  void ActiveAllBtnSkill(bool isActive);

 private:
  std::vector<Ref<ElementSkillDragonEndless>> listSkillDragon;
  Ref<Node> offer;
};

}  // namespace pyre
