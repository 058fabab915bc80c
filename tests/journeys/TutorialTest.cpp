/*
 * Plays the tutorial as a player would, from a fresh install to the lobby with level three
 * reached, and checks how it copes with restarts, popups, missing coins, ignored lessons and
 * failures. The fixture reads the overlay's speech to know which lesson is up, and its required
 * control to know where to tap. Progress is judged by the step flags in the save, which outlive a
 * restart. The battle lessons come first, and the lobby steps follow in the order of the enum.
 */
#include <fstream>

#include "battle/hud/UiMainInGame.h"
#include "player/ShipController.h"

#include "dev/Autopilot.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInspection.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/UITutorial.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;
using enum StepTut;

constexpr Vec2 kLowerMiddle{360, 300};

class TutorialJourney : public BattleTest {
 protected:
  static TutorialController& Tutorial() { return *TutorialController::Instance(); }
  static Node* Required() { return Tutorial().uiTut->RequiredControl(); }
  static bool IsDone(StepTut step) { return Save::GetStateTutorial(step); }

  void UntilSaid(const std::string& key, float patience = Driver::kPatience) {
    game->Until([&] { return Says(key); }, key, patience);
  }

  // Compares with the localised text, so callers pass keys. An overlay without any text counts as
  // silent, which lets tests check that a lesson has gone.
  static bool Says(const std::string& key) {
    const Text* speech = Tutorial().uiTut->GetNode()->GetInChildren<Text>();
    return speech && speech->GetText() == Localize(key);
  }

  void UntilBattleInPlay() {
    game->Until([] { return GameController::Existing() && Battle().isActionIngame; }, "the battle to begin");
  }

  // Answers the first lesson and returns at once; a caller that needs the battle running waits for
  // it separately.
  void TakeOff() {
    UntilSaid("tut_move");
    game->Tap(kLowerMiddle);
  }

  // A failed ASSERT in a helper like this one leaves only the helper: the test itself runs on.
  void WinBattle() {
    UntilBattleInPlay();
    ASSERT_EQ(Autopilot(*game).Play().result, "victory");
  }

  // Writes the save as a won level 1 would leave it, so that the guide starts with its lobby
  // steps.
  void SkipFirstBattle() {
    Save::SetLevelReached(2);
    Save::SetSuccessLevel(1, TypeModeLevel::Easy, true);
    for (const StepTut step : {Move_Ship, Use_Skill_Ship, Collect_Item_Dragon_Ingame})
      Save::SetStateTutorial(step, true);
  }

  /// Taps the one control that the overlay leaves in reach.
  void FollowHand() {
    std::vector<UiItem> inReach;
    const auto isOffered = [&] {
      if (!Required()) return false;
      // Labels and items without a tap point cannot take a tap. Of the rest exactly one may
      // remain: with none the control is not ready yet, with two the overlay lets something else
      // through.
      inReach = InspectUi();
      std::erase_if(inReach, [](const UiItem& item) { return item.IsText() || !item.tapPoint; });
      return inReach.size() == 1;
    };
    game->Until(isOffered, "the hand to point at the only control in reach", 10);
    game->Wait(0.4f);
    // The tap goes to the required control, not to the item found in reach. If the two differ, the
    // step does not advance and the test notices.
    game->Tap(Camera::WorldToScreen(Required()->Position()));
    game->RunFrames(2);
  }

  // The flag is checked before each tap, so a step already done costs none. A step may need
  // several taps, for instance when the guide starts again from the home page; the count of steps
  // is the limit.
  void FollowHandUntilDone(StepTut last) {
    for (int taps = 0; !IsDone(last); ++taps) {
      ASSERT_LT(taps, CountOf<StepTut>());
      FollowHand();
    }
  }

  static void ExpectTeamComplete() {
    EXPECT_EQ(Save::GetPetChosenBySlot(0), 0);
    EXPECT_EQ(Save::GetRunestoneChosenBySlot(0), 0);
  }
};

