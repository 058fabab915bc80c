/*
 * Compares the figures of a dragon, a pet and a stone with the formulas of the tables, and works
 * out upgrade prices by hand. The tests write stars and levels to the save, and the getters look
 * them up again at every call, so a preview has to be taken before the save moves on. The current
 * screen, the game mode and a try-out can put other grades in place of the stored ones, which is
 * why the fixture starts out in the lobby.
 */
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/BorrowedDragon.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

class UnitStatsTest : public EngineTest {
 protected:
  UnitStatsTest() { GameManager::Instance()->currentScreen = TypeScreenGame::LOBBY; }

  static void SetDragon(int star, int level) {
    Save::SetStarDragon(0, star);
    Save::SetLevelDragon(0, level);
  }

  static void TryOut(TAB_DRAGON kind) {
    GameManager::Instance()->currentScreenLobby = TypeScreenLooby::TRYNOW;
    RunningProfile().typeTryNow = kind;
  }

  const PlayerData& dragons = Tables().playerData;
  const PetData& pets = Tables().petData;
  const SSData& stones = Tables().ssData;
};

TEST_F(UnitStatsTest, APreviewIsWhatTheUpgradeThenGives) {
  Save::SetVipPoint(1000);
  // Two grades stop short of level 10 and two stand at it, so both a step within a star and one
  // across stars are compared.
  for (const UnitGrade grade : {UnitGrade{1, 0}, {3, 4}, {3, 10}, {9, 10}}) {
    const auto figures = [](auto... formula) { return std::array{(Tables().playerData.*formula)(0)...}; };
    SetDragon(grade.star, grade.level);
    const auto preview = figures(&PlayerData::GetDPSLevelNext, &PlayerData::GetATKRealLevelNext,
                                 &PlayerData::GetHPRealLevelNext, &PlayerData::GetAtkSkillLevelNext);
    SetDragon(grade.Next(10).star, grade.Next(10).level);
    EXPECT_EQ(figures(&PlayerData::GetDPS, &PlayerData::GetATKReal, &PlayerData::GetHPReal, &PlayerData::GetAtkSkill),
              preview)
        << "star " << grade.star << ", level " << grade.level;
  }
}

TEST_F(UnitStatsTest, AnEvolutionPreviewIncludesTheSkillItOpens) {
  Save::SetStarPet(0, 4);
  Save::SetLevelPet(0, 5);
  Save::SetStarRunestone(0, 2);
  Save::SetLevelRunestone(0, 3);
  const float petAttack = pets.GetAtkRealLevelNext(0);
  const float cooldown = stones.GetCooldownRealLevelNext(0);
  EXPECT_EQ(stones.GetCooldownReal(0), stones.timeCountDown);

  Save::SetStarPet(0, 5);
  Save::SetLevelPet(0, 0);
  Save::SetStarRunestone(0, 3);
  EXPECT_EQ(pets.GetAtkReal(0), petAttack);
  // The bonuses of the two passive skills are added together before they multiply the attack, not
  // applied one after the other.
  EXPECT_FLOAT_EQ(petAttack,
                  pets.GetATK(0) * (1 + pets.listAtkBonusSkillPassive1[0] + pets.listAtkBonusSkillPassive3[0]));
  EXPECT_EQ(stones.GetCooldownReal(0), cooldown);
  EXPECT_LT(cooldown, stones.timeCountDown);
}

