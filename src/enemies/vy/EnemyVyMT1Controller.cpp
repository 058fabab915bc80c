// Vy MT1, the ruby strider of the second series: a walker whose phases are the states of a second animator. Its
// scythes and its ruby fight first; then its head comes out, and the eye on its tail.

#include <array>

#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/PartGroups.h"
#include "combat/enemy/PartPhases.h"
#include "combat/enemy/StateAction.h"
#include "combat/movers/Wander.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

// Runs a boss fight that passes back and forth between the controller and two animators. A trigger
// on animatorState leads to a state whose StateAction calls the controller to fly in or to arm a
// phase's parts. An armed part raises a bool on the body's animator, and the attack and end events
// of that clip come back through the controller to the part, which fires and rearms. The tail eye
// times its own volley instead. UpdateListPart watches for dead parts to move the fight on. Check
// has to find the parts, and InitInfor has to set the data, before the phases start.
PYRE_ENUM(VyMT1BodyPart, Head, Pincer, Ruby, BackEye);
PYRE_ENUM(BossPhase, Init, Appear, AttackPhase1, AttackPhase2, Die);

/// Its body animator's layers. That of the legs is still once it is dead.
enum class BossAnimLayer { Body = 1, Head, L_Pincer, R_Pincer, Legs, Ruby_Eye, Body_Skin };

class EnemyVyMT1Controller;

/// A part of the strider, of a kind that its template names, fired by its body's clips.
class VyMT1Part : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Required("partType", partType);
  }

  void InitPartEnemy(EnemyController* owner) override;

  /// The attack and end events of its clip.
  virtual void OnAttackEvent() {}
  // Both handlers are empty rather than pure because the tail eye overrides neither.
  virtual void OnAttackEndEvent() {}

  // Read from the template; the controller's Check looks its parts up by this value.
  VyMT1BodyPart partType = VyMT1BodyPart::Pincer;

 protected:
  /// Raises its bool on the body's animator, whose clip fires it.
  void PartDoShoot() override { bossController->Anim().SetBool(AttackBool(), true); }
  virtual std::string AttackBool() const = 0;
  /// The weapon slot of its shots.
  virtual int Slot() const = 0;
  // Rearming waits for the end of the attack instead of happening in PartDoShoot, so the next one
  // is not set up while this one still plays.
  void EndAttack() {
    bossController->Anim().SetBool(AttackBool(), false);
    Rearm();
  }
  /// Aims a shot at the dragon from where the shot stands.
  static void AimAtDragon(SkornLinearShot& shot) { shot.m_angle = HeadingOf(DragonPosition() - shot.Position()); }

  Ref<EnemyController> bossController;
};

// Slot() is virtual, so this one body arms the scythes from slot 0, the head from 1, the ruby from
// 2 and the eye from 3. The owner must be stored here, since PartDoShoot and EndAttack use it
// without a check.
void VyMT1Part::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  bossController = owner;
  ArmAllWaves(Slot());
}

/// A scythe. Entry 0 of the list is the left one.
class VyMT1PincerPart final : public VyMT1Part {
 public:
  void OnAttackEvent() override {
    if (CanFire(*this)) Emitter().Shoot();
  }
  void OnAttackEndEvent() override { EndAttack(); }

  void Die() override {
    // Tested before the base's Die runs, so the trigger depends on whether the scythe was already
    // dead when the call came, and a repeated call on a dead one sends none.
    if (!isDie) bossController->Anim().SetTrigger(isLeft ? "L_Pincer_Dead" : "R_Pincer_Dead");
    VyMT1Part::Die();
  }

  // Picks the animator names for this side. The controller's Check clears it on the second scythe.
  bool isLeft = true;

 private:
  std::string AttackBool() const override { return isLeft ? "L_Pincer_Attack" : "R_Pincer_Attack"; }
  int Slot() const override { return 0; }
};

/// The head: one aimed stream.
class VyMT1HeadPart final : public VyMT1Part {
 public:
  void Check(Fields& fields) override {
    VyMT1Part::Check(fields);
    // Wave 0 has to be a SkornLinearShot, because OnAttackEvent fetches it by that type in order
    // to set its angle.
    Emitter().ExpectWaves<SkornLinearShot>(fields, 0, 0);
  }

  void OnAttackEvent() override {
    if (!CanFire(*this)) return;
    auto& waveShoot = Emitter().Wave<SkornLinearShot>(0);
    // The angle is written just before the shot, so the stream goes to where the dragon is at the
    // clip's event, not where it was when the clip began.
    AimAtDragon(waveShoot);
    waveShoot.Shot();
  }
  void OnAttackEndEvent() override { EndAttack(); }

