#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// A trigger area on its node's layer. The behaviours of its node get the contact hooks; `SetEnabled` switches it.
/// In a template: `collider: {circle: radius}`, `{box: [w, h]}` or `{capsule: [w, h]}`, with an optional `offset`.
/// A node that names no layer takes that of the nearest node above it that does.
class Collider final : public Behaviour {
 public:
  Collider();

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

  void SetCircle(float circleRadius);
  void SetBox(Vec2 size);
  /// Round at the ends of its longer side.
  void SetCapsule(Vec2 size);
  /// Its width and height in the node's space.
  Vec2 Size() const { return 2.0f * (halfCore + radius); }

  bool HasTag(std::string_view tag) const { return GetNode()->HasTag(tag); }
  /// Where it is now.
  Shape WorldShape() const;

  /// From the node, in the node's space.
  Vec2 offset{};

 private:
  friend class PhysicsWorld;

  /// Kept by both colliders. A step that sees it marks it on the side with fewer contacts, which is found quickly
  /// however many bullets touch the other.
  struct Contact {
    Collider* other;
    std::int64_t lastSeenStep;
  };

  static constexpr int kNotListed = -1;

  Vec2 halfCore{};
  float radius = 0;
  int listedLayer = kNotListed;
  int listedSlot = 0;
  /// Counts each switching on or off, which voids the overlaps found before it.
  std::uint32_t switches = 0;
  std::vector<Contact> contacts;
};

}  // namespace pyre
