/*
 * Runs the set-up of a campaign level, with a plain start and one that follows a video. The level
 * comes from the profile, and the base class asks the overrides here for its title, zone, cost and
 * rewards. Both starts pass CheckCanStart and then CommitToBattle, which counts quests and takes
 * the payment. The video start also has a cooldown, kept on the device and checked again after
 * each use.
 */
#include "lobby/campaign/UISelectModeLevelMap.h"

#include "battle/level/LevelController.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/TutorialSteps.h"
#include "lobby/campaign/BoosterScreens.h"
#include "lobby/campaign/CampaignRules.h"
#include "online/ads/AdManager.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/AnalyticsNames.h"

namespace pyre {
namespace {

const SavedKey<std::string> kLastVideo(Store::Device, "TimeResetVideoPlayWithItem");

constexpr float kIconSeconds = 1;
// Indexed by the difficulty's number, so the order must follow TypeModeLevel.
constexpr std::array kDifficultyQuests = {TypeQuest::Play_Easy_Mode, TypeQuest::Play_Normal_Mode,
                                          TypeQuest::Play_Hard_Mode};

/// Seconds between two video starts; 0 switches them off.
int TimeResetVideo() { return ZentorRemoteConfig::GetIntConfig("timeresetvideo_playwithitem", 0); }

void UpdateQuest(TypeModeLevel difficulty) {
  Profile& profile = RunningProfile();
  const std::vector<int> team = Helper::GetSlotDragonEquiped();
  const auto teamHas = [&team](int (*chosenIn)(int slot)) {
    // A slot number of 0 or more means something is chosen there. One such slot in the team is
    // enough for the quest, which goes up by 1 however many slots qualify.
    return std::ranges::any_of(team, [chosenIn](int slot) { return chosenIn(slot) >= 0; });
  };
  profile.UpdateQuest(TypeQuest::Play_Dragon, 1);
  if (teamHas(PlayerDataManager::GetPetChosenBySlot)) profile.UpdateQuest(TypeQuest::Play_Pet, 1);
  if (teamHas(PlayerDataManager::GetRunestoneChosenBySlot)) profile.UpdateQuest(TypeQuest::Play_RS, 1);
  profile.UpdateQuest(kDifficultyQuests.at(ToInt(difficulty)), 1);
}

/// A difficulty of a campaign level.
class ModeLevelMapLobby final : public DifficultyButton {
 public:
  bool IsUnLocked() const override {
    const int level = RunningProfile().CurrentLevelSelect;
    // The level must be reached as well as the difficulty open, since a selected level can lie
    // beyond the progress.
    return level <= PlayerDataManager::GetLevelReached() &&
           IsDifficultyOpen(PlayerDataManager::GetSuccessLevel, level, typeModeLevel);
  }

