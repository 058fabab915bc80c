#pragma once

#include <string>
#include <vector>

#include "foundation/tables/units/UnitData.h"

namespace pyre {

/// One pet's row.
struct InfoPetData : InfoUnitData {
  void Bind(Fields& fields);

  std::string namePet;
};

/// The pets' table and formulas. "Real" figures include skills and the VIP bonus; "LevelNext" ones preview an upgrade.
class PetData : public UnitGrowth {
 public:
  void Bind(Fields& fields);

  /// The star that counts now: 1 while a pet is tried out, and in the endless mode.
  int GetRank(int type) const;
  /// The level across stars that counts now: 0 while any unit is tried out, and in the endless mode.
  int GetLevelPet(int type) const;

  float GetDPS(int type) const;
  float GetDPSLevelNext(int type) const;
  float GetATK(int type) const;
  float GetATKLevelNext(int type) const;
  float GetAtkReal(int type) const;
  float GetAtkRealLevelNext(int type) const;

  std::vector<InfoPetData> listInfoPet;
  /// The four skills of each pet, as shares of its base attack or bullet speed.
  std::vector<float> listAtkBonusSkillPassive1;
  std::vector<float> listSpeedBonusSkillPassive2;
  std::vector<float> listAtkBonusSkillPassive3;
  std::vector<float> listSpeedBonusSkillPassive4;

 private:
  UnitGrade NextGrade(int type) const;
  float WithBonuses(int type, float attack, int star) const;
};

}  // namespace pyre
