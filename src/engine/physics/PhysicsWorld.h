#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace pyre {

/// The service that lists the colliders that are on, and once a physics step tells those that meet.
/// It tests only the layer pairs of content/tables/layers.yaml, and allocates nothing once its lists have grown.
class PhysicsWorld {
 public:
  PhysicsWorld();

  void Add(Collider& collider);
  /// Ends its contacts at once, with the exit hooks.
  void Remove(Collider& collider);
  void ChangeLayer(Collider& collider);

  const std::vector<Collider*>& CollidersOn(int layer) const { return layers[layer].colliders; }

 private:
  /// Its colliders, and where each stood when the step measured them.
  struct Layer {
    std::vector<Collider*> colliders;
    std::vector<Shape> shapes;
    std::vector<Rect> bounds;
    std::int64_t measuredStep = 0;
  };

  /// Two colliders as they were when a step looked at them.
  struct Pair {
    Pair(Collider& one, Collider& two) : first(&one), second(&two), switches(one.switches + two.switches) {}
    bool IsVoid() const { return !first || !second || first->switches + second->switches != switches; }

    Ref<Collider> first;
    Ref<Collider> second;
    std::uint32_t switches;
    bool wasTouching = false;
  };

  void Step();
  const Layer& Measure(Layer& layer);
  void FindOverlaps(Layer& one, Layer& two);
  void NoteOverlap(Collider& first, const Shape& firstShape, Collider& second, const Shape& secondShape);
  void EndIfLost(const Pair& pair);
  static Collider::Contact* FindOn(Collider& owner, const Collider& other);
  /// The contact between the two as the one with fewer contacts keeps it, or null.
  static Collider::Contact* FindContact(Collider& one, Collider& two);
  void Begin(const Pair& pair);
  void End(Collider& first, Collider& second);
  void Unlist(Collider& collider);

  std::array<Layer, Layers::kCount> layers;
  std::vector<std::pair<int, int>> collidingLayers;
  std::vector<Pair> overlaps;
  /// The last step's overlaps: every contact is among them.
  std::vector<Pair> earlierOverlaps;
  std::int64_t step = 0;
};

}  // namespace pyre
