// The Vy TR, the twin-headed wyrm: its body coils above the top of the field, and only its two necks reach down, the
// night head and the pearl head, each following the dragon with a beam, a rocket or an aimed pair. Once both heads
// are gone its breast can be hit; beaten, it rises out of sight. Its boss variant then sends down its sire, VyBoss6.

#include "bosses/laser/LaserBulletBossInfo.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

PYRE_ENUM(DragonHeadVyTR, Black, White);
PYRE_ENUM(TypeGun, Gun_Laze, Gun_Rocket, Gun_Double_Rocket);
PYRE_ENUM(StateHeadVyTR, MOVE_START, ATTACK);

/// One head on its neck. It wakes 4 s after its body set out, then every `timeShoot` it rears, and half a second later
/// fires a weapon drawn afresh each time.
class PartEnemyDragonVyTR final : public PartEnemy {
 public:
  /// The weapon slots of the kind's record: the beam's, then one for each wave of the head's emitter.
  enum Slot { kLaserSlot, kFirstWaveSlot };
  static constexpr int kWaves = 3;

  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Required("type", type);
    fields.Required("laze", laze);
    fields.Required("tranRotate", tranRotate);
    fields.Optional("speedRotate", speedRotate);
  }

  void Check(Fields& fields) override {
    PartEnemy::Check(fields);
    ExpectWeapons(fields, kWaves, kFirstWaveSlot + kWaves);
    const auto* emitter = componentData->bulletController.As<MultiBulletController>();
    if (!emitter || std::ssize(emitter->listWave) < kWaves) return;
    for (const int aimed : {1, 2})
      fields.Expect(emitter->listWave[aimed].As<SkornLinearShot>(), "waves 1 and 2 of a head are linear shots");
  }

  void InitInfor(const InfoWave* wave) override {
    constexpr float kWakeSeconds = 4;
    PartEnemy::InitInfor(wave);
    listIdAttack = {ToInt(TypeGun::Gun_Laze), ToInt(TypeGun::Gun_Rocket), ToInt(TypeGun::Gun_Double_Rocket)};
    currentTypeGun = GetIdAttack();
    state = StateHeadVyTR::MOVE_START;
    isFollowPlayer = false;
    timerDisposable = Timers::After(ThisLife(), kWakeSeconds, [this] { Wake(); });
    waveShootFollow_1 = &dynamic_cast<SkornLinearShot&>(Wave(1));
    waveShootFollow_2 = &dynamic_cast<SkornLinearShot&>(Wave(2));
    laze->InitInfo(Quarry::DamageOfPercent(bulletAtks.at(kLaserSlot)));
    for (int index = 0; index < kWaves; ++index) Arm(Wave(index), kFirstWaveSlot + index);
  }

  /// Still until it wakes; then it fights wherever it is.
  void UpdateEnemy() override {
    if (state == StateHeadVyTR::MOVE_START) return;
    Move();
    if (IsActive()) CheckEnemyReachOutBottomBoundary();
    if (isDie) return;
    Shoot();
    FollowPlayer();
  }

  /// Due every `timeShoot`, with no roll.
  void Shoot() override {
    if (!volley.IsDue()) return;
    volley.isArmed = false;
    PartDoShoot();
  }

  void Die() override {
    constexpr float kDeathCrySeconds = 0.3f;
    PartEnemy::Die();
    EndBeam();
    timerDisposable.Dispose();
    Timers::After(ThisLife(), kDeathCrySeconds, [this] { enemyController->Anim().SetTrigger(Named("Dead")); });
  }

  TypeGun GetIdAttack() const { return static_cast<TypeGun>(Random::Pick(listIdAttack)); }

  DragonHeadVyTR type = DragonHeadVyTR::Black;
  StateHeadVyTR state = StateHeadVyTR::MOVE_START;
  TypeGun currentTypeGun = TypeGun::Gun_Rocket;
  bool isFollowPlayer = false;

 private:
  void Wake() {
    isFollowPlayer = true;
    state = StateHeadVyTR::ATTACK;
    volley.Start(timeShoot);
    ActiveBoxCollider(true);
    timerDisposable = {};
  }

  /// It rears, and strikes half a second later unless it dies meanwhile.
  void PartDoShoot() override {
    constexpr float kRearSeconds = 0.5f;
    enemyController->Anim().SetTrigger(Named("Attack"));
    timerDisposable = Timers::After(ThisLife(), kRearSeconds, [this] {
      timerDisposable = {};
      if (isDie) return;
      Strike(currentTypeGun);
      currentTypeGun = GetIdAttack();
    });
  }

  void Strike(TypeGun gun) {
    switch (gun) {
      case TypeGun::Gun_Laze:
        StartRoutine(GunLaze());
        break;
      case TypeGun::Gun_Rocket:
        GunRocket();
        break;
      case TypeGun::Gun_Double_Rocket:
        GunDoubleRocket();
        break;
    }
  }

  void GunRocket() {
    Wave(0).Shot();
    Rearm();
  }

  void GunDoubleRocket() {
    waveShootFollow_1->Shot();
    waveShootFollow_2->Shot();
    Rearm();
  }

  /// It holds its aim while the beam is out: shown, then burning, then gone.
  Routine GunLaze() {
    constexpr float kWarningSeconds = 0.3f;
    constexpr float kBurnSeconds = 1.5f;
    isFollowPlayer = false;
    laze->ActiveLase(true);
    co_await Seconds(kWarningSeconds);
    laze->ActiveAttack(true);
    co_await Seconds(kBurnSeconds);
    EndBeam();
    Rearm();
    isFollowPlayer = true;
  }

  void EndBeam() {
    laze->ActiveAttack(false);
    laze->ActiveLase(false);
  }

  /// Turns the head toward the dragon, and keeps the aimed pair on it even while the head is still turning.
  void FollowPlayer() {
    if (!IsArmed() || !isFollowPlayer) return;
    const Vec2 dragon = DragonPosition();
    TurnToward(*tranRotate, FacingAngle(tranRotate->Position(), dragon), speedRotate);
    const float shotAngle = HeadingOf(dragon - tranRotate->Position());
    waveShootFollow_1->m_angle = shotAngle;
    waveShootFollow_2->m_angle = shotAngle;
  }

  /// The body's animator trigger of this head: "blackAttack", "whiteDead" ...
  std::string Named(std::string_view what) const {
    return (type == DragonHeadVyTR::Black ? "black" : "white") + std::string(what);
  }

  std::vector<int> listIdAttack;
  Ref<LaserBulletBossInfo> laze;
  TimerHandle timerDisposable;
  Ref<Node> tranRotate;
  float speedRotate = 2;
  Ref<SkornLinearShot> waveShootFollow_1;
  Ref<SkornLinearShot> waveShootFollow_2;
};

