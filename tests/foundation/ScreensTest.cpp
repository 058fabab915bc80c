/*
 * Runs the game's screens, dialogs, toasts, loading and event bus through their public calls and
 * checks the order and number of their effects. The fixture skips the boot, and the actions it
 * hands out through Noting write a word each into notes, so one comparison shows what ran, how
 * often and in which order. Waiting moves the game on by the given seconds, which is why several
 * expectations depend on the sum of the waits before them.
 */
#include "engine/scene/Template.h"
#include "foundation/Hooks.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/screens/Popups.h"
#include "foundation/screens/Toasts.h"
#include "foundation/screens/WaitingCanvas.h"
#include "support/GameTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

class ScreensTest : public GameTest {
 protected:
  ScreensTest() { game->SkipBoot(); }
  static UICanvas* NewScreen() { return Node::Create("screen")->Add<UICanvas>(); }
  Action Noting(const char* what) {
    return [this, what] { notes.push_back(what); };
  }

  std::vector<std::string> notes;
};

TEST_F(ScreensTest, AScreenRemovesItsOwnEntryAndTheLastBringsTheLobbyBack) {
  // A local struct cannot use the variables of the test around it, so the hooks report through
  // Service<int>: 0 for hidden and 1 for shown.
  struct Lobby final : LobbyMainHooks {
    void HideMain() override { Service<int>() = 0; }
    void ShowMain() override { Service<int>() = 1; }
  };
  InstallHooks<LobbyMainHooks>(std::make_unique<Lobby>());
  GameManager::Instance()->currentScreen = TypeScreenGame::LOBBY;
  UICanvas* first = NewScreen();
  UICanvas* second = NewScreen();
  first->Show(true, true);
  second->Show(true, false);
  // Showing an open screen again must not add a second entry, or the single back press below would
  // leave one behind and the lobby would stay hidden.
  second->Show(true, false);
  // The first screen closes while it lies under the second. It has to take out its own entry and
  // not the top one.
  first->Show(false, true);
  EXPECT_EQ(GameManager::Instance()->TopScreen(), second);
  EXPECT_EQ(Service<int>(), 0);
  second->OnBackPressed();
  EXPECT_EQ(GameManager::Instance()->TopScreen(), nullptr);
  EXPECT_EQ(Service<int>(), 1);
}

TEST_F(ScreensTest, EachOpeningRunsOnlyTheLatestAction) {
  UICanvas* screen = NewScreen();
  screen->SetActionOpen(Noting("older"));
  screen->SetActionOpen(Noting("newer"));
  screen->SetActionClose(Noting("closed"));
  // Open actions pile up, and an opening uses up the latest one left: the first runs newer and the
  // last runs older. The repeated true and the repeated false change nothing, so they run nothing.
  for (const bool show : {true, true, false, false, true}) screen->Show(show, true);
  EXPECT_THAT(notes, ElementsAre("newer", "closed", "older"));
}

