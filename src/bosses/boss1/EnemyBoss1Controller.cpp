/*
 * Steers the queen's fight by the deaths of her parts. Check sorts listParts into the typed lists
 * that the phases rely on, and InitInfor wires up the clip events and starts the first phase. From
 * then on a part's death arrives at UpdateListPart, which decides when the head opens, when the
 * second half begins and when the hidden egg dies. Her own death takes her creeps along and starts
 * a long sink, whose end hands the body to the base class for pooling.
 */
#include "bosses/boss1/EnemyBoss1Controller.h"

#include "bosses/boss1/Boss1CreepController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/enemy/HealthBarManager.h"
#include "combat/enemy/PartGroups.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/managers/GameManager.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

constexpr int kWeaponSlots = 6;
constexpr float kBarBelowTop = 0.8f;
constexpr float kRecolourSeconds = 0.2f;
constexpr float kIntervalSeconds = 1.5f;
constexpr int kDyingMonsterOrder = 7;
constexpr float kSinkDepth = 5;
constexpr float kSinkSeconds = 25;

}  // namespace

PYRE_BEHAVIOUR(EnemyBoss1Controller);

void EnemyBoss1Controller::Bind(Fields& fields) {
  EnemyBossAI::Bind(fields);
  fields.Optional("healthBarPart", healthBarPart);
  fields.Optional("spineInitColor1", spineInitColor1);
  fields.Optional("spineInitColor2", spineInitColor2);
  fields.Optional("imgInitColor1", imgInitColor1);
  fields.Optional("imgInitColor2", imgInitColor2);
  fields.Optional("bodyImgs", bodyImgs);
  fields.Required("goSoundVoice", goSoundVoice);
  fields.Required("monsterFakePart", monsterFakePart);
}

void EnemyBoss1Controller::Check(Fields& fields) {
  EnemyBossAI::Check(fields);
  // Six slots are needed because the armed parts use 0 to 4 and the arms' rocket reads 5.
  ExpectWeapons(fields, 0, kWeaponSlots);
  armParts = RequireParts<Boss1ArmPart>(fields, listParts, 2 * kArmPairs, 2 * kArmPairs);
  teethParts = RequireParts<Boss1TeethPart>(fields, listParts, 2, 2);
  headPart = RequirePart<Boss1HeadPart>(fields, listParts);
  wingParts = RequireParts<Boss1WingPart>(fields, listParts, 2, 2);
  monsterPart = RequirePart<Boss1MonsterPart>(fields, listParts);
  eggParts = RequireParts<Boss1EggPart>(fields, listParts, kEggCount, kEggCount);
  eggHiddenPart = RequirePart<Boss1EggHiddenPart>(fields, listParts);
}

void EnemyBoss1Controller::InitInfor(const InfoWave* wave) {
  EnemyBossAI::InitInfor(wave);
  boss1data = &enemyData->As<EnemyDataBoss1>();
  RelayPartEvents();
  goSoundVoice->SetActive(false);
  // The start comes last: the phases read boss1data, and the clips they set off need the relay in
  // place.
  FSM_StartState(AppearPhase_1);
}

void EnemyBoss1Controller::RelayPartEvents() {
  for (int index = 0; index < std::ssize(listParts); ++index) {
    auto* handler = listParts[index]->Get<Boss1AnimationEventHandler>();
    if (!handler) continue;
    // The handler sends this index instead of the number in the clip, so it must match the place
    // in listParts that PartAt looks up.
    handler->partBossIndex = index;
    handler->Relay(this, &EnemyBoss1Controller::Handle_Arm_AttackEvent,
                   &EnemyBoss1Controller::HandleEvent_Arm_AttackEnd);
  }
}

void EnemyBoss1Controller::Move() {
  if (isScreamVoice || !IsEnemyInScreen()) return;
  isScreamVoice = true;
  goSoundVoice->SetActive(true);
}

Boss1Part* EnemyBoss1Controller::PartAt(int partIndex) const {
  Boss1Part* part =
      partIndex >= 0 && partIndex < std::ssize(listParts) ? listParts[partIndex].As<Boss1Part>() : nullptr;
  // Teeth have no attack, so their events are dropped, as are indexes out of range.
  return part && part->partType != EBoss1PartType::Teeth ? part : nullptr;
}

void EnemyBoss1Controller::Handle_Arm_AttackEvent(int partIndex) {
  if (Boss1Part* part = PartAt(partIndex)) part->HandleEvent_PartAttack();
}

void EnemyBoss1Controller::HandleEvent_Arm_AttackEnd(int partIndex) {
  if (Boss1Part* part = PartAt(partIndex)) part->HandleEvent_PartAttackEnd();
}

