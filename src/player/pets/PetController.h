#pragma once

#include <span>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class AnimationShipManager;
class BaseBulletController;
class BaseSkillPassivePet;
class ShipController;
class SkornBaseShot;
struct AnimationPetEvent;

/// The figures and the steps of a pet.
class BasePet : public Behaviour {
 public:
  /// Starts a life beside `ship`, following `anchor`. A pet that is never moved needs none.
  virtual void Init(ShipController& ship, TypePet id, int lvl, bool isLeft, Node* anchor) = 0;
  virtual void UpdatePet() = 0;
  virtual void Move() = 0;
  virtual void Shoot() = 0;

  /// The value of its `TypePet`.
  int IdShip = 0;
  int CurrentLevel = 0;
  int Rank = 0;
  bool IsPetLeft = false;

  /// The base figures are the table's; the others include the passives and the boosters.
  float AtkBase = 0;
  float Atk = 0;
  float SpeedBulletBase = 0;
  float SpeedBullet = 0;
  /// Seconds between volleys: now, and after a speed-up.
  float TimeShoot = 0;
  float TimeShootSave = 0;

  /// None for a pet with a laser.
  Ref<BaseBulletController> bulletController;
  Ref<ShipController> shipController;
  Ref<Node> transTarget;
};

/// One of the two pets that fly beside the dragon. The dragon steps it, so alone it is a harmless model for the lobby.
class PetController : public BasePet {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  void Init(ShipController& ship, TypePet id, int lvl, bool isLeft, Node* anchor) override;
  void UpdatePet() override;
  void Move() override;
  void Shoot() override;

  virtual void SpeedupBullet(float ratioBullet, float ratioTimeShoot);
  virtual void ResetSpeedBullet();
  /// Hands a changed `SpeedBullet` and `TimeShoot` on to its weapons.
  virtual void SetupSpeedBullet();
  virtual void SetDamage(float atk);
  /// Puts out its laser, if it has one, for a time in which it will not be told to shoot.
  virtual void HideLaze() {}

  /// The waves that its next volley will fire.
  virtual std::span<const Ref<SkornBaseShot>> FiringWaves() const { return waves; }
  float GetTmpShoot() const { return tmpShoot; }
  void SetTmpShoot(float time) { tmpShoot = time; }
  void DebugLog();

 protected:
  /// Sets up what is the kind's own, once the figures are known.
  virtual void Arm() = 0;
  virtual void Fire();

  void SetBulletsPerShot(int count);
  /// Lengthens the interval as much as a burst multiplies the bullets, which keeps the damage per second.
  void FireInBurstsOf(int count);

  /// The shots of its emitter, in order.
  std::vector<Ref<SkornBaseShot>> waves;
  /// Seconds since the last volley.
  float tmpShoot = 0;

 private:
  void ReadStats();
  void OnAnimation(const AnimationPetEvent& event);

  /// The share of the way to its anchor that it covers each frame.
  float speedFollowDragon = 0.3f;
  std::vector<Ref<BaseSkillPassivePet>> skillPassives;
  Ref<AnimationShipManager> animationPet;
};

}  // namespace pyre
