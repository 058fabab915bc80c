/*
 * Shows the mission at the start of a battle and its outcome at the end. `SetLayout` drives the
 * strip with the mission text and its mark, and `SetNotiEndGame` drives the separate banner with
 * its title and sound. The two are independent, except that the starting layout also hides the
 * banner.
 */
#include "battle/hud/NotiMission.h"

#include "battle/flow/GameController.h"
#include "battle/hud/TimedNotice.h"
#include "combat/CombatRules.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundData.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

// Boss and endless battles have fixed texts. All other modes share the default, where the text
// names the share to reach unless the player is still on level 1.
std::string Mission() {
  switch (GameController::Mode()) {
    case GameMode::BOSS_MODE:
      return Localize("lb_noti_mission_boss_ingame");
    case GameMode::ENDLESS:
      return Localize("lb_noti_mission_endless");
    default:
      // The very first flight is won whatever its share, so it asks for no share.
      if (PlayerDataManager::GetLevelReached() == 1) return Localize("lb_noti_mission_first");
      return Localize("lb_noti_mission", Helper::TargetPercent());
  }
}

// The target loses any fraction before the comparison, so a target of 80.6 would be met at 80.
bool IsTargetMet() { return Battle().data.percentCompleted >= static_cast<int>(Helper::TargetPercent()); }

}  // namespace

PYRE_BEHAVIOUR(ElementNotiMission);
PYRE_BEHAVIOUR(NotiMission);

void ElementNotiMission::Bind(Fields& fields) {
  fields.Required("listSprIconTick", listSprIconTick);
  fields.Required("txtMission", txtMission);
  fields.Required("iconTick", iconTick);
}

void ElementNotiMission::Setup(TypeNoti type) {
  // The first level is won whatever the share, and there a tick would claim what was not done.
  if (type == TypeNoti::Win && GameController::Mode() == GameMode::CAMPAIGN && !IsTargetMet()) {
    // Hides the strip altogether instead of showing the mission without a mark.
    return ActiveNotiMission(false);
  }
  txtMission->SetText(Mission());
  iconTick->SetActive(type != TypeNoti::Start_Game);
  // `Win` is 0 and `Lose` is 1, which index the two sprites. `Start_Game` is -1 and would be out
  // of range, hence the check.
  if (type != TypeNoti::Start_Game) iconTick->SetSprite(listSprIconTick.at(ToInt(type)));
  ActiveNotiMission(true);
}

// Showing goes through `Replay` rather than a plain switch, as the strip may be on already.
void ElementNotiMission::ActiveNotiMission(bool isActive) { isActive ? Replay(*GetNode()) : SetActive(false); }

void NotiMission::Bind(Fields& fields) {
  fields.Required("elementNotiMission", elementNotiMission);
  fields.Required("objNotiEndGame", objNotiEndGame);
  fields.Required("txtNotiEndGame", txtNotiEndGame);
  fields.Required("audioSourceNotiEndgame", audioSourceNotiEndgame);
  fields.Required("lookWin", lookWin);
  fields.Required("lookLose", lookLose);
}

void NotiMission::SetLayout(TypeNoti type) {
  elementNotiMission->Setup(type);
  // A banner from an earlier end must not stay over a new start. The other types leave it as it
  // is.
  if (type == TypeNoti::Start_Game) ActiveNotiEndGame(false);
}

// Any type but `Win` gets the look, title and sound of a defeat.
void NotiMission::SetNotiEndGame(TypeNoti type) {
  const bool isWin = type == TypeNoti::Win;
  lookWin->SetActive(isWin);
  lookLose->SetActive(!isWin);
  txtNotiEndGame->SetKey(isWin ? "tit_victory_title" : "tit_defeat");
  ActiveNotiEndGame(true);

  const SoundData& sounds = *SoundData::Instance();
  // The volume is read at each showing, so a change in the sound settings counts from the next
  // banner.
  audioSourceNotiEndgame->SetVolume(SoundManager::Instance()->ValueFXSound());
  audioSourceNotiEndgame->SetClip(isWin ? sounds.fxSoundWin : sounds.fxSoundLose);
  audioSourceNotiEndgame->Play();
}

void NotiMission::ActiveNotiEndGame(bool isActive) { objNotiEndGame->SetActive(isActive); }

}  // namespace pyre
