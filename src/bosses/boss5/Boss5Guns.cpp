/*
 * Runs three guns of this boss: a spiral gun, a head that turns to the dragon, and a fire spider
 * hanging on a thread. The boss's phases call PartDoShoot on them, and each asks CanFire before it
 * acts. The spiral gun counts its own time and so needs the call every frame, while the other two
 * start a routine per call and leave the pace to the caller. InitInfor resets the counters and
 * flags that the attacks rely on, so it has to run before the first shot.
 */
#include "bosses/boss5/Boss5Controller.h"
#include "combat/bullets/BulletController.h"
#include "combat/bullets/lasers/LazeFireSpider.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/effects/LineRenderer.h"

namespace pyre::Boss5 {

PYRE_BEHAVIOUR(GunCenterSpiral);
PYRE_BEHAVIOUR(GunFollowCenter);
PYRE_BEHAVIOUR(GunLaze);

namespace {

// Null when the part has no controller or the body has no animator; Trigger then does nothing.
Animator* BodyOf(const PartEnemy& part) {
  return part.enemyController ? part.enemyController->componentData->animator.Get() : nullptr;
}

void Trigger(const PartEnemy& part, const char* trigger) {
  if (Animator* body = BodyOf(part)) body->SetTrigger(trigger);
}

}  // namespace

void GunCenterSpiral::InitInfor(const InfoWave* wave) {
  constexpr float kVolleySeconds = 3;
  PartEnemy::InitInfor(wave);
  isActiveBox = false;
  _bulletController = componentData->bulletController.As<MultiBulletController>();
  index = 1;
  // The counter starts full, so the first call with time on the clock fires at once instead of 3 s
  // later.
  tmp = kVolleySeconds;
  timeShoot = kVolleySeconds;
}

void GunCenterSpiral::PartDoShoot() {
  if (!CanFire(*this)) return;
  tmp += Time::Delta();
  if (tmp <= timeShoot) return;
  tmp = 0;
  // The collider is turned on with the first volley only; isActiveBox stays true until the next
  // InitInfor.
  if (!std::exchange(isActiveBox, true)) ActiveBoxCollider(true);
  Trigger(*this, "monsterAttack");
  // The index starts at 1 and wraps by the number of waves: with three waves the order is 1, 2, 0,
  // 1. The empty check also keeps the modulo from dividing by zero.
  if (_bulletController && !_bulletController->listWave.empty())
    _bulletController->Wave(index % static_cast<int>(_bulletController->listWave.size())).Shot();
  ++index;
}

void GunCenterSpiral::Die() {
  if (isDie) return;
  PartEnemy::Die();
  Trigger(*this, "monsterDead");
}

void GunFollowCenter::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Optional("rotateSpeed", rotateSpeed);
  Offer("DoMove", &GunFollowCenter::DoMove);
}

void GunFollowCenter::InitInfor(const InfoWave* wave) {
  PartEnemy::InitInfor(wave);
  _multiBullet = componentData->bulletController.As<MultiBulletController>();
  // Cleared first, or a second InitInfor would add the same waves again and each volley would fire
  // them twice.
  listwaveShoot.clear();
  if (_multiBullet) {
    for (const Ref<SkornBaseShot>& wave : _multiBullet->listWave)
      listwaveShoot.emplace_back(wave.As<SkornLinearShot>());
  }
  isActiveBox = isRotate = false;
  IEAttack = {};
}

void GunFollowCenter::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  // Null if the owner is another kind of controller, which is why Attack and Die test it.
  boss = dynamic_cast<Boss5Controller*>(owner);
}

void GunFollowCenter::UpdateEnemy() {
  PartEnemy::UpdateEnemy();
  Node* head = componentData->rotationEnemy;
  // The head stays still until the phase sets isRotate, after InitInfor has cleared it.
  if (!isRotate || !head || isDie) return;
  TurnToward(*head, FacingAngle(head->Position(), DragonPosition()), rotateSpeed);
}

void GunFollowCenter::PartDoShoot() {
  if (!CanFire(*this)) return;
  Trigger(*this, "attack");
  // One routine at a time: an attack still running is dropped, so volleys of two attacks never
  // mix.
  IEAttack.Stop();
  IEAttack = StartRoutine(Attack());
}

// The volleys come at 0.3, 0.6, 0.9 and 1.2 s, and the return to idle at 1.5 s, well inside the 3
// s between the phase's calls.
Routine GunFollowCenter::Attack() {
  constexpr int kVolleys = 4;
  constexpr float kGap = 0.3f;
  constexpr float kBehind = 180;
  co_await Seconds(kGap);
  if (!std::exchange(isActiveBox, true)) ActiveBoxCollider(true);
  for (int volley = 0; volley < kVolleys; ++volley) {
    if (volley > 0) co_await Seconds(kGap);
    // Asked again before each volley, since the part or the boss may have died during the wait.
    if (!CanFire(*this)) co_return;
    const float facing = componentData->rotationEnemy ? componentData->rotationEnemy->LocalAngle() : 0;
    for (SkornLinearShot* shot : listwaveShoot) {
      if (!shot) continue;
      // The shot's angle is half a turn from the head's local angle: a head at 200 fires at 20.
      shot->m_angle = facing - kBehind;
      shot->Shot();
    }
  }
  co_await Seconds(kGap);
  if (boss && boss->CanStillFire()) {
    boss->SetAniBodyIdle();
    Trigger(*this, "headIdle");
  }
}

