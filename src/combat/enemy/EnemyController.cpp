/*
 * Carries an enemy through one life, from set-up to the pool. `InitInfor` resets the fields, loads
 * the kind's record and applies the wave; `UpdateEnemy` then moves it, tests its exit and lets it
 * shoot while it is on the screen. Deaths pass through `BecomeWreck`, which acts once a life, and
 * differ in what follows: straight to the pool, or a wreck that is reported and leaves later. The
 * rest are helpers for derived kinds, which arm waves by weapon slot, turn nodes and summon other
 * enemies.
 */
#include "combat/enemy/EnemyController.h"

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/enemy/VolleyClock.h"
#include "combat/shots/SkornBaseShot.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {

// The level's ratio is applied on reading, so `speed` itself holds the value without it.
float BaseEnemy::moveSpeed() const { return speed * Battle().data.RatioSpeedBonusLvl; }

void EnemyController::Bind(Fields& fields) {
  typeEnemy = ParseEnum<TypeEnemy>(GetNode()->Name()).value_or(TypeEnemy::None);
  fields.Optional("typeEnemy", typeEnemy);
  fields.Optional("timeDelayTakeDamage", timeDelayTakeDamage);
  componentData = Get<EnemyComponentData>();
  fields.Expect(componentData, "an enemy needs an EnemyComponentData beside it");
}

void EnemyController::Check(Fields& fields) {
  groupLayerEnemy = fields.Get(
      "groupLayerEnemy", componentData->IsOnGround() ? EnemyGroupLayer::Enemy_Ground : EnemyGroupLayer::Enemy_Sky);
  // A part hangs under its body, so it needs no record here and records no look of its own.
  if (GetNode()->Parent()) return;
  fields.Expect(Tables().listDataEnemy.Find(typeEnemy), "the enemy table has no record for " + GetNode()->Name());
  look.Record(*GetNode());
}

void EnemyController::ExpectWeapons(const Fields& fields, int waves, int slots) const {
  const auto* emitter = componentData->bulletController.As<MultiBulletController>();
  // With `waves` at 0 no emitter is needed at all. A missing record passes the slot test below, as
  // `Check` reports that for an enemy without a parent.
  fields.Expect(waves == 0 || (emitter && std::ssize(emitter->listWave) >= waves),
                fmt::format("the emitter needs {} waves", waves));
  const EnemyData* record = Tables().listDataEnemy.Find(typeEnemy);
  fields.Expect(!record || (std::ssize(record->bulletSpeeds) >= slots && std::ssize(record->bulletAtks) >= slots),
                fmt::format("the kind's record needs {} weapon slots", slots));
}

void EnemyController::InitInfor(const InfoWave* wave) {
  infoWave = wave;
  // Objects come back from the pool with the fields of their last life, so a flag left out here
  // would carry over: with `isDie` still set, the enemy would neither shoot nor take damage.
  isSpawnByEnemy = isDie = isHasTakeDamage = hasEnteredScreen = isDropItem = isNextFormDue = false;
  indexItemDrop = 0;
  enemyData = &Tables().listDataEnemy.Get(typeEnemy);
  SetHP();
  SetAtk();
  speed = enemyData->moveSpeed;
  timeShoot = enemyData->timeShoot;
  bulletSpeeds = enemyData->bulletSpeeds;
  coin = enemyData->coin;
  score = enemyData->score;
  // Must follow the table's values, which it scales in place. They are loaded afresh for each
  // life, so the bonuses do not pile up.
  if (infoWave) ApplyWave();
  componentData->InitData(*this);
  ResetAllAnimations();
}

void EnemyController::ApplyWave() {
  // Taken before the bonus is added. With a `timeShoot` of 2 and a bonus of 0.5, the first shot
  // keeps 2 while later ones get 3, unless the wave fixes the first time.
  firstTimeShoot = infoWave->isFixTimeShotFirstPath ? infoWave->timeShotFirstFixed : timeShoot;
  timeShoot += timeShoot * infoWave->timeShotBonus;
  speed += speed * infoWave->pathSpeed;
  bulletSpeedBonus = infoWave->BulletSpeedBonus;
  for (float& bulletSpeed : bulletSpeeds) bulletSpeed += bulletSpeed * bulletSpeedBonus;
}

