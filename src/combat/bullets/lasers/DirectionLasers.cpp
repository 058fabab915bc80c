/*
 * Takes straight beams through warning, beam and off in a routine, while `OnFrame` redraws and
 * burns by the flags that the routine sets. `isActiveLaser` lets the frame work run, `isAttacking`
 * lets it hurt, and `DeactiveLaser` clears both. `Arm` has to come before `StartAttack`, because
 * it supplies the owner, the damage and the direction. The warning without a beam stands apart
 * from this and is simply switched on and off.
 */
#include "combat/bullets/lasers/DirectionLasers.h"

#include "combat/enemy/EnemyController.h"
#include "engine/render/effects/LineRenderer.h"

namespace pyre {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kSwellSeconds = 0.6f;

void SwitchOff(LineRenderer& line) {
  line.SetEnabled(false);
  // Collapsing the line to a point keeps its old stretch from showing when it is next enabled.
  line.SetEnds(line.Position(), line.Position());
}

}  // namespace

PYRE_BEHAVIOUR(BulletDirectionLaserLineRenderer);
PYRE_BEHAVIOUR(BulletDirectionLaserParticle);
PYRE_BEHAVIOUR(LaserLineRendererWarning);

void DirectionLaser::Bind(Fields& fields) {
  Laser::Bind(fields);
  fields.Required("muzzle", tranStartPoint);
  fields.Optional("length", lineLength);
  fields.Optional("attackTime", timeActiveLaseAttack);
  fields.Optional("warningTime", timeActiveLaseWarning);
}

void DirectionLaser::Arm(EnemyController* owner, float dmgPerSecond) {
  enemyController = owner;
  SetDamagePerSecond(dmgPerSecond);
  // Virtual, so the subclass's lines or nodes are put away as well.
  DeactiveLaser();
  SetDir();
}

// The muzzle must stand away from the node, as the offset between them is the only source of the
// direction.
void DirectionLaser::SetDir() { dir = Normalized(tranStartPoint->Position() - Position()); }

void DirectionLaser::StartAttack() {
  // Stopped before the reset; a routine left running would set the flags again and overlap the new
  // sequence.
  coroutineAttack.Stop();
  DeactiveLaser();
  coroutineAttack = StartRoutine(IEAttack());
}

void DirectionLaser::OnOwnerControllerDie() {
  coroutineAttack.Stop();
  DeactiveLaser();
}

void DirectionLaser::DeactiveLaser() {
  ResetTick();
  isActiveLaser = false;
  isAttacking = false;
}

void DirectionLaser::OnFrame() {
  // Checked here too, so a dead owner's beam stops hurting even while its routine is still
  // waiting.
  if (!enemyController || enemyController->isDie || !isActiveLaser) return;
  UpdateLinePosition();
  if (isAttacking) Burn();
}

void BulletDirectionLaserLineRenderer::Bind(Fields& fields) {
  DirectionLaser::Bind(fields);
  fields.Required("warning", lineWarning);
  fields.Required("beam", lineLaser);
  fields.Optional("warns", isActiveWarning);
}

void BulletDirectionLaserLineRenderer::Init(EnemyController* charracter) { Arm(charracter, charracter->atk); }

void BulletDirectionLaserLineRenderer::DeactiveLaser() {
  DirectionLaser::DeactiveLaser();
  // Killed before the lines are switched off, since a further step of the growth would stretch one
  // of them again.
  growing.Kill();
  SwitchOff(*lineWarning);
  SwitchOff(*lineLaser);
}

// With the default times and after the first frame, the warning shows for 2 seconds, the beam
// grows for 0.2 and then hurts for 2. Without a warning the growth starts at once.
Routine BulletDirectionLaserLineRenderer::IEAttack() {
  co_await NextFrame();
  isActiveLaser = true;
  if (isActiveWarning) {
    Grow(lineWarning);
    co_await Seconds(timeActiveLaseWarning);
    SwitchOff(*lineWarning);
  }
  Grow(lineLaser);
  // Damage waits for the growth, because `CheckRaycastCollide` strikes over the full length.
  co_await Seconds(kGrowSeconds);
  isAttacking = true;
  co_await Seconds(timeActiveLaseAttack);
  SwitchOff(*lineLaser);
  isAttacking = false;
}

