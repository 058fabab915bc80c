#pragma once

#include <array>

#include "combat/IHealth.h"
#include "engine/motion/Tween.h"
#include "foundation/ids/GameIds.h"
#include "foundation/managers/GameManager.h"
#include "player/BaseShip.h"

namespace pyre {

class BaseBulletController;
class BaseInfoPassiveSkill;
class EnemyController;
class EnemyGetHitFlashEffect;
class PetController;
class ShipData;
class SkillActiveDragonController;
class SSController;

/// The player's dragon, with its pets, its rune stone and its skills. It does nothing by itself: the battle sets it up
/// and steps it, so the same template also serves as a model in the lobby.
class ShipController : public BaseShip, public IHealth, public IDragonModel {
 public:
  void Bind(Fields& fields) override;
  void OnContactEnter(Collider& other) override;

  void InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) override;
  /// Brings it back to life with the figures that it has.
  void InitInfoModeWorldSCore();
  void UpdateState() override;
  void SetupColorUpgrade(int id) override;
  void DebugLog();

  void Shoot() override;
  void ActiveFxShoot(bool isActive) override;
  /// Divides the fire interval and multiplies the bullet speed, the pets' too.
  virtual void SpeedupBullet(float ratioBullet, float ratioTimeShoot);
  virtual void ResetSpeedBullet();
  /// After a reset, applies the speed-ups that are still running.
  void GetSpeedBulletNext();

  /// Installs an active skill, and shows it on that button of the HUD.
  void SetupSkillActive(TypeSkillActiveDragon type, int index);
  void ActiveSkill() override;
  void DisActiveSkill() override;

  void SpawnPet(TypePet type);
  /// Both pets, the left one first, or none.
  std::vector<PetController*> Pets() const;
  void UpdatePet();
  /// Has the pets follow without firing.
  void UpdateMovePet();
  /// Carries the pets along through a scripted move, or lets them go.
  void SetParentPet(bool isHaveParent);
  /// Null without a rune stone, and once the dragon is out of play.
  SSController* GetSS() const { return ss; }

  /// Closes in on a point, the faster the farther it is.
  void Move(Vec2 v3Input, float speed) override;
  /// The player takes a bot over: it flies to the steering point, and obeys from there.
  void StopAutoMove();
  /// Holds it where it is until `StopAutoMove`.
  void KillAllTweens();
  void SetScale(Vec2 v3Scale) { GetNode()->SetLocalScale(v3Scale); }
  void MoveStartGame(Vec2 destination, float time, Action moveDone);
  /// Dives to that place of the team, changing its size on the way.
  void RunAnimationScale(Vec2 v3Scale, float time, int index, Action done);
  /// Dips, and shoots off the top of the field.
  virtual void MoveFinished(Action moveFinished);

  /// A negative damage heals.
  void HP(float atk) override;
  TypeEffectExploision GetTypeBulletImpact() override;
  /// Heals up to the full health, whatever shields it, and the escort by the same share of its own.
  void Heal(float amount);
  /// Heals the escort, if there is one, as that much health would heal the dragon.
  void HealEscort(float amount) const;
  void UpdateUIHp();
  void Die() override;
  /// Takes it out of play without a death.
  void DisablePlayer();
  /// Whether flying into `enemy` kills the dragon outright: anything bigger than the small classes does.
  static bool IsRamLethal(const EnemyController& enemy);
  void DestroyDragon();

  Ref<ShipData> shipData;
  Ref<BaseBulletController> bulletController;
  std::array<Ref<PetController>, 2> ListPets;
  Ref<SSController> ss;
  Ref<SkillActiveDragonController> skillActive;
  Ref<BaseInfoPassiveSkill> skillPassiveWingAttack;
  Ref<BaseInfoPassiveSkill> skillPassiveBreath;
  Ref<BaseInfoPassiveSkill> skillPassiveForce;
  bool isUsingSkill = false;

  /// Its place in a world-score team, where the dragons that are not steered are bots.
  int indexWS = 0;
  bool isAutoMove = false;
  bool isImmortalWS = false;
  /// Keeps its health full whatever hits it, a ram included: the autopilot's switch for runs that look at the waves
  /// rather than at the dragon. Play never sets it.
  bool isImmortal = false;
  bool isStopMove = false;
  TypeControl typeControl = TypeControl::SWIPE;
  /// Where it was last steered to.
  Vec2 target{};

 protected:
  virtual void InitSkillPassive();
  /// Whether the fire interval has passed; it then starts again.
  bool TakeVolley();

  /// Seconds since the last volley.
  float tmpTimeShoot = 0;

 private:
  void ReadStats();
  void UpdateSkillLife();
  void SetupPet();
  void SetupRS(bool isResetSkill);
  void SpawnSS(TypeSS type, bool isResetSkill);
  void ReturnCompanions();
  void ReturnSkill();
  void ReturnToPool();

  void Steer();
  void AutoMoveAI();
  void KeepOnScreen();

  bool IsProtected() const;
  /// The least health that a blow leaves it.
  float HealthFloor() const;
  void ShowHit() const;
  void Ram(EnemyController& enemy);

  Ref<EnemyGetHitFlashEffect> hitFlash;
  float tmpTimeSkill = 0;
  /// Speed-ups of this ratio or less leave the fire interval alone.
  float ratioBulletCurrent = 0;
  /// A bot's move, or the flight back to the steering point.
  Tween tweenAutoMove;
  Tween landing;
};

}  // namespace pyre
