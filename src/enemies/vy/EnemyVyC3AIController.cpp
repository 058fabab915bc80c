// VyC3, the ember harpy of the second series: spirals from the eyespots of its two wings, which can be shot away, a
// homing rocket from its beak and a spray from the sting curled under it.

#include <array>

#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletFollowLimitedTime.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/HoveringMiniBoss.h"
#include "combat/shots/patterns/RandomShots.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"

namespace pyre {
namespace {

/// A wing, which goes up in its blasts when it dies.
class VyC3BodyPart final : public ExplodingPart {
 public:
  /// What its clips' events are about.
  enum class EVyC3BodyPart { Head, Tail, Wing };

  void Check(Fields& fields) override {
    ExplodingPart::Check(fields);
    Emitter().ExpectWaves<SkornRandomSpiralShot>(fields, 0, 0);
  }
};

using EVyC3BodyPart = VyC3BodyPart::EVyC3BodyPart;

/// Hovers under the top of the field. Its wings can be hit first; once both are gone, its body, while its beak and
/// sting fight on. Beaten, it smokes, shrinks and flies out by its nearer side.
class EnemyVyC3AIController final : public HoveringMiniBoss<EnemyMultiPartAI, EnemyDataVyC3> {
 public:
  /// The layers of its animator; those from the head on are still once it is dead.
  enum class VyC3AnimationLayer { Base, Body, Head, L_Wing, R_Wing, Tail };

  EnemyVyC3AIController() {
    hovering = {.depth = 2.5f,
                .entryPace = 1,
                .settleSeconds = 0.5f,
                .range = {{-2.5f, -1}, {2.5f, 1.5f}},
                .driftPace = 1,
                .enragedPace = 1};
  }

  void Bind(Fields& fields) override {
    HoveringMiniBoss::Bind(fields);
    fields.Required("prfRocketFollow", prfRocketFollow);
    fields.Optional("timeRocketMoveFollow", timeRocketMoveFollow);
    fields.Required("tranRocketSpawnPos", tranRocketSpawnPos);
    fields.Required("goBodySmoke", goBodySmoke);
    fields.Required("fxTailAttack", fxTailAttack);
    fields.Required("fxWingAttacks", fxWingAttacks);
  }

  void Check(Fields& fields) override {
    HoveringMiniBoss::Check(fields);
    ExpectWeapons(fields, 1, kSlotCount);
    ExpectParts(fields, kWingCount);
    fields.Expect(std::ssize(fxWingAttacks) == kWingCount, "fxWingAttacks has the left wing's and the right wing's");
    fields.Expect(prfRocketFollow.Prototype().Get<BulletFollowLimitedTime>(),
                  "prfRocketFollow must be a BulletFollowLimitedTime");
  }

  void InitInfor(const InfoWave* wave) override {
    HoveringMiniBoss::InitInfor(wave);
    // Each first tries a whole interval after the entry.
    timeShootWing.Start(data->intervalWingAttack);
    timeShootHead.Start(data->intervalHeadAttack);
    timeShootTail.Start(data->intervalTailAttack);
    ActivePartCollider(false);
    counterShoot = 0;
    isWingVolleyOut = false;
    coroutineTailAttack = {};
    RelayAttackEvents(&EnemyVyC3AIController::OnAttackEvent, &EnemyVyC3AIController::OnAttackEndEvent);
    WeighLayers(1);
    SwitchEffectsOff();
  }

  void Move() override {
    // Its flight out moves it.
    if (!isDie) HoveringMiniBoss::Move();
  }

  void UpdateListPart(PartEnemy* part) override {
    static constexpr std::array<const char*, kWingCount> kDeathTriggers{"L_Wing_Dead", "R_Wing_Dead"};
    static constexpr std::array<const char*, kWingCount> kAttackBools{"L_Wing_Attack", "R_Wing_Attack"};
    HoveringMiniBoss::UpdateListPart(part);
    for (int wing = 0; wing < kWingCount; ++wing) {
      if (part != listParts[wing]) continue;
      Anim().SetTrigger(kDeathTriggers[wing]);
      Anim().SetBool(kAttackBools[wing], false);
      fxWingAttacks[wing]->SetActive(false);
    }
  }

  void Die() override {
    constexpr float kShrunkScale = 0.5f;
    constexpr float kShrinkSeconds = 4;
    constexpr float kFlightSeconds = 10;
    constexpr float kWreckSeconds = 5;
    constexpr float kExitHeight = -2;
    SwitchEffectsOff();
    if (!BecomeWreck()) return;
    goBodySmoke->SetActive(true);
    for (const char* trigger : {"Body_Dead", "Tail_Dead", "Head_Dead"}) Anim().SetTrigger(trigger);
    WeighLayers(0);
    tween::Scale(GetNode(), kShrunkScale, kShrinkSeconds);
    const bool isLeft = GetNode()->LocalPosition().x <= 0;
    const float exitX = isLeft ? GameManager::tranSideLeft.x - kExitMargin : GameManager::tranSideRight.x + kExitMargin;
    tween::Move(GetNode(), {exitX, kExitHeight}, kFlightSeconds).SetEase(Ease::OutQuad).OnComplete([this] {
      RemoveEnemyToPool();
    });
    ReportWreckAfter(kWreckSeconds);
  }

