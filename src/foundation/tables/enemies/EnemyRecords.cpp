/*
 * Creates and fills the records of enemies that need more than the base figures. A table row names
 * its class as text; MakeEnemyRecord finds that text in a fixed list and returns an empty record,
 * and the caller then runs the virtual Bind on it. Each Bind here reads the shared figures first
 * and then its own keys, all of them required. Keys that no Bind asks for make the caller reject
 * the row, so the row and the class must match exactly.
 */
#include "foundation/tables/enemies/EnemyRecords.h"

#include "engine/data/Fields.h"

namespace pyre {
namespace {

// Gives each record class a creator of the same signature, so that all fit in one array. The
// pointer converts to the base type, and the base's virtual destructor makes deleting through it
// valid.
template <class Record>
std::unique_ptr<EnemyData> Make() {
  return std::make_unique<Record>();
}

// A new record class needs an entry here as well as its struct, or no table can name it. The text
// must match the table's `class` value to the letter; the order of entries does not affect the
// result.
constexpr std::pair<std::string_view, std::unique_ptr<EnemyData> (*)()> kRecordClasses[] = {
    {"EnemyDataC1", Make<EnemyDataC1>},
    {"EnemyDataC2", Make<EnemyDataC2>},
    {"EnemyDataC3", Make<EnemyDataC3>},
    {"EnemyDataC4", Make<EnemyDataC4>},
    {"EnemyDataC5", Make<EnemyDataC5>},
    {"EnemyDataC6", Make<EnemyDataC6>},
    {"EnemyDataH1_2PathLoop", Make<EnemyDataH1_2PathLoop>},
    {"EnemyDataH4", Make<EnemyDataH4>},
    {"EnemyDataS2", Make<EnemyDataS2>},
    {"EnemyDataMT1", Make<EnemyDataMT1>},
    {"EnemyDataTR1", Make<EnemyDataTR1>},
    {"EnemyDataTR2", Make<EnemyDataTR2>},
    {"EnemyDataBoss1", Make<EnemyDataBoss1>},
    {"EnemyDataBoss6", Make<EnemyDataBoss6>},
    {"EnemyDataVyBoss3", Make<EnemyDataVyBoss3>},
    {"EnemyDataVyC3", Make<EnemyDataVyC3>},
    {"EnemyDataVyC4", Make<EnemyDataVyC4>},
    {"EnemyDataVyC5", Make<EnemyDataVyC5>},
    {"EnemyDataVyC6", Make<EnemyDataVyC6>},
    {"EnemyDataVyMT1", Make<EnemyDataVyMT1>},
};

}  // namespace

// A plain search from the top: `EnemyDataTR2` is met as the twelfth entry. Fail does not return,
// so the caller never gets a null record for an unknown name.
std::unique_ptr<EnemyData> MakeEnemyRecord(const Data& className) {
  for (const auto& [name, make] : kRecordClasses) {
    if (name == className.Text()) return make();
  }
  className.Fail("'" + className.Text() + "' is not a class of enemy record");
}

// This override replaces the base reader, so the call to EnemyData::Bind is what fills `hp`, `atk`
// and the other shared figures. Without it those keys would remain unread and the row would be
// rejected.
void EnemyDataC1::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalHoming", intervalHoming);
  fields.Required("intervalSplitBullet", intervalSplitBullet);
  fields.Required("intervalTargetPlayer", intervalTargetPlayer);
}

// Unlike the base's `timeShoot`, none of these three intervals can be left out of the row.
void EnemyDataC2::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalSinWaveTarget", intervalSinWaveTarget);
  fields.Required("intervalMainGunTarget", intervalMainGunTarget);
  fields.Required("intervalFeatherGun", intervalFeatherGun);
}

// Reads the two keys of EnemyDataS2 and one more: a row changed from that class to this one needs
// `intervalGunFollow` added.
void EnemyDataC3::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalMainGun", intervalMainGun);
  fields.Required("intervalSmallGun", intervalSmallGun);
  fields.Required("intervalGunFollow", intervalGunFollow);
}

