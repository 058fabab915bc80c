/*
 * Drives the endless run and the boss mode from the level map through whole battles, and checks
 * that the save afterwards agrees with what the battle reported. An Autopilot flies, immortal
 * where the battle must be won and mortal where it must end in defeat. The order matters: open the
 * map, choose a mode on it, and wait until the battle is in play before reading its state or
 * starting a pilot. Coins carry over from battle to battle, so they are compared with a count
 * taken beforehand.
 */
#include "battle/flow/GameController.h"
#include "dev/Autopilot.h"
#include "dev/BattleSetup.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyTest.h"
#include "modes/endless/EndlessModeController.h"
#include "modes/endless/ItemDragon.h"
#include "player/ShipController.h"

// From the lobby into the endless run and the boss mode, through their battles to their results, and back.
namespace pyre {
namespace {

class ModesJourney : public LobbyTest {
 protected:
  void OpenMap() {
    EnterLobby();
    game->Tap("btnPlay");
    game->UntilScreen("UISelectLevelMap", 2);
  }

  void UntilInPlay() {
    // Existing is asked first, so that Battle is not read before there is a controller.
    game->Until([] { return GameController::Existing() && Battle().isActionIngame; }, "the battle to begin", 20);
  }

  /// Plays to the result screen, and leaves it by its next button.
  BattleReport PlayToResult(Autopilot& pilot) {
    const BattleReport report = pilot.Play();
    game->Wait(3);
    game->Tap("btnNext");
    game->UntilScene(LoadingScene::kLobby, 10);
    game->Wait(1);
    return report;
  }

