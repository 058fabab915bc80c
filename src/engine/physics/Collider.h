#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// A collider's form in its node's space: a core, a radius round it, and where it sits from the node.
struct ColliderForm {
  /// Where it is when its node stands at `world`.
  Shape Placed(const Affine& world) const;

  Vec2 offset{};
  Vec2 halfCore{};
  float radius = 0;
};

/// A trigger area on its node's layer. The behaviours of its node get the contact hooks; `SetEnabled` switches it.
/// In a template: `collider: {circle: radius}`, `{box: [w, h]}` or `{capsule: [w, h]}`, with an optional `offset`.
/// A node that names no layer takes that of the nearest node above it that does.
class Collider final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLayerChanged() override;

  void SetCircle(float circleRadius);
  void SetBox(Vec2 size);
  /// Round at the ends of its longer side.
  void SetCapsule(Vec2 size);
  /// Its width and height in the node's space.
  Vec2 Size() const { return 2.0f * (form.halfCore + form.radius); }
  /// From the node, in the node's space.
  Vec2 Offset() const { return form.offset; }

  bool HasTag(std::string_view tag) const { return GetNode()->HasTag(tag); }
  /// Where it is now.
  Shape WorldShape() const { return form.Placed(GetNode()->World()); }

 private:
  friend class PhysicsWorld;

  static constexpr int kNotListed = -1;
  static constexpr int kNoPlace = -1;
  static constexpr int kNoRecord = -1;

  void Reshape(const ColliderForm& newForm);

  ColliderForm form;
  int listedLayer = kNotListed;
  int listedSlot = 0;
  /// Its place in its layer's entries while it is listed; after that, the place it takes back if that is still free.
  int place = kNoPlace;
  /// Its place among the physics' records, from the first time it is switched on.
  int record = kNoRecord;
};

}  // namespace pyre
