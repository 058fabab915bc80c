/*
 * Prepares a boss battle by giving LevelSetUp the boss mode's own title, zone, cost, rewards and
 * battle check. The difficulty buttons work out whether they are open or won from the saved boss
 * wins. They take the level from the running profile, so it must be chosen before they are
 * refreshed.
 */
#include "progression/bossmode/UISelectModeLevelBoss.h"

#include "battle/level/LevelController.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyModeHooks.h"
#include "lobby/campaign/CampaignRules.h"
#include "online/analytics/Analytics.h"

namespace pyre {
namespace {

/// A difficulty of a boss-mode level, which can be won once a day.
class ModeLevelBossLobby final : public DifficultyButton {
 public:
  void Bind(Fields& fields) override {
    DifficultyButton::Bind(fields);
    fields.Required("txtProcess", txtProcess);
  }

  void Refresh() override {
    DifficultyButton::Refresh();
    // A difficulty can be won once, so this reads "1/1" after the win and "0/1" before it. A
    // locked one shows "0/1" whatever is saved.
    txtProcess->SetText(FormatShown("{0}/{1}", IsUnLocked() && IsWon() ? 1 : 0, 1));
  }

  bool IsUnLocked() const override {
    const int level = RunningProfile().CurrentLevelSelect;
    // Passing the boss mode's own win lookup makes boss wins, not campaign wins, decide what is
    // open.
    return IsDifficultyOpen(PlayerDataManager::GetSuccessLevelBossMode, level, typeModeLevel);
  }

  bool IsWon() const override {
    return PlayerDataManager::GetSuccessLevelBossMode(RunningProfile().CurrentLevelSelect, typeModeLevel);
  }

 private:
  Ref<Text> txtProcess;
};

}  // namespace

PYRE_BEHAVIOUR(ModeLevelBossLobby);
PYRE_BEHAVIOUR(UISelectModeLevelBoss);

void UISelectModeLevelBoss::Bind(Fields& fields) {
  LevelSetUp::Bind(fields);
  fields.Required("imgBoss", imgBoss);
}

void UISelectModeLevelBoss::Show(bool isShown, bool isHideMain) {
  LevelSetUp::Show(isShown, isHideMain);
  // The picture is changed only on showing; hiding leaves it as it is.
  if (isShown) Tables().dataUILobby.listSprIconBossMode.at(Level() - 1).ShowOn(*imgBoss);
}

std::string UISelectModeLevelBoss::Title() const { return Localize("tit_boss", Level()); }

// Zones count from 0 and levels from 1. With three bosses to a zone, levels 1 to 3 give 0 and
// level 4 gives 1.
int UISelectModeLevelBoss::Zone() const { return (Level() - 1) / Helper::LEVEL_BOSS_OF_A_ZONE; }

int UISelectModeLevelBoss::EnergyCost() const { return RunningProfile().GetEnergyCostBossMode(Level()); }

GiftList UISelectModeLevelBoss::Rewards() const {
  // Levels beyond the authored rewards pay like the last authored one. If 10 were authored, level
  // 12 would be paid as level 10, from entry 9.
  const int paidAs = std::min(Level(), RewardCampaign::kAuthoredBossLevels);
  return Tables().DataRewardBossMode.RewardsOf(typeModeLevel).at(paidAs - 1).dictGifts;
}

bool UISelectModeLevelBoss::HasBattle() const {
  // The mode must be present and a level must exist under this boss's number; without the mode, no
  // level is looked up.
  return LobbyModes().HasBossMode() && LevelController::Find(Helper::Path_LevelBossMode + std::to_string(Level()));
}

void UISelectModeLevelBoss::OnClickBtnPlay() {
  SoundManager::Instance()->PlaySoundButton();
  // Comes before the payment, so a refused start costs nothing and loads nothing.
  if (!CheckCanStart()) return;
  PayForBattle(GameMode::BOSS_MODE);
  Analytics::LogGameBossMode();
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
}

}  // namespace pyre
