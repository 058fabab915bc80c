#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/ids/BattleIds.h"
#include "foundation/managers/Singleton.h"

namespace pyre {

class AudioSource;

/// Plays the music and the game's cues, at the two volumes that the player has chosen.
class SoundManager final : public Singleton<SoundManager> {
 public:
  static constexpr SingletonAttribute kSingleton{"SoundManager", true};

  void Bind(Fields& fields) override;
  void OnApplicationPause(bool paused) override;

  /// The stored volumes, from 0 to 1. Their setters only store.
  float ValueFXSound() const;
  float ValueBGMusic() const;
  void SetValueFXSound(float value);
  void SetValueBGMusic(float value);
  /// Apply a volume and store it. The effects' also holds for every source that has no volume of its own.
  void SettingFxSound(float value);
  void SettingMusic(float value);

  /// Starts from the beginning, even if that clip is playing.
  void PlayMusic(AudioClip clip, bool isLoop);
  void PlayMusicBGLobby();
  void PlayMusicBGGamePlay();
  /// The battle music of that land.
  void PlayMusicBGGamePlay(TypeMap typeMap);
  /// The music of a boss fight; it plays on until the next piece.
  void PlayMusicBoss();
  void PlayMusicLoading();
  void PlayMusicIntro();

  void PlayFxSound(AudioClip clip);
  void PlaySoundButton();
  void PlaySoundEquip();
  void PlaySoundUpgrade();
  void PlaySoundUnLock();
  void PlaySoundPopup();
  void PlaySoundBuyCoin();
  void PlaySoundBuyGem();
  void PlaySoundBtnClaim();
  void SoundChangeTap();

  void PlaySoundFxItem(int type);
  void PlaySoundFxActiveSkill();
  void PlaySoundFxSkillDragon(int typeDragon);
  void PlaySoundFxRS(int id);
  void PlaySoundFxImpactBullet();
  void PlaySoundFxExplosion();
  void PlaySoundFxExplosionPlayer();
  void PlaySoundWin();
  void PlaySoundLose();
  void PlaySoundFxVictory();
  void PlaySoundFxDefeate();
  /// The dragons fire without pause, so their shots are kept silent.
  void PlaySoundFxBulletDragon() {}

  Ref<AudioSource> bgMusic;
  Ref<AudioSource> fxSound;

 private:
  void OnAwake() override;
};

}  // namespace pyre