TEST_F(ScreensTest, AQuestionRunsOnlyTheAnswerGiven) {
  for (const char* button : {"btnYes", "btnNo"}) {
    DialogBehaviour::Instance()->ShowDialogYesNo("Title", "Sure?", "Do", "Leave it", Noting("yes"), Noting("no"));
    game->Tap(button);
    EXPECT_FALSE(game->IsOpen("DialogBehaviour"));
  }
  // The exit dialog is shown through the same class, and its yes must not run an answer left from
  // the questions before: notes still holds just two words.
  DialogBehaviour::Instance()->ShowDialogExit();
  game->Tap("btnYes");
  EXPECT_THAT(notes, ElementsAre("yes", "no"));
  EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

TEST_F(ScreensTest, OnlyTheLatestWaitTimesOutEvenWhilePaused) {
  Time::SetScale(0);
  WaitingCanvas::Instance()->Show("", Noting("first"), 2);
  game->Wait(1);
  // The second wait starts at 1 and ends at 3. At 2.5 the first would have run out, so the flag
  // still being set shows that it was replaced. At 3.5 the second has run out and only its action
  // was run.
  WaitingCanvas::Instance()->Show("", Noting("second"), 2);
  game->Wait(1.5f);
  EXPECT_TRUE(GameManager::Instance()->isNoBackWaiting);
  game->Wait(1);
  EXPECT_FALSE(GameManager::Instance()->isNoBackWaiting);
  EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(ScreensTest, AScreenIsLoadedOnceAndThenHandedOverInsideTheCall) {
  Ref<PopupCheckUnlock> kept;
  int deliveries = 0;
  const auto open = [&] {
    const auto keep = [&](PopupCheckUnlock* loaded) {
      kept = loaded;
      ++deliveries;
    };
    GameManager::Instance()->GetInstanceAsync(kept, keep, PathPrefabs::POPUP_CHECK_UNLOCK, nullptr);
  };
  open();
  // The first request has delivered nothing when it returns. After one frame the second delivers
  // before it returns, which makes 2, and both share a single popup in the scene.
  EXPECT_EQ(deliveries, 0);
  game->RunFrames(1);
  open();
  EXPECT_EQ(deliveries, 2);
  EXPECT_EQ(FindAllInScene<PopupCheckUnlock>().size(), 1u);
}

TEST_F(ScreensTest, ToastsFollowOneAnotherAndAllGo) {
  for (const char* line : {"one", "two"}) ToastController::Instance()->ShowToast(line);
  // At 0.2 seconds the first toast is up and the second waits its turn. At 0.6 the second is
  // showing, and at 2.6 no toast is left in the scene.
  game->Wait(0.2f);
  EXPECT_TRUE(game->Shows("one") && !game->Shows("two"));
  game->Wait(0.4f);
  EXPECT_TRUE(game->Shows("two"));
  game->Wait(2);
  EXPECT_TRUE(FindAllInScene<ElementToast>().empty());
}

TEST_F(ScreensTest, ASecondGameManagerDestroysItself) {
  const Ref<GameManager> first = GameManager::Instance();
  const Ref<Node> second = Template::Load("GameManager").Instantiate();
  // The copy is already gone when Instantiate returns, so the reference reads as empty and the
  // first manager stays the instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(GameManager::Instance(), first);
}

TEST_F(ScreensTest, ASceneThatIsTornDownRevivesNoSingleton) {
  struct Chatterer final : Behaviour {
    void OnDisable() override { foundToasts = ToastController::Instance() != nullptr; }
    bool& foundToasts = Service<bool>();
  };
  // Starts as true so that false can only mean that OnDisable ran during the teardown and got no
  // toast controller.
  Service<bool>() = true;
  Node::Create("chatterer")->Add<Chatterer>();
  game->LoadScene(LoadingScene::kLoading);
  EXPECT_FALSE(Service<bool>());
}

TEST_F(ScreensTest, TheDirectLoaderCoversTheScreenUntilTheNextScene) {
  NewScreen()->Show(true, false);
  LoadingScene::Instance().LoadLevel(LoadingScene::kSplash);
  // The open screen is dropped from the list at once, before the next scene has arrived.
  EXPECT_EQ(GameManager::Instance()->TopScreen(), nullptr);
  game->UntilScene(LoadingScene::kSplash);
  EXPECT_EQ(FindInScene<LoadingScene>(), nullptr);
}

TEST_F(ScreensTest, AMessageReachesOnlyLivingListenersOfItsOwnClass) {
  EventManager& bus = EventManager::Instance();
  // The bus may already hold listeners of the game, so the count is compared with this one and not
  // with zero.
  const int before = bus.DelegateLookupCount();
  Node* listener = Node::Create("listener");
  bus.AddListener<EventText>(listener, [&](const EventText& event) { notes.push_back(event.str); });
  bus.AddListener<GameEvent>(listener, [&](const GameEvent&) { notes.push_back("base"); });
  // Two listeners hang on the node, but the one for GameEvent must stay silent for an EventText,
  // so base never appears in notes.
  bus.Raise(EventText("heard"));
  listener->Destroy();
  bus.Raise(EventText("unheard"));
  EXPECT_THAT(notes, ElementsAre("heard"));
  EXPECT_EQ(bus.DelegateLookupCount(), before);
}

}  // namespace
}  // namespace pyre
