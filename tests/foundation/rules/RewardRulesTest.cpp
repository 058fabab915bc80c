/*
 * Grants gifts and draws random units, then reads the save or tallies the draws to see where they
 * went. Grant is the shared way in for the tests of gifts, and CountDraws for those of draws. Both
 * work on the save of the running test, so stars set beforehand change the odds of a draw.
 */
#include "foundation/rules/RewardRules.h"

#include "engine/data/Preferences.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;
using RewardRulesTest = EngineTest;

void Grant(int amount, TypeGift type) { Helper::SaveGift(amount, type, "test", false); }

// A unit that is never drawn gets no entry, so the keys of the map are the set of possible
// results.
std::map<int, int> CountDraws(TAB_DRAGON kind, int except) {
  std::map<int, int> draws;
  for (int draw = 0; draw < 600; ++draw) ++draws[Helper::GetRandomUnit(kind, except)];
  return draws;
}

TEST_F(RewardRulesTest, EveryPlainGiftChangesTheSaveAndNoOtherDoes) {
  Grant(1, TypeGift::Coin);
  for (const TypeGift gift : ValuesOf<TypeGift>()) {
    // Comparing the whole store before and after catches a change under any key, so no gift needs
    // its own expectation.
    const Preferences::Entries before = DevicePreferences().All();
    Grant(3, gift);
    EXPECT_EQ(DevicePreferences().All() != before, CanGrant(GiftRoad::Plain, gift)) << NameOf(gift);
  }
}

TEST_F(RewardRulesTest, GiftsReachTheRightStock) {
  Save::SetSoulStone(10);
  for (const TypeGift gift :
       {TypeGift::Soul_Stone, TypeGift::Booster_HP, TypeGift::Fragment_Dragon13, TypeGift::Fragment_RS09,
        TypeGift::Fragment_Pet_ALL, TypeGift::Dragon08, TypeGift::RS03}) {
    Grant(5, gift);
  }
  EXPECT_EQ(Save::GetSoulStone(), 15);
  EXPECT_EQ(Save::GetBooster(TypeAdvancedTech::HP), 5);
  // Gift names count from one and the save from zero: Fragment_Dragon13 is dragon 12, and RS03 is
  // runestone 2.
  EXPECT_EQ(Save::GetFragmentDragon(12), 5);
  EXPECT_EQ(Save::GetFragmentRS(8), 5);
  EXPECT_EQ(Save::GetFragmentAllPet(), 5);
  EXPECT_TRUE(Save::GetUnlockDragon(7));
  EXPECT_TRUE(Save::GetUnlockRunestone(2));
}

TEST_F(RewardRulesTest, DrawsLeaveOutEventPrizesAndTheExcludedUnit) {
  const auto keys = [](const std::map<int, int>& draws) {
    std::vector<int> units;
    for (const auto& [unit, count] : draws) units.push_back(unit);
    return units;
  };
  EXPECT_THAT(keys(CountDraws(TAB_DRAGON::DRAGON, 0)), testing::ElementsAre(1, 2, 3, 4, 5, 7, 8, 9));
  // Pet 6 is an event prize as well as the excluded unit, and 7 to 9 are event prizes too, which
  // leaves 0 to 5 and 10.
  EXPECT_THAT(keys(CountDraws(TAB_DRAGON::PET, 6)), testing::ElementsAre(0, 1, 2, 3, 4, 5, 10));

  const GiftList drawn = Helper::ResolveRandomGifts({{TypeGift::Fragment_RS_Random, 4}, {TypeGift::Booster_Random, 1}});
  EXPECT_EQ(FragmentOwnerOf(drawn[0].type).value().kind, TAB_DRAGON::RUNSTONE);
  EXPECT_TRUE(BoosterOf(drawn[1].type));
}

TEST_F(RewardRulesTest, DrawsFavourTheUnitWithLeastPutIntoIt) {
  for (int dragon = 1; dragon < kDragonCount; ++dragon) Save::SetStarDragon(dragon, 10);
  // Excluding -1 matches no dragon. Dragon 0 alone has no added stars and must take over 570 of
  // the 600 draws, which is 95 percent.
  EXPECT_GT(CountDraws(TAB_DRAGON::DRAGON, -1)[0], 570);
}

}  // namespace

}  // namespace pyre
