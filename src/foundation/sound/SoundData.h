#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/managers/Singleton.h"

namespace pyre {

/// The library of the clips that the sound manager's cues play.
class SoundData final : public Singleton<SoundData> {
 public:
  static constexpr SingletonAttribute kSingleton{"SoundManager", true};

  void Bind(Fields& fields) override;

  AudioClip bgMusic_Lobby;
  AudioClip bgMusic_GamePlay;
  std::vector<AudioClip> listBgMusicGamePlayByMap;  ///< By `TypeMap`; `bgMusic_GamePlay` where it has none.
  AudioClip bgMusic_Boss;                           ///< From the warning of a boss to the end of the battle.
  AudioClip bgMusic_Loading;
  AudioClip bgMusic_Intro;
  AudioClip fxSound_Button;
  AudioClip fxSound_Button_Unlock;
  AudioClip fxSound_Button_Equip;
  AudioClip fxSound_Button_Upgrade;
  AudioClip fxSound_trandision_mixdown_1;
  AudioClip fxSound_trandision_mixdown_2;
  AudioClip fxSound_Shot;
  AudioClip fxSoundLose;
  AudioClip fxSoundWin;
  AudioClip fxSoundPopup;
  AudioClip fxSoundBuyCoin;
  AudioClip fxSoundBuyGem;
  AudioClip fxSoundBtnClaim;
  std::vector<AudioClip> listFxItems;  ///< By `TypeItem`.
  AudioClip fxSoundActiveSkill;
  std::vector<AudioClip> listSoundFxSkillDragons;  ///< By `TypeDragon`.
  std::vector<AudioClip> listSoundFxRS;            ///< By `TypeSS`.
  AudioClip fxSoundImpactBullet;
  AudioClip fxSoundVictory;
  AudioClip fxSoundDefeate;
  AudioClip fxSoundExplosionEnemy;
  AudioClip fxSoundExplosionEnemyB1;
};

}  // namespace pyre
