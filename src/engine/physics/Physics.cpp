/*
 * Answers overlap and cast questions by testing one by one the colliders listed on the asked
 * layers. Each question joins a walk, over overlaps or over hits, with a collector that keeps the
 * nearest or sorts them all. A ray is a circle cast of radius 0, and a line is a ray as long as
 * the gap between its ends. Shapes are placed anew for each question, so a node that moved since
 * the last physics step counts where it is now.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace pyre::Physics {
namespace {

template <class Visit>
void ForEachCollider(std::uint32_t layers, Visit visit) {
  const PhysicsWorld& world = Service<PhysicsWorld>();
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    // Bit n stands for layer n: a mask of binary 101 visits layers 0 and 2.
    if (!(layers >> layer & 1)) continue;
    for (Collider* collider : world.CollidersOn(layer)) visit(*collider, collider->WorldShape());
  }
}

template <class Visit>
void ForEachOverlap(Vec2 center, float radius, std::uint32_t layers, Visit visit) {
  ForEachCollider(layers, [&](Collider& collider, const Shape& shape) {
    if (Shape::Circle(center, radius).Overlaps(shape))
      visit(CastHit{&collider, center, Distance(center, collider.Position())});
  });
}

template <class Visit>
void ForEachHit(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layers, Visit visit) {
  // Unit length makes `travelled` a distance in world units, comparable with `distance`: (3, 4)
  // becomes (0.6, 0.8).
  const Vec2 heading = Normalized(direction);
  ForEachCollider(layers, [&](Collider& collider, const Shape& shape) {
    const auto travelled = shape.Sweep(origin, radius, heading);
    if (!travelled || *travelled > distance) return;
    visit(CastHit{&collider, shape.ClosestPoint(origin + heading * *travelled), *travelled});
  });
}

auto KeepNearestIn(CastHit& nearest) {
  return [&nearest](CastHit hit) {
    // On a tie the first one found stays, which is the one on the lower layer.
    if (!nearest || hit.distance < nearest.distance) nearest = std::move(hit);
  };
}

auto SortInto(std::vector<CastHit>& hits) {
  return [&hits](CastHit hit) {
    // The upper bound puts a hit behind those of equal distance, so ties keep the order in which
    // they were found.
    const auto place = std::ranges::upper_bound(hits, hit.distance, {}, &CastHit::distance);
    hits.insert(place, std::move(hit));
  };
}

}  // namespace

Collider* OverlapCircle(Vec2 center, float radius, std::uint32_t layers) {
  CastHit nearest;
  ForEachOverlap(center, radius, layers, KeepNearestIn(nearest));
  return nearest.collider;
}

std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layers) {
  std::vector<CastHit> hits;
  ForEachOverlap(center, radius, layers, SortInto(hits));
  std::vector<Ref<Collider>> colliders;
  for (const CastHit& hit : hits) colliders.push_back(hit.collider);
  return colliders;
}

CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layers) {
  CastHit nearest;
  ForEachHit(origin, radius, direction, distance, layers, KeepNearestIn(nearest));
  return nearest;
}

CastHit Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layers) {
  return CircleCast(origin, 0, direction, distance, layers);
}

CastHit Linecast(Vec2 from, Vec2 to, std::uint32_t layers) {
  return Raycast(from, to - from, Distance(from, to), layers);
}

std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layers) {
  std::vector<CastHit> hits;
  ForEachHit(origin, radius, direction, distance, layers, SortInto(hits));
  return hits;
}

std::vector<CastHit> LinecastAll(Vec2 from, Vec2 to, std::uint32_t layers) {
  return CircleCastAll(from, 0, to - from, Distance(from, to), layers);
}

}  // namespace pyre::Physics
