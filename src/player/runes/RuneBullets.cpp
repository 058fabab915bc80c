/*
 * Carries the bullets of the rune stones and the patterns that fire them. Most bullets take the
 * stone's attack in Init and differ in how they end. The suns of BulletSS07 are tied to their
 * wave: it lists each one that it fires and they hang from its node, until they leave or are taken
 * back. Each sun strikes itself off that list when it is disabled, so the two sides must stay in
 * step.
 */
#include "player/runes/RuneBullets.h"

#include "combat/IHealth.h"
#include "combat/shots/SkornObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/tables/GameData.h"
#include "player/Targeting.h"
#include "player/runes/RuneDamage.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

constexpr float kShortLife = 0.4f;
constexpr float kFirstRingScale = 0.8f;
// The rings shrink from 0.8 to 0.68, 0.56 and so on. The seventh still has 0.08, and an eighth
// would fall below zero.
constexpr float kRingScaleStep = 0.12f;

}  // namespace

PYRE_BEHAVIOUR(BulletSS);
PYRE_BEHAVIOUR(BulletSS01);
PYRE_BEHAVIOUR(BulletSS05);
PYRE_BEHAVIOUR(BulletSS07);
PYRE_SHOT(WaveSS01, "rune-seekers");
PYRE_SHOT(WaveBulletSS06, "from-below");
PYRE_SHOT(CustomSkornSpiralMultiShot, "rune-rings");

void BulletSS::Init(Behaviour* character) {
  isEnemyBullet = false;
  ssController = dynamic_cast<BaseSSController*>(character);
  SetDamage(ssController->Atk);
}

void SlayingBulletSS::OnContactEnter(Collider& other) {
  BulletSS::OnContactEnter(other);
  KillIfKamikaze(*other.GetNode());
}

void BulletSS05::Init(Behaviour* character) {
  SlayingBulletSS::Init(character);
  ReleaseBullet(kShortLife);
}

void BulletSS07::Init(CustomSkornSpiralMultiShot& shot) { waveController = &shot; }

// Resets the whole state of the flight, because a bullet from the pool still has that of its last
// one.
void BulletSS07::SetTimeMove(float time) {
  timeMove = time;
  timeExit = Tables().ssData.baseTimeDuration;
  age = 0;
  isMoveEixt = false;
}

void BulletSS07::UpdateMove() {
  // Taken before the age advances, so the frame that passes timeMove still moves the sun. With a
  // timeMove of 0.5 and a timeExit of 5, it flies for half a second, hangs still on its node until
  // 5, and then flies on from the next frame.
  const bool isFlying = isMoveEixt || age <= timeMove;
  age += Delta();
  if (!isMoveEixt && age > timeExit) {
    isMoveEixt = true;
    Detach();
  }
  if (isFlying) BulletSS::UpdateMove();
}

// Under the pool's node the sun is no longer carried along by the wave's.
void BulletSS07::Detach() { GetNode()->SetParent(SkornObjectPool::Instance().GetNode()); }

void BulletSS07::RecycleToPool() {
  // A sun taken back early still hangs from the wave, so it is moved before the base puts it away.
  Detach();
  BulletSS::RecycleToPool();
}

void BulletSS07::OnDisable() {
  // Once back in the pool the bullet may serve another shot, so the wave must not keep it listed.
  if (waveController) waveController->RemoveBullet(this);
  waveController = nullptr;
  BulletSS::OnDisable();
}

void BulletSS07::OnContactEnter(Collider& other) {
  if (other.HasTag("DestroyArea")) {
    // A sun that still rides its ring may cross the edge unharmed; only one that has left is taken
    // back there.
    if (isMoveEixt) RecycleToPool();
    return;
  }
  if (other.HasTag("Shield")) return ShowExploision(TypeEffectExploision::Eff_Shield);
  IHealth* target = other.Get<IHealth>();
  // For a kamikaze that call is the whole effect, and no damage follows. In no case is the sun
  // recycled here, which lets it pass through.
  if (!target || KillIfKamikaze(*other.GetNode())) return;
  ShowExploision(target->GetTypeBulletImpact());
  target->HP(atk);
}

void WaveSS01::Check(Fields& fields) {
  SteppedShot::Check(fields);
  ExpectBullet<BulletSS01>(fields);
}

bool WaveSS01::FireBullet(int index) {
  auto* bolt = dynamic_cast<BulletSS01*>(Fire(SeekerHeading(angle, index)));
  // The target is the enemy found near the wave at the moment of this bolt, so bolts of one volley
  // may go for different ones.
  if (bolt) bolt->InitFollow(FindEnemyNear(Position()));
  return bolt;
}

// Starts one unit below the lower edge of the field, at x = 0.
void WaveBulletSS06::Shot() { Fire({0, kField.min.y - 1}, m_bulletSpeed, m_angle); }

void CustomSkornSpiralMultiShot::BindPattern(Fields& fields) {
  fields.Optional("arms", m_spiralWayNum);
  fields.Optional("shift", m_shiftAngle);
  fields.Optional("gap", m_betweenDelay);
  fields.Required("listTimeMoves", listTimeMoves);
}

void CustomSkornSpiralMultiShot::Check(Fields& fields) {
  SteppedShot::Check(fields);
  ExpectBullet<BulletSS07>(fields);
}

std::string_view CustomSkornSpiralMultiShot::Warning() const {
  return "Cannot shot because BulletNum or BulletSpeed or SpiralWayNum is not set.";
}

bool CustomSkornSpiralMultiShot::FireBullet(int index) {
  // With 4 arms, bullets 0 to 3 form ring 0 and 4 to 7 ring 1. IsUsable demands at least one arm,
  // which rules out a division by zero, and listTimeMoves needs an entry for every ring.
  const int ring = index / m_spiralWayNum;
  auto* sun = dynamic_cast<BulletSS07*>(GetBullet(Position(), GetNode()));
  if (!sun) return false;
  listBulletRS.emplace_back(sun);
  sun->Init(*this);
  sun->SetTimeMove(listTimeMoves.at(ring));
  sun->GetNode()->SetLocalScale(kFirstRingScale - kRingScaleStep * static_cast<float>(ring));
  ShotBullet(sun, m_bulletSpeed, ArmAngle(index, m_startAngle, m_shiftAngle));
  AutoReleaseBullet(sun);
  return true;
}

void CustomSkornSpiralMultiShot::RestoreListBulletRS() {
  // The list is emptied before the loop, since recycling can disable a sun, whose OnDisable calls
  // RemoveBullet and would erase from the list being walked.
  for (const auto& sun : std::exchange(listBulletRS, {})) {
    if (sun) sun->RecycleToPool();
  }
}

void CustomSkornSpiralMultiShot::RemoveBullet(const BulletSS07* bullet) {
  std::erase_if(listBulletRS, [bullet](const BulletSS07* listed) { return listed == bullet; });
}

}  // namespace pyre