void GunFollowCenter::Die() {
  if (isDie) return;
  PartEnemy::Die();
  Trigger(*this, "headDead");
  // The routine stopped below would have set the body idle at its end, so that is done here.
  if (boss) boss->SetAniBodyIdle();
  IEAttack.Stop();
}

void GunLaze::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Required("posStart", posStart);
  fields.Required("parent", parent);
  fields.Optional("offsetY", offsetY);
  fields.Optional("hanging", hanging);
  fields.Required("lineSpiderSilk", lineSpiderSilk);
  SkeletonAnimation = GetNode()->GetInChildren<Skeleton>(true);
  fields.Optional("SkeletonAnimation", SkeletonAnimation);
  fields.Optional("ANI_IDLE", ANI_IDLE);
  fields.Optional("ANI_MOVE", ANI_MOVE);
  fields.Optional("ANI_MOVE_BACK", ANI_MOVE_BACK);
  fields.Optional("ANI_ATTACK", ANI_ATTACK);
  fields.Required("fire", fire);
  laze = fire ? fire->GetInChildren<LazeFireSpider>(true) : nullptr;
  fields.Expect(SkeletonAnimation && laze, "a fire spider has a skeleton and a fire with a LazeFireSpider");
  Offer("EventSetAniWhenDie", &GunLaze::EventSetAniWhenDie);
}

void GunLaze::OnCreate() {
  PartEnemy::OnCreate();
  // Its skeleton's clips say when it may climb back.
  SkeletonAnimation->eventRaised.Add(this, [this](TrackEntry&, const std::string& name) {
    if (name == "EventSetAniWhenDie") EventSetAniWhenDie();
  });
}

void GunLaze::InitInfor(const InfoWave* wave) {
  PartEnemy::InitInfor(wave);
  // It hangs from the field, not from the frame that carried it in.
  parent->SetParent(nullptr);
  // The spider's own node sits at local 0 under this point, so the descent and the climb are both
  // measured from posStart.
  parent->SetPosition(posStart);
  GetNode()->SetLocalPosition({0, 0});
  Play(ANI_MOVE);
  laze->atk = atk;
  indexLoop = 0;
  fire->SetActive(false);
  IEAttack = {};
}

void GunLaze::Play(const std::string& name) const { SkeletonAnimation->SetAnimation(0, name, true).timeScale = 1; }

void GunLaze::UpdateEnemy() {
  PartEnemy::UpdateEnemy();
  lineSpiderSilk->SetEnds(posStart, Position());
}

void GunLaze::DoMoveStart() {
  constexpr float kLowerSeconds = 3;
  // The goal is relative to the present height: from local y 0 with an offsetY of 4 it ends at -4.
  tween::LocalMoveY(GetNode(), GetNode()->LocalPosition().y - offsetY, kLowerSeconds).OnComplete([this] {
    if (hanging) hanging->Play();
    Play(ANI_IDLE);
  });
}

void GunLaze::PartDoShoot() {
  if (!CanFire(*this)) return;
  ActiveBoxCollider(true);
  IEAttack.Stop();
  IEAttack = StartRoutine(Breathe());
}

// Takes 4.2 s in all, less than the 5 s between the phase's calls. The fire outlasts the attack
// clip by one second.
Routine GunLaze::Breathe() {
  fire->SetActive(true);
  Play(ANI_ATTACK);
  co_await Seconds(0.2f);
  co_await Seconds(3);
  Play(ANI_IDLE);
  co_await Seconds(1);
  fire->SetActive(false);
}

void GunLaze::Die() {
  if (isDie) return;
  PartEnemy::Die();
  fire->SetActive(false);
  Play(ANI_IDLE);
}

void GunLaze::EventSetAniWhenDie() {
  constexpr float kClimbSeconds = 3;
  // Every call is counted, but only the second, fourth and so on can act, and then only once the
  // spider is dead. If it dies after three calls, the next one, read as 3, starts the climb.
  const int read = indexLoop++;
  if (read % 2 == 0 || !isDie) return;
  if (hanging) hanging->Pause();
  Play(ANI_MOVE_BACK);
  // Local y 0 is where InitInfor put it, and it is switched off only once it is back there.
  tween::LocalMoveY(GetNode(), 0, kClimbSeconds).OnComplete([this] { SetActive(false); });
}

}  // namespace pyre::Boss5
