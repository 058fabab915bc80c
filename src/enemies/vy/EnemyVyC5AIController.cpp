// VyC5, the sea lich of the second series: a laser eye and a tail first, then a tail and two claws, then its body.

#include <array>

#include "combat/bullets/BulletController.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/HoveringMiniBoss.h"
#include "combat/enemy/PartGroups.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"

namespace pyre {
namespace {

// The order matters: UpdateListPart uses a part's value as its index into kDeathTriggers, so
// R_Tail (2) sets off "R_Tail_Dead". A new part needs its trigger at the same place in that list.
PYRE_ENUM(EVyC5BodyPart, Eye, L_Tail, R_Tail, L_Claw, R_Claw);

/// Its animator's layers. Those from the legs on are still while it is dead.
enum class VyC5AnimLayer { Base, Eye, Body, Leg_Move, Fang, L_Claw, R_Claw, L_Tail, R_Tail, kCount };

// Base, Eye and Body keep their weight; Leg_Move up to R_Tail get the given one. Die takes them to
// 0, so InitInfor has to bring them back to 1 for the next life.
void WeighLimbLayers(Animator& animator, float weight) {
  for (int layer = static_cast<int>(VyC5AnimLayer::Leg_Move); layer < static_cast<int>(VyC5AnimLayer::kCount); ++layer)
    animator.SetLayerWeight(layer, weight);
}

class VyC5BodyPart : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Required("partType", partType);
  }

  void Check(Fields& fields) override {
    PartEnemy::Check(fields);
    // InitInfor of the whole enemy arms Wave(0) of every living part, so each needs its one
    // weapon.
    ExpectWeapons(fields, 1);
  }

  EVyC5BodyPart partType = EVyC5BodyPart::Eye;
};

/// One of the eye's six beams, which has no warning: it swells at once and burns for two seconds.
class VyC5BulletDirectionLaserParticle final : public BulletDirectionLaserParticle {
 protected:
  Routine IEAttack() override {
    constexpr float kBurnSeconds = 2;
    co_await NextFrame();
    ResetTick();
    isActiveLaser = true;
    co_await Blaze(kBurnSeconds);
  }
};

/// The eye, whose volley is its six beams, each once, in a random order.
class VyC5EyePart final : public VyC5BodyPart {
 public:
  static constexpr int kLaserCount = 6;

  void Bind(Fields& fields) override {
    VyC5BodyPart::Bind(fields);
    fields.Required("laserParticles", laserParticles);
  }

  void Check(Fields& fields) override {
    VyC5BodyPart::Check(fields);
    // GetRandomIndex deals the fixed indices 0 to 5 and IEDoShot looks them up with at(), which
    // throws when there are fewer lasers. With more, the extra ones would never burn.
    fields.Expect(std::ssize(laserParticles) == kLaserCount, "the eye has six laserParticles");
    for (const auto& laser : laserParticles)
      fields.Expect(laser.As<VyC5BulletDirectionLaserParticle>(), "each laser is a VyC5BulletDirectionLaserParticle");
  }

  void InitInfor(const InfoWave* wave) override {
    VyC5BodyPart::InitInfor(wave);
    // A volley cut short leaves indices undealt. If two were left over from the last life, the
    // next volley would take those two and then four of a fresh six, and could repeat a beam.
    cacheListIndex.clear();
  }

  void InitPartEnemy(EnemyController* owner) override {
    VyC5BodyPart::InitPartEnemy(owner);
    for (BulletDirectionLaserParticle* laser : laserParticles) laser->Init(this);
  }

  // Stops a volley still under way first, since two at once would draw from the same
  // cacheListIndex.
  void DoShot() {
    coroutineAttack.Stop();
    coroutineAttack = StartRoutine(IEDoShot());
  }

  // The routine stops before the beams hear of the death, so that it can't start another one after
  // them.
  void Die() override {
    coroutineAttack.Stop();
    for (BulletDirectionLaserParticle* laser : laserParticles) laser->OnOwnerControllerDie();
    VyC5BodyPart::Die();
  }