TEST_F(TutorialJourney, AFreshInstallIsLedThroughEveryStepToLevelThree) {
  UntilSaid("tut_move");
  EXPECT_NEAR(Battle().shipController->GetNode()->LocalScale().x, 1, 0.01f) << "the dragon has landed";
  game->Wait(3);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Battle().Hud().GetTransformSkillShip(0)->IsActive());
  // No tap comes first: the autopilot's own input has to answer the lesson that holds time still.
  WinBattle();
  for (const StepTut step : {Move_Ship, Use_Skill_Ship, Collect_Item_Dragon_Ingame}) EXPECT_TRUE(IsDone(step));

  const int firstLevel = Save::GetLevelDragon(0);
  // Relies on the enum listing the steps in the order they are played. Here each step must take
  // exactly one tap.
  for (int index = ToInt(Go_SelectMap_1); index < CountOf<StepTut>(); ++index) {
    const auto step = static_cast<StepTut>(index);
    game->Until(Required, NameOf(step));
    // A confused player's moves change nothing.
    game->Back();
    game->Tap(Vec2{700, 1240});
    game->Drag({600, 900}, {100, 900}, 0.2f);
    ASSERT_FALSE(IsDone(step)) << NameOf(step);
    FollowHand();
    ASSERT_TRUE(IsDone(step)) << NameOf(step);
  }
  EXPECT_EQ(Save::GetLevelDragon(0), firstLevel + 1) << "the first level pays for the upgrade";
  ExpectTeamComplete();

  game->UntilScene(LoadingScene::kBattle);
  WinBattle();
  EXPECT_EQ(Required(), nullptr);
  game->Tap("btnNext");
  game->UntilScene(LoadingScene::kLobby);
  game->Wait(1);
  EXPECT_EQ(Save::GetLevelReached(), 3);
  EXPECT_TRUE(Tutorial().isDoneAllTutorials());
  EXPECT_FALSE(Tutorial().isRuningTutorials());
}

TEST_F(TutorialJourney, TheFirstFlightNeverLooksLostAndItsVictoryIsNotDarkened) {
  TakeOff();
  UntilBattleInPlay();
  // A share of full health: 1 is unhurt, and the battle may not bring it below a quarter.
  float lowest = 1;
  Autopilot pilot(*game);
  pilot.ability = Ability::Sweeper();
  pilot.afterEachFrame = [&] {
    if (!GameController::Existing()) return;
    const ShipController& dragon = *Battle().shipController;
    lowest = std::min(lowest, dragon.Hp / dragon.HpMax);
  };
  ASSERT_EQ(pilot.Play().result, "victory");
  EXPECT_GE(lowest, 0.25f) << "the health bar of a dragon that cannot fall never empties";

  game->Until(Required, "the guide to point at the next button");
  game->Wait(3);
  const CanvasGroup& sheet = *Tutorial().uiTut->GetNode()->Find("gBG")->Get<CanvasGroup>();
  EXPECT_EQ(sheet.GetAlpha(), 0) << "the first victory is seen in its own colours";
  EXPECT_TRUE(game->IsOpen("UiVictory"));
}

TEST_F(TutorialJourney, ItCanBeFinishedAfterARestartAtEveryStep) {
  UntilSaid("tut_move");
  Restart();
  UntilSaid("tut_move");
  game->Tap(kLowerMiddle);
  Restart();
  UntilBattleInPlay();
  EXPECT_EQ(Time::Scale(), 1) << "a step that is done is not repeated";
  UntilSaid("tut_skill");
  // This restart comes while the skill lesson is still open, so the battle won next has to
  // complete it.
  Restart();
  WinBattle();
  EXPECT_TRUE(IsDone(Use_Skill_Ship));

  // Closing the game on the victory screen or the map leads to the home page.
  for (int index = ToInt(Go_Select_Dragon_Lvl_1); index <= ToInt(Equip_RS); ++index) {
    Restart();
    FollowHandUntilDone(static_cast<StepTut>(index));
  }
  ExpectTeamComplete();

  Restart();
  game->UntilScene(LoadingScene::kLobby);
  game->Wait(1);
  EXPECT_TRUE(Tutorial().isDoneAllTutorials());
  EXPECT_FALSE(Tutorial().isRuningTutorials());
}

TEST_F(TutorialJourney, OnAWeekendTheGreetingsWaitUntilItLetsGo) {
  // A Saturday.
  Restart("2026-03-07 10:00:00");
  SkipFirstBattle();
  FollowHandUntilDone(Upgrade_Dragon);
  Restart();
  FollowHandUntilDone(Go_Play_Campaign);
  EXPECT_FALSE(GameManager::Instance()->isAutoShown7Day);

  WinBattle();
  game->Tap("btnNext");
  game->UntilScreen("UISelectLevelMap");
  game->Back();
  game->UntilScreen("UI7DayLogin");
  // The greeting must be the only open screen, not one of a stack.
  EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("UI7DayLogin"));
}

