#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace pyre {

/// What a cast met; false when it met nothing.
struct CastHit {
  explicit operator bool() const { return collider != nullptr; }

  Ref<Collider> collider;
  /// Where the collider was touched.
  Vec2 point{};
  /// How far the cast had travelled.
  float distance = 0;
};

/// Questions about the colliders that are on, where they stand right now. `layers` is a `Layers::Mask`.
/// A direction need not have unit length; a cast that starts inside a collider hits it at distance 0.
namespace Physics {

/// The touched collider whose node is nearest to the centre, or null.
Collider* OverlapCircle(Vec2 center, float radius, std::uint32_t layers);
/// All of them, nearest first.
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layers);

CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layers);
CastHit Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layers);
CastHit Linecast(Vec2 from, Vec2 to, std::uint32_t layers);

/// Every hit, nearest first.
std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layers);
std::vector<CastHit> LinecastAll(Vec2 from, Vec2 to, std::uint32_t layers);

}  // namespace Physics
}  // namespace pyre
