#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class BasePet;
class BaseSSController;

PYRE_ENUM(TypeSkillPet, NONE = -1, SKILL_1, SKILL_2, SKILL_3, SKILL_4);
PYRE_ENUM(TypeSkillRS, NONE = -1, SKILL_1, SKILL_2, SKILL_3, SKILL_4);

/// One of a pet's four passives: with enough stars, it adds a share of the pet's base attack or bullet speed.
class BaseSkillPassivePet : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("type", type); }
  void Init(BasePet& pet);

  bool IsUnlock = false;

 private:
  virtual void Apply(BasePet& pet) const = 0;

  TypeSkillPet type = TypeSkillPet::NONE;
};

/// One of a rune stone's four passives: with enough stars, it adds to the attack or takes whole seconds off the
/// cooldown.
class BaseSkillPassiveSS : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("type", type); }
  void Init(BaseSSController& ss);

  bool isUnlock = false;

 private:
  virtual void Apply(BaseSSController& ss) const = 0;

  TypeSkillRS type = TypeSkillRS::NONE;
};

}  // namespace pyre
