/*
 * Brings a tank to its station, makes its parts open to hits, hands over to the subclass to start
 * the guns, and exposes the body once HasGuns says no.
 */
#include "enemies/tanks/Tank.h"

#include "combat/enemy/PartGroups.h"
#include "engine/animation/Animator.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

constexpr int kWeaponSlots = 3;
// Low enough that its top row of guns is clear of the HUD.
constexpr float kStationBelowTop = 2;
constexpr float kPauseSeconds = 0.5f;

}  // namespace

void Tank::Check(Fields& fields) {
  GunPlatform::Check(fields);
  ExpectWeapons(fields, 0, kWeaponSlots);
  fields.Expect(componentData->animator, "a tank needs an animator");
}

Routine Tank::IEMoveAI() {
  initPos = EntryPoint();
  fixedAxisY = GameManager::tranSideTop.y - kStationBelowTop;
  SetPosition(initPos);
  co_await FlyTo({0, fixedAxisY}, moveSpeed(), Ease::Linear);
  Anim().SetTrigger("arrive");
  co_await Seconds(kPauseSeconds);
  ActivePartCollider(true);
  // The line above has switched on the parts' colliders, so the body's is set again here and stays
  // off while guns remain.
  bodyPart->ActiveBoxCollider(!HasGuns());
  OnAppearDone();
}

void Tank::UpdateListPart(PartEnemy* part) {
  GunPlatform::UpdateListPart(part);
  if (isDie || HasGuns()) return;
  bodyPart->ActiveBoxCollider(true);
  Anim().SetTrigger("open");
}

}  // namespace pyre
