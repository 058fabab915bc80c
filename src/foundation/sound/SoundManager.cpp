/*
 * Plays music on one source and cues on another, with clips taken from SoundData. The music
 * methods go through PlayMusic, so a new piece replaces the last, and the cue methods go through
 * PlayFxSound. The two volumes live in saved keys; OnAwake applies them, and the Setting methods
 * apply and store a change. Pooled battle sounds read the stored effects volume for themselves in
 * SoundFxIngame::Init, so a change reaches them at their next spawn.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "foundation/save/SavedKey.h"
#include "foundation/sound/SoundData.h"

namespace pyre {
namespace {

constexpr float kFullVolume = 1;
// The names end in "_On", but the values are volumes; with nothing stored they start at full.
const SavedKey<float> kEffectsVolume(Store::Device, "FXSound_On", kFullVolume);
const SavedKey<float> kMusicVolume(Store::Device, "BGMusic_On", kFullVolume);

const SoundData& Clips() { return *SoundData::Instance(); }

}  // namespace

PYRE_BEHAVIOUR(SoundManager);

void SoundManager::Bind(Fields& fields) {
  fields.Required("bgMusic", bgMusic);
  fields.Required("fxSound", fxSound);
}

// The first cue is what creates the manager, so the volumes cannot wait for its start.
void SoundManager::OnAwake() {
  // Reading clamps and applying stores, so a saved 1.5 is played at 1 and written back as 1.
  SettingFxSound(ValueFXSound());
  SettingMusic(ValueBGMusic());
}

void SoundManager::OnApplicationPause(bool paused) { Service<Audio>().SetPaused(paused); }

float SoundManager::ValueFXSound() const { return kEffectsVolume.GetClamped(0, kFullVolume); }
float SoundManager::ValueBGMusic() const { return kMusicVolume.GetClamped(0, kFullVolume); }
void SoundManager::SetValueFXSound(float value) { kEffectsVolume.Set(value); }
void SoundManager::SetValueBGMusic(float value) { kMusicVolume.Set(value); }

void SoundManager::SettingFxSound(float value) {
  fxSound->SetVolume(value);
  Service<Audio>().SetDefaultVolume(value);
  SetValueFXSound(value);
}

void SoundManager::SettingMusic(float value) {
  bgMusic->SetVolume(value);
  SetValueBGMusic(value);
}

void SoundManager::PlayMusic(AudioClip clip, bool isLoop) {
  // The loop flag and the clip are set before Play, so the piece starts with its own.
  bgMusic->SetLoop(isLoop);
  bgMusic->SetClip(clip);
  bgMusic->Play();
}

void SoundManager::PlayMusicBGLobby() { PlayMusic(Clips().bgMusic_Lobby, true); }
void SoundManager::PlayMusicBGGamePlay() { PlayMusic(Clips().bgMusic_GamePlay, true); }

void SoundManager::PlayMusicBGGamePlay(TypeMap typeMap) {
  const std::vector<AudioClip>& byMap = Clips().listBgMusicGamePlayByMap;
  // A list that is not empty is complete, as SoundData checks, so a TypeMap is its index; an empty
  // one gives the same piece for every land.
  PlayMusic(byMap.empty() ? Clips().bgMusic_GamePlay : byMap.at(ToInt(typeMap)), true);
}

void SoundManager::PlayMusicBoss() {
  // The clip is optional, and an empty one must not replace the battle music.
  if (Clips().bgMusic_Boss) PlayMusic(Clips().bgMusic_Boss, true);
}
void SoundManager::PlayMusicLoading() { PlayMusic(Clips().bgMusic_Loading, true); }
void SoundManager::PlayMusicIntro() { PlayMusic(Clips().bgMusic_Intro, true); }

void SoundManager::PlayFxSound(AudioClip clip) { fxSound->PlayOneShot(clip); }

void SoundManager::PlaySoundButton() { PlayFxSound(Clips().fxSound_Button); }
void SoundManager::PlaySoundEquip() { PlayFxSound(Clips().fxSound_Button_Equip); }
void SoundManager::PlaySoundUpgrade() { PlayFxSound(Clips().fxSound_Button_Upgrade); }
void SoundManager::PlaySoundUnLock() { PlayFxSound(Clips().fxSound_Button_Unlock); }
void SoundManager::PlaySoundPopup() { PlayFxSound(Clips().fxSoundPopup); }
void SoundManager::PlaySoundBuyCoin() { PlayFxSound(Clips().fxSoundBuyCoin); }
void SoundManager::PlaySoundBuyGem() { PlayFxSound(Clips().fxSoundBuyGem); }
void SoundManager::PlaySoundBtnClaim() { PlayFxSound(Clips().fxSoundBtnClaim); }

void SoundManager::SoundChangeTap() {
  // Chance picks the tap sound: 0 gives the first clip and any other draw the second.
  const bool first = Random::Looks().Range(0, 2) == 0;
  PlayFxSound(first ? Clips().fxSound_trandision_mixdown_1 : Clips().fxSound_trandision_mixdown_2);
}

// The number is a TypeItem; at() throws std::out_of_range for one beyond the list.
void SoundManager::PlaySoundFxItem(int type) { PlayFxSound(Clips().listFxItems.at(type)); }
void SoundManager::PlaySoundFxActiveSkill() { PlayFxSound(Clips().fxSoundActiveSkill); }
void SoundManager::PlaySoundFxSkillDragon(int typeDragon) {
  PlayFxSound(Clips().listSoundFxSkillDragons.at(typeDragon));
}
void SoundManager::PlaySoundFxRS(int id) { PlayFxSound(Clips().listSoundFxRS.at(id)); }
void SoundManager::PlaySoundFxImpactBullet() { PlayFxSound(Clips().fxSoundImpactBullet); }
void SoundManager::PlaySoundFxExplosion() { PlayFxSound(Clips().fxSoundExplosionEnemy); }
void SoundManager::PlaySoundFxExplosionPlayer() { PlayFxSound(Clips().fxSoundExplosionEnemyB1); }
void SoundManager::PlaySoundWin() { PlayFxSound(Clips().fxSoundWin); }
void SoundManager::PlaySoundLose() { PlayFxSound(Clips().fxSoundLose); }
void SoundManager::PlaySoundFxVictory() { PlayFxSound(Clips().fxSoundVictory); }
void SoundManager::PlaySoundFxDefeate() { PlayFxSound(Clips().fxSoundDefeate); }

}  // namespace pyre