void EnemyController::UpdateEnemy() {
  Move();
  // `Move` may already have removed the enemy, hence the test. Wrecks pass here too, as this is
  // how they leave the field; the next line keeps them from shooting.
  if (IsActive()) CheckEnemyReachOutBottomBoundary();
  if (isDie || !IsActive() || !IsEnemyInScreen()) return;
  // `exchange` returns the old value, so the hook runs on the first frame that gets this far and
  // not again in this life.
  if (!std::exchange(hasEnteredScreen, true)) OnEnterScreen();
  Shoot();
}

bool EnemyController::IsEnemyInScreen() const { return Helper::IsCheckEnemyTarget(Position()); }

bool EnemyController::IsCanAttack() const {
  const Collider* collider = componentData->colTakeDamage;
  return IsEnemyInScreen() && collider && collider->IsLive();
}

std::vector<EnemyController*> EnemyController::GetListEnemyCanAttack() {
  return IsCanAttack() ? std::vector{this} : std::vector<EnemyController*>{};
}

TypeEffectExploision EnemyController::GetTypeBulletImpact() {
  return Helper::IsEnemyFire(typeEnemy) ? TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable
                                        : TypeEffectExploision::Effect_Exploision_Bullet;
}

void EnemyController::HP(float damage) {
  // Hits count only while it is alive, in play and on the screen, and not within the delay after
  // an earlier hit.
  if (isDie || hp <= 0 || isHasTakeDamage || !IsActive() || !IsEnemyInScreen()) return;
  hp = std::max(hp - damage, 0.0f);
  Flash();
  if (timeDelayTakeDamage > 0) {
    isHasTakeDamage = true;
    // Bound to this life, so it cannot clear the flag in a later one. `InitInfor` clears it for
    // the case where the life ends first.
    Timers::After(ThisLife(), timeDelayTakeDamage, [this] { isHasTakeDamage = false; });
  }
  if (hp <= 0) {
    // The effects come before `Die`, which may send the enemy to the pool.
    FXExploision();
    SetShakingCamera();
    Die();
  }
  componentData->UpdateHp(hp, hpMax);
  // Runs after every hit that counts, not just the last, as carried items can drop at HP
  // thresholds on the way down.
  DropItem(Position());
}

void EnemyController::Flash() const {
  if (componentData->getHitEffect) componentData->getHitEffect->Flash();
}

void EnemyController::Die() {
  // False means that it was dead already, so a second call neither counts nor removes it again.
  if (BecomeWreck()) RemoveEnemyToPool();
}

void EnemyController::ForceDie() {
  // Unlike `HP`, this asks neither for the screen nor for the hit delay, so it also kills an enemy
  // that is still outside.
  if (isDie || !IsActive()) return;
  FXExploision();
  Die();
  DropItem(Position());
}

bool EnemyController::BecomeWreck() {
  // The one gate for all deaths: the flag is set before the hooks run, so a hook that kills the
  // same enemy again ends here.
  if (std::exchange(isDie, true)) return false;
  OnDied();
  componentData->EnemyDie();
  PlaySoundDestroy();
  if (!isSpawnByEnemy) UpdateGamePlayUI();
  return true;
}

void EnemyController::ReportWreck() { Battle().RemoveEnemy(this, false); }

bool EnemyController::DieAsWreck() {
  if (!BecomeWreck()) return false;
  ReportWreck();
  return true;
}

void EnemyController::BringNextFormAfter(float seconds, Action bring) {
  isNextFormDue = true;
  Timers::After(ThisLife(), seconds, [this, bring = std::move(bring)] {
    // The order matters: the next form is listed while `HoldsLevel` is still true, and the report
    // comes last. The timer is bound to this life, so a wreck pooled early would never bring the
    // form.
    bring();
    isNextFormDue = false;
    ReportWreck();
  });
}

