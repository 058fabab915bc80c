#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <set>

#include "engine/data/Content.h"
#include "engine/physics/BandIndex.h"
#include "engine/scene/Scenes.h"

namespace pyre {
namespace {

constexpr const char* kLayerTable = "tables/layers";

using ContactHook = void (Behaviour::*)(Collider&);

std::vector<std::pair<int, int>> ReadCollidingLayers() {
  const auto indexOf = [](const Data& name) {
    const auto layer = Layers::Find(name.Text());
    if (!layer) name.Fail("'" + name.Text() + "' is not a layer");
    return *layer;
  };
  std::set<std::pair<int, int>> pairs;
  Fields table(Content::Load(kLayerTable));
  const Data matrix = table.Get<Data>("collides");
  table.Take("layers");
  table.RejectUnreadKeys();
  for (const auto& [name, partners] : matrix.Entries()) {
    const int layer = indexOf(partners.WithText(name));
    for (const Data& partner : partners.Items()) pairs.insert(std::minmax({layer, indexOf(partner)}));
  }
  return {pairs.begin(), pairs.end()};
}

void Tell(Collider& listener, ContactHook hook, Collider& other) {
  // By index: a hook may add a behaviour. A contact that lasts is told only to those that listen for it.
  const bool isStay = hook == &Behaviour::OnContactStay;
  const auto& behaviours = listener.GetNode()->Behaviours();
  for (size_t index = 0; index < behaviours.size(); ++index) {
    Behaviour& behaviour = *behaviours[index];
    if (isStay && !behaviour.Overrides(Hook::ContactStay)) continue;
    if (behaviour.IsEnabled() && !behaviour.IsDestroyed()) Guard(&behaviour, [&] { (behaviour.*hook)(other); });
  }
}

void TellBoth(Collider& first, ContactHook hook, Collider& second) {
  Tell(first, hook, second);
  Tell(second, hook, first);
}

}  // namespace

PYRE_CONTENT_CHECK(CollidingLayers) { ReadCollidingLayers(); }

PhysicsWorld::PhysicsWorld() : collidingLayers(ReadCollidingLayers()) {
  Engine::Current().OnPhase(Phase::Contacts, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
  ++collider.switches;
  collider.listedLayer = collider.GetNode()->Layer();
  auto& colliders = layers.at(collider.listedLayer).colliders;
  collider.listedSlot = static_cast<int>(colliders.size());
  colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.listedLayer == Collider::kNotListed) return;
  Unlist(collider);
  while (!collider.contacts.empty()) End(collider, *collider.contacts.back().other);
}

void PhysicsWorld::ChangeLayer(Collider& collider) {
  // Its contacts last until a step finds that the new layer does not make them.
  const std::uint32_t switches = collider.switches;
  Unlist(collider);
  Add(collider);
  collider.switches = switches;
}

void PhysicsWorld::Unlist(Collider& collider) {
  ++collider.switches;
  auto& colliders = layers[std::exchange(collider.listedLayer, Collider::kNotListed)].colliders;
  colliders.back()->listedSlot = collider.listedSlot;
  colliders[collider.listedSlot] = colliders.back();
  colliders.pop_back();
}

void PhysicsWorld::Step() {
  ++step;
  std::swap(overlaps, earlierOverlaps);
  overlaps.clear();
  for (const auto& [one, two] : collidingLayers) FindOverlaps(layers[one], layers[two]);

  // Hooks run only now, as they switch colliders on and off. A destroyed one's memory lasts to the end of the frame.
  for (const Pair& pair : earlierOverlaps) EndIfLost(pair);
  for (const Pair& pair : overlaps) {
    if (pair.IsVoid()) continue;
    if (pair.wasTouching) {
      TellBoth(*pair.first, &Behaviour::OnContactStay, *pair.second);
    } else {
      Begin(pair);
    }
  }
}

const PhysicsWorld::Layer& PhysicsWorld::Measure(Layer& layer) {
  if (std::exchange(layer.measuredStep, step) == step) return layer;
  layer.shapes.clear();
  layer.bounds.clear();
  for (const Collider* collider : layer.colliders) {
    layer.bounds.push_back(layer.shapes.emplace_back(collider->WorldShape()).Bounds());
  }
  return layer;
}

void PhysicsWorld::FindOverlaps(Layer& one, Layer& two) {
  if (one.colliders.empty() || two.colliders.empty()) return;
  const bool oneIsLarger = one.colliders.size() >= two.colliders.size();
  const Layer& many = Measure(oneIsLarger ? one : two);
  const Layer& few = Measure(oneIsLarger ? two : one);

  for (size_t batch = 0; batch < few.bounds.size(); batch += BandIndex::kCapacity) {
    const BandIndex index({&few.bounds[batch], std::min(BandIndex::kCapacity, few.bounds.size() - batch)});
    for (size_t outer = 0; outer < many.bounds.size(); ++outer) {
      for (std::uint64_t near = index.Near(many.bounds[outer]); near; near &= near - 1) {
        const size_t inner = batch + std::countr_zero(near);
        const bool isRepeat = &one == &two && inner >= outer;
        if (isRepeat || !many.bounds[outer].Overlaps(few.bounds[inner])) continue;
        // The lower layer always hears first, whichever has more colliders.
        const size_t first = oneIsLarger ? outer : inner;
        const size_t second = oneIsLarger ? inner : outer;
        NoteOverlap(*one.colliders[first], one.shapes[first], *two.colliders[second], two.shapes[second]);
      }
    }
  }
}

void PhysicsWorld::NoteOverlap(Collider& first, const Shape& firstShape, Collider& second, const Shape& secondShape) {
  if (!firstShape.Overlaps(secondShape)) return;
  Pair& pair = overlaps.emplace_back(first, second);
  if (Collider::Contact* known = FindContact(first, second)) {
    pair.wasTouching = true;
    known->lastSeenStep = step;
  }
}

void PhysicsWorld::EndIfLost(const Pair& pair) {
  if (!pair.first || !pair.second) return;
  Collider& first = *pair.first;
  Collider& second = *pair.second;
  const Collider::Contact* contact = FindContact(first, second);
  if (!contact || contact->lastSeenStep == step) return;
  // Hooks since the step looked may have changed which side has fewer contacts, and so which side was marked.
  const bool firstLooked = contact->other == &second;
  if (FindOn(firstLooked ? second : first, firstLooked ? first : second)->lastSeenStep != step) End(first, second);
}

Collider::Contact* PhysicsWorld::FindOn(Collider& owner, const Collider& other) {
  const auto found = std::ranges::find(owner.contacts, &other, &Collider::Contact::other);
  return found != owner.contacts.end() ? &*found : nullptr;
}

Collider::Contact* PhysicsWorld::FindContact(Collider& one, Collider& two) {
  return one.contacts.size() <= two.contacts.size() ? FindOn(one, two) : FindOn(two, one);
}

void PhysicsWorld::Begin(const Pair& pair) {
  Collider& first = *pair.first;
  Collider& second = *pair.second;
  TellBoth(first, &Behaviour::OnContactEnter, second);
  if (pair.IsVoid()) {
    TellBoth(first, &Behaviour::OnContactExit, second);
    return;
  }
  first.contacts.push_back({&second, step});
  second.contacts.push_back({&first, step});
}

void PhysicsWorld::End(Collider& first, Collider& second) {
  const auto forget = [](Collider& collider, const Collider& other) {
    std::erase_if(collider.contacts, [&](const Collider::Contact& contact) { return contact.other == &other; });
  };
  forget(first, second);
  forget(second, first);
  if (!Service<Scenes>().IsTearingDown()) TellBoth(first, &Behaviour::OnContactExit, second);
}

}  // namespace pyre
