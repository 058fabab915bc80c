// The web queen's phases, states of its phase animator `aniFsm`: the frame comes down and the ground stops; then the
// bottom guns and a fire spider, the spider's head, its monster, and the top spiders with a second fire spider. The
// controller moves the graph on with "ChangeState" as each phase's parts die.

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "bosses/boss5/Boss5Controller.h"
#include "combat/enemy/StateAction.h"
#include "enemies/carriers/CarrierGuns.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"

namespace pyre::Boss5 {
namespace {

/// A timer that acts on the first frame its counter passes its interval, and starts again from 0.
bool IsDue(float& counter, float interval) {
  counter += Time::Delta();
  if (counter <= interval) return false;
  counter = 0;
  return true;
}

class MoveStartState final : public StateAction<Boss5Controller> {
  void Enter(Animator&) override {
    constexpr float kStopBelowTop = 4;
    constexpr float kSpiderAboveTop = 2;
    v3PosStart = GameManager::tranSideTop - Vec2{0, kStopBelowTop};
    isMoveFinished = false;
    posStartBigSpider = {bossController->Position().x, GameManager::tranSideTop.y + kSpiderAboveTop};
  }

  void Frame(Animator& animator) override {
    if (isMoveFinished) return;
    Boss5Controller& boss = *bossController;
    boss.SetPosition(boss.Position() + Vec2{0, -boss.moveSpeed() * Time::Delta()});
    if (boss.Position().y < v3PosStart.y) {
      isMoveFinished = true;
      animator.SetTrigger("ChangeState");
      if (MapController* map = Battle().mapController) map->isRunUpdateBackground = false;
    }
    boss.BigSpider().SetPosition(posStartBigSpider);
  }

  Vec2 v3PosStart{};
  bool isMoveFinished = false;
  Vec2 posStartBigSpider{};
};

/// The bottom guns in salvos of three every 5 s, and the first fire spider every 5 s from 3 s on.
class GunPhase1State final : public StateAction<Boss5Controller> {
  void Enter(Animator&) override {
    constexpr float kWalkInSeconds = 4;
    tmpGunFire = 2;
    tmpGunBottom = timeGunBottom;
    Boss5Controller& boss = *bossController;
    boss.gunLaze->DoMoveStart();
    boss.Body().SetBool("isMoveDown", true);
    boss.MoveToCenterBigSpider(kWalkInSeconds, [boss = bossController] { Wander(boss); });
  }

  /// From point to point without a pause, for as long as the phase lasts.
  static void Wander(Ref<Boss5Controller> boss) {
    if (!boss || boss->isDie) return;
    boss->MoveRandomBigSpider([boss] { Wander(boss); }, 0);
  }

  void Frame(Animator&) override {
    Boss5Controller& boss = *bossController;
    if (IsDue(tmpGunBottom, timeGunBottom)) boss.StartRoutine(boss.IEGunBottomShoot());
    if (IsDue(tmpGunFire, timeGunFire)) boss.gunLaze->PartDoShoot();
  }

  void Exit(Animator&) override { bossController->tweenMoveRandom.Kill(); }

  float tmpGunBottom = 0;
  float timeGunBottom = 5;
  float tmpGunFire = 0;
  float timeGunFire = 5;
};

/// The spider comes to the middle; a second later its head attacks, and then every 3 s.
class GunPhase2State final : public StateAction<Boss5Controller> {
  void Enter(Animator&) override {
    constexpr float kToCentreSeconds = 1;
    tmpGun = timeGun - 1;
    Boss5Controller& boss = *bossController;
    boss.gunCenter->isRotate = true;
    isShoot = false;
    boss.MoveToCenterBigSpider(kToCentreSeconds, [this, boss = bossController] {
      if (!boss || boss->isDie) return;
      isShoot = true;
      boss->SetAniBodyIdle();
    });
  }

  void Frame(Animator&) override {
    if (isShoot && IsDue(tmpGun, timeGun)) bossController->gunCenter->PartDoShoot();
  }

  float tmpGun = 0;
  float timeGun = 3;
  bool isShoot = false;
};

/// The monster comes out and spins its spirals, while the spider walks with a rest before each walk.
class GunPhase3State final : public StateAction<Boss5Controller> {
  void Enter(Animator&) override {
    constexpr int kMonsterLayer = 2;
    constexpr float kWakeSeconds = 1.5f;
    Boss5Controller& boss = *bossController;
    boss.Body().SetLayerWeight(kMonsterLayer, 1);
    boss.Body().SetTrigger("monsterAppear");
    isStartAttack = false;
    Timers::After(boss.ThisLife(), kWakeSeconds, [this, boss = bossController] {
      if (boss && !boss->isDie) isStartAttack = true;
    });
    Walk(bossController, timeDelay);
  }

  static void Walk(Ref<Boss5Controller> boss, float delay) {
    if (!boss || boss->isDie) return;
    boss->MoveRandomBigSpider(
        [boss, delay] {
          if (!boss || boss->isDie) return;
          boss->SetAniBodyIdle();
          Walk(boss, delay);
        },
        delay);
  }

  void Frame(Animator&) override {
    if (isStartAttack)
      static_cast<GunCenterSpiral&>(bossController->PartAt(Boss5Controller::kSpiralPart)).PartDoShoot();
  }

  void Exit(Animator&) override { bossController->tweenMoveRandom.Kill(); }

  bool isStartAttack = false;
  float timeDelay = 2;
};

/// The top spiders wake and fire one at a time every 2 s; the second fire spider every 5 s from 3 s on.
class GunPhase4State final : public StateAction<Boss5Controller> {
  void Enter(Animator&) override {
    tmp = 0;
    tmpGunFire = 2;
    Boss5Controller& boss = *bossController;
    boss.gunLaze_2->DoMoveStart();
    for (GunTopFollow* spider : boss.ListSpiderTop) spider->SetAnimation(spider->clips.ANI_APPEAR, false, 1);
  }

  void Frame(Animator&) override {
    Boss5Controller& boss = *bossController;
    if (IsDue(tmp, timeGunTop)) boss.GunsTopShoot();
    if (IsDue(tmpGunFire, timeGunFire)) boss.gunLaze_2->PartDoShoot();
  }

  float tmp = 0;
  float timeGunTop = 2;
  float tmpGunFire = 0;
  float timeGunFire = 5;
};

/// A state of the graph with nothing to do.
class GunPhase5State final : public StateAction<Boss5Controller> {};

PYRE_STATE_SCRIPT(MoveStartState);
PYRE_STATE_SCRIPT(GunPhase1State);
PYRE_STATE_SCRIPT(GunPhase2State);
PYRE_STATE_SCRIPT(GunPhase3State);
PYRE_STATE_SCRIPT(GunPhase4State);
PYRE_STATE_SCRIPT(GunPhase5State);

}  // namespace
}  // namespace pyre::Boss5
