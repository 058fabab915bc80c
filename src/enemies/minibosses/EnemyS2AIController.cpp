/*
 * Runs a hovering mini-boss whose fire is split between its own mortar and the towers it carries
 * as parts. InitInfor arms both weapon slots, starts two volley clocks and records the towers'
 * full health; after that Attack polls the clocks and starts a routine for a volley that falls
 * due. Damage flows the other way: a tower's HP lets its base take the hit, then has the
 * controller sum the living towers again for the shared bar. The towers thus steer both the bar
 * and the choice of the mortar's wave.
 */
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/HealthBarManager.h"
#include "combat/enemy/HoveringMiniBoss.h"
#include "engine/motion/TweenAnimation.h"

namespace pyre {
namespace {

/// The siege tortoise. The towers on its shell fire in bursts and share one health bar; its mortar changes its pattern
/// once they have fallen.
class EnemyS2AIController final : public HoveringMiniBoss<EnemyMultiPartAI, EnemyDataS2> {
 public:
  EnemyS2AIController() {
    hovering = {.depth = 3.5f, .range = {{-1.5f, -1.5f}, {1.5f, 0}}, .driftPace = 0.3f, .wreckDrift = 1};
  }

  void Bind(Fields& fields) override {
    HoveringMiniBoss::Bind(fields);
    fields.Required("healthBarPart", healthBarPart);
    fields.Required("soundStep", soundStep);
    fields.Required("goTrailSmoke", goTrailSmoke);
    fields.Required("listLegSmokes", listLegSmokes);
    fields.Required("tweenLegShadows", tweenLegShadows);
    fields.Required("goEffectAttack", goEffectAttack);
    fields.Required("goSmokeBreak", goSmokeBreak);
    fields.Required("goBodySmoke", goBodySmoke);
  }

  void Check(Fields& fields) override {
    HoveringMiniBoss::Check(fields);
    // The closing enumerators serve as counts, here two waves and two slots, so a new wave or slot
    // must be added before them.
    ExpectWeapons(fields, kWaveCount, kSlotCount);
  }

  void InitInfor(const InfoWave* wave) override {
    HoveringMiniBoss::InitInfor(wave);
    for (PartEnemy* tower : listParts) Arm(tower->Wave(0), kTowerSlot);
    ArmWaves({kLastStand, kMortar}, kMortarSlot);
    StartOpening(mainGun, data->intervalMainGun);
    StartFollowing(smallGuns, data->intervalSmallGun);
    // Takes the towers' present hp as the bar's full value, so their health must be set before
    // this line.
    InitPartHealthBar();
    PlayAnimation(EAnimState::ANI_IDLE, true);
    for (TweenAnimation* shadow : tweenLegShadows) shadow->Play();
  }

  void UpdatePartHealthBar() const { healthBarPart->UpdateHp(PartHp(), totalPartHp); }

  void Die() override {
    constexpr float kWreckSeconds = 2;
    if (!BecomeWreck()) return;
    healthBarPart->OnEnemyDie();
    ShowAniDie();
    ReportWreckAfter(kWreckSeconds);
  }

  void ShowAniDie() override {
    PlayAnimation(EAnimState::ANI_DIE, false);
    for (TweenAnimation* shadow : tweenLegShadows) shadow->Kill();
    for (Node* dust : listLegSmokes) dust->SetActive(false);
    for (Node* signOfLife : {soundStep, goTrailSmoke, goEffectAttack}) signOfLife->SetActive(false);
    for (Node* smoke : {goSmokeBreak, goBodySmoke}) smoke->SetActive(true);
  }

  // A tortoise that leaves by the bottom edge has not gone through Die, so the bar is closed here
  // too.
  void OnPooled() override {
    healthBarPart->OnEnemyDie();
    HoveringMiniBoss::OnPooled();
  }

  void CheckEnemyReachOutBottomBoundary() override { LeaveBelow(kWideExitMargin); }

 private:
  enum Waves { kLastStand, kMortar, kWaveCount };
  enum Slots { kTowerSlot, kMortarSlot, kSlotCount };

  // The answer is no at any health; the change of mortar pattern hangs on the count of guns
  // instead.
  bool IsEnraged() const override { return false; }

  void InitPartHealthBar() {
    totalPartHp = PartHp();
    healthBarPart->Init(*componentData, totalPartHp, 1);
  }

  float PartHp() const {
    float sum = 0;
    for (const PartEnemy* tower : GetAllAliveParts()) sum += tower->hp;
    return sum;
  }

  void Attack() override {
    if (mainGun.Fires(shootPercent)) StartRoutine(IEMainGunShoot());
    // The clock is asked first, so it is polled even with no gun left. The count then guards the
    // burst, which needs at least one tower to pick from.
    if (smallGuns.Fires(shootPercent) && countGuns() > 0) StartRoutine(IESmallGunShoot());
  }

  Routine IEMainGunShoot() {
    constexpr float kFlashSeconds = 0.6f;
    goEffectAttack->SetActive(true);
    // The wave is chosen as the shot goes off: one gun left still gives kMortar, none gives
    // kLastStand.
    Wave(countGuns() > 0 ? kMortar : kLastStand).Shot();
    co_await Seconds(kFlashSeconds);
    goEffectAttack->SetActive(false);
  }

  /// A shot that falls to a tower destroyed during the burst is lost.
  Routine IESmallGunShoot() {
    constexpr int kShots = 4;
    constexpr float kSecondsApart = 0.1f;
    // One list serves the whole burst, and a tower may be picked more than once: with three towers
    // and four shots, at least one comes up twice.
    const std::vector<Ref<PartEnemy>> towers = GetAllAliveParts();
    for (int shot = 0; shot < kShots; ++shot) {
      if (PartEnemy* tower = Random::Pick(towers); !tower->isDie) tower->Emitter().Shoot();
      co_await Seconds(kSecondsApart);
    }
  }

  Ref<HealthBarManager> healthBarPart;
  Ref<Node> soundStep;
  Ref<Node> goTrailSmoke;
  std::vector<Ref<Node>> listLegSmokes;
  std::vector<Ref<TweenAnimation>> tweenLegShadows;
  Ref<Node> goEffectAttack;
  Ref<Node> goSmokeBreak;
  Ref<Node> goBodySmoke;
  VolleyClock mainGun;
  VolleyClock smallGuns;
  float totalPartHp = 0;
};

/// A tower on the tortoise's shell. Its ruin rides along to the end.
class S2AIBodyPart final : public ExplodingPart {
 public:
  void InitPartEnemy(EnemyController* owner) override {
    ExplodingPart::InitPartEnemy(owner);
    // HP calls through this pointer without a test, so the part must be owned by an
    // EnemyS2AIController; any other owner makes the cast give null.
    bossController = dynamic_cast<EnemyS2AIController*>(owner);
  }

  void HP(float damage) override {
    // The base goes first so that the bar is summed from the hp left after the hit.
    ExplodingPart::HP(damage);
    bossController->UpdatePartHealthBar();
  }

  void Die() override {
    PlayAnimation(EAnimState::ANI_DIE, true);
    ExplodingPart::Die();
  }

  // Empty so that a tower does not leave by itself at the bottom edge; the tortoise decides when
  // the whole leaves.
  void CheckEnemyReachOutBottomBoundary() override {}

 private:
  Ref<EnemyS2AIController> bossController;
};

PYRE_BEHAVIOUR(EnemyS2AIController);
PYRE_BEHAVIOUR(S2AIBodyPart);

}  // namespace
}  // namespace pyre