TEST_F(TutorialJourney, WithoutCoinsItGoesOnFromTheCollection) {
  SkipFirstBattle();
  Save::SetCoin(0);
  FollowHandUntilDone(Go_Play_Campaign);
  ExpectTeamComplete();
  game->UntilScene(LoadingScene::kBattle);
  EXPECT_EQ(RunningProfile().CurrentLevelSelect, 2);
}

TEST_F(TutorialJourney, AFingerHeldSinceTheFlyInStartsTheBattleByDragging) {
  game->UntilScene(LoadingScene::kBattle);
  // Pressed before the lesson speaks and never released, so no tap takes place; only the later
  // move may count.
  Service<Input>().PostPress(kLowerMiddle);
  UntilSaid("tut_move");
  game->Wait(1);
  EXPECT_FALSE(IsDone(Move_Ship));
  Service<Input>().PostMove(kLowerMiddle + Vec2{200, 0});
  game->RunFrames(2);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialJourney, IgnoredLessonsEndByThemselves) {
  TakeOff();
  for (const auto& [key, step] : {std::pair{"tut_borrow", Collect_Item_Dragon_Ingame}, {"tut_skill", Use_Skill_Ship}}) {
    UntilSaid(key);
    game->Until([] { return Time::Scale() == 1; }, "full speed", 10.1f);
    game->RunFrames(1);
    EXPECT_TRUE(IsDone(step)) << key;
    EXPECT_FALSE(Says(key));
  }
  EXPECT_TRUE(Battle().Hud().GetTransformSkillShip(0)->IsActive());
}

TEST_F(TutorialJourney, ALessonEndsWithItsLevelAndDoesNotReturnInTheNext) {
  TakeOff();
  UntilSaid("tut_skill");
  // The level ends in the middle of the lesson, which must still give back full speed.
  Battle().EndGame();
  game->RunFrames(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Says("tut_skill"));

  game->UntilScreen("UiVictory");
  FollowHandUntilDone(Go_Play_Campaign);
  UntilBattleInPlay();
  game->Wait(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Battle().Hud().GetTransformSkillShip(0)->IsActive());
}

TEST_F(TutorialJourney, ItMakesWayForAPopupAndComesBack) {
  SkipFirstBattle();
  UntilSaid("tut_team");
  Lobby().OpenPopupSetting();
  // Longer than the 4 s in which an unreachable control ends the tutorial in the next test: being
  // covered by a popup must not count as that.
  game->Wait(5);
  EXPECT_FALSE(Says("tut_team"));
  game->Tap("btnClose");
  FollowHandUntilDone(Upgrade_Dragon);
  // Giving up marks every step as done, so an open later step shows that the tutorial really
  // resumed.
  EXPECT_FALSE(IsDone(Equip_RS));
}

TEST_F(TutorialJourney, AControlThatCannotBeReachedEndsItAndFreesThePlayer) {
  SkipFirstBattle();
  UntilSaid("tut_team");
  Required()->SetActive(false);
  game->Wait(4);
  for (const StepTut step : ValuesOf<StepTut>()) EXPECT_TRUE(IsDone(step));
  // A swipe that turns the lobby's page proves that the overlay no longer blocks input.
  game->Drag({100, 900}, {650, 900}, 0.2f);
  game->Wait(1);
  EXPECT_EQ(Lobby().tabViewController->currentIndexChooser, TabViewController::kCollection);
}

TEST_F(TutorialJourney, AStepThatFailsEndsIt) {
  Tutorial().RunTutorials(Go_Lobby_1, nullptr);
  // Exactly one error is expected, and taking it also removes it from the engine's list.
  EXPECT_THAT(Engine::Current().TakeErrors(), testing::SizeIs(1));
  for (const StepTut step : ValuesOf<StepTut>()) EXPECT_TRUE(IsDone(step));
}

TEST_F(TutorialJourney, SwitchedOffRemotelyItShowsNothing) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // restart.
  std::ofstream(config.dataDir / "remote-config.json") << R"({"isShowTutorials": false})";
  Restart();
  UntilBattleInPlay();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Battle().Hud().GetTransformSkillShip(0)->IsActive());
  EXPECT_TRUE(Tutorial().isRuningTutorials()) << "the back key is dead until level 1 is won";
}

}  // namespace
}  // namespace pyre
