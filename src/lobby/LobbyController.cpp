/*
 * Starts the lobby scene, hides and shows its main panel, and routes the back key. On start it
 * settles saved data and game state first, then builds the home page, tabs and shop, and only then
 * reopens the last screen. The stack hooks lead back here to hide or show the main panel, and
 * showing it also restarts the pause before the greetings. Closing works through the screen stack
 * in GameManager, while the popup layers help decide which screen is in front.
 */
#include "lobby/LobbyController.h"

#include "engine/data/Localization.h"
#include "engine/platform/Input.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/Popups.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/TabViewController.h"
#include "lobby/TutorialSteps.h"
#include "lobby/campaign/UISelectLevelMap.h"
#include "lobby/collection/UISelectDragon.h"
#include "lobby/home/UIMainLobby.h"
#include "online/ads/AdManager.h"
#include "online/services/Context.h"
#include "online/services/TesterAccess.h"
#include "progression/event/UIEvent.h"
#include "shop/UITopLobby.h"
#include "shop/page/UIShopIapNew.h"

namespace pyre {
namespace {

constexpr int kTesterTaps = 10;
constexpr float kTesterSeconds = 2;

/// The stars that these dragons are raised to, once, in an older save that already owns them.
constexpr std::pair<TypeDragon, int> kMigratedStars[] = {
    {TypeDragon::Dragon04, 3}, {TypeDragon::Dragon07, 7}, {TypeDragon::Dragon11, 7},
    {TypeDragon::Dragon12, 7}, {TypeDragon::Dragon13, 7},
};

// Installed once for the whole game, so each call looks up the lobby afresh and does nothing when
// there is none.
struct StackHooks final : LobbyMainHooks {
  void HideMain() override {
    if (const auto lobby = LobbyController::Existing()) lobby->HideMain();
  }
  void ShowMain() override {
    if (const auto lobby = LobbyController::Existing()) lobby->ShowMain();
  }
};

void SetDataDragon() {
  if (PlayerDataManager::IsSetDataChangeDragon()) return;
  // The save is marked even if no dragon qualifies, so one unlocked later is not raised. Stars
  // only go up: Dragon07 at 5 becomes 7, and at 8 it stays 8.
  PlayerDataManager::SetDataChangeDragon();
  for (const auto& [dragon, stars] : kMigratedStars) {
    const int type = ToInt(dragon);
    if (PlayerDataManager::GetUnlockDragon(type) && PlayerDataManager::GetStarDragon(type) < stars) {
      PlayerDataManager::SetStarDragon(type, stars);
    }
  }
}

void WarnOfOtherDevice() {
  if (!LobbyModes().IsMultiDevice()) return;
  DialogBehaviour::Instance()->ShowDialogConfirm(StringLocalize::tit_Warning(), Localize("lb_other_account_login"),
                                                 Context::ExitGame);
}

/// Drops what the last battle left behind. Its boosters were paid for once, and must not reach the next one.
void EnterLobbyState() {
  GameManager& game = *GameManager::Instance();
  game.isNoBack = false;
  game.currentScreen = TypeScreenGame::LOBBY;
  Profile& profile = game.profile();
  profile.CurrentGameMode = GameMode::CAMPAIGN;
  profile.IsSelectedAdvancedTech = {};
  profile.typeAdvancedTech_Video = -1;
}

/// The screen that the player sees in front: a popup that opened later may still lie under one of the upper layer.
UICanvas* FrontScreen(const Node* lowerLayer, const Node* upperLayer) {
  UICanvas* front = GameManager::Instance()->TopScreen();
  if (!front || front->GetNode()->Parent() != lowerLayer) return front;
  // There is no early exit, so the last upper-layer screen in stack order wins. With A on the
  // upper layer and B opened after it on the lower one, the top is B but the front is A.
  for (const auto& screen : GameManager::Instance()->uiStack) {
    if (screen->GetNode()->Parent() == upperLayer) front = screen;
  }
  return front;
}

/// False when the screen threw.
bool PressBack(UICanvas& screen) {
  bool hasEnded = false;
  Guard(&screen, [&] {
    screen.OnBackPressed();
    // Reached only if the call above returns, so a throw leaves the flag false.
    hasEnded = true;
  });
  return hasEnded;
}

}  // namespace

PYRE_BEHAVIOUR(LobbyController);

void LobbyController::InstallStackHooks() { InstallHooks<LobbyMainHooks>(std::make_unique<StackHooks>()); }

void LobbyController::Bind(Fields& fields) {
  fields.Required("uiTopLobby", uiTopLobby);
  fields.Required("uiMainLobby", uiMainLobby);
  fields.Required("tabViewController", tabViewController);
  fields.Required("canvasMain", canvasMain);
  fields.Required("canvasBottom", canvasBottom);
  fields.Required("bodyTranform", bodyTranform);
  fields.Required("popupIAPTranform", popupIAPTranform);
  fields.Required("popupTranform1", popupTranform1);
  fields.Required("popupTranform2", popupTranform2);
  fields.Required("panelShopIAPTranform", panelShopIAPTranform);
  fields.Required("panelSelectDragonTranform", panelSelectDragonTranform);
  BindCampaign(fields);
  BindCollection(fields);
  BindRewards(fields);
  BindEvent(fields);
  BindShop(fields);
  Offer("Hack", &LobbyController::Hack);
  Offer("TestVideo", &LobbyController::TestVideo);
}

void LobbyController::OnAwake() {
  // Passes the service's signal on, so that lobby screens can listen to the hub instead.
  Service<Localization>().languageChanged.Add(this, [this] { actionUpdateLanguage(); });
}

void LobbyController::OnStart() {
  SetDataDragon();
  WarnOfOtherDevice();
  EnterLobbyState();
  PlaceGiftBox();
  SoundManager::Instance()->PlayMusicBGLobby();

  uiMainLobby->InitDragonMain();
  tabViewController->Init();
  SetUpShop();
  // Comes before the tutorial, which asks whether the map is already shown.
  ReopenLastScreen();

  SetUpEvent();
  StartTutorial();
  CheckTutorials();
  GreetSoon();
  ForeseeScreens();
}

/// The other pages and the map are a tap away: their art is read while the home page shows, so that none of them
/// stalls when it first opens.
void LobbyController::ForeseeScreens() const {
  ArtCatalog& catalog = Service<ArtCatalog>();
  for (const Behaviour* screen :
       std::initializer_list<const Behaviour*>{uiShopIAP, uiSelectDragon, uiEvent, uiSelectLevelMap}) {
    if (screen) catalog.ExpectArtOf(*screen->GetNode());
  }
}

/// The greetings wait under a reopened screen until it closes.
void LobbyController::ReopenLastScreen() {
  const TypeScreenLooby last = GameManager::Instance()->currentScreenLobby;
  // The online screens need both the unlock and a connection now; without them the lobby stays on
  // the home page.
  const bool isOnlineOpen = IsWorldScoreUnlocked() && CanPlayOnline();
  if (last == TypeScreenLooby::SELECT_LEVEL) {
    OpenUISelectLevelMap();
  } else if (last == TypeScreenLooby::SELECT_LEVEL_BOSS) {
    OpenUISelectLevelBoss();
  } else if (last == TypeScreenLooby::SELECT_WS && isOnlineOpen) {
    LobbyModes().OpenPopupPreStartWS();
  } else if (last == TypeScreenLooby::SELECT_PVP && isOnlineOpen) {
    LobbyModes().OpenPopupRankingPvp1vs1();
  }
}

void LobbyController::StartTutorial() {
  if (TutorialSteps::IsDue(StepTut::Go_Lobby_1) && IsMapShown()) return;
  TutorialSteps::PointAt(StepTut::Go_Select_Dragon_Lvl_1, uiMainLobby->dragon.front()->GetNode());
}

void LobbyController::CheckTutorials() {
  if (TutorialSteps::IsDue(StepTut::Equip_RS)) LockCollectionScroll();
  if (TutorialSteps::IsDue(StepTut::Select_Level_2)) {
    LockMapScroll();
    tabViewController->ActiveScroll(false);
  }
}

void LobbyController::HideMain() {
  // The flag makes repeated calls harmless: a second full screen over the first changes nothing.
  if (!std::exchange(isHidingMain, true)) SetMainVisible(false);
}

void LobbyController::ShowMain() {
  // Runs even if the main panel was never hidden, because a popup that left it visible may have
  // been the last to close.
  GreetSoon();
  if (!std::exchange(isHidingMain, false)) return;
  SetMainVisible(true);
  uiMainLobby->InitDragonMain();
}

void LobbyController::SetMainVisible(bool isVisible) {
  for (const auto& panel : {canvasMain, canvasBottom}) {
    panel->SetAlpha(isVisible ? 1 : 0);
    panel->SetInteractable(isVisible);
  }
  // The bottom bar is only made transparent and unresponsive, whereas the main canvas is also
  // deactivated.
  canvasMain->SetActive(isVisible);
  uiMainLobby->ShowMain(isVisible);
}

void LobbyController::OnFrame() {
  if (Service<Input>().BackPressed()) OnBackKey();
}

// One press does one thing: it backs out of the front screen, else returns to the home page, else
// offers to exit. Nothing happens while a wait flag is set or the tutorial runs.
void LobbyController::OnBackKey() {
  GameManager& game = *GameManager::Instance();
  if (game.isNoBack || game.isNoBackWaiting || game.isNoBackWaitingNet || Hooks<TutorialHooks>().IsRunning()) return;
  if (UICanvas* front = FrontScreen(popupTranform1, popupTranform2)) {
    PressBack(*front);
  } else if (tabViewController->currentIndexChooser == TabViewController::kHome) {
    DialogBehaviour::Instance()->ShowDialogExit();
  } else {
    tabViewController->OnChooseElementFromSelection(TabViewController::kHome);
  }
}

void LobbyController::CloseAllPopup() {
  GameManager& game = *GameManager::Instance();
  while (UICanvas* top = game.TopScreen()) {
    const std::size_t openBefore = game.uiStack.size();
    // A screen may refuse to close, throw, or open another in its place. If three screens are open
    // and still three after the press, the loop stops, as it would otherwise never end.
    if (!PressBack(*top) || game.uiStack.size() >= openBefore) return;
  }
}

void LobbyController::GoShopIAP() {
  CloseAllPopup();
  tabViewController->OnChooseElementFromSelection(TabViewController::kShop);
}

void LobbyController::OpenPoppCheckUnlock(const std::string& strUnlock, const std::string& strRequirementUnlock,
                                          const Sprite* spr) {
  // The strings are copied into the callback, which may run a frame later. Only the pointer to the
  // sprite is copied, so the sprite must live until then.
  OpenCached(popupCheckUnlock, PathPrefabs::POPUP_CHECK_UNLOCK, popupTranform2, [=](PopupCheckUnlock& popup) {
    popup.InitInfo(strUnlock, strRequirementUnlock, spr);
    popup.Show(true, false);
  });
}

void LobbyController::ShowFullScreen(UICanvas& screen, Action onOpen, Action onClose) {
  // Both actions are set before showing, and even when empty, so that a kept screen does not run
  // those of an earlier opening.
  screen.SetActionOpen(std::move(onOpen));
  screen.SetActionClose(std::move(onClose));
  screen.Show(true, true);
}

void LobbyController::ShowPageAsScreen(UICanvas& page, Node* layer, Action onOpen, Action onClose) {
  // Open popups lie on higher layers, so they wait under the page until it closes.
  std::vector<std::pair<Ref<Node>, Ref<Node>>> lowered;
  // Walks a copy of the stack, so moving nodes cannot disturb the loop. Each popup is stored with
  // its own layer, since the two popup layers may both have some open.
  for (const auto& screen : std::vector(GameManager::Instance()->uiStack)) {
    Node* home = screen ? screen->GetNode()->Parent() : nullptr;
    if (home != popupTranform1 && home != popupTranform2) continue;
    lowered.emplace_back(screen->GetNode(), home);
    screen->GetNode()->SetParent(layer, false);
  }
  // Moved after the popups, so that the page comes later among the layer's children and lies over
  // them.
  page.GetNode()->SetParent(layer, false);
  ShowFullScreen(page, std::move(onOpen), [lowered, onClose = std::move(onClose)] {
    // The popups go back before the caller's close action runs, so that action finds them on their
    // usual layers. One destroyed in the meantime is skipped.
    for (const auto& [popup, home] : lowered) {
      if (popup) popup->SetParent(home, false);
    }
    if (onClose) onClose();
  });
}

DragonLobbyController* LobbyController::dragonLobbyController() {
  // Made on first use and attached to the lobby's own node, so its kept models are shared by the
  // screens that ask here.
  return &GetNode()->GetOrAdd<DragonLobbyController>();
}

// Ten quick taps open the tester's panel, for a tester only: anyone else's taps are not even counted.
void LobbyController::Hack() {
  // The first tap starts the window and later ones only count. After two seconds, 10 taps open the
  // panel and 9 do not; either way the count returns to 0, so the next tap starts a new window.
  if (!IsTester() || indexHack++ > 0) return;
  Timers::After(this, kTesterSeconds, [this] {
    if (std::exchange(indexHack, 0) >= kTesterTaps) LobbyModes().OpenTesterPanel(popupTranform2);
  });
}

void LobbyController::TestVideo() {
  // The reward callback is empty, so watching this video grants nothing.
  WarnIfNoVideo(AdManager::Instance()->ShowAdsReward([](auto...) {}, "Test", false));
}

}  // namespace pyre
