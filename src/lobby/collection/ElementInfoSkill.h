#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/rules/Unit.h"

namespace pyre {

class Image;
class Text;
struct SpriteRef;

/// One of a unit's four skills as an icon, open or locked. A tap explains it.
class ElementInfoSkill : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetInfo(Unit shown);
  bool IsUnLockSkill() const { return StarsCounted() >= StarNeeded(); }

 protected:
  virtual const SpriteRef& Icon() const;

  Unit unit{TAB_DRAGON::DRAGON, 0};
  int idSkill = 0;

 private:
  int StarsCounted() const { return unit.Grade().star + (isEvolve ? 1 : 0); }
  int StarNeeded() const;
  void OnClickSkill();

  Ref<Image> iconSkill;
  Ref<Node> gLock;
  Ref<Text> txtStar;
  Ref<Node> gFXSkill;     ///< Optional: it shines round a skill that this very star opens.
  bool isEvolve = false;  ///< It shows the unit one star higher.
};

/// The same on the collection page, where a rune stone's first skill has the stone's own picture.
class ElementInfoSkillSelectDragon final : public ElementInfoSkill {
 private:
  const SpriteRef& Icon() const override;
};

}  // namespace pyre
