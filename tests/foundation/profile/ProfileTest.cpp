/*
 * Checks the player's profile: currencies, energy, quests, honour and the loading pictures. The
 * tests change it through RunningProfile and read the result there or in the save behind
 * PlayerDataManager, as the two have to agree. Where something must outlast the session, Restart
 * comes between the change and the check.
 */
#include "foundation/profile/Profile.h"

#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using ProfileTest = EngineTest;
using Save = PlayerDataManager;
using testing::ElementsAre;

TEST_F(ProfileTest, SpendingCountsOnlyForQuestsInPlay) {
  Profile& profile = RunningProfile();
  std::vector<int> refreshed;
  Save::Instance()->actionUITop.Add({}, [&](int currency) { refreshed.push_back(currency); });
  profile.AddNewQuest(ToInt(TypeQuest::Spend_Gem_2));
  // A gain does not count as spending, so the quest in play stands at 50 and not at 130, and the
  // one not in play stays at 0.
  profile.AddGem(80, "gift", true);
  profile.AddGem(-50, "shop");
  profile.AddCoin(0, "nothing");

  EXPECT_EQ(profile.GetGem(), 30);
  EXPECT_EQ(Save::GetProcessQuest(TypeQuest::Spend_Gem_2), 50);
  EXPECT_EQ(Save::GetProcessQuest(TypeQuest::Spend_Gem_1), 0);
  // The two gem calls cause one refresh between them, with code 1. The coin call reports 0 even
  // though its amount is zero.
  EXPECT_THAT(refreshed, ElementsAre(1, 0));
}

TEST_F(ProfileTest, APassFillsEnergyOnceAndRewardsMayOverfillIt) {
  Profile& profile = RunningProfile();
  profile.AddEnergy(-60);
  Save::SetPurchaseSuccess7D(true);
  // With the pass on, spending twice leaves energy at the maximum and not 10 or 20 below it.
  profile.AddEnergy(-10);
  profile.AddEnergy(-10);
  EXPECT_EQ(profile.GetEnergy(), profile.GetEnergyMax());
  Save::SetPurchaseSuccess7D(false);
  // Added on top of a full store, and not cut off at the maximum.
  profile.AddEnergy(25);
  EXPECT_EQ(profile.GetEnergy(), profile.GetEnergyMax() + 25);
}

TEST_F(ProfileTest, QuestsMoveBetweenThePoolAndPlayAndAreKept) {
  RunningProfile().InitDataQuestStart();
  const int finished = RunningProfile().listIdCurrentQuest.at(2);
  const auto type = static_cast<TypeQuest>(finished);
  int completions = 0;
  RunningProfile().UpdateQuest(type, Tables().dataQuests.listDataQuests.at(finished).amount, [&] { ++completions; });
  // The new quest is drawn while the finished one is still in play, and only then do they change
  // places.
  const int next = RunningProfile().GetNewQuest();
  RunningProfile().RemoveQuest(finished);
  RunningProfile().AddNewQuest(next);
  // A copy, because the restart below must not touch what it is compared with.
  const std::vector<int> inPlay = RunningProfile().listIdCurrentQuest;

  Restart();
  RunningProfile().InitDataQuestStart();
  EXPECT_EQ(RunningProfile().listIdCurrentQuest, inPlay);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Save::GetProcessQuest(type), 0);
  std::vector<int> all = JsonHelper::FromJson<int>(Save::GetDataIdQuest());
  all.insert(all.end(), inPlay.begin(), inPlay.end());
  // Pool and play together must hold each quest id exactly once, so none is lost or doubled by the
  // exchange or the restart.
  EXPECT_THAT(all, testing::UnorderedElementsAreArray(Profile::ArrIdQuests));
}

TEST_F(ProfileTest, HonorCountsTheHardestClearOfEachLevel) {
  Save::SetLevelReached(4);
  Save::SetSuccessLevel(1, TypeModeLevel::Heroeic, true);
  Save::SetSuccessLevel(2, TypeModeLevel::Normal, true);
  Save::SetSuccessLevel(4, TypeModeLevel::Heroeic, true);
  // Level by level: 3 for the first, 2 for the second and 1 for the third, which has no mark of
  // its own but lies below the level reached. The mark on level 4 would add 3 more and is not
  // counted.
  EXPECT_EQ(RunningProfile().GetHonorCache(), 3 + 2 + 1);
}

TEST_F(ProfileTest, FourLoadingScreensInARowDiffer) {
  for (int round = 0; round < 3; ++round) {
    std::set<int> shown;
    // Twelve calls in a row, in groups of four. Each group must contain all of 0 to 3, so a repeat
    // inside a group would leave the set too small.
    for (int screen = 0; screen < 4; ++screen) shown.insert(RunningProfile().GetIndexBgLoading());
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3));
  }
}

}  // namespace
}  // namespace pyre
