/*
 * Adds the passives of pets and rune stones to their running figures. Init decides from the slot,
 * the game mode, the try-out and the unlocked skills whether a passive is in force, records the
 * answer, and only then calls Apply. The templates hold the arithmetic, and each final class picks
 * the table column, which is indexed by the companion's IdShip.
 */
#include "player/CompanionPassives.h"

#include "battle/flow/GameController.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/tables/GameData.h"
#include "player/pets/PetController.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

/// A column of a table, with one share for each kind.
template <class Table>
using Shares = std::vector<float> Table::*;

/// The endless mode allows only the first passive; a try-out unlocks all that are allowed.
bool IsInForce(int slot, TAB_DRAGON family, bool isEarned) {
  // Slots count from 0, so SKILL_1 passes in every mode. This test comes before the try-out's,
  // which therefore cannot open the later slots in the endless mode.
  if (slot > 0 && GameController::Mode() == GameMode::ENDLESS) return false;
  return isEarned || Helper::TypeTryNow() == family;
}

template <Shares<PetData> kShares>
class PetAttackPassive : public BaseSkillPassivePet {
  // The share is of the base, so passives do not compound: shares of 0.1 and 0.2 on a base of 100
  // add 30, not 32. An IdShip beyond the column makes at() throw.
  void Apply(BasePet& pet) const override { pet.Atk += (Tables().petData.*kShares).at(pet.IdShip) * pet.AtkBase; }
};

template <Shares<PetData> kShares>
class PetSpeedPassive : public BaseSkillPassivePet {
  void Apply(BasePet& pet) const override {
    pet.SpeedBullet += (Tables().petData.*kShares).at(pet.IdShip) * pet.SpeedBulletBase;
  }
};

template <Shares<SSData> kShares>
class StoneAttackPassive : public BaseSkillPassiveSS {
  void Apply(BaseSSController& ss) const override { ss.Atk += (Tables().ssData.*kShares).at(ss.IdShip) * ss.AtkBase; }
};

template <Shares<SSData> kShares>
class StoneCooldownPassive : public BaseSkillPassiveSS {
  void Apply(BaseSSController& ss) const override {
    // Each passive is truncated by itself: two that would take 4.5 seconds each take 8 together,
    // not 9.
    ss.TimeCountDownSkill -= std::trunc((Tables().ssData.*kShares).at(ss.IdShip) * ss.TimeCountDownSkillBase);
  }
};

}  // namespace

class PetSkillPassive1 final : public PetAttackPassive<&PetData::listAtkBonusSkillPassive1> {};
class PetSkillPassive2 final : public PetSpeedPassive<&PetData::listSpeedBonusSkillPassive2> {};
class PetSkillPassive3 final : public PetAttackPassive<&PetData::listAtkBonusSkillPassive3> {};
class PetSkillPassive4 final : public PetSpeedPassive<&PetData::listSpeedBonusSkillPassive4> {};
// The share from the DPS column multiplies AtkBase and is added to Atk.
class SkillPassiveSS01 final : public StoneAttackPassive<&SSData::listDPSBonusSkillPassive1> {};
class SkillPassiveSS02 final : public StoneCooldownPassive<&SSData::listCooldownBonusSkillPassive2> {};
class SkillPassiveSS03 final : public StoneAttackPassive<&SSData::listDPSBonusSkillPassive3> {};
class SkillPassiveSS04 final : public StoneCooldownPassive<&SSData::listCooldownBonusSkillPassive4> {};

PYRE_BEHAVIOUR(PetSkillPassive1);
PYRE_BEHAVIOUR(PetSkillPassive2);
PYRE_BEHAVIOUR(PetSkillPassive3);
PYRE_BEHAVIOUR(PetSkillPassive4);
PYRE_BEHAVIOUR(SkillPassiveSS01);
PYRE_BEHAVIOUR(SkillPassiveSS02);
PYRE_BEHAVIOUR(SkillPassiveSS03);
PYRE_BEHAVIOUR(SkillPassiveSS04);

void BaseSkillPassivePet::Init(BasePet& pet) {
  // The slot comes from the bound type but the effect comes from the class, so the two must agree,
  // or one slot's stars would unlock another's bonus.
  IsUnlock = IsInForce(ToInt(type), TAB_DRAGON::PET, Helper::IsUnlockPetSkill(ToInt(type), pet.IdShip));
  if (IsUnlock) Apply(pet);
}

void BaseSkillPassiveSS::Init(BaseSSController& ss) {
  isUnlock = IsInForce(ToInt(type), TAB_DRAGON::RUNSTONE, Helper::IsUnlockRSSkill(ToInt(type), ss.IdShip));
  // Apply adds to the current figures, so they must be reset before Init runs again for the same
  // stone.
  if (isUnlock) Apply(ss);
}

}  // namespace pyre