  /// Each of the six comes once before any comes again.
  int GetRandomIndex() {
    // Works like a bag that is refilled only when empty. With {0, 2, 5} left, a roll of 1 gives
    // beam 2 and leaves {0, 5}. Random::Range leaves out its upper bound, so the iterator stays
    // inside the list.
    if (cacheListIndex.empty()) cacheListIndex = {0, 1, 2, 3, 4, 5};
    const auto at = cacheListIndex.begin() + Random::Range(0, static_cast<int>(cacheListIndex.size()));
    const int index = *at;
    cacheListIndex.erase(at);
    return index;
  }

 private:
  Routine IEDoShot() {
    constexpr float kGap = 0.25f;
    for (int i = 0; i < std::ssize(laserParticles); ++i) {
      laserParticles.at(GetRandomIndex())->StartAttack();
      co_await Seconds(kGap);
    }
  }

  std::vector<Ref<BulletDirectionLaserParticle>> laserParticles;
  RoutineHandle coroutineAttack;
  std::vector<int> cacheListIndex;
};

/// Hovers under the top of the field. First its eye and its left tail can be hit; once both are gone its right tail
/// and its claws, which throw the lightning that gathers in its mouth; last its body, which no longer fights.
class EnemyVyC5AIController final : public HoveringMiniBoss<EnemyMultiPartAI, EnemyDataVyC5> {
 public:
  EnemyVyC5AIController() {
    hovering = {.depth = 3, .entryPace = 2, .settleSeconds = 0.5f, .range = {{-2, -1.5f}, {2, 0}}, .wreckDrift = 1};
  }

  void Bind(Fields& fields) override {
    HoveringMiniBoss::Bind(fields);
    fields.Required("tranMouthHolder", tranMouthHolder);
    fields.Required("goLightingBall", goLightingBall);
    // Null when not set, hence the tests before each use; the mouth holder and the ball are
    // required and used without any.
    fields.Optional("gFXMove", gFXMove);
    fields.Optional("listLegSmokes", listLegSmokes);
  }

  void Check(Fields& fields) override {
    HoveringMiniBoss::Check(fields);
    ExpectWeapons(fields, 1, kSlotCount);
    // Besides checking, these lines fill the part references. InitInfor, Attack, UpdateListPart
    // and the event handlers rely on them without a null test, so Check has to run before any of
    // those.
    eyePart = RequirePart<VyC5EyePart>(fields, listParts, EVyC5BodyPart::Eye);
    leftTailPart = RequirePart<VyC5BodyPart>(fields, listParts, EVyC5BodyPart::L_Tail);
    rightTailPart = RequirePart<VyC5BodyPart>(fields, listParts, EVyC5BodyPart::R_Tail);
    leftClawPart = RequirePart<VyC5BodyPart>(fields, listParts, EVyC5BodyPart::L_Claw);
    rightClawPart = RequirePart<VyC5BodyPart>(fields, listParts, EVyC5BodyPart::R_Claw);
  }

  void InitInfor(const InfoWave* wave) override {
    HoveringMiniBoss::InitInfor(wave);
    StartOpening(leftTail, data->intervalLeftTail);
    StartFollowing(eye, data->intervalEye);
    StartFollowing(rightTail, data->intervalRightTail);
    StartFollowing(claws, data->intervalClaw);
    ArmWaves({0}, kLightningSlot);
    // The parts' own waves all take their data from this enemy's tail slot; the lightning above is
    // the enemy's own Wave(0).
    for (PartEnemy* part : GetAllAliveParts()) Arm(part->Wave(0), kTailSlot);
    isPhase1Done = false;
    moveSpeedScale = 1;
    coroutineEyeAttack = {};
    coroutineClawAttack = {};
    // No part can be hit at first. OpenToFire opens the eye and the left tail, and UpdateListPart
    // the other three.
    ActivePartCollider(false);
    for (Node* smoke : listLegSmokes) smoke->SetActive(true);
    // Die clears these events, so they are hooked up again for each life.
    RelayAttackEvents(&EnemyVyC5AIController::OnAttackEvent, &EnemyVyC5AIController::OnAttackEndEvent);
    WeighLimbLayers(Anim(), 1);
    if (gFXMove) gFXMove->SetActive(true);
    UpdateParentLightingBall(tranMouthHolder);
    goLightingBall->SetActive(false);
  }

