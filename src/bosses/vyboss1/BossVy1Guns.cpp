// The leviathan's guns: the horn guns on its wings, the gun in its head, and the monster in its back that calls swarms.

#include "battle/flow/GameController.h"
#include "bosses/vyboss1/BossVy1Parts.h"
#include "combat/bullets/BulletController.h"
#include "combat/shots/SkornBaseShot.h"
#include "engine/animation/Skeleton.h"

namespace pyre {

void AnimGunVy1::Bind(Fields& fields) {
  fields.Optional("ANI_IDLE", ANI_IDLE);
  fields.Optional("ANI_ATTACK", ANI_ATTACK);
  fields.Optional("ANI_DIE", ANI_DIE);
  skeletonAnimation = GetNode()->Get<Skeleton>();
  fields.Optional("skeletonAnimation", skeletonAnimation);
}

void AnimGunVy1::Check(Fields& fields) {
  fields.Expect(skeletonAnimation, "it plays a skeleton beside it");
  if (!skeletonAnimation) return;
  for (const std::string* name : {&ANI_IDLE, &ANI_ATTACK, &ANI_DIE})
    fields.Expect(skeletonAnimation->HasAnimation(*name), "its skeleton has no clip '" + *name + "'");
}

// All three clips loop on track 0, so each replaces the one before it and stays until the next
// call.
void AnimGunVy1::Play(const std::string& name) const { skeletonAnimation->SetAnimation(0, name, true); }

void BossVy1Part::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  // The cast gives null for an owner of another kind.
  boss = dynamic_cast<BossVy1Controller*>(owner);
  // Every wave of the emitter is armed, not just the first, because a horn gun picks its wave only
  // at the moment it fires.
  for (int wave = 0; wave < std::ssize(Emitter().listWave); ++wave) ArmFromBody(wave, Slot());
}

// The routine before is stopped first, so a gun has at most one volley under way.
void BossVy1Part::StartVolley(Routine volley) {
  ieDoShot.Stop();
  ieDoShot = StartRoutine(std::move(volley));
}

void GunBossVy1::Bind(Fields& fields) {
  BossVy1Part::Bind(fields);
  fields.Required("typeGunBossVy1", typeGunBossVy1);
  fields.Required("anim", anim);
  fields.Optional("timePrepareAttack", timePrepareAttack);
}

void GunBossVy1::Check(Fields& fields) {
  BossVy1Part::Check(fields);
  using enum TypeGunBossVy1;
  // One weapon more than the highest index that ShotIndex can return for the type: 0 for NORMAL, 1
  // for the middle guns, 2 for those at the root.
  const int heaviest = typeGunBossVy1 == NORMAL ? 1 : typeGunBossVy1 == HORN_2_2 || typeGunBossVy1 == HORN_2_5 ? 2 : 3;
  ExpectWeapons(fields, heaviest);
}

void GunBossVy1::InitPartEnemy(EnemyController* owner) {
  BossVy1Part::InitPartEnemy(owner);
  anim->SetAniIdle();
}

void GunBossVy1::PartDoShoot() {
  if (!isDie) StartVolley(IEDoShot());
}

Routine GunBossVy1::IEDoShot() {
  constexpr float kRecoverSeconds = 1.5f;
  anim->SetAniAttack();
  co_await Seconds(timePrepareAttack);
  // The wave is chosen after the wind-up, so a gun that falls during it already counts.
  Wave(ShotIndex()).Shot();
  co_await Seconds(kRecoverSeconds);
  // Rearming comes last, after the 1.5 seconds of recovery; a volley that Die stops does not get
  // this far.
  Rearm();
  anim->SetAniIdle();
}

// The guns nearest the wing's root: their wave grows as the guns outward of them fall, the outermost first.
int GunBossVy1::ShotIndex() const {
  constexpr int kLeftTip = 3;
  constexpr int kLeftMiddle = 2;
  constexpr int kRightTip = 6;
  constexpr int kRightMiddle = 5;
  const auto heavier = [this](int tip, int middle, bool hasMiddle) {
    // For part 1, the wave is 0 while part 3 stands, 1 once it is gone and 2 once part 2 is gone
    // too. If part 2 falls first, the wave stays 0 until the tip falls. A middle gun has no gun
    // between it and the tip, so it stops at 1.
    if (boss->IsPartAlive(tip)) return 0;
    return !hasMiddle || boss->IsPartAlive(middle) ? 1 : 2;
  };
  switch (typeGunBossVy1) {
    case TypeGunBossVy1::NORMAL:
      return 0;
    case TypeGunBossVy1::HORN_2_1:
      return heavier(kLeftTip, kLeftMiddle, true);
    case TypeGunBossVy1::HORN_2_2:
      return heavier(kLeftTip, kLeftMiddle, false);
    case TypeGunBossVy1::HORN_2_4:
      return heavier(kRightTip, kRightMiddle, true);
    case TypeGunBossVy1::HORN_2_5:
      return heavier(kRightTip, kRightMiddle, false);
  }
  return 0;
}

void GunBossVy1::Die() {
  // Read before the base's Die, which may change `isDie`, so that the death clip starts only once.
  const bool wasAlive = !isDie;
  BossVy1Part::Die();
  // A volley still running could fire after death, and its last step would put the idle clip over
  // the death clip.
  StopVolley();
  if (wasAlive) anim->SetAniDie();
}

