// The two screens that end a boss-mode battle. Both lead back to the boss mode's map.
#include "battle/flow/GameController.h"
#include "battle/screens/ResultScreen.h"
#include "engine/data/Localization.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "modes/bossmode/BossModeController.h"

namespace pyre {
namespace {

constexpr const char* kCoinTag = "endgame_bossMode";

void SetLobbyToBossMap() { GameManager::Instance()->currentScreenLobby = TypeScreenLooby::SELECT_LEVEL_BOSS; }

/// A boss beaten. The first win of a boss at a difficulty each day pays its table, with random kinds drawn.
class UiVictoryBossMode final : public VictoryScreen {
 private:
  void SetInfo() override {
    const int lvl = RunningProfile().CurrentLevelSelect;
    const auto difficulty = static_cast<TypeModeLevel>(RunningProfile().CurrentModeSelect);
    SetHeading(Localize("tit_boss", lvl), Localize("lb_noti_mission_boss"));
    const bool wonToday = PlayerDataManager::GetSuccessLevelBossMode(lvl, difficulty);
    SetRewardGifts(wonToday ? GiftList() : BossModeController::RewardsOf(lvl, difficulty), kCoinTag);
    PayCoins(kCoinTag, "video_endgame");
    PlayerDataManager::SetSuccessLevelBossMode(lvl, difficulty, true);
    GameManager::Instance()->isJustSuccessLevel = true;
  }

  void OnClickBtnNext() override {
    SetLobbyToBossMap();
    OnBackPressed();
  }
};

/// A boss that won, with the deals under it.
class UiLoseBossMode final : public DefeatScreen {
 private:
  void SetInfo() override {
    SetHeading(Localize("tit_boss", RunningProfile().CurrentLevelSelect), Localize("lb_noti_mission_boss"));
    PayCoins("endgame", "video_endgame");
    ShowIconSale(/*withSeasonal=*/true);
  }

  void OnClickBtnNext() override {
    SetLobbyToBossMap();
    OnBackPressed();
  }
};

}  // namespace

PYRE_BEHAVIOUR(UiVictoryBossMode);
PYRE_BEHAVIOUR(UiLoseBossMode);

}  // namespace pyre