  // Plays the part's death and, once the eye and the left tail are both gone, in whichever order,
  // begins the second phase: Attack changes its weapons and the drift its pace.
  void UpdateListPart(PartEnemy* part) override {
    static constexpr std::array<const char*, 5> kDeathTriggers{"Eye_Dead", "L_Tail_Dead", "R_Tail_Dead", "L_Claw_Dead",
                                                               "R_Claw_Dead"};
    HoveringMiniBoss::UpdateListPart(part);
    Anim().SetTrigger(kDeathTriggers.at(ToInt(dynamic_cast<VyC5BodyPart&>(*part).partType)));
    isPhase1Done = eyePart->isDie && leftTailPart->isDie;
    if (!isPhase1Done) return;
    // Faster, by its own speed once more.
    moveSpeedScale = moveSpeed();
    // This runs again for each part lost in the second phase. Without the isDie test, the death of
    // one claw would switch the collider of an already dead tail back on.
    for (PartEnemy* second : {rightTailPart.Get(), leftClawPart.Get(), rightClawPart.Get()}) {
      if (!second->isDie) second->ActiveBoxCollider(true);
    }
  }

  // The clip events go first, so that a strike still playing can neither shoot nor rearm a clock.
  void Die() override {
    componentData->animationEventHandler->ClearEvents();
    for (Node* smoke : listLegSmokes) smoke->SetActive(false);
    Anim().SetTrigger("Body_Dead");
    WeighLimbLayers(Anim(), 0);
    goLightingBall->SetActive(false);
    if (!DieAsWreck()) return;
    if (gFXMove) gFXMove->SetActive(false);
  }

  /// The lightning ball moves under another node, and floats to its middle.
  void UpdateParentLightingBall(Node* parent) {
    constexpr float kFloatSeconds = 0.2f;
    goLightingBall->SetParent(parent);
    tween::Move(goLightingBall, parent->Position(), kFloatSeconds);
  }

 private:
  enum Slots { kLightningSlot, kTailSlot, kSlotCount };

  bool IsEnraged() const override { return isPhase1Done; }
  float DriftPace() const override { return moveSpeedScale; }
  void OpenToFire() override {
    eyePart->ActiveBoxCollider(true);
    leftTailPart->ActiveBoxCollider(true);
  }
  // Only a climb counts as moving back: from y -1 to 0 sets the flag, while a level or falling
  // move clears it.
  void OnDriftTarget(Vec2 from, Vec2 to) override { Anim().SetBool("Move_Back", from.y < to.y); }

  // Each isDie test comes before its clock, so a dead part never uses up a shot. A clock that has
  // fired stays unarmed until its strike ends: the tails and claws are rearmed by
  // OnAttackEndEvent, the eye by IEEyeAttack.
  void Attack() override {
    if (!isPhase1Done) {
      if (!leftTailPart->isDie && leftTail.FiresAndWaits(shootPercent)) Anim().SetBool("L_Tail_Attack", true);
      if (!eyePart->isDie && eye.FiresAndWaits(shootPercent) && IsActive())
        coroutineEyeAttack = StartRoutine(IEEyeAttack());
    } else {
      if (!rightTailPart->isDie && rightTail.FiresAndWaits(shootPercent)) Anim().SetBool("R_Tail_Attack", true);
      if (AnyAlive<VyC5BodyPart>({leftClawPart, rightClawPart}) && claws.FiresAndWaits(shootPercent))
        coroutineClawAttack = StartRoutine(IEClawAttack());
    }
  }

