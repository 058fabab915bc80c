#pragma once

#include <string>
#include <vector>

#include "foundation/tables/units/UnitData.h"

namespace pyre {

/// One rune stone's row.
struct InfoSSData : InfoUnitData {
  void Bind(Fields& fields);

  std::string nameRS;
};

/// The rune stones' table and formulas. "Real" figures include the stone's skills; "LevelNext" ones preview an upgrade.
class SSData : public UnitGrowth {
 public:
  void Bind(Fields& fields);

  /// The star, and the level across stars, that count now: 1 and 0 in a try-out and in the endless mode.
  int GetRank(int type) const;
  int GetLevelRS(int type) const;

  float GetDPS(int type) const;
  float GetDPSLevelNext(int type) const;
  float GetATK(int type) const;
  float GetATKLevelNext(int type) const;
  float GetATKReal(int type) const;
  float GetATKRealLevelNext(int type) const;
  float GetCooldownReal(int type) const;
  float GetCooldownRealLevelNext(int type) const;

  float timeCountDown = 0;
  float baseTimeDuration = 0;
  std::vector<InfoSSData> listInfoSS;
  /// The four skills of each stone, as shares of its base damage or cooldown.
  std::vector<float> listDPSBonusSkillPassive1;
  std::vector<float> listCooldownBonusSkillPassive2;
  std::vector<float> listDPSBonusSkillPassive3;
  std::vector<float> listCooldownBonusSkillPassive4;

 private:
  float WithSkills(int type, float attack, int star) const;
  float CooldownAt(int type, int star) const;
};

}  // namespace pyre
