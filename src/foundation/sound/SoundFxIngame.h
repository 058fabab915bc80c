#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class AudioSource;

/// A battle sound from a pool. It plays as it is switched on, and goes back after a set time.
class SoundFxIngame final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  /// Follows every spawn: takes the effects volume and starts the lifetime.
  void Init(TypeSoundIngame type);

 private:
  float timeDestroy = 0;
  TypeSoundIngame typeSound{};
  float timeCounter = 0;
  bool isCounting = false;
  Ref<AudioSource> source;
};

/// The battle's pools of sounds. Outside a battle there is no sound to take, and one given back stays where it is.
struct SoundPoolHooks {
  virtual ~SoundPoolHooks() = default;
  virtual SoundFxIngame* SpawnSoundIngame(TypeSoundIngame) { return nullptr; }
  virtual void RestoreSoundIngame(SoundFxIngame&, TypeSoundIngame) {}
};

/// Takes a sound from its pool and starts it, if there is a battle.
void PlaySoundIngame(TypeSoundIngame type);

}  // namespace pyre