  Routine IEEyeAttack() {
    // Outlasts the volley: the sixth beam starts after five gaps of 0.25 s, at 1.25 s, and burns
    // for 2 s, to about 3.25 s. The eye is rearmed a second later.
    constexpr float kEyeSeconds = 4.25f;
    Anim().SetBool("Eye_Attack", true);
    eyePart->DoShot();
    co_await Seconds(kEyeSeconds);
    eye.isArmed = true;
    Anim().SetBool("Eye_Attack", false);
  }

  Routine IEClawAttack() {
    constexpr float kChargeSeconds = 2;
    Anim().SetBool("Fang_Attack", true);
    UpdateParentLightingBall(tranMouthHolder);
    goLightingBall->SetActive(true);
    co_await Seconds(kChargeSeconds);
    Anim().SetBool("Fang_Attack", false);
    // Chosen after the charge, so that a claw lost meanwhile is passed over. If only one lives it
    // strikes without a roll; if both do, the odds are even.
    const bool left = !leftClawPart->isDie && (rightClawPart->isDie || Random::Range(0, 2) == 0);
    Anim().SetBool(left ? "L_Claw_Attack" : "R_Claw_Attack", true);
  }

  // The clips decide the moment of the shot, and the part may have died since its strike began, so
  // CanFire is asked again here. A tail fires its own wave, but either claw fires the enemy's, and
  // the ball is hidden whether or not it does.
  void OnAttackEvent(EVyC5BodyPart part) {
    switch (part) {
      case EVyC5BodyPart::L_Tail:
        if (CanFire(*leftTailPart)) leftTailPart->Wave(0).Shot();
        break;
      case EVyC5BodyPart::R_Tail:
        if (CanFire(*rightTailPart)) rightTailPart->Wave(0).Shot();
        break;
      case EVyC5BodyPart::L_Claw:
      case EVyC5BodyPart::R_Claw:
        // Should the claw have died during the charge, it fades.
        if (CanFire(part == EVyC5BodyPart::L_Claw ? *leftClawPart : *rightClawPart)) Wave(0).Shot();
        goLightingBall->SetActive(false);
        UpdateParentLightingBall(tranMouthHolder);
        break;
      default:
        break;
    }
  }

  // Clears the flag that started the clip and rearms its clock. Both claws rearm the same one, as
  // only one of them strikes at a time.
  void OnAttackEndEvent(EVyC5BodyPart part) {
    switch (part) {
      case EVyC5BodyPart::L_Tail:
        Anim().SetBool("L_Tail_Attack", false);
        leftTail.isArmed = true;
        break;
      case EVyC5BodyPart::R_Tail:
        Anim().SetBool("R_Tail_Attack", false);
        rightTail.isArmed = true;
        break;
      case EVyC5BodyPart::L_Claw:
        Anim().SetBool("L_Claw_Attack", false);
        claws.isArmed = true;
        break;
      case EVyC5BodyPart::R_Claw:
        Anim().SetBool("R_Claw_Attack", false);
        claws.isArmed = true;
        break;
      default:
        break;
    }
  }

  Ref<Node> tranMouthHolder;
  Ref<Node> goLightingBall;
  Ref<Node> gFXMove;
  std::vector<Ref<Node>> listLegSmokes;
  Ref<VyC5EyePart> eyePart;
  Ref<VyC5BodyPart> leftTailPart;
  Ref<VyC5BodyPart> rightTailPart;
  Ref<VyC5BodyPart> leftClawPart;
  Ref<VyC5BodyPart> rightClawPart;
  VolleyClock leftTail;
  VolleyClock eye;
  VolleyClock rightTail;
  VolleyClock claws;
  RoutineHandle coroutineEyeAttack;
  RoutineHandle coroutineClawAttack;
  // InitInfor sets this to 1 before the fight, and UpdateListPart raises it to moveSpeed() for the
  // second phase.
  float moveSpeedScale = 0.3f;
  bool isPhase1Done = false;
};

PYRE_BEHAVIOUR(VyC5BodyPart);
PYRE_BEHAVIOUR(VyC5EyePart);
PYRE_BEHAVIOUR(VyC5BulletDirectionLaserParticle);
PYRE_BEHAVIOUR(EnemyVyC5AIController);

}  // namespace
}  // namespace pyre