void EnemyBoss1Controller::Recolour(Color partsDark, Color bodyLight) {
  for (PartEnemy* part : listParts) {
    if (EnemyGetHitFlashEffect* flash = part->componentData->getHitEffect) flash->SetOverrideInitBlackColor(partsDark);
  }
  for (SpriteRenderer* picture : bodyImgs) tween::ColorTo(picture, bodyLight, kRecolourSeconds);
}

float EnemyBoss1Controller::BroodHp() const {
  float sum = 0;
  // Counts the living monster and eggs; the hidden egg is not a Boss1BroodPart and stays out. A
  // monster with 300 and two eggs with 50 each give 400.
  for (const Boss1BroodPart* part : GetAlivePartByType<Boss1BroodPart>()) sum += part->hp;
  return sum;
}

void EnemyBoss1Controller::InitPartHealthBar(int phase) {
  if (!IsSecondHalf(phase)) return;
  // Taken once as the second half opens, this is the full mark against which later sums are shown.
  totalPartHp = BroodHp();
  if (healthBarPart)
    healthBarPart->Init(*componentData, totalPartHp, 1, GameManager::tranSideTop + kDown * kBarBelowTop, false);
}

void EnemyBoss1Controller::UpdatePartHealthBar() {
  if (healthBarPart) healthBarPart->UpdateHp(IsSecondHalf(currentAction) ? BroodHp() : 0, totalPartHp);
}

void EnemyBoss1Controller::UpdateListPart(PartEnemy* part) {
  EnemyBossAI::UpdateListPart(part);
  // The reference cast throws for another class, so listParts may hold nothing but Boss1Part
  // objects.
  dynamic_cast<Boss1Part&>(*part).SetPose(Boss1Pose::Dead);
  if (part == monsterPart.Get()) ShowMonsterDeath();
  if (isDie) return;
  if (currentAction == AttackPhase_1) JudgeFirstHalf();
  // The hidden egg ignores damage, so it has to be killed from here once the monster and the last
  // egg are gone.
  if (currentAction == AttackPhase_2 && monsterPart->isDie && !AnyAlive(eggParts)) eggHiddenPart->ForceDie();
}

void EnemyBoss1Controller::ShowMonsterDeath() const {
  monsterFakePart->SetLayerWeight(kAwakeLayer, 1);
  monsterFakePart->SetInteger(monsterPart->strAnimatorParam, static_cast<int>(Boss1Pose::Dead));
  if (auto* picture = monsterFakePart->Get<SpriteRenderer>()) picture->sortingOrder = kDyingMonsterOrder;
}

void EnemyBoss1Controller::JudgeFirstHalf() {
  // While the head lives, a death only sets its collider: off with a tooth left, on with none.
  if (!headPart->isDie) return headPart->ActiveBoxCollider(!AnyAlive(teethParts));
  if (AnyAlive(wingParts)) {
    // Each death comes back here, and the last one goes on below.
    for (Boss1WingPart* wing : wingParts) wing->ForceDie();
  } else if (!AnyAlive(teethParts) && !AnyAlive(armParts)) {
    // Reached with the head, wings, teeth and arms all dead. If arms outlive the head, the death
    // of the last arm leads back here.
    coroutineChangeState = StartRoutine(BeginSecondHalf());
  }
}

Routine EnemyBoss1Controller::BeginSecondHalf() {
  co_await Seconds(kIntervalSeconds);
  FSM_ChangeState(AppearPhase_2);
  InitPartHealthBar(AppearPhase_2);
}

void EnemyBoss1Controller::Die() {
  if (isDie) return;
  // A creep that is pooled erases itself from listCreeps, which would upset a loop over the list
  // itself. So the loop walks a copy, newest first.
  for (Boss1CreepController* creep : std::vector(listCreeps.rbegin(), listCreeps.rend())) creep->ForceDie();
  EnemyBossAI::Die();
  Sink();
}

void EnemyBoss1Controller::RemoveEnemyToPool() {
  // Closes the bars and reports the wreck but keeps the body, which is still sinking; the base
  // version is called when Sink ends.
  if (healthBarPart) healthBarPart->OnEnemyDie();
  componentData->EnemyDie();
  ReportWreck();
}

void EnemyBoss1Controller::Sink() {
  Anim().SetTrigger("Die");
  // A move left over from a phase would pull against the sink, so the body's tweens are ended
  // first.
  tween::Kill(GetNode());
  // She ends 5 units below the bottom edge: with the edge at -8, she stops at -13 after 25
  // seconds.
  tween::MoveY(GetNode(), GameManager::tranSideBottom.y - kSinkDepth, kSinkSeconds).OnComplete([this] {
    EnemyBossAI::RemoveEnemyToPool();
  });
}

}  // namespace pyre
