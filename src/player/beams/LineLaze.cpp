#include "player/beams/LineLaze.h"

#include "battle/flow/GameController.h"
#include "combat/enemy/EnemyController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "player/ShipController.h"
#include "player/Targeting.h"

namespace pyre {
namespace {

constexpr float kLaserRange = 15;
constexpr float kLaserOvershoot = 1;
/// A laser's damage is dealt in this many parts, one a frame.
constexpr float kLaserTicks = 50;
/// The beam's picture is mostly halo, and so much wider than what burns.
constexpr float kLaserHalo = 3.6f;

}  // namespace

PYRE_BEHAVIOUR(LineLazeDragon08);
PYRE_BEHAVIOUR(LineLazePet05);

void LineLaze::Bind(Fields& fields) {
  BindOrOwn(fields, "lineLaze", lineLaze);
  fields.Expect(lineLaze, "a laser needs a line");
  fields.Required("effLazeHit", effLazeHit);
  fields.Optional("widthNormal", widthNormal);
}

void LineLaze::Init(float damage) {
  dps = damage / kLaserTicks;
  SetWidth(widthNormal);
  SetActive(false);
}

void LineLaze::SetWidth(float width) {
  radiusCollision = width;
  lineLaze->SetWidth(width * kLaserHalo);
}

void LineLaze::ActiveLaze() {
  tmpTimeLiveLaze = 0;
  SetActive(true);
}

void LineLaze::UpdateLaze() {
  // It burns by the frame, and so must rest while the clock stands still.
  if (!IsActiveSelf() || Time::Delta() <= 0) return;
  const Vec2 start = Position();
  const CastHit hit = Physics::CircleCast(CastOrigin(), radiusCollision, kUp, kLaserRange, EnemyLayers());
  UpdateLineLaze(start, {start.x, hit ? hit.collider->Position().y : kField.max.y + kLaserOvershoot});
  effLazeHit->SetActive(static_cast<bool>(hit));
  if (auto* enemy = hit ? hit.collider->Get<EnemyController>() : nullptr) enemy->HP(dps);

  if (IsAgeing()) tmpTimeLiveLaze += Time::Delta();
  if (tmpTimeLiveLaze > timeLiveLaze) SetActive(false);
}

// In the laser's own space, so that the beam keeps to the muzzle as the shooter moves on in this frame.
void LineLaze::UpdateLineLaze(Vec2 start, Vec2 end) {
  lineLaze->SetEnds({0, 0}, end - start);
  effLazeHit->SetPosition(end);
}

void LineLazePet05::Bind(Fields& fields) {
  LineLaze::Bind(fields);
  fields.Optional("widthSpeed", widthSpeed);
}

void LineLazePet05::Init(float damage) {
  LineLaze::Init(damage);
  isUsingSpeedup = false;
}

void LineLazePet05::ActiveItemSpeedup(bool isActive) {
  isUsingSpeedup = isActive;
  SetWidth(isActive ? widthSpeed : widthNormal);
  if (isActive) ActiveLaze();
}

Vec2 LineLazePet05::CastOrigin() const {
  const ShipController* dragon = Battle().shipController;
  return dragon ? Vec2(Position().x, dragon->Position().y) : Position();
}

}  // namespace pyre
