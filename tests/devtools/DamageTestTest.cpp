/*
 * Hits a damage-counting target twice and reads back the log it writes, whose two heading lines
 * are followed by one line for each six seconds.
 */
#include <fstream>

#include "devtools/DamageTest.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using DamageLogTest = EngineTest;

TEST_F(DamageLogTest, TheDamageLogGoesToTheDataFolderEverySixSeconds) {
  auto* target = Make("{TestDMGPlayer: }")->Get<TestDMGPlayer>();
  target->HP(120);
  RunSeconds(6.2f);
  target->HP(60);
  RunSeconds(6.2f);
  std::ifstream log(config.dataDir / "test.txt");
  ASSERT_TRUE(log) << "the log is in the data folder";
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(44, '_'));
  EXPECT_EQ(lines[1], "Dragon01--Level: 0--star: 1");
  EXPECT_THAT(lines[2], testing::StartsWith("time: 6"));
  EXPECT_THAT(lines[2], testing::HasSubstr("/ dmg: 120 --- dps"));
  // The damage adds up over the whole run, 120 + 60 = 180, and does not start again with each
  // entry. The earlier size check guards these indexes.
  EXPECT_THAT(lines[3], testing::HasSubstr("/ dmg: 180 --- dps"));
  EXPECT_EQ(target->GetTypeBulletImpact(), TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable);
  EXPECT_FALSE(std::filesystem::exists(config.contentDir / "test.txt"));
}

}  // namespace
}  // namespace pyre