bool EnemyController::DieAsCountedWreck() {
  if (!BecomeWreck()) return false;
  // `BecomeWreck` has counted the kill unless another enemy let this one out, so this adds just
  // the case it skipped and nothing counts twice.
  if (isSpawnByEnemy) UpdateGamePlayUI();
  ReportWreck();
  return true;
}

void EnemyController::RemoveEnemyToPool() {
  if (!PoolController::IsStored(*GetNode())) Battle().RemoveEnemy(this, true);
}

void EnemyController::OnPooled() {
  componentData->EnemyDie();
  look.Restore();
}

void EnemyController::LeaveBelow(float margin) {
  if (Position().y < GameManager::tranSideBottom.y - margin) Escape();
}

void EnemyController::LeaveOutside(float margin) {
  // Enemies may start beyond the edges, so the test waits until this one has been on the screen.
  if (hasEnteredScreen && !Helper::IsCheckEnemyTarget(Position(), margin)) Escape();
}

void EnemyController::Escape() {
  // A wreck that drifts out was killed already and earns the bot nothing.
  if (!isDie && GameController::Mode() == GameMode::PVP) CreditBot();
  RemoveEnemyToPool();
}

MultiBulletController& EnemyController::Emitter() const {
  return *Ref(componentData->bulletController.As<MultiBulletController>());
}

// `at` throws on a bad index; a kind states the waves it needs through `ExpectWeapons`, so that a
// short template shows up in `Check`.
SkornBaseShot& EnemyController::Wave(int index) const { return *Emitter().listWave.at(index); }

Animator& EnemyController::Anim() const { return *componentData->animator; }

void EnemyController::Arm(SkornBaseShot& wave, int slot) const {
  wave.SetBulletSpeedAndDamagePercent(bulletSpeeds.at(slot), bulletAtks.at(slot));
}

void EnemyController::ArmWaves(std::initializer_list<int> waves, int slot) const {
  for (const int index : waves) Arm(Wave(index), slot);
}

void EnemyController::ArmAllWaves(int slot) const {
  for (SkornBaseShot* wave : Emitter().listWave) Arm(*wave, slot);
}

bool EnemyController::RollShot() const { return Roll(shootPercent); }

void EnemyController::PlayAnimation(EAnimState state, bool loop, float timeScale, Action onComplete) const {
  componentData->animationManager->ChangeAnimation(state, loop, timeScale, std::move(onComplete));
}

Tween EnemyController::FlyTo(Vec2 target, float unitsPerSecond, Ease ease) const {
  // The duration comes from the distance: 6 units at 3 a second take 2 seconds. With an easing
  // other than linear, the speed is therefore an average.
  return tween::Move(GetNode(), target, Distance(Position(), target) / unitsPerSecond).SetEase(ease);
}

void EnemyController::DriftWithGround(float factor) const {
  GetNode()->Translate(kDown * (Battle().mapController->ScrollStep() * factor));
}

Vec2 EnemyController::DragonPosition() { return Battle().shipController->Position(); }

void EnemyController::TurnToward(Node& node, float angle, float rate) {
  node.SetAngle(NlerpAngle(node.Angle(), angle, rate * Time::Delta()));
}

EnemyController* EnemyController::Summon(TypeEnemy kind, Vec2 position, const SummonOptions& options) const {
  EnemyController* summoned = Battle().SpawnEnemy(kind, position);
  summoned->InitInfor(options.wave ? options.wave : infoWave);
  // Must follow `InitInfor`, which sets the flag to false.
  summoned->isSpawnByEnemy = options.isSpawnByEnemy;
  Battle().listEnemy.emplace_back(summoned);
  if (options.countsInTotal) ++Battle().data.numEnemy;
  return summoned;
}

}  // namespace pyre
