// The lobby's ways into the endless and boss modes. The other modes stay coming soon.
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyModeHooks.h"
#include "modes/BattleModeHooks.h"
#include "modes/ModePopups.h"
#include "modes/Modes.h"
#include "modes/bossmode/BossModeController.h"
#include "modes/endless/EndlessModeController.h"
#include "modes/worldscore/PreStartWS.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "modes/worldscore/TeamSelectWS.h"
#include "modes/worldscore/WorldScoreMode.h"
#include "online/backend/ZentorIO.h"

namespace pyre {
namespace {

/// A popup of the lobby's, made on first use and kept with the lobby.
template <class Popup>
Popup& Open(Ref<Popup>& kept, const std::string& path) {
  if (!kept) kept = GameManager::GetInstance(path, Lobby().popupTranform1)->Get<Popup>();
  return *kept;
}

/// The news of a mode comes as the map opens; it waits a frame, to stand on the stack above the map.
template <class Popup>
void OpenNews(Ref<Popup>& kept, const std::string& path, bool isHideMain) {
  Popup& popup = Open(kept, path);
  Timers::After(Lobby().ThisLife(), 0, [news = Ref<Popup>(&popup), isHideMain] {
    if (news) news->Show(true, isHideMain);
  });
}

class ModeLobbyHooks final : public LobbyModeHooks {
 public:
  bool IsLogined() override { return ZentorIO::IsLogined(); }

  bool HasOnlineModes() override { return true; }
  void OpenUiBattleMode() override { Hooks<BattleModeHooks>().OpenUiBattleMode(); }
  void OpenPopupRankingPvp1vs1() override { Hooks<BattleModeHooks>().OpenPopupRankingPvp1vs1(); }
  void OpenTesterPanel(Node* layer) override { Hooks<TesterPanelHooks>().OpenTesterPanel(layer); }
  void OpenPopupPreStartWS() override { OpenUiRankingWorldScore(); }
  void OpenPopupCheckUnlockWS() override { pyre::OpenPopupCheckUnlockWS(); }
  void OpenUIPrestartModeWS() override { OpenUIPreStartModeWS(); }
  void OpenPopupVictoryChestWS(int indexChest) override { pyre::OpenPopupVictoryChestWS(indexChest); }
  void OpenUISelectTeamWS(Action actionOpen, Action actionClose, int team, int turn) override {
    pyre::OpenUISelectTeamWS(std::move(actionOpen), std::move(actionClose), team, turn);
  }
  bool IsMultiDevice() override { return ZentorIO::Instance().multi_device; }

  bool HasEndlessMode() override { return true; }

  int StartEndlessRun() override {
    EndlessModeController& run = EndlessMode();
    run.Init();
    run.CurrentLevel = run.GetLevel(run.ListLevel);
    return run.CurrentLevel;
  }

  void OpenPopupOpenEndlessMode() override { OpenNews(openEndless, PathPrefabs::POPUP_OPEN_ENDLESS_MODE, false); }

  void OpenPopupLockEndlessMode() override {
    PopupNotiUnlockEndless& popup = Open(lockEndless, PathPrefabs::POPUP_LOCK_ENDLESS_MODE);
    popup.Init();
    popup.Show(true, false);
  }

  bool HasBossMode() override { return true; }
  void SetupLevelModeBoss() override { BossModeController::SetupLevelModeBoss(); }
  void ResetBossMode() override { BossModeController::Reset(); }

  void OpenPopupOpenBossMode() override { OpenNews(openBoss, PathPrefabs::POPUP_OPEN_BOSS_MODE, true); }

  void OpenPopupLockBossMode() override {
    PopupNotiUnlockBossMode& popup = Open(lockBoss, PathPrefabs::POPUP_LOCK_BOSS_MODE);
    popup.Init();
    popup.Show(true, false);
  }

  void OpenPopupLockLevelBossMode(int lvl) override {
    PopupNotiUnlockLevelBossMode& popup = Open(lockBossLevel, PathPrefabs::POPUP_LOCK_LEVEL_BOSS_MODE);
    popup.Init(lvl);
    popup.Show(true, false);
  }

 private:
  Ref<PopupOpenEndlessMode> openEndless;
  Ref<PopupNotiUnlockEndless> lockEndless;
  Ref<PopupOpenBossMode> openBoss;
  Ref<PopupNotiUnlockBossMode> lockBoss;
  Ref<PopupNotiUnlockLevelBossMode> lockBossLevel;
};

}  // namespace

// Until the lobby offers a choice of battles, its online button leads to the world score.
void BattleModeHooks::OpenUiBattleMode() {
  if (CanOpenWorldScore()) OpenUiRankingWorldScore();
}
void BattleModeHooks::OpenPopupRankingPvp1vs1() { LobbyModeHooks::ShowComingSoon(); }
// A game without the developer tools has no panel to open.
void TesterPanelHooks::OpenTesterPanel(Node* /*layer*/) {}

void InstallModes() {
  InstallHooks<LobbyModeHooks>(std::make_unique<ModeLobbyHooks>());
  EndlessMode();
  InstallWorldScoreMode();
}

}  // namespace pyre
