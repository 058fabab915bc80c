// The fire drake: it flies in from the top to its height, and then circles for ever on a closed path through the upper
// field, which stands still while the battle is out of play. Its wings fire in a cycle (both, the left, the right)
// and its head every five seconds, each a moment after the pose that announces it.

#include "battle/flow/GameController.h"
#include "bosses/vyboss2/VyBoss2.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/StateAction.h"
#include "combat/shots/SkornBaseShot.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

/// Weapon slots of its record: the heavy fans of both wings and of the head, and the single wings' scatter.
constexpr int kFanSlot = 0;
constexpr int kScatterSlot = 1;
/// Its waves: both wings, the left, the right, the head.
constexpr int kLeftWingWave = 2;
constexpr int kRightWingWave = 3;
constexpr int kHeadWave = 4;
/// From a pose to its volley.
constexpr float kPoseSeconds = 0.4f;

}  // namespace

void VyBoss2Controller::Bind(Fields& fields) {
  EnemyMoveStraight::Bind(fields);
  fields.Required("sound", sound);
  fields.Required("ball1", ball1);
  fields.Required("ball2", ball2);
  fields.Required("animVyBoss2", animVyBoss2);
}

void VyBoss2Controller::Check(Fields& fields) {
  EnemyMoveStraight::Check(fields);
  ExpectWeapons(fields, kHeadWave + 1, kScatterSlot + 1);
  fields.Expect(componentData->animator, "its entry and its fight are states of its animator");
}

void VyBoss2Controller::InitInfor(const InfoWave* wave) {
  EnemyMoveStraight::InitInfor(wave);
  animVyBoss2->GetNode()->SetActive(true);
  timeShootCounter_phase_1 = timeShoot - firstTimeShoot;
  timeShootCounter_phase_2 = 0;
  statusPhase1 = 0;
  ArmWaves({0, 1, kHeadWave}, kFanSlot);
  ArmWaves({kLeftWingWave, kRightWingWave}, kScatterSlot);
  isAllowShoting = isScreamVoice = false;
  componentData->ActiveBoxCollider(false);
  ball1->SetActive(true);
  ball2->SetActive(true);
  sound->SetActive(false);
  path.Kill();
}

void VyBoss2Controller::Appear(Animator& graph) {
  constexpr float kHeightBelowTop = 4.1f;
  SetPosition({0, Position().y});
  const Vec2 height{0, GameManager::tranSideTop.y - kHeightBelowTop};
  FlyTo(height, moveSpeed(), Ease::Linear).OnComplete([this, graph = Ref<Animator>(&graph)] {
    if (!isDie && graph) graph->SetTrigger("Attack1_Trigger");
  });
}

void VyBoss2Controller::ActivePhase1() { componentData->ActiveBoxCollider(true); }

std::vector<Vec2> VyBoss2Controller::PathPoints(int& index) const {
  constexpr int kPoints = 20;
  constexpr float kInner = 0.5f;
  constexpr float kOuter = 2.4f;
  constexpr float kLowest = 1.25f;
  constexpr float kHighest = 4.5f;
  std::vector<Vec2> points;
  for (int point = 0; point < kPoints; ++point) {
    ++index;
    const bool isRight = index % 4 < 2;
    const float across = Random::Range(kInner, kOuter);
    points.emplace_back(isRight ? across : -across, Random::Range(kLowest, kHighest));
  }
  return points;
}

void VyBoss2Controller::TakeUpPath(std::vector<Vec2> points) {
  path = tween::Path(GetNode(), points, moveSpeed(), true)
             .SetSpeedBased()
             .SetEase(Ease::Linear)
             .SetLoops(-1)
             .BindTo(ThisLife())
             .OnUpdate([this] { HoldPathOutOfPlay(); });
}

void VyBoss2Controller::HoldPathOutOfPlay() {
  if (Battle().isActionIngame && !isDie) return;
  path.Pause();
  pathResume.Stop();
  pathResume = StartRoutine(ResumePathInPlay());
}

Routine VyBoss2Controller::ResumePathInPlay() {
  co_await Until([this] { return Battle().FsmController.Is(GameState::InGame) && !isDie; });
  path.Play();
}

