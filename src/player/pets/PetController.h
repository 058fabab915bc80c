#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class ShipController;

/// The figures and the steps of a pet.
class BasePet : public Behaviour {
 public:
  /// Starts a life beside `ship`, following `anchor`.
  virtual void Init(ShipController& ship, TypePet id, int lvl, bool isLeft, Node* anchor) = 0;
  virtual void UpdatePet() = 0;
  virtual void Move() = 0;
  virtual void Shoot() = 0;

  float Atk = 0;
  float TimeShoot = 0;
  /// The interval to go back to after a speed-up.
  float TimeShootSave = 0;
  float SpeedBullet = 0;
};

/// One of the two pets that fly beside the dragon.
class PetController : public BasePet {
 public:
  virtual void SpeedupBullet(float ratioBullet, float ratioTimeShoot) = 0;
  virtual void ResetSpeedBullet() = 0;
  /// Hands a changed `SpeedBullet` and `TimeShoot` on to its weapons.
  virtual void SetupSpeedBullet() = 0;
  virtual void SetDamage(float atk) = 0;
  /// Puts out its laser, if it has one, for a scripted move.
  virtual void HideLaze() {}
};

}  // namespace pyre
