/*
 * Sets dragons up under the rules of try-outs, the endless mode and the world score mode, and
 * compares their companions with the tables. The mode and choices are written to the profile first
 * and the dragon is spawned after that, because the set-up is what reads them. Companions keep a
 * base figure beside the one in use, so a passive shows as the difference between the two.
 */
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "engine/platform/Vibrator.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"
#include "player/DragonTest.h"
#include "player/passives/BaseInfoPassiveSkill.h"
#include "player/pets/PetController.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

/// How a dragon is set up, hurt and lost outside an ordinary level.
class DragonModesJourney : public DragonTest {
 protected:
  // Puts the current dragon away before the next is spawned, so that one set-up does not mix with
  // another.
  static ShipController& SetUpAfresh() {
    Battle().shipController->DisablePlayer();
    Battle().SpawnPlayer(TypeDragon::Dragon01, {0, -4}, true);
    return *Battle().shipController;
  }

  static ShipController& TryOut(TAB_DRAGON family, int id) {
    GameManager::Instance()->currentScreenLobby = TypeScreenLooby::TRYNOW;
    RunningProfile().typeTryNow = family;
    RunningProfile().idTryNow = id;
    return SetUpAfresh();
  }
};

TEST_F(DragonModesJourney, ATryOutFliesOnlyWhatIsTriedWithAllItsPassives) {
  // Pet 3 and stone 4 are chosen on purpose: if either turned up in a try-out, it would have come
  // from the player's own choice.
  Fly({.pet = 3, .stone = 4, .stars = 1});

  const ShipController& alone = TryOut(TAB_DRAGON::DRAGON, 0);
  EXPECT_TRUE(alone.Pets().empty() && !alone.ss);
  EXPECT_TRUE(alone.skillPassiveBreath->isUnlockSkillPassive);
  EXPECT_GT(alone.PercentReduceDmgEnemy, 0);

  const ShipController& withPet = TryOut(TAB_DRAGON::PET, 6);
  const PetData& pets = Tables().petData;
  const PetController& pet = *withPet.ListPets[0];
  EXPECT_FALSE(withPet.ss);
  EXPECT_EQ(pet.IdShip, 6);
  // The bonuses are added before they multiply: 0.1 and 0.2 would give 1.3 times the base, not
  // 1.32.
  EXPECT_FLOAT_EQ(pet.Atk, pet.AtkBase * (1 + pets.listAtkBonusSkillPassive1[6] + pets.listAtkBonusSkillPassive3[6]));

  const ShipController& withStone = TryOut(TAB_DRAGON::RUNSTONE, ToInt(TypeSS::SS03));
  EXPECT_TRUE(withStone.Pets().empty());
  EXPECT_LT(withStone.ss->TimeCountDownSkill, withStone.ss->TimeCountDownSkillBase);

  // Echo needs something to copy.
  EXPECT_EQ(TryOut(TAB_DRAGON::RUNSTONE, ToInt(TypeSS::SS02)).shipData->typePet, TypePet::Pet01);
}

TEST_F(DragonModesJourney, EchoStaysAtHomeWithoutAPet) { EXPECT_FALSE(Fly({.stone = ToInt(TypeSS::SS02)}).ss); }

TEST_F(DragonModesJourney, TheEndlessModeAllowsCompanionsOnlyTheirFirstPassive) {
  RunningProfile().CurrentGameMode = GameMode::ENDLESS;
  // Ten stars are given so that later passives would count in another mode; here speed and
  // countdown have to equal their base.
  const ShipController& dragon = Fly({.pet = 0, .stone = 0, .stars = 10});
  const PetController& pet = *dragon.ListPets[0];
  EXPECT_FLOAT_EQ(pet.Atk, pet.AtkBase * (1 + Tables().petData.listAtkBonusSkillPassive1[0]));
  EXPECT_EQ(pet.SpeedBullet, pet.SpeedBulletBase);
  EXPECT_FLOAT_EQ(dragon.ss->Atk, dragon.ss->AtkBase * (1 + Tables().ssData.listDPSBonusSkillPassive1[0]));
  EXPECT_EQ(dragon.ss->TimeCountDownSkill, dragon.ss->TimeCountDownSkillBase);
}

TEST_F(DragonModesJourney, AWorldScoreBotTakesHalfUnfeltAndDiesWithoutEndingThePlay) {
  // Stands in for the mode: it gives the bot a pet and a stone, and notes the health shown and who
  // has fallen.
  struct Team final : WorldScoreHooks {
    TypePet TeamPet(int) const override { return TypePet::Pet02; }
    TypeSS TeamRuneStone(int) const override { return TypeSS::SS02; }
    void UpdateUp(int, float ratio) override { shownHealth = ratio; }
    void ChangeTapRandom(int index) override { fallen.push_back(index); }

    float shownHealth = 1;
    std::vector<int> fallen;
  };
  // The seat is set on the first dragon, and the index reported at the bot's death must still be
  // 2.
  Fly(TypeDragon::Dragon01).indexWS = 2;
  InstallHooks<WorldScoreHooks>(std::make_unique<Team>());
  const auto& team = static_cast<Team&>(Hooks<WorldScoreHooks>());
  RunningProfile().CurrentGameMode = GameMode::WORLD_SCORE;
  ShipController& bot = SetUpAfresh();
  bot.isAutoMove = true;
  ASSERT_TRUE(bot.ss && bot.ListPets[0]);

  bot.HP(bot.HpMax);
  // A blow of the full health takes half, so the second one brings it to zero. Neither makes the
  // device vibrate.
  EXPECT_FLOAT_EQ(team.shownHealth, 0.5f);
  EXPECT_EQ(Service<Vibrator>().TimesVibrated(), 0);
  bot.HP(bot.HpMax);
  game->Wait(1.5f);
  EXPECT_THAT(team.fallen, testing::ElementsAre(2));
  // The dead bot goes back to the pool and takes its pets along, while the battle goes on.
  EXPECT_TRUE(PoolController::IsStored(*bot.GetNode()));
  EXPECT_EQ(FindInScene<PetController>(), nullptr);
  EXPECT_TRUE(Battle().FsmController.Is(GameState::InGame));
}

}  // namespace
}  // namespace pyre