  void Die() override {
    if (!isDie) bossController->Anim().SetTrigger("Head_Dead");
    VyMT1Part::Die();
  }

 private:
  std::string AttackBool() const override { return "Head_Attack"; }
  int Slot() const override { return 1; }
};

/// The ruby: five aimed shots, each from where it is and at where the dragon is.
class VyMT1RubyPart final : public VyMT1Part {
 public:
  void Check(Fields& fields) override {
    VyMT1Part::Check(fields);
    Emitter().ExpectWaves<SkornLinearShot>(fields, 0, 0);
  }

  void OnAttackEvent() override {
    if (isDie) return;
    // Stops a burst that is still running, so that two attack events close together do not leave
    // two bursts firing side by side.
    coroutineShoot.Stop();
    coroutineShoot = StartRoutine(Burst());
  }
  void OnAttackEndEvent() override { EndAttack(); }

  void Die() override {
    if (!isDie) bossController->Anim().SetTrigger("Ruby_Dead");
    // A burst may be waiting between two shots; stopping it keeps it from going on after the
    // ruby's death.
    coroutineShoot.Stop();
    VyMT1Part::Die();
  }

 private:
  std::string AttackBool() const override { return "Ruby_Attack"; }
  int Slot() const override { return 2; }

  // Shots leave at 0, 0.15, 0.3, 0.45 and 0.6 s. The right to fire is asked again before each one,
  // and the first refusal ends the whole burst, so the remaining shots are dropped rather than put
  // off.
  Routine Burst() {
    constexpr int kShots = 5;
    constexpr float kGap = 0.15f;
    auto& waveShoot = Emitter().Wave<SkornLinearShot>(0);
    for (int shot = 0; shot < kShots; ++shot) {
      if (!CanFire(*this)) co_return;
      AimAtDragon(waveShoot);
      waveShoot.Shot();
      co_await Seconds(kGap);
    }
  }

  RoutineHandle coroutineShoot;
};

/// The eye on its tail, which sweeps while it may fire and fires a pair of its four shots by the way it sweeps.
class VyMT1BackEyePart final : public VyMT1Part {
 public:
  static constexpr int kShots = 4;

  void Bind(Fields& fields) override {
    VyMT1Part::Bind(fields);
    fields.Optional("deltaAngle", deltaAngle);
    fields.Optional("rotateSpeed", rotateSpeed);
  }

  void Check(Fields& fields) override {
    VyMT1Part::Check(fields);
    ExpectWeapons(fields, kShots);
  }

  void InitPartEnemy(EnemyController* owner) override {
    VyMT1Part::InitPartEnemy(owner);
    // Starting at -1 means that a volley before the first turn uses waves 2 and 3.
    rotateSign = -1;
    tmp = 0;
  }

  // Moves the sweep on only while the eye is armed. With the defaults, tmp runs from 0 to -30 in
  // 0.75 s of armed time, then needs 1.5 s for each crossing between -30 and 30. Clamping to the
  // end before the sign flips keeps a long frame from carrying it past the limit.
  void Shoot() override {
    VyMT1Part::Shoot();
    if (!IsArmed()) return;
    tmp += rotateSpeed * static_cast<float>(rotateSign) * Time::Delta();
    if (tmp <= -deltaAngle) {
      tmp = -deltaAngle;
      rotateSign = 1;
    } else if (tmp >= deltaAngle) {
      tmp = deltaAngle;
      rotateSign = -1;
    }
  }

 private:
  std::string AttackBool() const override { return "Eye_Attack"; }
  int Slot() const override { return 3; }

  // Replaces the base's version, which only raises the bool, with a routine that raises it, fires
  // and ends the attack without help from clip events.
  void PartDoShoot() override {
    coroutineShoot.Stop();
    coroutineShoot = StartRoutine(Volley());
  }

  Routine Volley() {
    constexpr float kWindUp = 0.3f;
    constexpr float kAfter = 0.7f;
    bossController->Anim().SetBool(AttackBool(), true);
    co_await Seconds(kWindUp);
    // Asked after the wind-up, so what counts is the eye's state at the moment of firing.
    if (CanFire(*this)) {
      // The upper bound is left out, so pick is 0, 1 or 2: 0 fires the first wave of the pair, 1
      // the second, 2 both. With rotateSign at 1 and pick at 2, waves 0 and 1 fire; with -1 and 0,
      // wave 2 alone.
      const int pick = Random::Range(0, 3);
      const int pair = rotateSign > 0 ? 0 : 2;
      if (pick != 1) Wave(pair).Shot();
      if (pick != 0) Wave(pair + 1).Shot();
    }
    co_await Seconds(kAfter);
    EndAttack();
  }

