/*
 * Changes settings, language, profile and rating through the lobby's screens, and plays the story
 * intro with and without taps. Choices are made by tapping and then read back from the save, the
 * device preferences or the sound manager, in one case after a restart. The story tests have a
 * fixture of their own, which loads the intro at once and counts how often the lobby is loaded.
 */
#include "engine/data/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/sound/SoundManager.h"
#include "progression/RewardsTest.h"

namespace pyre {
namespace {

using SettingsJourney = RewardsTest;

TEST_F(SettingsJourney, ChoicesOutlastARestart) {
  EnterLobby();
  for (const char* control : {"Settings", "sliderMusic", "switchVibration", "btnTouch"}) game->Tap(control);
  Restart();
  // A tap on the slider lands near its middle, hence about half volume. The effects' volume was
  // not touched and stays full.
  EXPECT_NEAR(SoundManager::Instance()->ValueBGMusic(), 0.5f, 0.05f);
  EXPECT_EQ(SoundManager::Instance()->ValueFXSound(), 1);
  EXPECT_EQ(Save::GetVibration(), 0);
  EXPECT_EQ(Save::GetSteering(), TypeControl::TOUCH);
}

TEST_F(SettingsJourney, ALanguageIsPickedThenApplied) {
  // A stored language that the game does not have falls back to English.
  DevicePreferences().SetString("Language", "Draconic");
  EnterLobby();
  game->Tap("Settings");
  game->Tap("btnLanguage");
  EXPECT_EQ(DevicePreferences().GetString("Language"), "English");
  game->Tap("spanish");
  // Apply can be tapped only while the picked language differs from the one in use.
  EXPECT_TRUE(Offers("btnApply"));
  game->Tap("english");
  EXPECT_FALSE(Offers("btnApply"));
  game->Tap("spanish");
  game->Tap("btnApply");
  game->Wait(0.4f);
  EXPECT_TRUE(game->Shows("En uso")) << "the greyed button says why it is greyed";
  game->Back();
  EXPECT_TRUE(game->Shows("Vibración"));
  EXPECT_EQ(DevicePreferences().GetString("Language"), "Spanish");
}

TEST_F(SettingsJourney, TheProfileSortsByStarsAndTakesAName) {
  for (const auto& [type, stars] : {std::pair(0, 3), {1, 1}, {2, 5}, {4, 5}}) {
    Save::SetUnlockDragon(type, true);
    Save::SetStarDragon(type, stars);
  }
  EnterLobby();
  game->Tap("btnAvatar");
  game->Wait(0.4f);
  EXPECT_TRUE(game->Shows("4/13"));
  const auto& cells = Lobby().popupTranform1->Find("dragons/cells")->Children();
  // Sorted by stars, most first. Types 2 and 4 both have five, and the higher type comes first.
  const int order[] = {4, 2, 0, 1};
  for (std::size_t place = 0; place < std::size(order); ++place) {
    EXPECT_EQ(cells.at(place)->Find("imgIcon")->Get<Image>()->GetSprite(),
              Tables().dataUILobby.GetIconDragon(order[place]).Get());
  }

  game->Tap("btnChangeName");
  game->Wait(0.4f);
  // Two letters but three bytes in UTF-8, so the minimum of three has to count characters.
  game->Type("ñu");
  game->Tap("btnConfirm");
  EXPECT_TRUE(game->Shows("at least 3"));
  game->Tap("inpName");
  game->Type("s");
  EXPECT_FALSE(game->Shows("at least 3"));
  game->Tap("btnConfirm");
  EXPECT_EQ(Save::GetUserName(), "ñus");
  EXPECT_TRUE(game->Shows("ñus"));
}

TEST_F(SettingsJourney, TheRatingIsPutOffOnceAndGivenOnce) {
  const auto isAsked = [this] {
    // Every call starts with no screens open and the request switched on, so only the stored
    // rating state decides whether the popup comes.
    GameManager::Instance()->uiStack.clear();
    RunningProfile().IsShowRate = true;
    EnterLobby();
    return game->IsOpen("PopupRateGame");
  };
  // The popup may be put off twice, and after that it stays away until the stored state is reset
  // below.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(isAsked());
    game->Tap("Later");
  }
  EXPECT_FALSE(isAsked());

  Drive("set RateGame 0");
  ASSERT_TRUE(isAsked());
  // No rating can be sent before a star has been picked.
  EXPECT_FALSE(Offers("btnConfirm"));
  game->Tap("star3");
  game->Tap("btnConfirm");
  EXPECT_FALSE(isAsked());
}

class StoryJourney : public RewardsTest {
 protected:
  StoryJourney() {
    // Subscribed before the intro is loaded, so no load of the lobby goes uncounted.
    Service<Scenes>().loaded.Add(Life(), [this](int scene) { lobbyLoads += scene == LoadingScene::kLobby; });
    game->LoadScene(LoadingScene::kIntro);
  }

  int lobbyLoads = 0;
};

TEST_F(StoryJourney, UntouchedItTellsAllThreeChapters) {
  // The untouched story must last longer than 46 seconds and then reach the lobby within another
  // 1.5.
  game->Wait(46);
  EXPECT_EQ(game->Scene(), LoadingScene::kIntro);
  game->UntilScene(LoadingScene::kLobby, 1.5f);
}

TEST_F(StoryJourney, ItGoesBackAndSkipsJustBeforeItsTimeIsUp) {
  game->Wait(1);
  EXPECT_FALSE(Offers("btnBack"));
  game->Tap("btnNextBig");
  game->Wait(2);
  EXPECT_TRUE(game->Shows("Chapter 2"));
  game->Tap("btnBack");
  // Going back has to start the first chapter's time again, since it is still on show 15 seconds
  // later.
  game->Wait(15);
  EXPECT_TRUE(game->Shows("Chapter 1"));
  game->Tap("btnSkip");
  game->Wait(20);
  // The skip comes shortly before the chapter would end by itself, and the two together must load
  // the lobby only once.
  EXPECT_EQ(lobbyLoads, 1);
}

}  // namespace
}  // namespace pyre
