/*
 * Declares the record types that an enemy table can ask for by name, each adding its own timing
 * fields to the base record. MakeEnemyRecord makes one, Bind fills it from the row, and
 * EnemyData::As gives it back under its real type. The structs derive straight from EnemyData and
 * not from one another, so As throws on a record of a sibling struct even where the field names
 * agree. The zeros are only the state before Bind.
 */
#pragma once

#include <memory>

#include "foundation/tables/enemies/EnemyData.h"

// The records of the big enemies, which add the timing of each weapon or part. An `interval` is the seconds between two
// uses of a weapon; a part's `timeShoot` and `shootPercent` are its fire interval and its chance of firing.
namespace pyre {

/// An empty record of the class that a table names; fails the table when there is no such class.
std::unique_ptr<EnemyData> MakeEnemyRecord(const Data& className);

// These fields cannot be seen through a plain `EnemyData`; a reader that holds one goes through
// `As<EnemyDataC1>()`.
struct EnemyDataC1 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalHoming = 0;
  float intervalSplitBullet = 0;
  float intervalTargetPlayer = 0;
};

struct EnemyDataC2 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalSinWaveTarget = 0;
  float intervalMainGunTarget = 0;
  float intervalFeatherGun = 0;
};

// Has both fields of EnemyDataS2, yet `As<EnemyDataS2>()` throws on this record.
struct EnemyDataC3 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalMainGun = 0;
  float intervalSmallGun = 0;
  float intervalGunFollow = 0;
};

// A new field takes three edits: the member, its line in Bind, and its key in each row that names
// this class.
struct EnemyDataC4 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalSpiralBullet = 0;
  float intervalWaveSinTarget = 0;
  float intervalSin3Way = 0;
};

struct EnemyDataC5 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalWingTargetPlayer = 0;
  float intervalMouthTargetPlayer = 0;
  float intervalWingSin2Way = 0;
};

struct EnemyDataC6 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalWing2Way = 0;
  float intervalHomingRocket = 0;
  float intervalWaveTurnAllRange = 0;
  float intervalHoleCircle = 0;
};

// The struct does not fix the enemy kind: the inherited `type` does, so several kinds can use it,
// each with a record of its own.
struct EnemyDataH1_2PathLoop : EnemyData {
  void Bind(Fields& fields) override;

  float intervalTargetPlayer = 0;
  float intervalSpiralCircle = 0;
};

struct EnemyDataH4 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalSkill1 = 0;
  float intervalSkill2 = 0;
};

struct EnemyDataS2 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalMainGun = 0;
  float intervalSmallGun = 0;
};

// The inherited `timeShoot` is a further value beside the four prefixed ones and is not derived
// from them.
struct EnemyDataMT1 : EnemyData {
  void Bind(Fields& fields) override;

  float smallgun_timeShoot = 0;
  float smallgun_shootPercent = 0;
  float smallgunTarget_timeShoot = 0;
  float smallgunTarget_shootPercent = 0;
  float maingun_timeShoot = 0;
  float maingun_shootPercent = 0;
  float maingunMultiWay_timeShoot = 0;
  float maingunMultiWay_shootPercent = 0;
};

struct EnemyDataTR1 : EnemyData {
  void Bind(Fields& fields) override;

  float gunfollow_timeShoot = 0;
  float gunfollow_shootPercent = 0;
  float gunrotate_timeShoot = 0;
  float gunrotate_shootPercent = 0;
  float doublegunrotate_timeShoot = 0;
  float doublegunrotate_shootPercent = 0;
};

// EnemyDataBoss6 has all six of these fields too, but no common base holds them, so code meant for
// both has to be a template or be written twice.
struct EnemyDataTR2 : EnemyData {
  void Bind(Fields& fields) override;

  float doublegunrotate_timeShoot = 0;
  float doublegunrotate_shootPercent = 0;
  float laser_timeShoot = 0;
  float laser_shootPercent = 0;
  float rocket_timeShoot = 0;
  float rocket_shootPercent = 0;
};

// The fields belong together by prefix: one interval and one chance for each of the five parts.
struct EnemyDataBoss1 : EnemyData {
  void Bind(Fields& fields) override;

  float arm_timeShoot = 0;
  float arm_shootPercent = 0;
  float head_timeShoot = 0;
  float head_shootPercent = 0;
  float wing_timeShoot = 0;
  float wing_shootPercent = 0;
  float monster_timeShoot = 0;
  float monster_shootPercent = 0;
  float egg_timeShoot = 0;
  float egg_shootPercent = 0;
};

struct EnemyDataBoss6 : EnemyData {
  void Bind(Fields& fields) override;

  float doublegunfollow_timeShoot = 0;
  float doublegunfollow_shootPercent = 0;
  float laser_timeShoot = 0;
  float laser_shootPercent = 0;
  float rocket_timeShoot = 0;
  float rocket_shootPercent = 0;
  float doublegunrotate_timeShoot = 0;
  float doublegunrotate_shootPercent = 0;
  float minigunfollow2_timeShoot = 0;
  float minigunfollow2_shootPercent = 0;
  float bigGunRocket_timeShoot = 0;
  float bigGunRocket_shootPercent = 0;
};

// Has no chance fields, unlike the other records whose intervals are named `_timeShoot`.
struct EnemyDataVyBoss3 : EnemyData {
  void Bind(Fields& fields) override;

  float flowerWave_timeShoot = 0;
  float root_timeShoot = 0;
};

struct EnemyDataVyC3 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalWingAttack = 0;
  float intervalHeadAttack = 0;
  float intervalTailAttack = 0;
};

struct EnemyDataVyC4 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalEyeAttack = 0;
  float intervalBodyAttack = 0;
  float intervalWingAttack = 0;
};

struct EnemyDataVyC5 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalEye = 0;
  float intervalClaw = 0;
  float intervalLeftTail = 0;
  float intervalRightTail = 0;
};

// A type apart from EnemyDataC6, though its three fields exist there as well.
struct EnemyDataVyC6 : EnemyData {
  void Bind(Fields& fields) override;

  float intervalWing2Way = 0;
  float intervalHomingRocket = 0;
  float intervalHoleCircle = 0;
};

// Shares only the base with EnemyDataMT1, so neither can be read as the other.
struct EnemyDataVyMT1 : EnemyData {
  void Bind(Fields& fields) override;

  float pincer_timeShoot = 0;
  float pincer_shootPercent = 0;
  float head_timeShoot = 0;
  float head_shootPercent = 0;
  float ruby_timeShoot = 0;
  float ruby_shootPercent = 0;
  float backeye_timeShoot = 0;
  float backeye_shootPercent = 0;
};

}  // namespace pyre
