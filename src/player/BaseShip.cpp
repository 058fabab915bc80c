/*
 * Spawns the blast where the ship stands and plays the player's explosion sound, leaving the
 * ship's own figures alone.
 */
#include "player/BaseShip.h"

#include "battle/pools/PoolController.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {

void BaseShip::Explode() const {
  PoolController::Instance().SpawnFXExloision(Position(), TypeEffectExploision::Effect_Explosion_Enemy_150);
  SoundManager::Instance()->PlaySoundFxExplosionPlayer();
}

}  // namespace pyre