 private:
  enum Slots { kWingSlot, kTailSlot, kHeadSlot, kSlotCount };
  static constexpr int kWingCount = 2;

  bool IsEnraged() const override { return false; }
  bool IsWingAlive(int wing) const { return !listParts[wing]->isDie; }

  /// From the head on, at full weight in life and none in death.
  void WeighLayers(float weight) const {
    for (int layer = ToInt(VyC3AnimationLayer::Head); layer <= ToInt(VyC3AnimationLayer::Tail); ++layer)
      Anim().SetLayerWeight(layer, weight);
  }

  void SwitchEffectsOff() const {
    fxTailAttack->SetActive(false);
    for (Node* effect : fxWingAttacks) effect->SetActive(false);
  }

  void Attack() override {
    if ((IsWingAlive(0) || IsWingAlive(1)) && timeShootWing.FiresAndWaits(shootPercent)) {
      isWingVolleyOut = false;
      if (IsWingAlive(0)) Anim().SetBool("L_Wing_Attack", true);
      if (IsWingAlive(1)) Anim().SetBool("R_Wing_Attack", true);
    }
    if (timeShootHead.FiresAndWaits(shootPercent)) Anim().SetBool("Head_Attack", true);
    if (timeShootTail.FiresAndWaits(shootPercent)) {
      coroutineTailAttack.Stop();
      coroutineTailAttack = StartRoutine(IETailAttack());
    }
  }

  Routine IETailAttack() {
    constexpr float kWindUpSeconds = 0.2f;
    constexpr float kSpraySeconds = 2.5f;
    Anim().SetBool("Tail_Attack", true);
    co_await Seconds(kWindUpSeconds);
    fxTailAttack->SetActive(true);
    ArmAllWaves(kTailSlot);
    Emitter().Shoot();
    co_await Seconds(kSpraySeconds);
    Anim().SetBool("Tail_Attack", false);
    fxTailAttack->SetActive(false);
    timeShootTail.isArmed = true;
  }

  /// Both wings' clips bear the event, and a volley goes once. It starts straight down, and splayed every other time.
  void WingShoot() {
    constexpr float kStraightDown = 180;
    constexpr float kSplay = 30;
    if (std::exchange(isWingVolleyOut, true)) return;
    const bool isSplayed = counterShoot++ % 2 == 1;
    for (int wing = 0; wing < kWingCount; ++wing) {
      if (!IsWingAlive(wing)) continue;
      PartEnemy& part = *listParts[wing];
      fxWingAttacks[wing]->SetActive(true);
      Arm(part.Wave(0), kWingSlot);
      part.Emitter().Wave<SkornRandomSpiralShot>(0).m_startAngle =
          kStraightDown + (isSplayed ? (wing == 0 ? -kSplay : kSplay) : 0);
      part.Emitter().Shoot();
    }
  }

  void ShootRocket() {
    const Vec2 mouth = tranRocketSpawnPos->Position();
    auto* rocket = PoolController::Instance().Spawn<BulletFollowLimitedTime>(prfRocketFollow, mouth);
    rocket->Init(this);
    rocket->SetupInfoBullet(bulletAtks.at(kHeadSlot), timeRocketMoveFollow, bulletSpeeds.at(kHeadSlot));
    rocket->Init(mouth.x, mouth.y);
  }

  void OnAttackEvent(EVyC3BodyPart part) {
    if (!CanStillFire()) return;
    if (part == EVyC3BodyPart::Wing) WingShoot();
    if (part == EVyC3BodyPart::Head) ShootRocket();
  }

  void OnAttackEndEvent(EVyC3BodyPart part) {
    if (part == EVyC3BodyPart::Wing) {
      if (IsWingAlive(0)) Anim().SetBool("L_Wing_Attack", false);
      if (IsWingAlive(1)) Anim().SetBool("R_Wing_Attack", false);
      for (Node* effect : fxWingAttacks) effect->SetActive(false);
      timeShootWing.isArmed = true;
    } else if (part == EVyC3BodyPart::Head) {
      Anim().SetBool("Head_Attack", false);
      timeShootHead.isArmed = true;
    }
  }

  Template prfRocketFollow;
  float timeRocketMoveFollow = 1;
  Ref<Node> tranRocketSpawnPos;
  Ref<Node> goBodySmoke;
  Ref<Node> fxTailAttack;
  std::vector<Ref<Node>> fxWingAttacks;
  VolleyClock timeShootWing;
  VolleyClock timeShootHead;
  VolleyClock timeShootTail;
  RoutineHandle coroutineTailAttack;
  int counterShoot = 0;
  bool isWingVolleyOut = false;
};

PYRE_BEHAVIOUR(VyC3BodyPart);
PYRE_BEHAVIOUR(EnemyVyC3AIController);

}  // namespace
}  // namespace pyre
