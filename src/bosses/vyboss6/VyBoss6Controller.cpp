// VyBoss6, the wyrm sire: a great dragon that coils over the upper field and bends its long neck after the dragon,
// within a cone about straight down. Its two eyes fire bursts; its jaw sprays fire and breathes a beam by turns.
// Its phases are a routine of its own: 3.5 s of coming on, then one fight until it dies.

#include "bosses/laser/LaserBulletBossInfo.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/BossWeapons.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/SkornUtil.h"
#include "combat/shots/patterns/RandomShots.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

PYRE_ENUM(StatusActionVyBoss6, APPPEAR, ATTACK);

/// The weapon slots of its record.
enum Slot { kEyeSlot, kSpraySlot, kSlotCount };

class VyBoss6Controller;

/// The jaw: a spray of fire and a beam, drawn as pairs, one of each kind in a random order.
class GunMouthVyBoss6 final : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Required("laser", laser);
    fields.Optional("atkLase", atkLase);
  }

  void Check(Fields& fields) override {
    PartEnemy::Check(fields);
    ExpectWeapons(fields, 1, kSlotCount);
    const auto* emitter = componentData->bulletController.As<MultiBulletController>();
    if (!emitter) return;
    for (const Ref<SkornBaseShot>& wave : emitter->listWave)
      fields.Expect(wave.As<SkornRandomShot>(), "the jaw's waves are random shots");
  }

  void InitPartEnemy(EnemyController* owner) override;

  /// From an attack's start to its end; a jaw that died keeps what it was then.
  bool IsAttacking() const { return isAttacking; }

  void Shoot() override {
    PartEnemy::Shoot();
    if (IsAttackingRadom) AimSprayAlongTheHead();
  }

  void Die() override;

 private:
  void PartDoShoot() override {
    if (countAttack != 0) {
      IsAttackRadom = !IsAttackRadom;
      countAttack = 0;
    } else {
      IsAttackRadom = Random::Range(0, 2) == 0;
      countAttack = 1;
    }
    isAttacking = true;
    StartRoutine(IsAttackRadom ? Spray() : Beam());
  }

  Routine Spray();
  Routine Beam();
  void EndAttack() {
    isAttacking = false;
    Rearm();
  }
  void EndBeam() {
    laser->ActiveAttack(false);
    laser->ActiveLase(false);
  }

  /// Centres every spray on the way the head points: from the jaw to its first muzzle.
  void AimSprayAlongTheHead() {
    const float heading = SkornUtil::GetAngleFromTwoPosition(Position(), listWave.front()->Position());
    for (SkornRandomShot* wave : listWave) wave->m_randomCenterAngle = heading;
  }

  Ref<LaserBulletBossInfo> laser;
  Ref<VyBoss6Controller> boss;
  /// What ten ticks of its beam deal, in percent of the dragon's health.
  float atkLase = 5;
  int countAttack = 0;
  bool IsAttackRadom = true;
  bool IsAttackingRadom = true;
  bool isAttacking = false;
  Ref<MultiBulletController> multiBulletController;
  std::vector<Ref<SkornRandomShot>> listWave;
};

/// An eye, which fires while the jaw rests and blinks three times with each volley.
class GunVyBoss6 final : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Required("isLeft", isLeft);
  }

  void Check(Fields& fields) override {
    PartEnemy::Check(fields);
    ExpectWeapons(fields, 1);
  }

  void InitPartEnemy(EnemyController* owner) override;

  /// Its clock stands still while the jaw attacks.
  void Shoot() override {
    if (!gunMouthVyBoss6->IsAttacking()) PartEnemy::Shoot();
  }

  void Die() override;

 private:
  void PartDoShoot() override {
    if (!gunMouthVyBoss6->IsAttacking()) {
      Emitter().Shoot();
      ieShot.Stop();
      ieShot = StartRoutine(Blinks());
    }
    Rearm();
  }

  Routine Blinks();

  bool isLeft = true;
  Ref<VyBoss6Controller> boss;
  Ref<GunMouthVyBoss6> gunMouthVyBoss6;
  RoutineHandle ieShot;
};

/// Its body takes shots as armour from the moment its parts open, but is no target until they are gone.
class VyBoss6Controller final : public ArmouredBody<EnemyMultiPartAI> {
 public:
  enum Place { kLeftEye, kRightEye, kMouth, kPartCount };

  void Bind(Fields& fields) override {
    ArmouredBody::Bind(fields);
    fields.Required("soundBoss", soundBoss);
    fields.Required("clipAttack", clipAttack);
    fields.Required("transformNeck", transformNeck);
    fields.Required("body", body);
    fields.Optional("speedRotation", speedRotation);
  }

  void Check(Fields& fields) override {
    ArmouredBody::Check(fields);
    ExpectParts(fields, kPartCount);
    if (std::ssize(listParts) != kPartCount) return;
    fields.Expect(listParts[kLeftEye].As<GunVyBoss6>() && listParts[kRightEye].As<GunVyBoss6>(),
                  "parts 0 and 1 are its eyes, GunVyBoss6");
    fields.Expect(listParts[kMouth].As<GunMouthVyBoss6>(), "part 2 is its jaw, GunMouthVyBoss6");
    fields.Expect(componentData->animator, "its looks are the states of its animator");
  }

  void InitInfor(const InfoWave* wave) override {
    ArmouredBody::InitInfor(wave);
    body->SetActive(false);
    statusActionVyBoss6 = StatusActionVyBoss6::APPPEAR;
    isStartPartActionByPhase = isRotate = false;
    StartRoutine(Appear());
  }

  void Move() override {
    if (statusActionVyBoss6 == StatusActionVyBoss6::ATTACK && isStartPartActionByPhase) TurnNeck();
  }

