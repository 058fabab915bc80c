#pragma once

#include <initializer_list>
#include <vector>

#include "battle/level/InfoWave.h"
#include "combat/IHealth.h"
#include "combat/enemy/AuthoredLook.h"
#include "combat/enemy/BaseEnemy.h"
#include "combat/enemy/EnemyComponentData.h"
#include "engine/motion/Tween.h"
#include "foundation/tables/enemies/EnemyData.h"

namespace pyre {

class MultiBulletController;
class PartEnemy;
class SkornBaseShot;

PYRE_ENUM(EnemyGroupLayer, Enemy_Sky, Enemy_Ground);

/// How a summoner brings another enemy in.
struct SummonOptions {
  /// Its set-up; the summoner's own when null.
  const InfoWave* wave = nullptr;
  /// Marked as released by an enemy, whose death is then no progress.
  bool isSpawnByEnemy = true;
  /// Counted in the level's total of enemies.
  bool countsInTotal = true;
};

/// The base of every enemy, part and boss: its life from the spawn to the pool, and the moves that many kinds share.
///
/// On its return to the pool its routines, the tweens on its nodes and whatever is bound to `ThisLife()` end, and its
/// nodes get back the template's poses, colours and active flags. Only the class's own fields are left to `InitInfor`.
class EnemyController : public BaseEnemy, public IHealth {
 public:
  /// How far below the field an enemy has left it.
  static constexpr float kExitMargin = 2;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

  void InitInfor(const InfoWave* wave) override;
  void Move() override {}
  void Shoot() override {}
  void ShowAniDie() override {}
  /// Counts the kill and returns to the pool. A kind that leaves a wreck calls `DieAsWreck` instead.
  void Die() override;
  void ForceDie() override;
  void UpdateEnemy() override;
  virtual void FixUpdateEnemy() {}

  void HP(float damage) override;
  TypeEffectExploision GetTypeBulletImpact() override;
  bool IsCanAttack() const;
  /// Whether a volley that it orders itself, outside its clocks, may still go: it lives and is in play.
  bool CanStillFire() const { return !isDie && IsActive(); }
  /// Whether the level must wait for it: it lives, or it has died and its next form is still to come.
  bool HoldsLevel() const { return !isDie || isNextFormDue; }
  /// What the player's weapons may aim at: itself, or its parts.
  virtual std::vector<EnemyController*> GetListEnemyCanAttack();
  virtual bool IsEnemyInScreen() const;

  virtual void SetHP();
  virtual void SetAtk();
  /// Counts the kill toward the level's progress and the mode's score.
  virtual void UpdateGamePlayUI();
  /// The kills that it brings into a level besides its own, such as a creep that it lets go.
  virtual int CarriedKills() const { return 0; }
  virtual void RemoveEnemyToPool();
  /// The exit test of every frame.
  virtual void CheckEnemyReachOutBottomBoundary() { LeaveBelow(kExitMargin); }
  /// One of its parts has died.
  virtual void UpdateListPart(PartEnemy* /*part*/) {}
  virtual void ResetAllAnimations() {}
  virtual void PlaySoundDestroy();
  virtual void FXExploision();
  virtual void DropItem(Vec2 position);
  virtual void SetShakingCamera();
  /// The pool has taken it back.
  virtual void OnPooled();

  /// Its emitter, and one wave of that.
  MultiBulletController& Emitter() const;
  SkornBaseShot& Wave(int index) const;
  Animator& Anim() const;

  EnemyGroupLayer groupLayerEnemy = EnemyGroupLayer::Enemy_Sky;
  /// The template's name unless it says otherwise.
  TypeEnemy typeEnemy = TypeEnemy::None;
  Ref<EnemyComponentData> componentData;
  const EnemyData* enemyData = nullptr;
  const InfoWave* infoWave = nullptr;
  /// The chance that a due volley is fired.
  float shootPercent = 100;
  /// Released by another enemy, so that its death is no progress.
  bool isSpawnByEnemy = false;
  bool isDropItem = false;
  std::vector<InfoItem> listItemDrop;

