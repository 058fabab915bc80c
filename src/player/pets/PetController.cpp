/*
 * Moves a pet towards its anchor and fires its waves at an interval. Bind collects the waves and
 * the passives, and Init turns the table's figures into a pet ready to fight. From then on
 * UpdatePet moves it first and shoots second, so a volley leaves from the new place. Speed-ups
 * change the working interval and the waves, while TimeShootSave and SpeedBullet keep what a reset
 * goes back to.
 */
#include "player/pets/PetController.h"

#include "combat/bullets/BulletController.h"
#include "foundation/events/GameEvents.h"
#include "foundation/tables/GameData.h"
#include "player/AnimationShipManager.h"
#include "player/CompanionPassives.h"
#include "player/DebugOverlayHooks.h"
#include "player/ShipController.h"

namespace pyre {

void PetController::Bind(Fields& fields) {
  fields.Optional("speedFollowDragon", speedFollowDragon);
  fields.Required("animationPet", animationPet);
  // Without an emitter the list stays empty, and every loop over the waves does nothing.
  if (fields.Optional("bulletController", bulletController)) {
    const auto shots = bulletController->GetNode()->GetAllInChildren<SkornBaseShot>(true);
    waves.assign(shots.begin(), shots.end());
  }
  const auto passives = GetNode()->GetAllInChildren<BaseSkillPassivePet>(true);
  skillPassives.assign(passives.begin(), passives.end());
}

void PetController::OnCreate() { EventManager::Instance().AddListener(this, &PetController::OnAnimation); }

void PetController::OnAnimation(const AnimationPetEvent& event) { animationPet->Play(event.type); }

void PetController::Init(ShipController& ship, TypePet id, int lvl, bool isLeft, Node* anchor) {
  shipController = &ship;
  transTarget = anchor;
  IdShip = ToInt(id);
  CurrentLevel = lvl;
  IsPetLeft = isLeft;
  // The order matters: the passives start from the table's figures, Arm builds on the result, and
  // only then do the waves receive speed and damage.
  ReadStats();
  for (const auto& passive : skillPassives) passive->Init(*this);

  if (bulletController) bulletController->InitBullet(this, false);
  Arm();
  SetupSpeedBullet();
  SetDamage(Atk);
}

void PetController::ReadStats() {
  const PetData& table = Tables().petData;
  const InfoPetData& row = table.listInfoPet.at(IdShip);
  Rank = table.GetRank(IdShip);
  Atk = AtkBase = table.GetATK(IdShip);
  SpeedBullet = SpeedBulletBase = row.bulletSpeed;
  // Starting with a full interval on the timer makes the first volley due at once, unless Arm
  // changes either of them.
  tmpShoot = TimeShoot = TimeShootSave = row.timeShoot;
}

void PetController::SetBulletsPerShot(int count) {
  for (const auto& wave : waves) wave->m_bulletNum = count;
}

// Bursts of 3 at an interval of 0.4 seconds come every 1.2 seconds. The saved interval is
// lengthened too, or the end of a speed-up would bring bursts at the short one.
void PetController::FireInBurstsOf(int count) {
  SetBulletsPerShot(count);
  TimeShoot *= static_cast<float>(count);
  TimeShootSave = TimeShoot;
}

void PetController::UpdatePet() {
  Move();
  Shoot();
}

void PetController::Move() {
  // The share is taken per frame, not per second: at 0.3, a resting anchor is 70% as far away
  // after one frame and about 17% after five. The clamp keeps the pet from overshooting or backing
  // away.
  const float share = std::clamp(speedFollowDragon, 0.0f, 1.0f);
  GetNode()->Translate((transTarget->Position() - Position()) * share);
}

void PetController::Shoot() {
  tmpShoot += Time::Delta();
  if (tmpShoot <= TimeShoot) return;
  // Time beyond the interval is dropped, so a long frame brings one volley and no catching up.
  tmpShoot = 0;
  Fire();
}

void PetController::Fire() {
  // A kind may choose only some of its waves here, but speed and damage go to all of them.
  for (const auto& wave : FiringWaves()) wave->Shot();
}

// A ratio of 2 halves the interval. Both changes multiply what is there, so a second call before a
// reset adds to the first.
void PetController::SpeedupBullet(float ratioBullet, float ratioTimeShoot) {
  TimeShoot /= ratioTimeShoot;
  for (const auto& wave : waves) wave->m_bulletSpeed *= ratioBullet;
}

void PetController::ResetSpeedBullet() {
  TimeShoot = TimeShootSave;
  SetupSpeedBullet();
}

void PetController::SetupSpeedBullet() {
  for (const auto& wave : waves) wave->m_bulletSpeed = SpeedBullet;
}

void PetController::SetDamage(float atk) {
  for (const auto& wave : waves) wave->SetDamage(atk);
}

void PetController::DebugLog() { Hooks<DebugOverlayHooks>().AttachToPet(*this); }

}  // namespace pyre