  void Die() override {
    if (!DieAsWreck()) return;
    Anim().SetTrigger("IsDie");
  }

  void ActiveSound() {
    soundBoss->SetVolume(SoundManager::Instance()->ValueFXSound());
    soundBoss->PlayOneShot(clipAttack);
  }

  PartEnemy& PartAt(Place place) const { return *listParts.at(place); }

  /// The neck follows the dragon.
  bool isRotate = false;

 private:
  /// It shows itself at its station, roars, and 2 s later opens its eyes and jaw.
  Routine Appear() {
    constexpr Vec2 kStation{0, 1};
    constexpr float kEyeInterval = 3;
    constexpr float kMouthInterval = 4;
    co_await Seconds(0.5f);
    SetPosition(kStation);
    body->SetActive(true);
    co_await Seconds(1);
    ActiveSound();
    co_await Seconds(2);
    ActiveCollider(true);
    statusActionVyBoss6 = StatusActionVyBoss6::ATTACK;
    Open(kLeftEye, kEyeInterval);
    Open(kRightEye, kEyeInterval);
    Open(kMouth, kMouthInterval);
    isStartPartActionByPhase = isRotate = true;
  }

  /// Arms a part to fire every interval, and lets it be hit.
  void Open(Place place, float interval) const {
    constexpr float kAlways = 100;
    PartAt(place).StartPartActionByPhase(interval, kAlways);
    PartAt(place).ActiveBoxCollider(true);
  }

  /// Within 20 degrees of straight down; once it is dead it sinks back to straight down.
  void TurnNeck() const {
    constexpr float kConeHalfAngle = 20;
    constexpr float kStraightDown = 0;
    float target = kStraightDown;
    if (!isDie) {
      if (!isRotate) return;
      const float facing = FacingAngle(transformNeck->Position(), DragonPosition());
      target = std::clamp(DeltaAngle(kStraightDown, facing), -kConeHalfAngle, kConeHalfAngle);
    }
    transformNeck->SetAngle(SlerpAngle(transformNeck->Angle(), target, speedRotation * Time::Delta()));
  }

  Ref<AudioSource> soundBoss;
  AudioClip clipAttack;
  /// The long neck, which carries the head, the eyes and the jaw.
  Ref<Node> transformNeck;
  /// Its picture and animator, hidden for its first half second.
  Ref<Node> body;
  float speedRotation = 0.5f;
  StatusActionVyBoss6 statusActionVyBoss6 = StatusActionVyBoss6::APPPEAR;
  bool isStartPartActionByPhase = false;
};

void GunMouthVyBoss6::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  boss = dynamic_cast<VyBoss6Controller*>(owner);
  laser->InitInfo(Quarry::DamageOfPercent(atkLase));
  ArmAllWaves(kSpraySlot);
  multiBulletController = &Emitter();
  listWave.clear();
  for (SkornBaseShot* wave : Emitter().listWave) listWave.emplace_back(&dynamic_cast<SkornRandomShot&>(*wave));
  countAttack = 0;
  IsAttackRadom = IsAttackingRadom = true;
  isAttacking = false;
}

void GunMouthVyBoss6::Die() {
  PartEnemy::Die();
  boss->Anim().SetTrigger("IsIdle");
  IsAttackingRadom = false;
  boss->isRotate = true;
  EndBeam();
}

Routine GunMouthVyBoss6::Spray() {
  constexpr float kSpraySeconds = 1.6f;
  IsAttackingRadom = true;
  boss->Anim().SetTrigger("IsAttack_Random");
  multiBulletController->Shoot();
  co_await Seconds(kSpraySeconds);
  boss->Anim().SetTrigger("IsIdle");
  EndAttack();
  IsAttackingRadom = false;
}

/// The neck holds still while the beam is drawn: a second's gathering, shown harmless for 0.3 s, then burning.
Routine GunMouthVyBoss6::Beam() {
  constexpr float kGatherSeconds = 1;
  constexpr float kWarningSeconds = 0.3f;
  constexpr float kBurnSeconds = 2.533f;
  boss->isRotate = false;
  boss->Anim().SetTrigger("IsAttact_Laser");
  laser->ActiveLase(false);
  co_await Seconds(kGatherSeconds);
  boss->ActiveSound();
  laser->ActiveLase(true);
  co_await Seconds(kWarningSeconds);
  laser->ActiveAttack(true);
  co_await Seconds(kBurnSeconds);
  boss->Anim().SetTrigger("IsIdle");
  EndBeam();
  EndAttack();
  boss->isRotate = true;
}

void GunVyBoss6::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  boss = dynamic_cast<VyBoss6Controller*>(owner);
  gunMouthVyBoss6 = &dynamic_cast<GunMouthVyBoss6&>(boss->PartAt(VyBoss6Controller::kMouth));
  ArmAllWaves(kEyeSlot);
  ieShot = {};
}

void GunVyBoss6::Die() {
  ieShot.Stop();
  PartEnemy::Die();
  boss->Anim().SetTrigger(isLeft ? "IsEyeLBreak" : "IsEyeRBreak");
}

Routine GunVyBoss6::Blinks() {
  constexpr int kBlinks = 3;
  constexpr float kBlinkGap = 0.4f;
  for (int blink = 0; blink < kBlinks; ++blink) {
    if (blink > 0) co_await Seconds(kBlinkGap);
    boss->Anim().SetTrigger("IsEyeAttack");
  }
}

PYRE_BEHAVIOUR(GunMouthVyBoss6);
PYRE_BEHAVIOUR(GunVyBoss6);
PYRE_BEHAVIOUR(VyBoss6Controller);

}  // namespace
}  // namespace pyre
