/*
 * Runs the body of a boss whose phases change as its parts are lost. UpdateListPart strikes a lost
 * part from the live lists and, at set points, pulls ChangeState on the phase animator; the salvos
 * and the spider's walks are here for the phases to call. InitInfor rebuilds the live lists for
 * each life from the lists that Bind read, so those must stay whole. RemoveEnemyToPool works in
 * two steps: the first call leaves a wreck, the next hands over to the base class.
 */
#include "bosses/boss5/Boss5Controller.h"

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/PartGroups.h"
#include "enemies/carriers/CarrierGuns.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"

namespace pyre::Boss5 {

PYRE_BEHAVIOUR(Boss5Controller);

void Boss5Controller::Bind(Fields& fields) {
  EnemyMultiPartAI::Bind(fields);
  fields.Required("aniFsm", aniFsm);
  fields.Required("listPartGunsBottom_1", groups[0]);
  fields.Required("listPartGunsBottom_2", groups[1]);
  fields.Required("listPartGunsBottom_3", groups[2]);
  fields.Required("gunLaze", gunLaze);
  fields.Required("gunLaze_2", gunLaze_2);
  fields.Required("gunCenter", gunCenter);
  fields.Required("listPartGunsTop", topGuns);
  fields.Required("ListSpiderTop", ListSpiderTop);
  fields.Required("listTransPoints", listTransPoints);
  fields.Required("bigSpider", bigSpider);
  fields.Required("objSpiderWeb", objSpiderWeb);
  fields.Required("objSpiderWebDie", objSpiderWebDie);
  fields.Required("objExplodingBig", objExplodingBig);
}

void Boss5Controller::Check(Fields& fields) {
  EnemyMultiPartAI::Check(fields);
  // The fixed indexes used here reach up to part 12, hence at least 13 parts.
  fields.Expect(std::ssize(listParts) >= kLeastParts, fmt::format("it needs at least {} parts", kLeastParts));
  fields.Expect(std::ssize(listTransPoints) >= 2, "its spider needs at least two points to walk to");
  fields.Expect(topGuns.size() == ListSpiderTop.size(), "its top guns and top spiders are listed alike");
  fields.Expect(listParts.size() > kSpiralPart && listParts[kSpiralPart].As<GunCenterSpiral>(),
                "part 10 of the list is its monster, a GunCenterSpiral");
  fields.Expect(componentData->animator, "its spider has an animator");
}

void Boss5Controller::InitInfor(const InfoWave* wave) {
  EnemyMultiPartAI::InitInfor(wave);
  // The wreck of an earlier life switched the spider off and the explosion on.
  BigSpider().SetActive(true);
  objExplodingBig->SetActive(false);
  listTmpPoints = {listTransPoints[0], listTransPoints[1]};
  // A boss taken from the pool again starts its first phase again.
  numberPartGunPhase_1 = 7;
  indexGunBottom = 1;
  isWrecked = false;
  // These copies lose their guns one by one, while groups and topGuns stay whole for the next
  // life.
  listPartGunsBottom_1 = groups[0];
  listPartGunsBottom_2 = groups[1];
  listPartGunsBottom_3 = groups[2];
  listPartGunsTop = topGuns;
  tweenMoveRandom = {};
  aniFsm->Play("MoveStart");
  // Gives the parts from first to last, both included, the speed and damage of one weapon slot. A
  // part without an emitter is passed over.
  const auto arm = [&](int first, int last, TypeGun slot) {
    for (int index = first; index <= last; ++index) {
      if (BaseBulletController* emitter = PartAt(index).componentData->bulletController)
        emitter->SetBulletSpeedAndDamagePercent(bulletSpeeds.at(ToInt(slot)), bulletAtks.at(ToInt(slot)));
    }
  };
  arm(0, 5, TypeGun::Gun_Six);
  arm(6, 7, TypeGun::Gun_Left_Right_Follow);
  arm(9, 9, TypeGun::Gun_Center_Follow);
  arm(10, 10, TypeGun::Gun_Spiral);
  objSpiderWeb->SetActive(true);
  objSpiderWebDie->SetActive(false);
}

Node& Boss5Controller::BigSpider() const { return *bigSpider; }
Animator& Boss5Controller::Body() const { return Anim(); }

// Also removes the gun from its live group, so that later salvos no longer ask it to fire.
bool Boss5Controller::IsBottomGun(const PartEnemy* part) {
  for (auto* group : {&listPartGunsBottom_1, &listPartGunsBottom_2, &listPartGunsBottom_3}) {
    if (std::erase(*group, part) > 0) return true;
  }
  return false;
}

void Boss5Controller::UpdateListPart(PartEnemy* part) {
  EnemyMultiPartAI::UpdateListPart(part);
  // The count starts at 7 and falls for the bottom guns and gunLaze; gunLaze_2 does not count.
  if (IsBottomGun(part) || part == gunLaze.Get()) --numberPartGunPhase_1;
  if (numberPartGunPhase_1 == 0) {
    // Left at 0, the count would pull the trigger again on each later loss.
    numberPartGunPhase_1 = -1;
    aniFsm->SetTrigger("ChangeState");
  }
  if (part == gunCenter.Get() || part == listParts[kSpiralPart].Get()) aniFsm->SetTrigger("ChangeState");
  std::erase(listPartGunsTop, part);
  if (countGuns() == 1 && !PartAt(kLastPart).isDie) PartAt(kLastPart).ActiveBoxCollider(true);
}

Routine Boss5Controller::IEGunBottomShoot() {
  constexpr int kSalvos = 3;
  for (int salvo = 0; salvo < kSalvos; ++salvo) {
    // A salvo due after the boss has died never goes.
    if (CanStillFire()) GunBottomShoot();
    // The wait follows the third salvo too: salvos are due at 0, 1 and 2 s, and the routine ends
    // at 3 s.
    co_await Seconds(1);
  }
}

void Boss5Controller::GunBottomShoot() {
  // The turn carries over between calls and starts at 1 in each life. Turn 1 tries group 1 first,
  // turn 2 group 2 and turn 3 group 3, and the first group that is not empty fires alone: with
  // group 3 empty, turn 3 falls to group 2.
  const int k = indexGunBottom++;
  std::vector<Ref<PartEnemy>>* g1 = &listPartGunsBottom_1;
  std::vector<Ref<PartEnemy>>* g2 = &listPartGunsBottom_2;
  std::vector<Ref<PartEnemy>>* g3 = &listPartGunsBottom_3;
  const std::array<std::vector<Ref<PartEnemy>>*, 3> order = k % 3 == 1   ? std::array{g1, g2, g3}
                                                            : k % 3 == 2 ? std::array{g2, g3, g1}
                                                                         : std::array{g3, g2, g1};
  for (std::vector<Ref<PartEnemy>>* group : order) {
    if (group->empty()) continue;
    // The loop walks a copy, so a gun erased from the group while it fires cannot upset it. The
    // cast is unchecked: only a CarrierGun may stand in these lists.
    for (PartEnemy* gun : std::vector(*group)) static_cast<CarrierGun*>(gun)->PartDoShoot();
    return;
  }
}

void Boss5Controller::GunsTopShoot() {
  if (listPartGunsTop.empty() || !CanStillFire()) return;
  // UpdateListPart erases lost guns from this list, so the draw is among those that remain.
  const int index = Random::Range(0, static_cast<int>(listPartGunsTop.size()));
  PartEnemy* gun = listPartGunsTop[index];
  static_cast<CarrierGun*>(gun)->PartDoShoot();
  // The spider that fired shows it, wherever the dead ones leave it in the lists.
  if (auto* spider = dynamic_cast<GunTopFollow*>(gun); spider && !spider->isDie)
    spider->SetAnimation(spider->clips.ANI_ATTACK, false, 1);
}

void Boss5Controller::MoveToCenterBigSpider(float time, Action moveCompleted) {
  Node& body = BigSpider();
  // At a height of exactly 0 neither walk is chosen and the pose stays as it is.
  if (body.LocalPosition().y > 0) SetAniBodyMoveDown();
  if (body.LocalPosition().y < 0) SetAniBodyMoveBack();
  tween::LocalMove(&body, {0, 0}, time).SetEase(Ease::Linear).OnComplete([moveCompleted] {
    if (moveCompleted) moveCompleted();
  });
}

void Boss5Controller::MoveRandomBigSpider(Action moveCompleted, float timeDelay) {
  constexpr float kWalkSeconds = 2;
  const int n = static_cast<int>(listTmpPoints.size());
  const int i = Random::Range(0, n);
  // The index was drawn before this refill, so with one point left it is 0 and the spider goes
  // there, while the others join for later walks. With points A, B and C and only B left, the list
  // becomes B, A, C; the target is B, and A, C remain. Thus, if the points are distinct, none is
  // the target twice running, and the list never runs empty.
  if (n == 1) {
    for (const Ref<Node>& point : listTransPoints) {
      if (std::ranges::find(listTmpPoints, point) == listTmpPoints.end()) listTmpPoints.push_back(point);
    }
  }
  const Vec2 target = listTmpPoints[i]->LocalPosition();
  listTmpPoints.erase(listTmpPoints.begin() + i);
  Node& body = BigSpider();
  // A delayed walk picks its pose when it is due to start, so the spider does not show a walk
  // while it still waits.
  if (timeDelay > 0) {
    Timers::After(ThisLife(), timeDelay, [this, target] { SetWalk(BigSpider().LocalPosition().y >= target.y); });
  } else if (target.y < body.LocalPosition().y) {
    SetAniBodyMoveDown();
  } else if (target.y > body.LocalPosition().y) {
    SetAniBodyMoveBack();
  }
  // The handle is kept so that StopTweenMoveRandom can cut the walk short.
  tweenMoveRandom = tween::LocalMove(&body, target, kWalkSeconds)
                        .SetEase(Ease::Linear)
                        .SetDelay(timeDelay)
                        .OnComplete([moveCompleted] {
                          if (moveCompleted) moveCompleted();
                        });
}

void Boss5Controller::StopTweenMoveRandom() {
  if (tweenMoveRandom.IsActive()) tweenMoveRandom.Kill();
}

void Boss5Controller::SetAniBodyIdle() {
  Body().SetTrigger("idle");
  // SetWalk keeps exactly one of these two flags up; here both go down.
  Body().SetBool("isMoveDown", false);
  Body().SetBool("isMoveBack", false);
}

void Boss5Controller::SetWalk(bool isDown) {
  Body().SetBool("isMoveDown", isDown);
  Body().SetBool("isMoveBack", !isDown);
}

void Boss5Controller::SetAniBodyMoveDown() {
  // Once part 10 is dead, this leaves the walk flags as they are.
  if (!PartAt(kSpiralPart).isDie) SetWalk(true);
}

void Boss5Controller::SetAniBodyMoveBack() {
  if (!PartAt(kSpiralPart).isDie) SetWalk(false);
}

void Boss5Controller::RemoveEnemyToPool() {
  constexpr float kTearSeconds = 1.2f;
  // The first call raises the flag and goes on to leave the wreck; later calls go straight to the
  // base class. InitInfor lowers it for the next life.
  if (std::exchange(isWrecked, true)) return EnemyMultiPartAI::RemoveEnemyToPool();
  componentData->EnemyDie();
  ReportWreck();
  objExplodingBig->SetActive(true);
  // It stopped the ground when it came in; the level goes on without it.
  if (MapController* map = Battle().mapController) map->isRunUpdateBackground = true;
  // The spider and its web stay for 1.2 s after the explosion is switched on; then objSpiderWebDie
  // takes their place.
  Timers::After(ThisLife(), kTearSeconds, [this] {
    objSpiderWeb->SetActive(false);
    objSpiderWebDie->SetActive(true);
    BigSpider().SetActive(false);
  });
}

}  // namespace pyre::Boss5