void BulletDirectionLaserLineRenderer::Grow(LineRenderer* line) {
  line->SetEnabled(true);
  Draw(*line, 0);
  // Both lines share this one tween, so a beam's growth replaces whatever is left of the
  // warning's.
  growing.Kill();
  growing = tween::Count(this, 0, lineLength, kGrowSeconds, [this, line](int length) { Draw(*line, length); });
}

void BulletDirectionLaserLineRenderer::Draw(LineRenderer& line, int length) const {
  if (tranStartPoint)
    line.SetEnds(tranStartPoint->Position(), tranStartPoint->Position() + dir * static_cast<float>(length));
}

void BulletDirectionLaserLineRenderer::UpdateLinePosition() {
  // During a growth the tween sets the ends at its partial length; drawing the full length here
  // would spoil it. Drawing doesn't enable a line, so one that is switched off stays hidden.
  if (!growing.IsActive()) Draw(*lineWarning, lineLength);
  if (isAttacking) Draw(*lineLaser, lineLength);
}

void BulletDirectionLaserLineRenderer::CheckRaycastCollide() {
  Strike(lineLaser->points.at(0), lineLaser->startWidth, lineLength);
}

void BulletDirectionLaserParticle::Bind(Fields& fields) {
  DirectionLaser::Bind(fields);
  fields.Required("warning", lineWarning);
  fields.Required("beam", lineLaser);
}

void BulletDirectionLaserParticle::Init(EnemyController* charracter, bool isOverrideDmgPerSecond,
                                        float overrideDmgPerSecond) {
  Arm(charracter, isOverrideDmgPerSecond ? overrideDmgPerSecond : charracter->atk);
  // The nodes reach along their own down direction, so their up side is turned against `dir`: a
  // beam pointing straight down leaves them upright.
  lineWarning->SetAngle(HeadingOf(-dir));
  lineLaser->SetAngle(HeadingOf(-dir));
}

void BulletDirectionLaserParticle::DeactiveLaser() {
  DirectionLaser::DeactiveLaser();
  HideWarning();
  lineLaser->SetActive(false);
}

void BulletDirectionLaserParticle::HideWarning() {
  // A growth still running would raise the scale again after it is flattened below.
  tween::Kill(lineWarning);
  // Flat in y, so that the next warning grows from nothing.
  lineWarning->SetLocalScale({1, 0});
  lineWarning->SetActive(false);
}

Routine BulletDirectionLaserParticle::IEAttack() {
  co_await NextFrame();
  isActiveLaser = true;
  lineWarning->SetActive(true);
  tween::ScaleY(lineWarning, 1, kGrowSeconds);
  co_await Seconds(timeActiveLaseWarning);
  co_await Blaze(timeActiveLaseAttack);
  // The warning stays up behind the beam until here: by default 2 seconds alone, 0.6 of swelling
  // and 2 of damage.
  HideWarning();
}

Routine BulletDirectionLaserParticle::Blaze(float seconds) {
  lineLaser->SetActive(true);
  // The beam is visible but harmless while it swells.
  co_await Seconds(kSwellSeconds);
  isAttacking = true;
  co_await Seconds(seconds);
  lineLaser->SetActive(false);
  isAttacking = false;
}

void BulletDirectionLaserParticle::CheckRaycastCollide() {
  // `dir` is a stored vector, so it must be taken anew for the damage to follow a turning owner.
  SetDir();
  // The cast starts at the node, not the muzzle, so the length counts from there.
  Strike(Position(), 0, lineLength);
}

void LaserLineRendererWarning::Bind(Fields& fields) {
  fields.Required("warning", lineWarning);
  fields.Required("muzzle", tranStartPoint);
  fields.Optional("length", lineLength);
  Offer("ActiveLaser", &LaserLineRendererWarning::ActiveLaser);
}

void LaserLineRendererWarning::ActiveLaser(bool isActive) {
  isActiveLaser = isActive;
  // Done when switching on too: the line stays a point until the next `OnFrame` lays it out.
  SwitchOff(*lineWarning);
  lineWarning->SetEnabled(isActive);
}

void LaserLineRendererWarning::OnFrame() {
  if (isActiveLaser) UpdateLinePosition();
}

void LaserLineRendererWarning::UpdateLinePosition() {
  const Vec2 muzzle = tranStartPoint->Position();
  // Aimed anew on each frame. With the node at the origin, the muzzle at (0, -2) and a length of
  // 10, the line ends at (0, -12).
  lineWarning->SetEnds(muzzle, muzzle + Normalized(muzzle - Position()) * static_cast<float>(lineLength));
}

}  // namespace pyre