void GunHeadBossVy1::Bind(Fields& fields) {
  BossVy1Part::Bind(fields);
  fields.Optional("timePrepareAttack", timePrepareAttack);
}

void GunHeadBossVy1::PartDoShoot() {
  if (!isDie) StartVolley(IEDoShot());
}

// There is no return to idle here: AnimationBossVy1::OnCompleted sees to it when the head's attack
// clip ends.
Routine GunHeadBossVy1::IEDoShot() {
  boss->animationBossVy->SetAnimation_Head_Attack();
  co_await Seconds(timePrepareAttack);
  Emitter().Shoot();
  Rearm();
}

void GunHeadBossVy1::Die() {
  const bool wasAlive = !isDie;
  BossVy1Part::Die();
  StopVolley();
  // `boss` is null if the owner was of another kind, and then there is no head to animate.
  if (wasAlive && boss) boss->animationBossVy->SetAnimation_Head_Die();
}

void GunCallEnemyBossVy1::Bind(Fields& fields) {
  BossVy1Part::Bind(fields);
  fields.Required("fxSongAm", fxSongAm);
}

void GunCallEnemyBossVy1::InitPartEnemy(EnemyController* owner) {
  BossVy1Part::InitPartEnemy(owner);
  isAllowSpawnEnemy = false;
  indexBullet = 0;
  tmpTimeRandomEnemy = 0;
  indexWaveEnemyRandom = 0;
  fxSongAm->SetActive(false);
}

void GunCallEnemyBossVy1::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  BossVy1Part::StartPartActionByPhase(interval, percent, firstDelay);
  // A new arming cancels a call still in progress. `indexBullet` is kept, so the turn between
  // volley and call carries on.
  isAllowSpawnEnemy = false;
}

// A volley, then a call; each rests longer than the arming's interval, the call the longest.
void GunCallEnemyBossVy1::PartDoShoot() {
  constexpr float kRestAfterVolley = -2;
  constexpr float kRestAfterCall = -3;
  if (isDie) return;
  AnimationBossVy1& looks = *boss->animationBossVy;
  if (indexBullet == 0) {
    indexBullet = 1;
    Emitter().Shoot();
    // Against the interval of 2 from ActivePhase2, a counter at -2 has 4 to climb, and one at -3
    // after a call has 5.
    volley.timeShootCounter = kRestAfterVolley;
    looks.SetAnimation_Monster_Attack2();
  } else {
    volley.timeShootCounter = kRestAfterCall;
    indexBullet = 0;
    // The call itself summons nothing: this flag lets Shoot bring the swarms over the following
    // frames.
    isAllowSpawnEnemy = true;
    looks.SetAnimation_Monster_Attack1();
    // Started outside StartVolley, so StopVolley does not reach it, and it tests `isDie` itself
    // before its last step.
    StartRoutine(SetAnimIdle());
    boss->ActiveAppearBoss();
  }
  Rearm();
}

Routine GunCallEnemyBossVy1::SetAnimIdle() {
  constexpr float kBeforeRoar = 0.4f;
  constexpr float kRoarSeconds = 4;
  co_await Seconds(kBeforeRoar);
  fxSongAm->SetActive(true);
  co_await Seconds(kRoarSeconds);
  fxSongAm->SetActive(false);
  // The first attack's loop has no end of its own, so it is ended here, 4.4 seconds after the
  // call.
  if (!isDie) boss->animationBossVy->SetAnimation_Monster_Idle();
}

void GunCallEnemyBossVy1::Shoot() {
  constexpr int kSwarms = 3;
  if (isDie) return;
  BossVy1Part::Shoot();
  if (!isAllowSpawnEnemy) return;
  // Each of the three swarms waits a full TimeRandomEnemy, the first one too, as the clock is back
  // at 0 after each. A whole call brings 3 * 5 = 15 hornets.
  tmpTimeRandomEnemy += Time::Delta();
  if (tmpTimeRandomEnemy < TimeRandomEnemy) return;
  InitEnemy();
  tmpTimeRandomEnemy = 0;
  if (++indexWaveEnemyRandom < kSwarms) return;
  indexWaveEnemyRandom = 0;
  isAllowSpawnEnemy = false;
}

// Its hornets are no part of the level's total: they are no progress either, and a long fight would otherwise sink the
// share of the level destroyed below the mark that wins it.
void GunCallEnemyBossVy1::InitEnemy() const {
  constexpr int kSwarm = 5;
  constexpr float kHalfWidth = 3;
  constexpr float kLowest = 8;
  constexpr float kHighest = 9;
  for (int minion = 0; minion < kSwarm; ++minion) {
    // Each hornet gets its own place, up to 3 units to either side and 8 to 9 units up.
    const Vec2 above{Random::Range(-kHalfWidth, kHalfWidth), Random::Range(kLowest, kHighest)};
    Summon(TypeEnemy::Enemy_VyA1, above, {.wave = &boss->infoVyA1, .countsInTotal = false});
  }
}

void GunCallEnemyBossVy1::Die() {
  BossVy1Part::Die();
  fxSongAm->SetActive(false);
}

PYRE_BEHAVIOUR(AnimGunVy1);
PYRE_BEHAVIOUR(GunBossVy1);
PYRE_BEHAVIOUR(GunHeadBossVy1);
PYRE_BEHAVIOUR(GunCallEnemyBossVy1);

}  // namespace pyre
