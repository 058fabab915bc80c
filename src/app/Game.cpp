#include "app/Game.h"

#include "app/DamagedSaveNotice.h"
#include "battle/flow/BattleFaults.h"
#include "battle/flow/GameController.h"
#include "devtools/Hack.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"
#include "foundation/rules/Utilities.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/Toasts.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "modes/Modes.h"
#include "net/Url.h"
#include "online/ApplicationStart.h"
#include "online/backend/BackendAddress.h"
#include "online/backend/LocalBackend.h"
#include "online/backend/SocketIoBackend.h"
#include "online/backend/ZentorIO.h"
#include "online/social/FBManager.h"
#include "progression/event/EventLoopManager.h"
#include "progression/gifts/Gifting.h"
#include "progression/settings/AccountHooks.h"
#include "progression/tutorial/TutorialController.h"
#include "pvp/PvpHooks.h"
#include "pvp/match/PvpMatch.h"
#include "shop/packs/BasePopupPack.h"

namespace pyre {
namespace {

void LoadSplash() { Service<Scenes>().Load(LoadingScene::kSplash); }

/// Once in a run, when the disk first refuses a write. The game goes on with what it has in memory.
struct UnsavedProgressNotice {
  UnsavedProgressNotice() {
    Engine::Current().OnPhase(Phase::End, [this] {
      const Scenes& scenes = Service<Scenes>();
      if (isTold || !DevicePreferences().WriteFault() || scenes.Current() < 0 || scenes.IsTearingDown()) return;
      isTold = true;
      Log::Warning(*DevicePreferences().WriteFault());
      ToastController::Instance()->ShowNotice(Localize("save_kept_in_memory"));
    });
  }

  bool isTold = false;
};

constexpr std::string_view kDeployedBackend = "auto";

/// The profile's account: the backend client's, and its social login.
struct OnlineAccount final : AccountHooks {
  bool IsFacebookLoggedIn() override { return Social().IsLoggedIn(); }
  void FirstLogin() override { ZentorIO::Instance().fbManager().FirstLogin(); }
  std::string ServerName() override { return ZentorIO::CurrentServer() == 1 ? "Test" : "Publish"; }
};

/// Points the backend client at the backend chosen. The game's own choice, when it lands on this machine, starts a
/// backend there if none answers; one given by address is left to whoever gave it.
void UseBackend(const std::string& choice) {
  if (choice.empty()) return;
  const bool isOwnChoice = choice == kDeployedBackend;
  Service<BackendSettings>().url = isOwnChoice ? "" : choice;
  Service<BackendSocketFactory>().make = MakeSocketIoBackend;
  const std::string url = ZentorIO::ServerUrl(ZentorIO::Server::Publish);
  const auto parsed = net::ParseUrl(url);
  if (isOwnChoice && parsed && IsLoopbackUrl(url)) EnsureLocalBackend();
}

}  // namespace

Game::Game(EngineConfig config) : engine(std::move(config)) {
  DevicePreferences();
  Service<UnsavedProgressNotice>();
  Service<Input>();
  Service<UiSystem>().onClickSound.Add(Life(), [] { SoundManager::Instance()->PlaySoundButton(); });
  LobbyController::InstallStackHooks();
  // Before the battle's forecast, which may meet the first fault.
  EndEachBattleAtItsFirstFault();
  GameController::ForeseeEachBattle();
  InstallPvpMatch();
  TutorialController::InstallHooks();
  InstallBattleGiftHooks();
  EventLoopManager::InstallFeatherHooks();
  InstallBattleShopHooks();
  InstallModes();
  InstallPvpHooks();
  InstallTesterPanel();
  UseBackend(engine.Config().backend);
  InstallHooks<AccountHooks>(std::make_unique<OnlineAccount>());
  ApplicationStart::OnStartBeforeSceneLoad();
}

void Game::Boot() {
  // Even the first words on the screen are in the player's language.
  Helper::SetLanguage();
  if (const auto& damaged = DevicePreferences().DamagedSave()) {
    DamagedSaveNotice::Show(*damaged, LoadSplash);
  } else {
    LoadSplash();
  }
}

}  // namespace pyre