// The key strings are independent of the field names. Renaming a field leaves the tables valid;
// renaming a key breaks each row of this class.
void EnemyDataC4::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalSpiralBullet", intervalSpiralBullet);
  fields.Required("intervalWaveSinTarget", intervalWaveSinTarget);
  fields.Required("intervalSin3Way", intervalSin3Way);
}

// The two wing attacks have a key each, so they can run at different rates.
void EnemyDataC5::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalWingTargetPlayer", intervalWingTargetPlayer);
  fields.Required("intervalMouthTargetPlayer", intervalMouthTargetPlayer);
  fields.Required("intervalWingSin2Way", intervalWingSin2Way);
}

// A row moved here from EnemyDataVyC6 lacks `intervalWaveTurnAllRange` and fails until it is
// added.
void EnemyDataC6::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalWing2Way", intervalWing2Way);
  fields.Required("intervalHomingRocket", intervalHomingRocket);
  fields.Required("intervalWaveTurnAllRange", intervalWaveTurnAllRange);
  fields.Required("intervalHoleCircle", intervalHoleCircle);
}

// EnemyDataC1 has a key `intervalTargetPlayer` too, but the value comes from this kind's own row,
// so the two may differ.
void EnemyDataH1_2PathLoop::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalTargetPlayer", intervalTargetPlayer);
  fields.Required("intervalSpiralCircle", intervalSpiralCircle);
}

// Only the number tells the skills apart: swapping the two keys in a row swaps their timing
// without any failure.
void EnemyDataH4::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalSkill1", intervalSkill1);
  fields.Required("intervalSkill2", intervalSkill2);
}

// A row changed from EnemyDataC3 to this class must drop `intervalGunFollow`, which nothing here
// reads.
void EnemyDataS2::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalMainGun", intervalMainGun);
  fields.Required("intervalSmallGun", intervalSmallGun);
}

// Four weapons make eight keys. A weapon with an interval but no chance, or the reverse, is
// refused.
void EnemyDataMT1::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("smallgun_timeShoot", smallgun_timeShoot);
  fields.Required("smallgun_shootPercent", smallgun_shootPercent);
  fields.Required("smallgunTarget_timeShoot", smallgunTarget_timeShoot);
  fields.Required("smallgunTarget_shootPercent", smallgunTarget_shootPercent);
  fields.Required("maingun_timeShoot", maingun_timeShoot);
  fields.Required("maingun_shootPercent", maingun_shootPercent);
  fields.Required("maingunMultiWay_timeShoot", maingunMultiWay_timeShoot);
  fields.Required("maingunMultiWay_shootPercent", maingunMultiWay_shootPercent);
}

// `gunrotate` and `doublegunrotate` are separate weapons; neither falls back on the other's
// figures.
void EnemyDataTR1::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("gunfollow_timeShoot", gunfollow_timeShoot);
  fields.Required("gunfollow_shootPercent", gunfollow_shootPercent);
  fields.Required("gunrotate_timeShoot", gunrotate_timeShoot);
  fields.Required("gunrotate_shootPercent", gunrotate_shootPercent);
  fields.Required("doublegunrotate_timeShoot", doublegunrotate_timeShoot);
  fields.Required("doublegunrotate_shootPercent", doublegunrotate_shootPercent);
}

// Of the three pairs, only `doublegunrotate` is also read by EnemyDataTR1.
void EnemyDataTR2::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("doublegunrotate_timeShoot", doublegunrotate_timeShoot);
  fields.Required("doublegunrotate_shootPercent", doublegunrotate_shootPercent);
  fields.Required("laser_timeShoot", laser_timeShoot);
  fields.Required("laser_shootPercent", laser_shootPercent);
  fields.Required("rocket_timeShoot", rocket_timeShoot);
  fields.Required("rocket_shootPercent", rocket_shootPercent);
}

