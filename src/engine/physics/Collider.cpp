/*
 * Builds a collider's form from its template and places it in the world, and passes on to
 * `PhysicsWorld` when it is switched, reshaped, destroyed or given another layer. The shape
 * setters all end in `Reshape`, which tells the world only while the collider is listed, so they
 * also work before that.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace pyre {
namespace {

// Layer 0 counts as not named, so the search climbs on; at a root it ends with whatever the root
// has.
int NearestLayer(const Node& node) {
  return node.Layer() == 0 && node.Parent() ? NearestLayer(*node.Parent()) : node.Layer();
}

}  // namespace

PYRE_BEHAVIOUR_AS(Collider, "collider", "circle");

Shape ColliderForm::Placed(const Affine& world) const {
  const Vec2 center = world.Point(offset);
  // A circle takes the longer stretch: one root, of the greater square, is the same number.
  if (halfCore == Vec2(0)) {
    return Shape::Circle(center, radius * std::sqrt(std::max(glm::dot(world.x, world.x), glm::dot(world.y, world.y))));
  }
  const Vec2 stretch(Length(world.x), Length(world.y));

  const Vec2 half = (halfCore + radius) * stretch;
  // Rounding takes up the whole shorter side, or nothing for a box. A capsule of 4 by 2, stretched
  // by (2, 1), has half sides (4, 1), so its roundness is 1 and its core (3, 0).
  const float roundness = radius > 0 ? std::min(half.x, half.y) : 0;
  return {center, stretch.x > 0 ? world.x / stretch.x : kRight, half - roundness, roundness};
}

void Collider::Bind(Fields& fields) {
  GetNode()->SetLayer(NearestLayer(*GetNode()));
  fields.Optional("offset", form.offset);
  bool shaped = false;
  // The last shape written counts, so that a template can replace its base's.
  for (const auto& [key, value] : fields.Source().Entries()) {
    if (key != "circle" && key != "box" && key != "capsule") continue;
    const Vec2 size = fields.Get<Vec2>(key);
    if (size.x <= 0 || size.y <= 0) value.Fail("a collider's size must be above 0");
    if (key == "circle") SetCircle(size.x);
    if (key == "box") SetBox(size);
    if (key == "capsule") SetCapsule(size);
    shaped = true;
  }
  fields.Expect(shaped, "a collider needs 'circle', 'box' or 'capsule'");
}

void Collider::OnEnable() { Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

// The record outlives being switched off and is given back only here. A collider that was never
// switched on has none.
void Collider::OnDestroy() {
  if (record != kNoRecord) Service<PhysicsWorld>().Forget(*this);
}

void Collider::OnLayerChanged() {
  if (listedLayer != kNotListed) Service<PhysicsWorld>().ChangeLayer(*this);
}

void Collider::SetCircle(float circleRadius) { Reshape({.offset = form.offset, .radius = circleRadius}); }

void Collider::SetBox(Vec2 size) { Reshape({.offset = form.offset, .halfCore = size / 2.0f}); }

void Collider::SetCapsule(Vec2 size) {
  // Equal sides leave no core, so `Placed` then treats the capsule as a circle.
  const float radius = std::min(size.x, size.y) / 2;
  Reshape({.offset = form.offset, .halfCore = size / 2.0f - radius, .radius = radius});
}

void Collider::Reshape(const ColliderForm& newForm) {
  form = newForm;
  if (listedLayer != kNotListed) Service<PhysicsWorld>().Reshape(*this);
}

}  // namespace pyre
