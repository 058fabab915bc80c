/*
 * Feeds short YAML levels through the wave reader and checks the flat list of waves that comes
 * out: their order in time, their formations, their path speeds, and which setting wins when
 * several apply. Broken entries must throw. The default shootPercent of 30 is passed apart from
 * the waves, as a level's general settings.
 */
#include "battle/level/WaveReader.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using LevelFormatTest = EngineTest;

std::vector<PathData> Waves(const std::string& yaml) {
  return ReadWaves(Data::Parse(yaml, "level"), Data::Parse("shootPercent: 30", "level"));
}

TEST_F(LevelFormatTest, AnEntryUnfoldsIntoMirroredAndRepeatedWavesInOrderOfTime) {
  const auto waves = Waves(R"(
- {at: 2, enemy: [A1_Path, A2_Path], count: 3, path: swoop, twin: true, times: 2, every: 3, drops: {1: [{Health: 50}, Coin]}}
- {after: 1, enemy: A1, formation: row3, x: 1}
- {at: 3, enemy: C1_PathLoop, path: enter, loop: ring})");
  std::vector<float> times;
  for (const PathData& wave : waves) times.push_back(wave.timeDelay);
  // The first entry gives a mirrored pair at 2 and another 3 later, at 5. The second counts from
  // the last wave before it, 5 + 1 = 6, so the third entry's 3 sorts ahead of it.
  EXPECT_THAT(times, testing::ElementsAre(2, 2, 3, 5, 5, 6));
  EXPECT_EQ(waves[1].listSplineNodes[0].x, -waves[0].listSplineNodes[0].x);
  EXPECT_THAT(waves[0].infoWave.GetAllTypeEnemyInPath(), testing::ElementsAre("A1", "A2"));
  EXPECT_EQ(waves[0].infoWave.listItemDrop.at(0).infoItem.at(0).hpPercent, 50);
  // The drops stay with the first wave; neither its twin at index 1 nor its repeat at index 3
  // carries them.
  EXPECT_FALSE(waves[1].infoWave.isDropItem || waves[3].infoWave.isDropItem);
  EXPECT_TRUE(waves[2].typeMove == TypeMove::Path_Loop && waves[2].isAutoClose);
  EXPECT_EQ(waves[5].infoWave.listPosEnemy.at(1).x, 1);
  EXPECT_EQ(waves[5].infoWave.shootPercent, 30);
}

TEST_F(LevelFormatTest, AFormationIsDrawnFromTheBottomUpAndAKindBringsItsOwnSettings) {
  const auto waves = ReadWaves(
      Data::Parse("[{enemy: A1, formation: \"o . o\\n. o .\\n\"}, {enemy: A2, x: 1}]", "level"),
      Data::Parse("shootPercent: 30", "level"), {Data::Parse("{enemy: [A2, A3], shootPercent: 90, x: 3}", "kinds")});
  const std::vector<Vec2>& places = waves[0].infoWave.listPosEnemy;
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].x, 0);
  // The bottom row's single place comes first, then the two of the row above, one unit higher and
  // mirrored about the middle.
  EXPECT_EQ(places[1], Vec2(-places[2].x, places[0].y + 1));
  EXPECT_EQ(waves[0].infoWave.shootPercent, 30);
  EXPECT_EQ(waves[1].infoWave.shootPercent, 90);
  // The entry's own x of 1 beats the kind's 3, while the kind's 90 beat the level's 30.
  EXPECT_EQ(waves[1].infoWave.listPosEnemy.at(0).x, 1);
}

TEST_F(LevelFormatTest, SpeedAndSpacingAreInUnitsOnAPathOfAnyLength) {
  const auto waves = Waves(R"(
- {enemy: A1_Path, path: [[0, 10], [0, 0]], speed: 4, spacing: 2}
- {enemy: A1_Path, path: [[0, 10], [0, -10]], speed: 4, spacing: 2}
- {enemy: A1_Path, path: [[0, 10], [0, -10]], standardLength: 10, pathSpeed: 0})");
  EXPECT_FLOAT_EQ(1 + waves[0].infoWave.pathSpeed, 2 * (1 + waves[1].infoWave.pathSpeed));
  // Spacing over speed: 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(waves[1].infoWave.offset, 0.5f);
  // The path is 20 long against a standard of 10, so the pace is 10 / 20, and pathSpeed holds that
  // less one: -0.5.
  EXPECT_FLOAT_EQ(waves[2].infoWave.pathSpeed, -0.5f);
}

TEST_F(LevelFormatTest, ALevelThatCouldNeverEndOrWouldCrashIsRefused) {
  for (const char* broken :
       {"[]", "[{enemy: None}]", "[{enemy: []}]", "[{enemy: A1, count: 4, formation: row3}]",
        "[{enemy: A1, loop: ring}]", "[{enemy: A1, path: nowhere}]", "[{enemy: A1, drops: {1: Coin}}]",
        "[{enemy: [U2, A1], formation: pair}]", "[{enemy: U2, formation: pair, links: {0: [2]}}]"}) {
    EXPECT_THROW(Waves(broken), ContentError) << broken;
  }
}

}  // namespace
}  // namespace pyre
