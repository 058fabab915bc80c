// VyC2, the cinder mammoth of the second series: two shoulder guns that can be shot away, the eye on its back that
// opens once they are gone, and a feather gun that lobs curving quills throughout.

#include <array>

#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/MiniBoss.h"
#include "combat/enemy/PartPhases.h"
#include "combat/enemy/StompMarks.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/shots/patterns/CustomWaveCurveBullet.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

/// A shoulder gun.
class VyC2BodyPart final : public ExplodingPart {
 public:
  /// What its bearer's clip events are about.
  enum class BodyPart {
    L_Shoulder,
    R_Shoulder,
    Back_Eye,
    Back_Gun,
    // The four legs stay together and in this order: OnAttackEvent subtracts L_Front_Leg to get an
    // index into legPositions, so L_Behind_Leg, 6, gives 6 - 4 = 2.
    L_Front_Leg,
    R_Front_Leg,
    L_Behind_Leg,
    R_Behind_Leg
  };
};

using BodyPart = VyC2BodyPart::BodyPart;

/// Comes down with the ground until it is well inside the field, rears up and stands there. Its shoulder guns can be
/// hit first; once both are gone, the eye on its back opens and its body can be hit. It never rolls for its volleys.
/// Its wreck goes down with the ground.
class EnemyVyC2Controller final : public MiniBoss<EnemyMultiPartAI, EnemyDataC2> {
 public:
  /// The layers of its animator.
  enum class AnimLayer { Base, Body, Eye, L_Body_Up, R_Body_Up, Back_Gun };

  void Bind(Fields& fields) override {
    MiniBoss::Bind(fields);
    stomps.Bind(fields);
    fields.Required("legPositions", legPositions);
    fields.Required("effShoulderAttacks", effShoulderAttacks);
    fields.Required("effBackEyeAttack", effBackEyeAttack);
    fields.Required("effBackGunAttacks", effBackGunAttacks);
    fields.Required("effShoulderEnergy", effShoulderEnergy);
    fields.Optional("effHandEnergy", effHandEnergy);
  }

  void Check(Fields& fields) override {
    MiniBoss::Check(fields);
    stomps.Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
    ExpectParts(fields, kShoulders);
    // Waves 1 to 6 must be of the curving pattern, because FireFeathers fetches them as that type
    // to set typeMove.
    Emitter().ExpectWaves<CustomWaveCurveBullet>(fields, kFirstFeather, kWaveCount - 1);
    fields.Expect(std::ssize(legPositions) == kLegs, "legPositions has the four legs'");
    // Both lists are indexed by the same shoulder number as listParts, 0 for the left and 1 for
    // the right, so a shorter one would be read past its end.
    fields.Expect(std::ssize(effShoulderAttacks) == kShoulders && std::ssize(effShoulderEnergy) == kShoulders,
                  "each shoulder has its flash and its glow");
  }

  void InitInfor(const InfoWave* wave) override {
    MiniBoss::InitInfor(wave);
    dataC2 = data;
    isActiveMainGun = false;
    timeCounterShoulderGun.Start(dataC2->intervalSinWaveTarget);
    timeCounterBackEye.Start(dataC2->intervalMainGunTarget);
    timeCounterBackGun.Start(dataC2->intervalFeatherGun);
    // The shoulders cannot be hit during the entry; OnAppearDone switches the colliders of the
    // living ones on.
    ActivePartCollider(false);
    RelayAttackEvents(&EnemyVyC2Controller::OnAttackEvent, &EnemyVyC2Controller::OnAttackEndEvent);
    stomps.Reset(ThisLife());
    isAppearing = true;
    isDoAppearOnce = false;
    coroutineShoulderAttack = {};
    WeighLayers(0);
    SwitchEffectsOff();
    for (Node* glow : effShoulderEnergy) glow->SetActive(false);
  }

  // There are three stages: it drifts while appearing, stands still while it fights, and drifts
  // again once dead. With the top of the field at y 8, it has to sink below y 4 before it rears
  // up.
  void Move() override {
    constexpr float kAppearBelowTop = 4;
    if (isAppearing) {
      DriftWithGround();
      const bool isDeepEnough = Position().y < GameManager::tranSideTop.y - kAppearBelowTop;
      // isAppearing stays true for the 3.3 seconds of the rearing, so without isDoAppearOnce each
      // further call in that time would start another IEAppear.
      if (!isDoAppearOnce && IsEnemyInScreen() && isDeepEnough) {
        isDoAppearOnce = true;
        StartRoutine(IEAppear());
      }
    } else if (isDie) {
      DriftWithGround();
    }
  }