  bool IsWon() const override {
    return PlayerDataManager::GetSuccessLevel(RunningProfile().CurrentLevelSelect, typeModeLevel);
  }
};

}  // namespace

PYRE_BEHAVIOUR(ModeLevelMapLobby);
PYRE_BEHAVIOUR(UISelectModeLevelMap);

void UISelectModeLevelMap::Bind(Fields& fields) {
  LevelSetUp::Bind(fields);
  fields.Required("txtRequire", txtRequire);
  fields.Required("txtUnlockLevel", txtUnlockLevel);
  fields.Required("btnPlayWithItem", btnPlayWithItem);
  fields.Required("imgIconItemVideo", imgIconItemVideo);
  fields.Required("uiPlayWithItem", uiPlayWithItem);
  Offer("OnClickPlayWithItem", &UISelectModeLevelMap::OnClickPlayWithItem);
}

void UISelectModeLevelMap::Init() {
  // The cooldown check and the icon timer start once; a second run would add another repeating
  // timer. The tutorial step below is tried at every opening.
  if (!std::exchange(isInited, true)) {
    GetTimeVideoPlayWithItem();
    ShowNextBoosterIcon();
    Timers::Every(this, kIconSeconds, [this] { ShowNextBoosterIcon(); });
  }
  if (TutorialSteps::Finish(StepTut::Select_Level_2))
    TutorialSteps::PointAt(StepTut::Go_Play_Campaign, btnPlay->GetNode());
}

std::string UISelectModeLevelMap::Title() const { return Localize("tit_LEVEL", Level()); }

// Levels 1 to 10 give zone 0, and level 11 gives zone 1.
int UISelectModeLevelMap::Zone() const { return (Level() - 1) / Helper::LEVEL_OF_A_ZONE; }

int UISelectModeLevelMap::EnergyCost() const { return RunningProfile().GetEnergyMode(typeModeLevel); }

GiftList UISelectModeLevelMap::Rewards() const {
  // The reward table counts levels from 0.
  return Tables().DataRewardCampaign.GetRewardCampain(Level() - 1, typeModeLevel).dictGifts;
}

bool UISelectModeLevelMap::HasBattle() const {
  return LevelController::Find(Helper::Path_LevelMap + std::to_string(Level())) != nullptr;
}

std::string UISelectModeLevelMap::WhyLocked() const {
  // Easy waits for the level before, so a locked level 8 names level 7. The harder difficulties
  // have a text without a number.
  if (typeModeLevel == TypeModeLevel::Easy) return Localize("lb_unlock_easy_mode", Level() - 1);
  return Localize(typeModeLevel == TypeModeLevel::Normal ? "lb_unlock_normal_mode" : "lb_unlock_hard_mode");
}

void UISelectModeLevelMap::SetReward(TypeModeLevel type) {
  LevelSetUp::SetReward(type);
  const float percent = Tables().dataGameConfig.listPercentTargetLevel.at(ToInt(type));
  txtRequire->SetText(Localize("lb_requirement_success_level", percent));
}

void UISelectModeLevelMap::SetActivePlay(bool isActive) {
  LevelSetUp::SetActivePlay(isActive);
  // This must be set before the video button is refreshed, because the refresh reads it.
  isActivePlay = isActive;
  SetActivePlayPlayWithItem(isActive);
  txtUnlockLevel->SetActive(!isActive);
  txtUnlockLevel->SetText(WhyLocked());
}

void UISelectModeLevelMap::SetActivePlayPlayWithItem(bool isActive) {
  // Passing true is only a request: the button also needs a cooldown other than 0 in the config, a
  // playable difficulty and a finished wait. That lets the cooldown code pass true without knowing
  // which difficulty is shown.
  btnPlayWithItem->SetActive(isActive && TimeResetVideo() != 0 && isActivePlay && isActiveVideo);
}

void UISelectModeLevelMap::OnClickBtnPlay() {
  SoundManager::Instance()->PlaySoundButton();
  // The tutorial step ends with the tap, even if the check below then stops the start.
  TutorialSteps::Finish(StepTut::Go_Play_Campaign);
  if (!CheckCanStart()) return;
  CommitToBattle();
  Analytics::LogGamePlayCampaign();
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
}

void UISelectModeLevelMap::OnClickPlayWithItem() {
  SoundManager::Instance()->PlaySoundButton();
  // The check comes before the video, so nobody watches one for a battle that cannot start. The
  // payment waits until the video's action runs.
  if (CheckCanStart()) OfferVideo(this, Analytics::video_play_with_item, [this] { ActionPlayWithItem(); });
}

void UISelectModeLevelMap::ActionPlayWithItem() {
  uiPlayWithItem->Show(true);
  // The new time must be stored before the cooldown is read again; otherwise the old time would
  // count and the button would stay.
  kLastVideo.Set(Clock::Now().ToString());
  GetTimeVideoPlayWithItem();
  CommitToBattle();
  Analytics::LogClickVideo(Analytics::video_play_with_item);
}

// Shared by both starts, so quests, payment and the log entry happen once for each battle and do
// not depend on how it began.
void UISelectModeLevelMap::CommitToBattle() {
  UpdateQuest(typeModeLevel);
  PayForBattle(GameMode::CAMPAIGN);
  Analytics::LogGamePlay(Level());
}

void UISelectModeLevelMap::GetTimeVideoPlayWithItem() {
  const std::string last = kLastVideo.Get();
  // A clock that was set back makes the wait no longer than one cooldown.
  const int secondsLeft = last.empty() ? 0 : TimeResetVideo() - std::max(Helper::GetSeconds(last), 0);
  isActiveVideo = secondsLeft <= 0;
  SetActivePlayPlayWithItem(true);
  if (isActiveVideo) return;
  const auto offerAgain = [this] {
    isActiveVideo = true;
    SetActivePlayPlayWithItem(true);
  };
  // The wait runs on real time, so it does not depend on the game's time scale.
  Timers::After(this, static_cast<float>(secondsLeft), offerAgain, TimeBase::Real);
}

void UISelectModeLevelMap::ShowNextBoosterIcon() {
  // The index starts at -1, so the first icon is booster 0, and after the last one it goes back to
  // 0.
  idItemVideo = (idItemVideo + 1) % kBoosterCount;
  BoosterInfo(static_cast<TypeAdvancedTech>(idItemVideo)).icon.ShowOn(*imgIconItemVideo);
}

}  // namespace pyre
