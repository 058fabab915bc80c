/*
 * Runs the life of a pooled battle sound: PlaySoundIngame takes one from the pool, Init starts its
 * clock, and OnFrame gives it back once timeDestroy has passed.
 */
#include "foundation/sound/SoundFxIngame.h"

#include "engine/audio/AudioSource.h"
#include "foundation/Hooks.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {

PYRE_BEHAVIOUR(SoundFxIngame);

void SoundFxIngame::Bind(Fields& fields) {
  fields.Required("timeDestroy", timeDestroy);
  BindOrOwn(fields, "source", source);
  fields.Expect(source != nullptr, "a pooled sound needs an 'audio'");
}

void SoundFxIngame::Init(TypeSoundIngame type) {
  source->SetVolume(SoundManager::Instance()->ValueFXSound());
  typeSound = type;
  timeCounter = 0;
  isCounting = true;
}

void SoundFxIngame::OnFrame() {
  if (!isCounting) return;
  timeCounter += Time::Delta();
  if (timeCounter < timeDestroy) return;
  // Cleared before the return, so a sound goes back once and stays idle until its next Init.
  isCounting = false;
  Hooks<SoundPoolHooks>().RestoreSoundIngame(*this, typeSound);
}

void PlaySoundIngame(TypeSoundIngame type) {
  if (SoundFxIngame* sound = Hooks<SoundPoolHooks>().SpawnSoundIngame(type)) sound->Init(type);
}

}  // namespace pyre