  float deltaAngle = 30;
  float rotateSpeed = 40;
  int rotateSign = -1;
  /// How far it has swept.
  float tmp = 0;
  RoutineHandle coroutineShoot;
};

class EnemyVyMT1Controller final : public EnemyMultiPartAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMultiPartAI::Bind(fields);
    fields.Required("soundVoice", soundVoice);
    fields.Required("soundStep", soundStep);
    fields.Required("animatorState", animatorState);
  }

  void Check(Fields& fields) override {
    EnemyMultiPartAI::Check(fields);
    // The scythes share one part type, so they are told apart by their place in the list, whereas
    // the other parts are found by type alone.
    pincerParts = {RequirePartAt<VyMT1PincerPart>(fields, listParts, 0, VyMT1BodyPart::Pincer),
                   RequirePartAt<VyMT1PincerPart>(fields, listParts, 1, VyMT1BodyPart::Pincer)};
    pincerParts[1]->isLeft = false;
    headPart = RequirePart<VyMT1HeadPart>(fields, listParts, VyMT1BodyPart::Head);
    rubyPart = RequirePart<VyMT1RubyPart>(fields, listParts, VyMT1BodyPart::Ruby);
    backEyePart = RequirePart<VyMT1BackEyePart>(fields, listParts, VyMT1BodyPart::BackEye);
    fields.Expect(componentData->animator && componentData->animationEventHandler,
                  "its parts fire by the clips of its body's animator");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMultiPartAI::InitInfor(wave);
    // Points into the enemy's record and does not own it. StartPhase1 and StartPhase2 read it
    // without a null check, so they must come after this.
    data = &enemyData->As<EnemyDataVyMT1>();
    ActivePartCollider(false);
    // The head and the eye stay hidden until StartPhase2 arms them with .shows set.
    headPart->SetActive(false);
    backEyePart->SetActive(false);
    const float volume = SoundManager::Instance()->ValueFXSound();
    for (Node* sound : {soundVoice.Get(), soundStep.Get()}) {
      if (auto* source = sound->Get<AudioSource>()) source->SetVolume(volume);
    }
    soundVoice->SetActive(false);
    soundStep->SetActive(true);
    isScreamVoice = false;
    // Die sets this weight to 0, so a new life has to raise it again.
    Anim().SetLayerWeight(static_cast<int>(BossAnimLayer::Legs), 1);
    currentPhase = BossPhase::Init;
    animatorState->SetTrigger("State_Appear");
    currentPhase = BossPhase::Appear;
    isMoveDie = false;
    // The flight of IEAppear moves the strider first; OnAppearDone starts the wandering once that
    // is over.
    wander.Stop();
    RelayAttackEvents(&EnemyVyMT1Controller::OnAttackEvent, &EnemyVyMT1Controller::OnAttackEndEvent);
  }

  void Move() override {
    constexpr float kSwayPace = 0.3f;
    // Has to come before the isDie test, which would otherwise return first and leave the dead
    // wreck standing while the ground moves on.
    if (isMoveDie) return DriftWithGround();
    if (isDie) return;
    if (!isScreamVoice && IsEnemyInScreen()) {
      isScreamVoice = true;
      soundVoice->SetActive(true);
    }
    wander.Step(*GetNode(), moveSpeed() * kSwayPace);
  }

  void UpdateListPart(PartEnemy* part) override {
    EnemyMultiPartAI::UpdateListPart(part);
    // Testing the phase along with the deaths lets each change happen once, however often this is
    // called afterwards. Both scythes and the ruby must be dead, in whatever order they fell.
    if (currentPhase == BossPhase::AttackPhase1 && !AnyAlive(pincerParts) && rubyPart->isDie) {
      animatorState->SetTrigger("State_AttackPhase2");
      currentPhase = BossPhase::AttackPhase2;
    } else if (currentPhase == BossPhase::AttackPhase2 && headPart->isDie && backEyePart->isDie) {
      currentPhase = BossPhase::Die;
    }
  }

  void Die() override {
    constexpr float kWreckSeenSeconds = 5;
    wander.Stop();
    // Stopping the wander is harmless to repeat; the triggers and the timer below are not, so they
    // run only when BecomeWreck agrees.
    if (!BecomeWreck()) return;
    Anim().SetLayerWeight(static_cast<int>(BossAnimLayer::Legs), 0);
    Anim().SetTrigger("Body_Dead");
    isMoveDie = true;
    soundStep->SetActive(false);
    Timers::After(ThisLife(), kWreckSeenSeconds, [this] { ReportWreck(); });
  }

  /// From where it was released down to its line, at half as fast again as it walks.
  Routine IEAppear() {
    constexpr float kBelowTop = 6;
    constexpr float kPace = 1.5f;
    constexpr float kSettleSeconds = 0.5f;
    // With the top at y = 10, for example, the line is at y = 4, and the sway then runs at that
    // height from x = -1 to 1.
    const float line = GameManager::tranSideTop.y - kBelowTop;
    co_await FlyTo({0, line}, moveSpeed() * kPace, Ease::Linear);
    co_await Seconds(kSettleSeconds);
    OnAppearDone(line);
  }

  void OnAppearDone(float centerPos) {
    constexpr float kSway = 1;
    wander.Start({{-kSway, centerPos}, {kSway, centerPos}});
    // Entering this state is what calls StartPhase1, through VyMT1Phase1Action.
    animatorState->SetTrigger("State_AttackPhase1");
    currentPhase = BossPhase::AttackPhase1;
    Anim().SetTrigger("Leg_MoveBack");
  }

  void StartPhase1() {
    StartRoutine(ArmInTurn({
        {.parts = PartsOf(pincerParts), .interval = data->pincer_timeShoot, .percent = data->pincer_shootPercent},
        {.parts = PartsOf(rubyPart), .interval = data->ruby_timeShoot, .percent = data->ruby_shootPercent, .delay = 3},
    }));
  }

  void StartPhase2() {
    StartRoutine(ArmInTurn({
        {.parts = PartsOf(headPart),
         .interval = data->head_timeShoot,
         .percent = data->head_shootPercent,
         .shows = true},
        {.parts = PartsOf(backEyePart),
         .interval = data->backeye_timeShoot,
         .percent = data->backeye_shootPercent,
         .delay = 1,
         .shows = true},
    }));
  }

  // Kept in step by hand with animatorState: the code that sends a phase's trigger also sets this.
  BossPhase currentPhase = BossPhase::Init;

 private:
  /// The clips' events, sent to the parts whose clip it is.
  void OnAttackEvent(VyMT1BodyPart part) {
    for (VyMT1Part* each : PartsFor(part)) each->OnAttackEvent();
  }
  void OnAttackEndEvent(VyMT1BodyPart part) {
    for (VyMT1Part* each : PartsFor(part)) each->OnAttackEndEvent();
  }
  // A pincer event does not say which side it is for, so it goes to both scythes while both live.
  // The head and the ruby are returned even when dead, and their own handlers decide whether to
  // fire. BackEye falls to the default, as Volley needs no events.
  std::vector<VyMT1Part*> PartsFor(VyMT1BodyPart part) const {
    switch (part) {
      case VyMT1BodyPart::Head:
        return {headPart.Get()};
      case VyMT1BodyPart::Ruby:
        return {rubyPart.Get()};
      case VyMT1BodyPart::Pincer: {
        std::vector<VyMT1Part*> living;
        for (VyMT1PincerPart* pincer : pincerParts) {
          if (!pincer->isDie) living.push_back(pincer);
        }
        return living;
      }
      default:
        return {};
    }
  }

  Ref<Node> soundVoice;
  Ref<Node> soundStep;
  Ref<Animator> animatorState;
  bool isScreamVoice = false;
  bool isMoveDie = false;
  Wander wander;
  const EnemyDataVyMT1* data = nullptr;
  std::vector<Ref<VyMT1PincerPart>> pincerParts;
  Ref<VyMT1HeadPart> headPart;
  Ref<VyMT1RubyPart> rubyPart;
  Ref<VyMT1BackEyePart> backEyePart;
};

// The routine is started on the controller, not on the state, which only sets it off.
class VyMT1AppearAction final : public StateAction<EnemyVyMT1Controller> {
  void Enter(Animator&) override { bossController->StartRoutine(bossController->IEAppear()); }
};

class VyMT1Phase1Action final : public StateAction<EnemyVyMT1Controller> {
  void Enter(Animator&) override { bossController->StartPhase1(); }
};

class VyMT1Phase2Action final : public StateAction<EnemyVyMT1Controller> {
  void Enter(Animator&) override { bossController->StartPhase2(); }
};

PYRE_BEHAVIOUR(VyMT1PincerPart);
PYRE_BEHAVIOUR(VyMT1HeadPart);
PYRE_BEHAVIOUR(VyMT1RubyPart);
PYRE_BEHAVIOUR(VyMT1BackEyePart);
PYRE_BEHAVIOUR(EnemyVyMT1Controller);
PYRE_STATE_SCRIPT(VyMT1AppearAction);
PYRE_STATE_SCRIPT(VyMT1Phase1Action);
PYRE_STATE_SCRIPT(VyMT1Phase2Action);

}  // namespace
}  // namespace pyre