TEST_F(UnitStatsTest, TheSoulCountsFromThreeStarsAndSlowsDownAtLevel500) {
  const DragonSoulData& soul = Tables().dataDragonSoul;
  Save::SetLevelDragonSoul(0, TypeVy::VY_POWER, 20);
  SetDragon(2, 0);
  EXPECT_EQ(dragons.GetDPS(0), dragons.DpsAt({2, 0}));
  SetDragon(3, 0);
  // Only the power was raised to 20, so health gains no more than the soul's base.
  EXPECT_EQ(dragons.GetDPS(0), dragons.DpsAt({3, 0}) + soul.GetPower(20));
  EXPECT_EQ(dragons.GetHPReal(0), dragons.GetHP(0) + soul.healthBase);

  EXPECT_NEAR(soul.GetPower(499) / soul.GetPower(498), 1 + soul.ratioBonus1, 1e-5);
  EXPECT_NEAR(soul.GetPower(500) / soul.GetPower(499), 1 + soul.ratioBonus2, 1e-5);
  // Ranks start one below the listed number: with 100 in `lvlRank[1]`, level 98 would still be
  // rank 0 and level 99 rank 1.
  EXPECT_EQ(soul.GetRank(soul.lvlRank[1] - 2), 0);
  EXPECT_EQ(soul.GetRank(soul.lvlRank[1] - 1), 1);
}

TEST_F(UnitStatsTest, ABattleCanReplaceTheStoredGrade) {
  SetDragon(4, 7);
  {
    BorrowedDragon borrowed;
    borrowed.StarDragonItem = 5;
    borrowed.LevelDragonItem = 0;
    // Ten levels to a star: star 4, level 7 gives 3 * 10 + 7 = 37, and the borrowed star 5, level
    // 0 gives 40, but only once the screen is the battle's.
    EXPECT_EQ(dragons.GetLevelDragon(0), 37) << "not in the lobby";
    GameManager::Instance()->currentScreen = TypeScreenGame::GAMEPLAY;
    EXPECT_EQ(dragons.GetLevelDragon(0), 40);
  }
  // The loan ends with its scope, though the screen is still the battle's.
  EXPECT_EQ(dragons.GetLevelDragon(0), 37);

  RunningProfile().CurrentGameMode = GameMode::ENDLESS;
  Save::SetStarDragonEndless(2);
  Save::SetLevelDragonEndless(3);
  EXPECT_EQ(dragons.GetLevelDragon(0), 13);
  EXPECT_FALSE(Helper::IsUnlockDragonSkill(2, 0));

  TryOut(TAB_DRAGON::PET);
  EXPECT_EQ(dragons.GetDPS(0), dragons.baseDPS + Tables().dataDragonSoul.powerBase) << "the soul keeps the stored star";
  EXPECT_EQ(dragons.GetHP(0), dragons.baseHP + 7 * dragons.unitIncreaseHP) << "health keeps the stored level";
}

TEST_F(UnitStatsTest, APetKeepsItsStarUnlessAPetIsTriedOut) {
  Save::SetStarPet(0, 3);
  Save::SetStarRunestone(0, 3);
  TryOut(TAB_DRAGON::DRAGON);
  // Two rank bonuses for star 3, as the first star brings none.
  EXPECT_EQ(pets.GetDPS(0), pets.baseDPS + 2 * pets.bonusRankDPS);
  EXPECT_EQ(stones.GetDPS(0), stones.baseDPS);
  TryOut(TAB_DRAGON::PET);
  EXPECT_EQ(pets.GetDPS(0), pets.baseDPS);
}

TEST_F(UnitStatsTest, PricesClimbByTheStarsStep) {
  DataUpgradeDragon prices;
  prices.coinBaseDragon = prices.coinBasePet = 100;
  prices.coinBonusDragon = prices.coinBonusPet = {20, 50, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(prices.CoinUpgradeDragon(1, 1), 120);
  // A dragon has ten steps to a star, a pet five: 100 + 10 * 20 + 4 * 50 = 500, against 100 + 5 *
  // 20 + 4 * 50 = 400.
  EXPECT_EQ(prices.CoinUpgradeDragon(4, 2), 500);
  EXPECT_EQ(prices.CoinUpgradePet(4, 2), 400);
  EXPECT_EQ(prices.CoinUpgradeDragon(10, 10) - prices.CoinUpgradeDragon(9, 10), 2) << "the very last costs a step more";

  SetDragon(10, 0);
  EXPECT_EQ(prices.GetFragmentEvolveDragon(0), DataUpgradeDragon::kNoEvolution);
}

}  // namespace

}  // namespace pyre