  void UpdateListPart(PartEnemy* part) override {
    static constexpr std::array<const char*, kShoulders> kDeathTriggers{"L_Body_Up_Dead", "R_Body_Up_Dead"};
    MiniBoss::UpdateListPart(part);
    // The exchange is reached only when all parts are dead, so the flag stays down while a
    // shoulder lives, and the eye's trigger is set once. From then on Attack uses the eye in place
    // of the shoulder guns.
    if (AllDead(PartsOf(listParts)) && !std::exchange(isActiveMainGun, true)) Anim().SetTrigger("Eye_Open");
    for (int shoulder = 0; shoulder < kShoulders; ++shoulder) {
      if (part != listParts[shoulder]) continue;
      Anim().SetTrigger(kDeathTriggers[shoulder]);
      effShoulderEnergy[shoulder]->SetActive(false);
    }
  }

  void Die() override {
    constexpr float kWreckSeconds = 2;
    // A repeated call must not set the death triggers or start the wreck's countdown again.
    if (isDie) return;
    SwitchEffectsOff();
    for (const char* trigger : {"Body_Dead", "Eye_Dead", "Back_Gun_Dead"}) Anim().SetTrigger(trigger);
    if (BecomeWreck()) ReportWreckAfter(kWreckSeconds);
  }

  FXStomping* SpawnFXStomping(Node* leg) { return stomps.SpawnFXStomping(leg); }
  void RestoreFXStomping(FXStomping* fx) { stomps.RestoreFXStomping(fx); }

 private:
  // The eye is wave 0 and the feathers are waves 1 to 6, which makes kWaveCount 1 + 6 = 7. Loops
  // over the feathers run from kFirstFeather up to, but not including, kWaveCount.
  enum Waves { kEye, kFirstFeather, kWaveCount = kFirstFeather + 6 };
  enum Slots { kShoulderSlot, kEyeSlot, kFeatherSlot, kSlotCount };
  static constexpr int kShoulders = 2;
  static constexpr int kLegs = 4;

  /// Its parts come on with its appearance.
  void OpenToFire() override {}

  void ReportWreckAfter(float seconds) {
    Timers::After(ThisLife(), seconds, [this] { ReportWreck(); });
  }

  /// All but the base layer.
  void WeighLayers(float weight) const {
    // The body layer keeps full weight whatever is passed in. WeighLayers(0) therefore leaves Body
    // at 1 and puts layers 2 to 5, Eye to Back_Gun, at 0; the loop relies on the order of
    // AnimLayer.
    Anim().SetLayerWeight(ToInt(AnimLayer::Body), 1);
    for (int layer = ToInt(AnimLayer::Eye); layer <= ToInt(AnimLayer::Back_Gun); ++layer)
      Anim().SetLayerWeight(layer, weight);
  }

  // The shoulder glows are left out: InitInfor puts them out at the start, and UpdateListPart does
  // so for each shoulder as it dies.
  void SwitchEffectsOff() const {
    for (const auto* effects : {&effShoulderAttacks, &effBackGunAttacks, &effHandEnergy}) {
      for (Node* effect : *effects) effect->SetActive(false);
    }
    effBackEyeAttack->SetActive(false);
  }

  /// It rears up as the ground still carries it, and then stands.
  Routine IEAppear() {
    constexpr float kRearSeconds = 3.3f;
    constexpr float kSettleSeconds = 0.5f;
    Anim().SetTrigger("Body_Appear");
    co_await Seconds(kRearSeconds);
    WeighLayers(1);
    // This ends the drift in Move. It comes before the settling pause, so the mammoth already
    // stands still for half a second before OnAppearDone lets it fight.
    isAppearing = false;
    co_await Seconds(kSettleSeconds);
    OnAppearDone();
  }

  void OnAppearDone() {
    Engage();
    for (PartEnemy* shoulder : GetAllAliveParts()) shoulder->ActiveBoxCollider(true);
    for (int shoulder = 0; shoulder < kShoulders; ++shoulder)
      effShoulderEnergy[shoulder]->SetActive(!listParts[shoulder]->isDie);
    for (Node* glow : effHandEnergy) glow->SetActive(true);
  }

  // The eye and the shoulder guns exclude each other, while the back gun runs beside either. Each
  // clock is disarmed as its attack starts and armed again where that attack ends: in the routine
  // for shoulders and eye, in OnAttackEndEvent for the back gun.
  void Attack() override {
    if (isActiveMainGun) {
      if (timeCounterBackEye.IsDue()) {
        timeCounterBackEye.isArmed = false;
        StartRoutine(BackEyeAttack());
      }
    } else if (timeCounterShoulderGun.IsDue()) {
      timeCounterShoulderGun.isArmed = false;
      ShoulderGunAttack();
    }
    if (timeCounterBackGun.IsDue()) {
      timeCounterBackGun.isArmed = false;
      BackGunAttack();
    }
  }

  void ShoulderGunAttack() {
    // An earlier volley still waiting out its 0.6 seconds would otherwise clear the attack bools
    // and flashes of the new one.
    coroutineShoulderAttack.Stop();
    coroutineShoulderAttack = StartRoutine(IEShoulderGunAttack());
  }

