/*
 * Turns the orders of the boss's phase states into wing animations and gun volleys, and counts its
 * parts down to its fall. The first-half orders set the animator's triggers and a delay, then
 * start a routine that waits out that delay before the guns fire. UpdateListPart checks how many
 * parts are left, moves the fight to its second half and at last calls ForceDie. ForceDie makes
 * the boss a wreck at once and leaves Die to finish 2.25 s later. The flags and counters that
 * these steps share belong to one life, so InitInfor resets them.
 */
#include "bosses/boss2/Boss2Controller.h"

#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/enemy/PartGroups.h"
#include "engine/animation/Animator.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundFxIngame.h"

namespace pyre::Boss2 {
namespace {

template <class Part>
std::vector<Ref<PartGunBoss2>> Guns(const std::vector<Ref<Part>>& parts) {
  return {parts.begin(), parts.end()};
}

bool IsTopLeft(EPartAnimation type) {
  return type == EPartAnimation::Wing_Top_Left_Gun_1 || type == EPartAnimation::Wing_Top_Left_Gun_2;
}
bool IsTopRight(EPartAnimation type) {
  return type == EPartAnimation::Wing_Top_Right_Gun_1 || type == EPartAnimation::Wing_Top_Right_Gun_2;
}

}  // namespace

void Boss2Controller::Bind(Fields& fields) {
  EnemyMultiPartAI::Bind(fields);
  fields.Required("GroupGunPhase1_1", GroupGunPhase1_1);
  fields.Required("GroupGunPhase1_3", GroupGunPhase1_3);
  fields.Required("GroupGunPhase2", GroupGunPhase2);
  fields.Required("GroupGunPhase2_1", GroupGunPhase2_1);
  fields.Required("TransHeadMiniboss", TransHeadMiniboss);
  fields.Optional("fxExplosion", fxExplosion);
  fields.Optional("fxExpFall", fxExpFall);
  fields.Optional("spineInitColor", spineInitColor);
  // Offered by name, so that the attack clip can call it at the frame where the beam should light.
  Offer("ShootLaze", &Boss2Controller::ShootLaze);
}

void Boss2Controller::Check(Fields& fields) {
  EnemyMultiPartAI::Check(fields);
  fields.Expect(!isHasSelfHp, "its body is never hurt, so it needs isHasSelfHp: false");
  // GunTail, ShootLaze and ShootGunPhase2_2 find these two parts by their place at the end of the
  // list, so the order of the list matters.
  fields.Expect(listParts.size() >= 2 && listParts.back().As<PartGun_Laze>() &&
                    listParts[listParts.size() - 2].As<PartGunBoss2>(),
                "its part list ends in the tail gun and the miniboss");
  fields.Expect(componentData->animator, "its phases are states of its animator");
}

void Boss2Controller::InitInfor(const InfoWave* wave) {
  EnemyMultiPartAI::InitInfor(wave);
  isAppearGunTopL = isAppearGunTopR = isAppearGunBottomR = isAppearGunBottomL = false;
  isShootFirtPhase2L = isShootFirtPhase2R = false;
  numberGunDieBottomLeft = numberGunDieBottomRight = 0;
  timeDelayShoot = timeDelayShootBottom = 0;
  // Die does nothing while this is set, so a new life must start with it cleared.
  isFallen = false;
  if (fxExplosion) fxExplosion->SetActive(false);
  if (fxExpFall) fxExpFall->SetActive(false);
  if (componentData->getHitEffect) componentData->getHitEffect->ChangeBlackColor(spineInitColor, 0.5f);
}

// Called as the fly-in state is entered: that state's tweens then bring the boss down and grow it
// from 0.3 to full size.
void Boss2Controller::SetupStartMove() {
  constexpr float kAboveTop = 1.5f;
  constexpr float kFarScale = 0.3f;
  SetPosition({0, GameManager::tranSideTop.y + kAboveTop});
  GetNode()->SetLocalScale({kFarScale, kFarScale});
  PlaySoundIngame(TypeSoundIngame::Sound_Fx_Boss_Voice);
}

PartGunBoss2* Boss2Controller::GunTail() const { return listParts[listParts.size() - 2].As<PartGunBoss2>(); }

void Boss2Controller::ShootLaze() {
  // The clip may play on after the miniboss has gone.
  auto* laser = listParts.back().As<PartGun_Laze>();
  if (laser && CanFire(*laser)) laser->ShootLaze();
}

void Boss2Controller::SetOverrideInitBlackColor1() {
  for (PartEnemy* part : listParts) {
    if (part->componentData->getHitEffect) part->componentData->getHitEffect->SetOverrideInitBlackColor(spineInitColor);
  }
}

void Boss2Controller::Unfold(const char* attack, const char* appear, bool& isAppeared,
                             std::initializer_list<int> layers, float& delay) {
  if (isAppeared) {
    Anim().SetTrigger(attack);
    delay = 0;
  } else {
    Anim().SetTrigger(appear);
    for (const int layer : layers) Anim().SetLayerWeight(layer, 1);
    delay = kUnfoldSeconds;
  }
  isAppeared = true;
}

void Boss2Controller::SetAnimationWingTop(const std::vector<Ref<PartGunBoss2>>& list, bool isLeft) {
  const auto onWing = [isLeft](const Ref<PartGunBoss2>& gun) {
    return !gun->isDie && (isLeft ? IsTopLeft(gun->typeAnimation) : IsTopRight(gun->typeAnimation));
  };
  // A wing with no living gun in the list gets no trigger, and the delay keeps its value.
  if (std::ranges::none_of(list, onWing)) return;
  if (isLeft) {
    Unfold("attackTopLeft", "attackTopLeftAppear", isAppearGunTopL, {Gun_Top_L_1, Gun_Top_L_2}, timeDelayShoot);
  } else {
    Unfold("attackTopRight", "attackTopRightAppear", isAppearGunTopR, {Gun_Top_R_1, Gun_Top_R_2}, timeDelayShoot);
  }
}

void Boss2Controller::SetAnimationWingTopLeft(const std::vector<Ref<PartGunBoss2>>& list) {
  SetAnimationWingTop(list, true);
}

void Boss2Controller::SetAnimationWingTopRight(const std::vector<Ref<PartGunBoss2>>& list) {
  SetAnimationWingTop(list, false);
}

// The wings come first, because Unfold sets the delay that the routine reads when it starts.
void Boss2Controller::ShootGunPhase1_1() {
  SetAnimationWingTopLeft(GroupGunPhase1_1);
  SetAnimationWingTopRight(GroupGunPhase1_1);
  StartRoutine(VolleyPhase1_1());
}

Routine Boss2Controller::VolleyPhase1_1() {
  co_await Seconds(timeDelayShoot);
  // The boss may have fallen during the wait, so this is asked after it and not before.
  if (!CanStillFire()) co_return;
  // A group's chance is its share of the living guns.
  std::vector<int> draw;
  // Each living gun adds one entry: two in the first group and one in the second give {1, 1, 2},
  // so the first group fires two times in three.
  for (const Ref<PartGunBoss2>& gun : GroupGunPhase1_1) {
    if (!gun->isDie) draw.push_back(1);
  }
  for (const Ref<PartGunBoss2>& gun : GroupGunPhase1_3) {
    if (!gun->isDie) draw.push_back(2);
  }
  // With both groups dead there is nothing to pick from.
  if (draw.empty()) co_return;
  // The whole group is ordered, dead guns too; those return at once from PartDoShoot.
  for (PartGunBoss2* gun : Random::Pick(draw) == 1 ? GroupGunPhase1_1 : GroupGunPhase1_3) gun->PartDoShoot();
}

// Both guns of the wing share one flag and one pair of layers, so whichever is drawn first unfolds
// the wing for both.
void Boss2Controller::SetAnimationWingBottomLeft(const PartGunBoss2& gun) {
  if (gun.isDie || (gun.typeAnimation != EPartAnimation::Wing_Bottom_Left_Gun_1 &&
                    gun.typeAnimation != EPartAnimation::Wing_Bottom_Left_Gun_2))
    return;
  Unfold("attackBottomLeft", "attackBottomLeftAppear", isAppearGunBottomL, {Gun_Bottom_L_1, Gun_Bottom_L_2},
         timeDelayShootBottom);
}

void Boss2Controller::SetAnimationWingBottomRight(const PartGunBoss2& gun) {
  if (gun.isDie || (gun.typeAnimation != EPartAnimation::Wing_Bottom_Right_Gun_1 &&
                    gun.typeAnimation != EPartAnimation::Wing_Bottom_Right_Gun_2))
    return;
  Unfold("attackBottomRight", "attackBottomRightAppear", isAppearGunBottomR, {Gun_Bottom_R_1, Gun_Bottom_R_2},
         timeDelayShootBottom);
}

void Boss2Controller::ShootGunPhase1_2() {
  std::vector<Ref<PartGunBoss2_Bottom>> living;
  for (const Ref<PartGunBoss2_Bottom>& gun : GroupGunPhase2) {
    if (!gun->isDie) living.push_back(gun);
  }
  if (living.empty()) return;
  const Ref<PartGunBoss2_Bottom> gun = Random::Pick(living);
  // Both sides are asked, but a gun has one `typeAnimation`, so at most one wing moves.
  SetAnimationWingBottomLeft(*gun);
  SetAnimationWingBottomRight(*gun);
  StartRoutine(VolleyPhase1_2(gun));
}

// The gun is chosen before the wait, so that the wing which moves is the one that fires. The
// routine holds its own Ref, tests it after the wait, and leaves it to PartDoShoot to refuse if
// the gun has died meanwhile.
Routine Boss2Controller::VolleyPhase1_2(Ref<PartGunBoss2_Bottom> gun) {
  co_await Seconds(timeDelayShootBottom);
  if (CanStillFire() && gun) gun->PartDoShoot();
}

// The second half's state already triggers the unfolding on entry, so a wing's first shot only
// sets the flag and the strike plays from the second shot on.
void Boss2Controller::SetAnimationWingTopLeft(const PartGunBoss2& gun) {
  if (!IsTopLeft(gun.typeAnimation)) return;
  if (isShootFirtPhase2L) Anim().SetTrigger("attackTopLeft");
  isShootFirtPhase2L = true;
}

void Boss2Controller::SetAnimationWingTopRight(const PartGunBoss2& gun) {
  if (!IsTopRight(gun.typeAnimation)) return;
  if (isShootFirtPhase2R) Anim().SetTrigger("attackTopRight");
  isShootFirtPhase2R = true;
}

void Boss2Controller::ShootGunPhase2_1() {
  constexpr int kGunsAVolley = 2;
  if (!CanStillFire()) return;
  std::vector<Ref<PartGunBoss2>> living;
  for (const Ref<PartGunBoss2>& gun : GroupGunPhase2_1) {
    if (!gun->isDie) living.push_back(gun);
  }
  // Draws without putting back, so the two shots come from different guns; with one gun left it
  // fires once, with none the loop ends at once.
  for (int shot = 0; shot < kGunsAVolley && !living.empty(); ++shot) {
    const auto chosen = living.begin() + Random::Range(0, static_cast<int>(living.size()));
    PartGunBoss2& gun = **chosen;
    gun.PartDoShoot();
    SetAnimationWingTopLeft(gun);
    SetAnimationWingTopRight(gun);
    // Erased last, since this invalidates `chosen`; `gun` refers to the part itself and not to its
    // entry in the list.
    living.erase(chosen);
  }
}

// The miniboss's PartDoShoot does not ask whether it lives, so that is asked here.
void Boss2Controller::ShootGunPhase2_2() {
  PartEnemy& miniboss = *listParts.back();
  if (CanStillFire() && !miniboss.isDie) listParts.back().As<PartGun_Laze>()->PartDoShoot();
}

// CountGuns is one less than countGuns(): the second half starts when countGuns() gives 6, and the
// fall when it gives 1.
void Boss2Controller::UpdateListPart(PartEnemy* part) {
  EnemyMultiPartAI::UpdateListPart(part);
  if (isDie) return;
  if (CountGuns() == 0) {
    ForceDie();
    SetShakingCamera();
    return;
  }
  if (CountGuns() == totalGunPhase_2) Anim().SetTrigger("shootPhase2");
  // The broken-wing layer comes in with the second dead gun of that lower wing; PartGunBoss2::Die
  // raises these counts.
  if (numberGunDieBottomLeft > 1) Anim().SetLayerWeight(Wing_Bottom_L, 1);
  if (numberGunDieBottomRight > 1) Anim().SetLayerWeight(Wing_Bottom_R, 1);
}

std::vector<EnemyController*> Boss2Controller::GetListEnemyCanAttack() {
  std::vector<EnemyController*> targets = EnemyMultiPartAI::GetListEnemyCanAttack();
  std::erase(targets, this);
  return targets;
}

// The shrinking starts after 0.75 s and takes 1.5 s, so it ends at 2.25 s, just when the timer
// sets off the last explosion and calls Die.
void Boss2Controller::ForceDie() {
  constexpr float kFallScale = 0.3f;
  constexpr float kShrinkDelay = 0.75f;
  constexpr float kShrinkSeconds = 1.5f;
  constexpr float kFallSeconds = 2.25f;
  if (isDie || !IsActive()) return;
  // It is dead from here, its parts disarmed, but stays in the level until it has fallen.
  BecomeWreck();
  tween::Scale(GetNode(), kFallScale, kShrinkSeconds).SetDelay(kShrinkDelay).SetEase(Ease::InCubic);
  if (fxExplosion) fxExplosion->SetActive(true);
  Anim().SetTrigger("fall");
  Anim().SetLayerWeight(Wing_Top_L, 1);
  Anim().SetLayerWeight(Wing_Top_R, 1);
  Timers::After(ThisLife(), kFallSeconds, [this] {
    if (fxExpFall) fxExpFall->SetActive(true);
    EventManager::Instance().Raise(EventShakingCamera());
    FXExploision();
    Die();
  });
  // Runs at the start of the fall, not in the timer, so the item drops where the boss was beaten.
  DropItem(Position());
}

// Guarded by `isFallen` and not by `isDie`, because ForceDie has already made the boss dead by the
// time its timer calls this. BecomeWreck is repeated for a call that did not come through
// ForceDie.
void Boss2Controller::Die() {
  if (std::exchange(isFallen, true)) return;
  BecomeWreck();
  Anim().SetTrigger("moveDie");
  ReportWreck();
}

PYRE_BEHAVIOUR(Boss2Controller);

}  // namespace pyre::Boss2