void VyBoss2Controller::Move() {
  constexpr float kWreckFall = 0.65f;
  if (isDie) GetNode()->Translate(kDown * (kWreckFall * Battle().data.RatioSpeedBonusLvl * Time::Delta()));
}

void VyBoss2Controller::OnEnterScreen() {
  isAllowShoting = true;
  if (!std::exchange(isScreamVoice, true)) sound->SetActive(true);
}

void VyBoss2Controller::Shoot() {
  if (!isAllowShoting) return;
  StepWingClock();
  StepHeadClock();
}

void VyBoss2Controller::StepWingClock() {
  static constexpr float kWaits[] = {TIME_SHOT_PHASE_1_1, TIME_SHOT_PHASE_1_2, TIME_SHOT_PHASE_1_3};
  timeShootCounter_phase_1 += Time::Delta();
  if (timeShootCounter_phase_1 <= kWaits[statusPhase1]) return;
  timeShootCounter_phase_1 = 0;
  const int volley = std::exchange(statusPhase1, (statusPhase1 + 1) % 3);
  if (volley == 0) StartRoutine(WingVolley(&AnimationVyBoss2::SetAnimation_WingAttack, {0, 1}, false));
  if (volley == 1) StartRoutine(WingVolley(&AnimationVyBoss2::SetAnimation_WingLeftAttack, {kLeftWingWave}, true));
  if (volley == 2) StartRoutine(WingVolley(&AnimationVyBoss2::SetAnimation_WingRightAttack, {kRightWingWave}, true));
}

void VyBoss2Controller::StepHeadClock() {
  timeShootCounter_phase_2 += Time::Delta();
  if (timeShootCounter_phase_2 <= TIME_SHOT_PHASE_2) return;
  timeShootCounter_phase_2 = 0;
  Wave(kHeadWave).Shot();
  StartRoutine(HeadVolley());
}

Routine VyBoss2Controller::WingVolley(void (AnimationVyBoss2::*pose)(), std::vector<int> shots, bool isScattered) {
  constexpr int kFewest = 1;
  constexpr int kMost = 3;
  (*animVyBoss2.*pose)();
  co_await Seconds(kPoseSeconds);
  for (int shot : shots) {
    if (isScattered) Wave(shot).m_bulletNum = Random::Range(kFewest, kMost + 1);
    Wave(shot).Shot();
  }
}

Routine VyBoss2Controller::HeadVolley() {
  animVyBoss2->SetAnimation_HeadAttack();
  co_await Seconds(kPoseSeconds);
  Wave(kHeadWave).Shot();
}

void VyBoss2Controller::Die() {
  if (!isDie) {
    ball1->SetActive(false);
    ball2->SetActive(false);
  }
  if (DieAsWreck()) StartRoutine(IEDie());
}

void VyBoss2Controller::OnDied() {
  EnemyMoveStraight::OnDied();
  StopAllRoutines();
  path.Kill();
}

Routine VyBoss2Controller::IEDie() {
  constexpr float kBurningSeconds = 2;
  constexpr float kFadedSeconds = 1;
  co_await Seconds(kBurningSeconds);
  animVyBoss2->GetNode()->SetActive(false);
  co_await Seconds(kFadedSeconds);
  RemoveEnemyToPool();
}

namespace {

class AppearActionVyBoss2 final : public StateAction<VyBoss2Controller> {
  void Enter(Animator& animator) override { bossController->Appear(animator); }
};

/// Its path's waypoint counter runs on from one entry of the fight to the next.
class Attack1ActionVyBoss2 final : public StateAction<VyBoss2Controller> {
  void Enter(Animator&) override {
    bossController->ActivePhase1();
    bossController->TakeUpPath(bossController->PathPoints(index));
  }

  int index = 1;
};

/// A state that asks nothing of the drake.
class Attack2ActionVyBoss2 final : public StateAction<VyBoss2Controller> {};

PYRE_STATE_SCRIPT(AppearActionVyBoss2);
PYRE_STATE_SCRIPT(Attack1ActionVyBoss2);
PYRE_STATE_SCRIPT(Attack2ActionVyBoss2);

}  // namespace

PYRE_BEHAVIOUR(VyBoss2Controller);

}  // namespace pyre
