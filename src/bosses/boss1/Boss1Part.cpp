/*
 * Turns the clip events of the queen's parts into shots, rockets and hatchlings. PartDoShoot sets
 * an attack pose, the clip's attack event calls Attack, and its end event goes back to idle and
 * rearms the part for the next round. Armed parts fire with weapon slots of the boss, so
 * InitPartEnemy must run before the first attack.
 */
#include "bosses/boss1/Boss1Part.h"

#include "battle/pools/PoolController.h"
#include "bosses/boss1/Boss1CreepController.h"
#include "bosses/boss1/EnemyBoss1Controller.h"
#include "combat/bullets/BulletController.h"
#include "combat/bullets/BulletFollowLimitedTime.h"
#include "combat/enemy/PartGroups.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

constexpr int kVolleySkill = 0;
constexpr int kRocketSkill = 1;
constexpr int kRocketSlot = 5;
constexpr float kHatchEffectSeconds = 1.5f;

}  // namespace

PYRE_BEHAVIOUR(Boss1AnimationEventHandler);
PYRE_BEHAVIOUR(Boss1ArmPart);
PYRE_BEHAVIOUR(Boss1TeethPart);
PYRE_BEHAVIOUR(Boss1HeadPart);
PYRE_BEHAVIOUR(Boss1WingPart);
PYRE_BEHAVIOUR(Boss1MonsterPart);
PYRE_BEHAVIOUR(Boss1EggPart);
PYRE_BEHAVIOUR(Boss1EggHiddenPart);

void Boss1Part::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Optional("strAnimatorParam", strAnimatorParam);
}

void Boss1Part::Check(Fields& fields) {
  PartEnemy::Check(fields);
  ExpectWeapons(fields, armedWaves);
  fields.Expect(componentData->animator, "the part needs an animator of its own");
}

void Boss1Part::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  bossController = dynamic_cast<EnemyBoss1Controller*>(owner);
  // All armed waves of a part share the one slot given to its constructor: the monster's waves 0
  // and 1 both use slot 3. A part with no armed waves skips the loop.
  for (int wave = 0; wave < armedWaves; ++wave) ArmFromBody(wave, weaponSlot);
}

void Boss1Part::SetPose(Boss1Pose pose) const { Anim().SetInteger(strAnimatorParam, static_cast<int>(pose)); }

void Boss1Part::HandleEvent_PartAttack() {
  if (CanFire(*this)) Attack();
}

void Boss1Part::HandleEvent_PartAttackEnd() {
  // An end event can arrive after the part has died. Going on would replace the Dead pose with
  // Idle and rearm a dead part.
  if (isDie) return;
  SetPose(Boss1Pose::Idle);
  Rearm();
}

void Boss1Part::Attack() { Emitter().Shoot(); }

void Boss1ArmPart::Bind(Fields& fields) {
  Boss1Part::Bind(fields);
  fields.Required("prfRocketFollow", prfRocketFollow);
  fields.Optional("timeRocketMoveFollow", timeRocketMoveFollow);
}

void Boss1ArmPart::Attack() {
  const int skill = GetRandomSkillIndex();
  if (skill == kVolleySkill) Wave(0).Shot();
  if (skill == kRocketSkill) LaunchRocket();
}

void Boss1ArmPart::LaunchRocket() {
  const Vec2 muzzle = Wave(0).Position();
  auto* rocket = PoolController::Instance().Spawn<BulletFollowLimitedTime>(prfRocketFollow, muzzle);
  rocket->Init(this);
  // Attack and speed both come from slot 5, though the rocket leaves from the muzzle of the volley
  // wave, which is armed from slot 0.
  rocket->SetupInfoBullet(bossController->bulletAtks.at(kRocketSlot), timeRocketMoveFollow,
                          bossController->bulletSpeeds.at(kRocketSlot));
  rocket->Init(muzzle.x, muzzle.y);
}

void Boss1HeadPart::Bind(Fields& fields) {
  Boss1Part::Bind(fields);
  fields.Optional("listObjBreaks", listObjBreaks);
}

void Boss1HeadPart::InitPartEnemy(EnemyController* owner) {
  Boss1Part::InitPartEnemy(owner);
  ShowBreaks(false);
}

void Boss1HeadPart::Die() {
  ShowBreaks(isActiveWhenDie);
  Boss1Part::Die();
}

void Boss1HeadPart::Attack() { Wave(0).Shot(); }

void Boss1HeadPart::ShowBreaks(bool isShown) const {
  for (Node* wound : listObjBreaks) wound->SetActive(isShown);
}

void Boss1BroodPart::HP(float damage) {
  // The part takes its damage first, because the bar is filled from a fresh sum of the brood's
  // health.
  Boss1Part::HP(damage);
  bossController->UpdatePartHealthBar();
}

void Boss1MonsterPart::PartDoShoot() {
  currentAction = GetRandomSkillIndex();
  // Skill 0 gives 1 + 0 = Attack, and skill 1 gives 1 + 1 = SecondAttack. The skill stays in
  // currentAction so that the clip's event fires the matching wave.
  SetPose(static_cast<Boss1Pose>(static_cast<int>(Boss1Pose::Attack) + currentAction));
}

void Boss1MonsterPart::Attack() {
  if (currentAction == 0 || currentAction == 1) Wave(currentAction).Shot();
}

void Boss1EggPart::Bind(Fields& fields) {
  Boss1BroodPart::Bind(fields);
  fields.Required("goFxAttack", goFxAttack);
}

void Boss1EggPart::Attack() {
  goFxAttack->SetActive(true);
  // The cast throws if the summoned enemy is of another class. Init then enters the creep in the
  // boss's list, through which it dies with her.
  dynamic_cast<Boss1CreepController&>(*Summon(TypeEnemy::Boss1_Creep, Position())).Init(bossController);
}

void Boss1EggPart::HandleEvent_PartAttackEnd() {
  Timers::After(ThisLife(), kHatchEffectSeconds, [this] { goFxAttack->SetActive(false); });
  Boss1BroodPart::HandleEvent_PartAttackEnd();
}

}  // namespace pyre