  Routine IEShoulderGunAttack() {
    static constexpr std::array<const char*, kShoulders> kAttackBools{"L_Body_Up_Attack", "R_Body_Up_Attack"};
    constexpr float kVolleySeconds = 0.6f;
    for (int shoulder = 0; shoulder < kShoulders; ++shoulder) {
      PartEnemy& part = *listParts[shoulder];
      if (part.isDie) continue;
      // Each shoulder shoots from its own emitter, but both take their values from the bearer's
      // shoulder slot.
      Arm(part.Wave(0), kShoulderSlot);
      Anim().SetBool(kAttackBools[shoulder], true);
      effShoulderAttacks[shoulder]->SetActive(true);
      part.Emitter().Shoot();
    }
    co_await Seconds(kVolleySeconds);
    // Both sides are cleared, even one that was skipped or has died during the wait, so no attack
    // bool or flash is left on.
    for (const char* attack : kAttackBools) Anim().SetBool(attack, false);
    for (Node* flash : effShoulderAttacks) flash->SetActive(false);
    timeCounterShoulderGun.isArmed = true;
  }

  Routine BackEyeAttack() {
    constexpr float kStareSeconds = 1.1f;
    Anim().SetBool("Eye_Attack", true);
    effBackEyeAttack->SetActive(true);
    Arm(Wave(kEye), kEyeSlot);
    // The shot goes at once; the 1.1 seconds after it only hold the pose and the flash, and put
    // off the rearming.
    Wave(kEye).Shot();
    co_await Seconds(kStareSeconds);
    Anim().SetBool("Eye_Attack", false);
    effBackEyeAttack->SetActive(false);
    timeCounterBackEye.isArmed = true;
  }

  // This only starts the clip. The clip's Back_Gun event then calls FireFeathers through
  // OnAttackEvent, and its end event clears the bool and rearms the clock; without that end event
  // the gun would not fire again in this life.
  void BackGunAttack() const { Anim().SetBool("Back_Gun_Attack", true); }

  /// Six quills that all go the same way in one volley: down the field, or at the dragon.
  void FireFeathers() {
    // Drawn once, before the loop, so that all six quills share it. The upper bound is exclusive,
    // which gives 0 or 1.
    const auto move = static_cast<ETypeMoveBullet>(Random::Range(0, 2));
    for (Node* effect : effBackGunAttacks) effect->SetActive(true);
    for (int wave = kFirstFeather; wave < kWaveCount; ++wave) {
      auto& quill = Emitter().Wave<CustomWaveCurveBullet>(wave);
      Arm(quill, kFeatherSlot);
      quill.typeMove = move;
      quill.Shot();
    }
  }

  void OnAttackEvent(BodyPart part) {
    // R_Behind_Leg gives 7 - 4 = 3, the last leg, while R_Shoulder gives 1 - 4 = -3 and fails the
    // range test. Footfalls leave their marks whether or not it can still fire; the feathers need
    // CanStillFire.
    const int leg = ToInt(part) - ToInt(BodyPart::L_Front_Leg);
    if (leg >= 0 && leg < kLegs) {
      SpawnFXStomping(legPositions[leg]);
    } else if (part == BodyPart::Back_Gun && CanStillFire()) {
      FireFeathers();
    }
  }

  void OnAttackEndEvent(BodyPart part) {
    constexpr float kGlowSeconds = 0.5f;
    // The shoulders and the eye end their attacks in their own routines, so end events for other
    // parts are ignored.
    if (part != BodyPart::Back_Gun) return;
    Anim().SetBool("Back_Gun_Attack", false);
    timeCounterBackGun.isArmed = true;
    Timers::After(ThisLife(), kGlowSeconds, [this] {
      for (Node* effect : effBackGunAttacks) effect->SetActive(false);
    });
  }

  StompMarks stomps;
  // In the order of the legs in BodyPart: left front, right front, left behind, right behind.
  std::vector<Ref<Node>> legPositions;
  std::vector<Ref<Node>> effShoulderAttacks;
  Ref<Node> effBackEyeAttack;
  std::vector<Ref<Node>> effBackGunAttacks;
  std::vector<Ref<Node>> effShoulderEnergy;
  std::vector<Ref<Node>> effHandEnergy;
  const EnemyDataC2* dataC2 = nullptr;
  VolleyClock timeCounterShoulderGun;
  VolleyClock timeCounterBackEye;
  VolleyClock timeCounterBackGun;
  RoutineHandle coroutineShoulderAttack;
  // True once both shoulders are gone; only InitInfor takes it back.
  bool isActiveMainGun = false;
  // True from InitInfor until the rearing is over, and checked before isDie in Move.
  bool isAppearing = true;
  bool isDoAppearOnce = false;
};

PYRE_BEHAVIOUR(VyC2BodyPart);
PYRE_BEHAVIOUR(EnemyVyC2Controller);

}  // namespace
}  // namespace pyre
