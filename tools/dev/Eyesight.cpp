#include "dev/Eyesight.h"

#include "battle/flow/GameController.h"
#include "combat/CombatRules.h"
#include "combat/bullets/lasers/Laser.h"
#include "combat/bullets/lasers/LazeFireSpider.h"
#include "combat/enemy/EnemyController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// What has jumped further between two looks is a pooled object in its next life.
constexpr float kLongestStep = 2;
constexpr float kBeamRadius = 0.3f;
constexpr float kColumnRadius = 0.45f;
/// A pop-up turret's reach as it rises.
constexpr float kTurretRadius = 0.6f;

Shape Stripe(Vec2 from, Vec2 to, float radius) {
  return {.center = (from + to) / 2.0f,
          .axis = Normalized(to - from),
          .halfCore{Distance(from, to) / 2, 0},
          .radius = radius};
}

}  // namespace

void Eyesight::Look(Vec2 dragon, float seconds, int overlookedPercent) {
  threats.clear();
  SeeBodies(dragon, seconds, overlookedPercent);
  SeeBeams();
  SeeFlames(dragon);
  SeeMarkedColumns();
  SeeBuriedTurrets();
}

void Eyesight::SeeBodies(Vec2 dragon, float seconds, int overlookedPercent) {
  const auto previous = std::exchange(lastSeen, {});
  const auto see = [&](const Collider* collider, int missedPercent) {
    const auto* enemy = collider->Get<EnemyController>();
    const Shape shape = collider->WorldShape();
    const auto before = previous.find(collider);
    const bool isKnown = before != previous.end() && Distance(before->second.place, shape.center) < kLongestStep;
    const bool isOverlooked = isKnown ? before->second.isOverlooked : static_cast<int>(chance() % 100) < missedPercent;
    lastSeen[collider] = {shape.center, isOverlooked};
    if (isOverlooked) return;
    threats.push_back({.shape = shape,
                       .velocity = isKnown ? (shape.center - before->second.place) / seconds : Vec2(0),
                       .isLethal = enemy && ShipController::IsRamLethal(*enemy)});
  };
  for (const Collider* bullet : Physics::OverlapCircleAll(dragon, kRadius, Layers::Mask({"EnemyBullet"}))) {
    see(bullet, overlookedPercent);
  }
  const auto bodies = Layers::Mask({"EnemySky", "EnemyGround", "Obstacle", "Hazard"});
  for (const Collider* body : Physics::OverlapCircleAll(dragon, kRadius, bodies)) see(body, 0);
}

// A warning line counts as the beam that it announces.
void Eyesight::SeeBeams() {
  for (const Laser* laser : FindAllInScene<Laser>()) {
    for (const LineRenderer* line : laser->GetNode()->GetAllInChildren<LineRenderer>()) {
      if (!line->IsLive() || line->points.size() < 2) continue;
      const auto inWorld = [line](Vec2 point) { return line->local ? line->GetNode()->World().Point(point) : point; };
      const Vec2 from = inWorld(line->points.front());
      const Vec2 to = inWorld(line->points.back());
      if (from != to) threats.push_back({Stripe(from, to, kBeamRadius)});
    }
  }
}

// A breath of fire burns wherever its flames are, as a person sees them.
void Eyesight::SeeFlames(Vec2 dragon) {
  for (LazeFireSpider* flame : FindAllInScene<LazeFireSpider>()) {
    auto* particles = flame->Get<ParticleSystem>();
    if (!particles || !particles->GetNode()->IsActive()) continue;
    for (const Particle& particle : particles->Particles()) {
      const Vec2 place = particles->WorldPositionOf(particle);
      if (Distance(place, dragon) < kRadius)
        threats.push_back({Shape::Circle(place, particles->WorldRadiusOf(particle))});
    }
  }
}

// A rocket's marker slides after the dragon before the rocket falls, and several close in from both sides. A person
// flies through a marker and dodges the rocket as it comes down; fenced in by markers, the dragon would sit still.
void Eyesight::SeeMarkedColumns() {
  using enum TypeEnemy;
  for (const EnemyController* enemy : Battle().listEnemy) {
    const TypeEnemy kind = enemy->typeEnemy;
    if (kind != Enemy_L1 && kind != Enemy_R1 && kind != Enemy_R2) continue;
    const Vec2 place = enemy->Position();
    if (kind == Enemy_R2 && place.y > kField.max.y) continue;
    const float top = kind == Enemy_L1 ? kField.max.y : std::max(place.y, kField.min.y + 1);
    threats.push_back({Stripe({place.x, kField.min.y}, {place.x, top}, kColumnRadius)});
  }
}

// A pop-up turret rides down sunk in the ground, where no shot reaches it, and rams whatever is above it when it
// rises. A person sees it coming down and keeps off it.
void Eyesight::SeeBuriedTurrets() {
  for (const EnemyController* enemy : Battle().listEnemy) {
    if (enemy->typeEnemy != TypeEnemy::Enemy_VyIP1 || enemy->isDie) continue;
    threats.push_back({.shape = Shape::Circle(enemy->Position(), kTurretRadius), .isLethal = true});
  }
}

}  // namespace pyre
