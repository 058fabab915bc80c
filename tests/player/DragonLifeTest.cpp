/*
 * Steers, hurts, heals and kills a dragon in the running game and reads the result from its
 * position, health and shields. The steering tests post presses and moves to the input service and
 * let frames pass, since a finger takes effect as the game runs. The life tests call HP directly
 * or put a dummy on top of the dragon to make it ram. Two further subjects are the escort, whose
 * death loses the battle, and the dragon's model shown outside a battle.
 */
#include "battle/effects/FX.h"
#include "battle/items/ItemController.h"
#include "battle/pools/PoolController.h"
#include "dev/Autopilot.h"
#include "engine/platform/Input.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Camera.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "player/DragonSupport.h"
#include "player/DragonTest.h"

namespace pyre {
namespace {

using enum TypeDragon;

// Allows a hundredth of a unit, as positions pass through screen points and back.
MATCHER_P(IsAt, place, "") { return Distance(arg, place) < 0.01f; }

class SteeringJourney : public DragonTest {
 protected:
  ShipController& FlyBy(TypeControl control) {
    // Saved before the dragon flies, so that it starts out with the wanted control.
    PlayerDataManager::SetTypeControl(control == TypeControl::TOUCH);
    return Fly(Dragon01);
  }
  void Press(Vec2 point) {
    // Tests name points of the field, while the input service takes points of the screen.
    Service<Input>().PostPress(Camera::WorldToScreen(point));
    game->RunFrames(1);
  }
  /// The finger is read in one frame and obeyed in the next.
  void Slide(Vec2 point) {
    Service<Input>().PostMove(Camera::WorldToScreen(point));
    game->RunFrames(2);
  }
};

TEST_F(SteeringJourney, ASwipeMovesTheDragonAsFarAsTheFingerAtOnceAndNeverOffTheField) {
  const ShipController& dragon = FlyBy(TypeControl::SWIPE);
  const Vec2 start = dragon.Position();
  Press({-2, 0});
  for (const float way : {0.1f, 0.9f, 3.0f}) {
    Slide({-2 + way, 0});
    // Each way counts from the press and not from the last slide: the finger at -1.1 means 0.9
    // from the start, not 0.1 + 0.9.
    EXPECT_THAT(dragon.Position(), IsAt(start + Vec2(way, 0)));
    EXPECT_EQ(dragon.shipData->typeAni, TypeAniDragon::RIGHT);
  }
  game->Wait(0.2f);
  EXPECT_THAT(dragon.Position(), IsAt(start + Vec2(3, 0)));
  // With the finger down but still, the dragon stays where it is and goes back to level flight.
  EXPECT_EQ(dragon.shipData->typeAni, TypeAniDragon::FLY);
  // Six across and twelve up from the press, further than the field reaches, so both directions
  // are cut.
  Slide({4, 12});
  EXPECT_THAT(dragon.Position(), IsAt(Vec2(3.25f, 6.2f))) << "no more than a wing tip leaves the field";
}

TEST_F(SteeringJourney, InTouchModeTheDragonFliesToTheFingerButNotToAButton) {
  const ShipController& dragon = FlyBy(TypeControl::TOUCH);
  Press({2, 1});
  game->Wait(0.15f);
  EXPECT_THAT(dragon.Position(), IsAt(Vec2(2, 1)));
  Service<Input>().PostRelease(Camera::WorldToScreen({2, 1}));
  game->RunFrames(2);
  game->Tap("btnPause");
  // The tap on the button would have moved the target if the press had counted as steering as
  // well.
  EXPECT_THAT(Battle().shipController->target, IsAt(Vec2(2, 1)));
}

TEST_F(SteeringJourney, AFingerHeldThroughAFlyInSteersAsSoonAsPlayStarts) {
  FlyBy(TypeControl::TOUCH);
  // The finger is never lifted, so no new press comes in the second life; the dragon has to take
  // up the one that is held.
  Press({2, 1});
  KillDragon();
  EXPECT_THAT(Revive().Position(), IsAt(Vec2(2, 1)));
}

TEST_F(SteeringJourney, TheFingerTakesOverFromTheLanding) {
  StartSandbox();
  // Short enough for the press to come while the dragon is still landing.
  game->Wait(0.2f);
  Press({0, 0});
  game->RunFrames(1);
  const Vec2 start = Battle().shipController->Position();
  Slide({1, 0});
  game->Wait(2);
  // Two seconds are time for the landing to pull the dragon away, were it still in charge. The
  // position must be the finger's alone, and the size must still have come back to 1.
  EXPECT_THAT(Battle().shipController->Position(), IsAt(start + Vec2(1, 0)));
  EXPECT_EQ(Battle().shipController->GetNode()->Scale(), Vec2(1));
}

TEST_F(SteeringJourney, ABotKeepsUnderEnemiesThatCanBeKilledUntilItIsTakenOver) {
  ShipController& dragon = Fly(Dragon01);
  // Placed at x 4, further out than the bot may fly, so it has to wait at the edge of its range,
  // between 3 and 3.451.
  AddDummy({4, 5});
  dragon.isAutoMove = true;
  game->Wait(6);
  for (int second = 0; second < 5; ++second) {
    game->Wait(1);
    // Looks once a second, as a bot that merely passes by would satisfy a single look.
    EXPECT_THAT(dragon.Position().x, testing::AllOf(testing::Ge(3), testing::Le(3.451f)));
  }
  dragon.isAutoMove = false;
  dragon.StopAutoMove();
  game->Wait(0.4f);
  EXPECT_THAT(dragon.Position(), IsAt(Vec2(0, -4)));
  // A dragon left in the stopped state could not be steered by the player who takes over.
  EXPECT_FALSE(dragon.isStopMove);
}

using DragonLifeJourney = DragonTest;

TEST_F(DragonLifeJourney, EitherShieldProtectsWhenTheOtherEnds) {
  ShipController& dragon = Fly(Dragon01);
  ShipData& worn = *dragon.shipData;
  // Puts both shields on in each round and takes off one, so that each is tried as the only one
  // left. The second round ends with just the item's shield on, which is the one taken off further
  // down.
  for (const auto drop : {&ShipData::ActiveShieldItem, &ShipData::ActiveShieldRivive}) {
    worn.ActiveShieldItem(true);
    worn.ActiveShieldRivive(true);
    (worn.*drop)(false);
    dragon.HP(10);
    EXPECT_EQ(dragon.Hp, dragon.HpMax);
  }
  // Hits that a shield stops are not felt either; the first vibration comes with the first hit
  // that costs health.
  EXPECT_EQ(Service<Vibrator>().TimesVibrated(), 0);
  worn.ActiveShieldItem(false);
  dragon.HP(10);
  EXPECT_EQ(dragon.Hp, dragon.HpMax - 10);
  EXPECT_EQ(Service<Vibrator>().TimesVibrated(), 1);
}

TEST_F(DragonLifeJourney, ASmallEnemyCostsItsAttackAndABigOneTheDragonsLife) {
  ShipController& dragon = Fly(Dragon01);
  Dummy& small = *AddDummy(dragon.Position(), 0.2f);
  // A base health of 100 is the most that counts as small; 101 below is already big. It is set
  // before a frame runs, so that the ram sees it.
  small.BaseHP = 100;
  game->RunFrames(3);
  EXPECT_FLOAT_EQ(dragon.Hp, dragon.HpMax - small.atk);
  // Exactly one hit over three frames, and it is worth the enemy's whole health: the ram kills it
  // and is not repeated.
  EXPECT_THAT(small.hits, testing::ElementsAre(small.hpMax));

  Dummy& big = *AddDummy(dragon.Position(), 0.2f);
  big.BaseHP = 101;
  game->RunFrames(3);
  EXPECT_TRUE(dragon.IsDie);
  // The big enemy takes a single blow of the dragon's ordinary attack, even though that ram costs
  // the dragon its life.
  EXPECT_THAT(big.hits, testing::ElementsAre(dragon.Atk));
  game->UntilScreen("UiResqawn", 2);
}

// The dev tool's and the tests' immortal dragon flies into whatever the waves bring, so that a run shows all of them;
// the ram that kills a player outright must not end that run.
TEST_F(DragonLifeJourney, AnImmortalDragonOutlivesARamIntoABigEnemy) {
  ShipController& dragon = Fly(Dragon01);
  Autopilot pilot(*game);
  pilot.immortal = true;
  Dummy& big = *AddDummy(dragon.Position(), 0.2f);
  big.BaseHP = 150;
  // Frames go through the pilot here, since it is the pilot that keeps the dragon alive.
  for (int frame = 0; frame < 3; ++frame) pilot.Step();
  EXPECT_FALSE(dragon.IsDie);
  EXPECT_EQ(dragon.Hp, dragon.HpMax);
  EXPECT_THAT(big.hits, testing::ElementsAre(dragon.Atk)) << "the enemy still takes the blow";

  pilot.immortal = false;
  // The flag belongs to the pilot, so one step passes before the dragon is hurt again.
  pilot.Step();
  dragon.HP(dragon.HpMax / 2);
  EXPECT_FLOAT_EQ(dragon.Hp, dragon.HpMax / 2) << "a mortal dragon again";
}

TEST_F(DragonLifeJourney, NobodyDiesInTheFirstLevelBeforePassingIt) {
  StartSandbox(1);
  // Level 1 is the furthest reached, so it counts as not yet passed.
  PlayerDataManager::SetLevelReached(1);
  KillDragon();
  const ShipController& dragon = *Battle().shipController;
  EXPECT_FALSE(dragon.IsDie);
  EXPECT_GE(dragon.Hp, dragon.HpMax / 4) << "its bar never reads as empty";
}

// Effects come from a pool, so the one that the dragon wore can be handed to someone else once it
// has ended. The dragon may still hold a pointer to it and must neither count it as its own magnet
// nor switch it off.
TEST_F(DragonLifeJourney, AnEffectThatHasGoneToAnotherWearerIsNotTakenBack) {
  ShipController& dragon = Fly(Dragon01);
  Battle().itemController->ActiveMagnetItem(&dragon);
  const FX* effect = dragon.shipData->FxMagnet;
  EXPECT_TRUE(dragon.shipData->IsMagnet());
  game->Until([&] { return !effect->IsActive(); }, "the magnet to end");

  // Makes sure that the pool really hands out the same object; with another one the rest would
  // prove nothing.
  ASSERT_EQ(PoolController::Instance().SpawnFXExloision({}, TypeEffectExploision::Eff_Item_Magnet), effect);
  EXPECT_FALSE(dragon.shipData->IsMagnet());
  dragon.shipData->Init(dragon);
  // Setting the dragon up again drops its pointer but leaves the effect running for its new
  // wearer.
  EXPECT_TRUE(effect->IsActive());
  EXPECT_EQ(dragon.shipData->FxMagnet.Get(), nullptr);
}

TEST_F(DragonLifeJourney, BoostersRaiseTheBaseFiguresAndCountTwiceWithAVideo) {
  RunningProfile().IsSelectedAdvancedTech.fill(true);
  RunningProfile().typeAdvancedTech_Video = ToInt(TypeAdvancedTech::ATK);
  const ShipController& dragon = Fly(Dragon01);
  const PlayerData& table = Tables().playerData;
  const auto share = [](TypeAdvancedTech type) {
    return Tables().dataGameConfig.listPercentBonusBoosters[ToInt(type)] / 100;
  };
  // The video was watched for attack, so that share alone counts twice: a booster of 20 percent
  // would give 1 + 2 * 0.2 = 1.4 times the attack, while the others count once.
  EXPECT_FLOAT_EQ(dragon.Atk, table.GetATKReal(0) * (1 + 2 * share(TypeAdvancedTech::ATK)));
  EXPECT_FLOAT_EQ(dragon.BaseTimeShoot, table.dataPlayers[0].timeShoot * (1 - share(TypeAdvancedTech::FIRE_RATE)));
  // Rounded up to a whole number, so 41.2 would become 42.
  EXPECT_FLOAT_EQ(dragon.TimeCountDownSkill,
                  std::ceil(table.timeCountdownSkill * (1 - share(TypeAdvancedTech::SKILL_COOLDOWN))));
  EXPECT_FLOAT_EQ(dragon.Hp, table.GetHPReal(0) * (1 + share(TypeAdvancedTech::HP)));
}

TEST_F(DragonLifeJourney, TheEscortFollowsSharesHealingAndLosesTheBattleWhenItDies) {
  ShipController& dragon = Fly(Dragon01);
  DragonSupport& escort = *Template::Load("00 Player/DragonSupport").Instantiate<DragonSupport>();
  Battle().dragonSupport = &escort;
  escort.Init();
  dragon.SetPosition({-3.5f, 2});
  game->Wait(12);
  // The escort keeps near the dragon's height but stops at its own limit, x -3.26, although the
  // dragon is at -3.5.
  EXPECT_LT(std::abs(escort.Position().y - 2), 1.6f);
  EXPECT_GE(escort.Position().x, -3.26f);

  for (int hit = 0; hit < 10; ++hit) escort.HP(500);
  AddDummy(escort.Position(), 0.1f);
  game->RunFrames(3);
  // A hit costs one point whatever its size: ten of 500 and one contact with the enemy make 11.
  EXPECT_EQ(escort.Hp, escort.HpBase - 11);
  dragon.Heal(dragon.HpMax / 4);
  // The escort gains the same share as the dragon, a quarter of its own base, and is not stopped
  // at that base: with 100 it would go from 89 to 114.
  EXPECT_EQ(escort.Hp, escort.HpBase * 1.25f - 11);

  while (!escort.IsDie) escort.HP(1);
  EXPECT_TRUE(Battle().FsmController.Is(GameState::GameOver));
  // The dragon is still alive here; the escort's death alone has ended the battle as a loss.
  EXPECT_FALSE(Battle().isVictory);
}

using DragonModelTest = GameTest;

TEST_F(DragonModelTest, ShowsItsStarsWithoutABattle) {
  game->SkipBoot();
  for (const auto& [stars, hasAura, hasRunes] : {std::tuple{1, false, false}, {4, true, false}, {5, true, true}}) {
    // Saved before the model is made, so that the model finds its stars. The aura shows at four
    // and the runes need five.
    PlayerDataManager::SetStarDragon(0, stars);
    const Node& model = *GameManager::InstanceDragon(Dragon01, nullptr);
    game->Wait(0.2f);
    EXPECT_EQ(model.Find("colorUpgade")->IsActive(), hasAura) << stars;
    EXPECT_EQ(model.Find("star5-runes-l")->IsActive(), hasRunes) << stars;
  }
}

}  // namespace
}  // namespace pyre