  /// Flies the dragon to a point of the field with a finger, as a player would.
  void FlyTo(Vec2 point) {
    // The finger goes down on the dragon itself and ends on the target, both turned from world
    // into screen coordinates.
    const Vec2 dragon = Battle().shipController->Position();
    game->Drag(Camera::WorldToScreen(dragon), Camera::WorldToScreen(point), 0.8f);
  }
};

TEST_F(ModesJourney, AnEndlessRunHatchesAndKeepsADragonFliesOnAndPaysWhenItFalls) {
  Save::SetLevelReached(Tables().playerData.levelUnlockEndless + 1);
  OpenMap();
  game->Tap("btnPlayEndless");
  UntilInPlay();
  ASSERT_EQ(GameController::Mode(), GameMode::ENDLESS);
  game->Wait(1.5f);

  game->Tap("btnEgg");
  game->Wait(0.7f);
  const auto hatched = FindAllInScene<ItemDragon>();
  ASSERT_EQ(hatched.size(), 1u);
  const TypeDragon kept = EndlessMode().CurrentIdDragon;
  // Has to be read before the flight, because picking up the hatched dragon changes IdShip. The
  // same kind gains a star, giving 2 stars and level 0; another kind takes over with 1 star and
  // level 1.
  const bool isSameKind = ToInt(kept) == Battle().shipController->IdShip;
  FlyTo(hatched.front()->GetNode()->Position());
  game->Wait(0.3f);
  EXPECT_EQ(Battle().shipController->IdShip, ToInt(kept)) << "the hatched dragon took over";
  EXPECT_EQ(Save::GetStarDragonEndless(), isSameKind ? 2 : 1);
  EXPECT_EQ(Save::GetLevelDragonEndless(), isSameKind ? 0 : 1);

  Autopilot pilot(*game);
  pilot.immortal = true;
  // The condition also does the flying: each check moves the pilot on by one step.
  game->Until(
      [&] {
        pilot.Step();
        return EndlessMode().IndexLevel == 2 && Battle().isActionIngame;
      },
      "the second level", 400);
  EXPECT_GT(EndlessMode().RatioBonusAtk, 0);

  // From here the dragon can fall. The long patience leaves the run time to end in defeat.
  pilot.immortal = false;
  pilot.ability = Ability::Newcomer();
  pilot.patienceSeconds = 1200;
  const int coins = Save::GetCoin();
  const BattleReport report = PlayToResult(pilot);
  EXPECT_EQ(report.result, "defeat");
  EXPECT_EQ(Save::GetCoin(), coins + report.coins);
  EXPECT_GT(report.coins, 0);
}

TEST_F(ModesJourney, ABossPaysItsTableOnceADayAndAgainAfterMidnight) {
  Loadout{.dragon = 0, .stars = 4, .grade = 5}.Equip();
  // Starts and ends on the boss map, so that calls can follow one another. isPaid tells whether
  // the table's reward is still due today; the coins of the battle itself are paid either way.
  const auto win = [&](bool isPaid) {
    game->Tap("boss3");
    game->UntilScreen("UISelectModeLevelBoss", 2);
    // The set-up offers the next difficulty still to win today; this is the same one again.
    game->Tap("modeEasy");
    game->Tap("btnPlay");
    UntilInPlay();
    EXPECT_EQ(RunningProfile().CurrentLevelSelect, 3);
    Autopilot pilot(*game);
    pilot.immortal = true;
    const int coins = Save::GetCoin();
    const BattleReport report = pilot.Play();
    EXPECT_EQ(report.result, "victory");
    game->Wait(2);
    EXPECT_EQ(game->Shows("already won"), !isPaid);
    game->Tap("btnNext");
    game->UntilScreen("UISelectLevelBoss", 10);
    // Bosses count from 1 and the table's rows from 0, so boss 3 is at index 2.
    const int tableCoins = Tables().DataRewardBossMode.RewardsOf(TypeModeLevel::Easy).at(2).dictGifts.front().amount;
    EXPECT_EQ(Save::GetCoin(), coins + report.coins + (isPaid ? tableCoins : 0));
    EXPECT_TRUE(Save::GetSuccessLevelBossMode(3, TypeModeLevel::Easy));
  };

  OpenMap();
  game->Tap("bossMode");
  game->UntilScreen("UISelectLevelBoss", 2);
  win(/*isPaid=*/true);
  win(/*isPaid=*/false);

  // Two seconds before midnight, so the three seconds of waiting end at 00:00:01 on the next day,
  // with the boss map still open.
  Clock::Set(*DateTime::Parse("2026-03-04 23:59:58"));
  game->Wait(3);
  EXPECT_FALSE(Save::GetSuccessLevelBossMode(3, TypeModeLevel::Easy)) << "the map's countdown cleared the day";
  win(/*isPaid=*/true);
}

TEST_F(ModesJourney, TheNewsOfAModeComesOnceAndLeadsIntoItAndALockedOneSaysWhatOpensIt) {
  SavedKey<bool>(Store::Cloud, "IsNotiUnlockBossMode", true).Set(true);
  // Level 9 lies between the locks: the boss mode, which asks for 7, is open, while boss 3 asks
  // for 10 and the endless run for 14.
  Save::SetLevelReached(9);
  OpenMap();
  game->UntilScreen("PopupOpenBossMode", 2);
  game->Tap("btnPlayNow");
  game->UntilScreen("UISelectLevelBoss", 2);
  EXPECT_FALSE(game->IsOpen("PopupOpenBossMode"));
  game->Tap("boss3");
  EXPECT_TRUE(game->Shows("Clear level 10"));
  game->Back();
  game->Back();
  game->Tap("btnPlayEndless");
  EXPECT_TRUE(game->Shows("Clear level 14"));

  Restart();
  OpenMap();
  // Gives a popup that opens late the time to appear before the screens are listed.
  game->Wait(1);
  EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("UISelectLevelMap")) << "the news comes once";
  // Lowered with the map already open, so the tap has to go by the level as it is now.
  Save::SetLevelReached(5);
  game->Tap("bossMode");
  EXPECT_TRUE(game->Shows("Clear level 7"));
}

}  // namespace
}  // namespace pyre