 protected:
  /// Once a life, in its first frame on the screen: the place for a roar.
  virtual void OnEnterScreen() {}
  /// As it dies, in whatever way: movers stop their flight here, and bodies disarm their parts.
  virtual void OnDied() {}
  /// For `Check`: the template's emitter has at least that many waves, and the kind's record that many weapon slots.
  void ExpectWeapons(const Fields& fields, int waves, int slots = 1) const;

  /// Gives waves the bullet speed and damage of one weapon slot.
  void ArmWaves(std::initializer_list<int> waves, int slot = 0) const;
  void ArmAllWaves(int slot = 0) const;
  void Arm(SkornBaseShot& wave, int slot) const;
  /// The roll against `shootPercent`.
  bool RollShot() const;
  void PlayAnimation(EAnimState state, bool loop, float timeScale = 1, Action onComplete = {}) const;
  /// Sends the attack and end events of its clips to two methods, which may take the event's number.
  template <class Class, class... Number>
  void RelayAttackEvents(void (Class::*onAttack)(Number...), void (Class::*onEnd)(Number...)) {
    componentData->animationEventHandler->Relay(static_cast<Class*>(this), onAttack, onEnd);
  }

  /// A straight flight at `unitsPerSecond`, to `co_await`.
  Tween FlyTo(Vec2 target, float unitsPerSecond, Ease ease = Ease::OutQuad) const;
  /// One frame of being carried down by the ground, or by a multiple of its speed.
  void DriftWithGround(float factor = 1) const;
  static Vec2 DragonPosition();
  /// The angle at which a node drawn facing down faces a point.
  static float FacingAngle(Vec2 from, Vec2 to) { return HeadingOf(from - to); }
  /// One frame of a node's turn toward an angle, by the blend `rate` x frame time.
  static void TurnToward(Node& node, float angle, float rate);
  static void TurnToDragon(Node& node, float rate) {
    TurnToward(node, FacingAngle(node.Position(), DragonPosition()), rate);
  }

  /// Another enemy, set up and in the battle: by default with this one's wave, and its death no progress.
  EnemyController* Summon(TypeEnemy kind, Vec2 position, const SummonOptions& options = {}) const;

  /// A wreck that lets its next form out `seconds` from now: `bring` lists that form, and only then does the wreck
  /// report itself, so no other enemy's end can close the level in between. The wreck must stay in the battle until
  /// then: `IsNextFormDue` tells its exit test to wait.
  void BringNextFormAfter(float seconds, Action bring);
  bool IsNextFormDue() const { return isNextFormDue; }

  /// Dead and counted, but still in the battle, until it leaves. False when it was dead already.
  bool BecomeWreck();
  /// Lets the level end though this wreck has not left yet.
  void ReportWreck();
  /// Both at once.
  bool DieAsWreck();
  /// The same, but its kill counts even where another enemy let it out.
  bool DieAsCountedWreck();

  /// The exit tests: beyond the margin below the field, or beyond any of its edges once it has been inside.
  void LeaveBelow(float margin);
  void LeaveOutside(float margin);
  /// Leaves without being killed, which in a match the bot counts as its own kill.
  void Escape();

  /// The table's HP grown for the mode, the level and the difficulty. Parts and creeps have no rule of their own for
  /// the world-score mode, and grow there as in the campaign.
  float GrownHp(float startHp, bool growsByRound = true) const;
  /// The campaign's and the boss mode's rule, with `share` of the campaign's growth.
  float GrownByLevel(float startHp, float share = 1) const;
  float TableHp() const;
  void SpawnExplosion() const;
  /// Drops the carried items whose threshold is at or above `percentLeft`.
  void DropCarriedItems(float percentLeft, Vec2 position);
  void Flash() const;

  bool hasEnteredScreen = false;

 private:
  void ApplyWave();
  void CreditBot() const;
  void SpawnCoin() const;
  void SpawnFeathers() const;

  AuthoredLook look;
  /// Seconds for which it ignores hits after one; none when 0.
  float timeDelayTakeDamage = 0;
  bool isHasTakeDamage = false;
  bool isNextFormDue = false;
  std::size_t indexItemDrop = 0;
};

}  // namespace pyre