// Five parts make ten keys. The base's optional `timeShoot` does not stand in for a part's missing
// interval.
void EnemyDataBoss1::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("arm_timeShoot", arm_timeShoot);
  fields.Required("arm_shootPercent", arm_shootPercent);
  fields.Required("head_timeShoot", head_timeShoot);
  fields.Required("head_shootPercent", head_shootPercent);
  fields.Required("wing_timeShoot", wing_timeShoot);
  fields.Required("wing_shootPercent", wing_shootPercent);
  fields.Required("monster_timeShoot", monster_timeShoot);
  fields.Required("monster_shootPercent", monster_shootPercent);
  fields.Required("egg_timeShoot", egg_timeShoot);
  fields.Required("egg_shootPercent", egg_shootPercent);
}

// Six pairs, of which `laser`, `rocket` and `doublegunrotate` use the same keys as EnemyDataTR2.
void EnemyDataBoss6::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("doublegunfollow_timeShoot", doublegunfollow_timeShoot);
  fields.Required("doublegunfollow_shootPercent", doublegunfollow_shootPercent);
  fields.Required("laser_timeShoot", laser_timeShoot);
  fields.Required("laser_shootPercent", laser_shootPercent);
  fields.Required("rocket_timeShoot", rocket_timeShoot);
  fields.Required("rocket_shootPercent", rocket_shootPercent);
  fields.Required("doublegunrotate_timeShoot", doublegunrotate_timeShoot);
  fields.Required("doublegunrotate_shootPercent", doublegunrotate_shootPercent);
  fields.Required("minigunfollow2_timeShoot", minigunfollow2_timeShoot);
  fields.Required("minigunfollow2_shootPercent", minigunfollow2_shootPercent);
  fields.Required("bigGunRocket_timeShoot", bigGunRocket_timeShoot);
  fields.Required("bigGunRocket_shootPercent", bigGunRocket_shootPercent);
}

// Reads intervals alone; a `root_shootPercent` in the row would be rejected as an unread key.
void EnemyDataVyBoss3::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("flowerWave_timeShoot", flowerWave_timeShoot);
  fields.Required("root_timeShoot", root_timeShoot);
}

// Despite the similar name, none of the weapon keys of EnemyDataC3 are read here, so rows cannot
// be exchanged between the two.
void EnemyDataVyC3::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalWingAttack", intervalWingAttack);
  fields.Required("intervalHeadAttack", intervalHeadAttack);
  fields.Required("intervalTailAttack", intervalTailAttack);
}

// Shares `intervalWingAttack` with EnemyDataVyC3, but takes eye and body where that class takes
// head and tail.
void EnemyDataVyC4::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalEyeAttack", intervalEyeAttack);
  fields.Required("intervalBodyAttack", intervalBodyAttack);
  fields.Required("intervalWingAttack", intervalWingAttack);
}

// To keep both tails in step, a row has to give the same number twice.
void EnemyDataVyC5::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalEye", intervalEye);
  fields.Required("intervalClaw", intervalClaw);
  fields.Required("intervalLeftTail", intervalLeftTail);
  fields.Required("intervalRightTail", intervalRightTail);
}

// Does not call the reader of EnemyDataC6, though its keys are all found there; a key renamed in
// one must be renamed in the other by hand.
void EnemyDataVyC6::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("intervalWing2Way", intervalWing2Way);
  fields.Required("intervalHomingRocket", intervalHomingRocket);
  fields.Required("intervalHoleCircle", intervalHoleCircle);
}

// The `head` pair has the same keys as in EnemyDataBoss1; no weapon key of EnemyDataMT1 is read.
void EnemyDataVyMT1::Bind(Fields& fields) {
  EnemyData::Bind(fields);
  fields.Required("pincer_timeShoot", pincer_timeShoot);
  fields.Required("pincer_shootPercent", pincer_shootPercent);
  fields.Required("head_timeShoot", head_timeShoot);
  fields.Required("head_shootPercent", head_shootPercent);
  fields.Required("ruby_timeShoot", ruby_timeShoot);
  fields.Required("ruby_shootPercent", ruby_shootPercent);
  fields.Required("backeye_timeShoot", backeye_timeShoot);
  fields.Required("backeye_shootPercent", backeye_shootPercent);
}

}  // namespace pyre