/// The body, which never moves of its own: it glides in, and waits for its heads.
class EnemyVyTR final : public EnemyMultiPartAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMultiPartAI::Bind(fields);
    fields.Optional("ratioHpMain", ratioHpMain);
    fields.Optional("isBoss", isBoss);
    fields.Optional("throes", throes);
  }

  void Check(Fields& fields) override {
    EnemyMultiPartAI::Check(fields);
    const auto heads = RequireParts<PartEnemyDragonVyTR>(fields, listParts, 2, 2);
    fields.Expect(heads.size() == 2 && heads.front()->type != heads.back()->type,
                  "it has one black head and one white");
  }

  void InitInfor(const InfoWave* wave) override {
    constexpr float kStationY = 11;
    constexpr float kGlideSeconds = 3;
    EnemyMultiPartAI::InitInfor(wave);
    tween::MoveY(GetNode(), kStationY, kGlideSeconds);
  }

  void Move() override {}

  void SetHP() override {
    EnemyMultiPartAI::SetHP();
    hp = hpMax = hp * ratioHpMain;
  }

  /// Once both heads are gone its bar fills again, and half a second later its breast can be hit.
  void UpdateListPart(PartEnemy* part) override {
    constexpr float kExposeSeconds = 0.5f;
    EnemyMultiPartAI::UpdateListPart(part);
    if (countGuns() > 0 || isDie || !isHasSelfHp) return;
    ActiveCollider(false);
    hpMax = hp;
    componentData->UpdateHp(hp, hpMax);
    Timers::After(ThisLife(), kExposeSeconds, [this] {
      if (!isDie) ActiveCollider(true);
    });
  }

  /// With no head left, its breast takes hits wherever it is.
  bool IsEnemyInScreen() const override { return countGuns() == 0 || EnemyMultiPartAI::IsEnemyInScreen(); }

  /// The boss variant's sire is in the level's total.
  int CarriedKills() const override { return isBoss ? 1 : 0; }

  /// It flies off the top of the field; the boss variant's sire comes down once it is out of sight, and the level
  /// waits for it.
  void Die() override {
    constexpr Vec2 kOutOfSight{0, 25};
    constexpr Vec2 kSireEntry{0, 20};
    constexpr float kFlightSeconds = 5;
    if (!BecomeWreck()) return;
    if (throes) throes->SetActive(true);
    Tween flight = tween::Move(GetNode(), kOutOfSight, kFlightSeconds).SetEase(Ease::InQuad);
    if (!isBoss) {
      ReportWreck();
      flight.OnComplete([this] { RemoveEnemyToPool(); });
      return;
    }
    BringNextFormAfter(kFlightSeconds, [this] {
      Summon(TypeEnemy::VyBoss6, kSireEntry, {.isSpawnByEnemy = false});
      // Out of the battle on the next frame, once the hand-over is done.
      Timers::After(ThisLife(), 0, [this] { RemoveEnemyToPool(); });
    });
  }

 private:
  float ratioHpMain = 0.5f;
  bool isBoss = false;
  /// Explosions that run over it as it leaves.
  Ref<Node> throes;
};

PYRE_BEHAVIOUR(PartEnemyDragonVyTR);
PYRE_BEHAVIOUR(EnemyVyTR);

}  // namespace
}  // namespace pyre
