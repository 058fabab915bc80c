#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/tables/units/UnitData.h"

namespace pyre {

/// One dragon's row.
struct InfoPlayerData : InfoUnitData {
  void Bind(Fields& fields);

  std::string nameDragon;
  float bulletSpeedSkillActive = 0;
  float timeShootSkill = 0;
  int bulletSkillPlayer = 1;  ///< Bullets of one cycle of the active skill.
};

/// A passive weapon that adds a fixed share of the dragon's damage per second.
struct DataSkillPassive {
  explicit DataSkillPassive(float share) : shareOfDps(share) {}
  void Bind(Fields& fields);
  /// The damage of one bullet.
  float GetAtk(float dps) const { return dps * shareOfDps / (static_cast<float>(numberBullet) / timeShoot); }

  float shareOfDps;
  int numberBullet = 1;
  float bulletSpeed = 0;
  float timeShoot = 0;
};

struct DataSkillPassiveWingAttack : DataSkillPassive {
  DataSkillPassiveWingAttack() : DataSkillPassive(0.1f) {}
};

struct DataSkillPassiveBreath : DataSkillPassive {
  DataSkillPassiveBreath() : DataSkillPassive(0.15f) {}
};

/// The dragons' table, and the formulas that turn a dragon's level and star into its figures. "Real" figures include
/// the honor, soul and VIP bonuses; "LevelNext" ones preview the next upgrade.
class PlayerData : public UnitGrowth {
 public:
  void Bind(Fields& fields);

  /// The star that counts now. In a battle a try-out, the endless run or a borrowed dragon replaces the stored one.
  int GetRank(int typeDragon) const;
  /// The level that counts now, across stars.
  int GetLevelDragon(int typeDragon) const;

  float GetDPS(int typeDragon) const;
  float GetDPSLevelNext(int typeDragon) const;
  float GetATK(int typeDragon) const;
  float GetATKLevelNext(int typeDragon) const;
  float GetATKReal(int typeDragon) const;
  float GetATKRealLevelNext(int typeDragon) const;
  float GetHP(int typeDragon) const;
  float GetHPLevelNext(int typeDragon) const;
  float GetHPReal(int typeDragon) const;
  float GetHPRealLevelNext(int typeDragon) const;
  float GetAtkSkill(int typeDragon) const;
  float GetAtkSkillLevelNext(int typeDragon) const;
  float GetAtkSkillPassiveWingAttack(int typeDragon) const;
  float GetAtkSkillPassiveBreath(int typeDragon) const;

  std::vector<InfoPlayerData> dataPlayers;
  float baseHP = 0;
  float unitIncreaseHP = 0;
  float bonusRankHP = 0;

  int ratioAtkSkill = 0;  ///< The active skill's damage per second, in multiples of the dragon's.
  float timeLiveSkill = 0;
  float timeCountdownSkill = 0;
  std::vector<DataSkillPassiveWingAttack> listConfigWingAttack;
  std::vector<DataSkillPassiveBreath> listConfigBreath;
  std::vector<float> listConfigDragonForce;  ///< Percent of damage warded off.

  float distanceNormalItem = 0;  ///< The square of the distance from which a pickup flies to the dragon.
  float distanceMagnetItem = 0;
  float speedMoveItem = 0;
  float ratioSpeedItemSpeed = 0;  ///< How much faster pickups fly under a magnet.
  float timeItemLive = 0;
  float percentItemHealth = 0;
  std::array<float, 2> ratioItemSpeed{};  ///< The speed-up item's ratios of bullet speed and of fire rate.
  float timeLiveItemDragon = 0;           ///< Seconds that a dragon waits to be borrowed.
  float timeItemDragonMoveOut = 0;
  float timeLiveChangeItemDragon = 0;  ///< Seconds that a borrowed dragon stays.

  int maxSlotDragon = 0;
  int maxBackup = 0;                   ///< Revives per battle.
  std::vector<int> listDiamondBackup;  ///< The gem price of each.
  float timeCountDownBackup = 0;

  int levelUnlockBossMode = 0;
  int levelUnlockEndless = 0;
  float timeCountDownAddEgg = 0;
  float timeLiveDragonEndless = 0;
  float timeDragonEndlessMoveOut = 0;

 private:
  void BindPickups(Fields& fields);
  void BindModes(Fields& fields);
  float HpAt(UnitGrade grade) const { return StatAt(grade, baseHP, unitIncreaseHP, bonusRankHP); }
  float SkillDamage(int typeDragon, float dps) const;
};

}  // namespace pyre
