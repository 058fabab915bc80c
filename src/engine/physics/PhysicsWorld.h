#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace pyre {

/// The service that lists the colliders that are on, and once a physics step tells those that meet.
/// It tests only the layer pairs of content/tables/layers.yaml, and allocates nothing once its lists have grown.
///
/// A step walks flat tables in order: each layer's forms and nodes, and a record of each collider's switchings and
/// contacts by number. So a field of thousands of bullets reads little more than their nodes, and an overlap that
/// an earlier step found is checked against the records, never against a collider that may be gone.
class PhysicsWorld {
 public:
  PhysicsWorld();

  void Add(Collider& collider);
  /// Ends its contacts at once, with the exit hooks.
  void Remove(Collider& collider);
  void ChangeLayer(Collider& collider);
  /// Takes a listed collider's new form.
  void Reshape(const Collider& collider);
  /// Frees the record of a collider that is being destroyed, for another to take.
  void Forget(Collider& collider);

  const std::vector<Collider*>& CollidersOn(int layer) const { return layers[layer].colliders; }

 private:
  /// Kept by both colliders. A step that sees it marks it on the side with fewer contacts, which is found quickly
  /// however many bullets touch the other.
  struct Contact {
    Collider* other;
    std::int64_t lastSeenStep;
  };

  /// The contacts past a record's first few, in the order they began. One that ends leaves a gap, which the front
  /// skips and which is closed once the gaps outnumber the rest, or the list would grow: in a crowd the oldest contact
  /// is mostly the next to end, and that moves none of the others.
  class FarContacts {
   public:
    size_t Count() const { return live; }
    const Contact& Front() const { return list[first]; }
    const Contact& Back() const { return list.back(); }
    void Add(const Contact& contact);
    Contact* Find(const Collider& other);
    void Erase(const Collider& other);
    void EraseFront();

   private:
    void Close(size_t gap);
    /// The contacts move to the front, in their order.
    void CloseGaps();

    /// It keeps its room, so that a crowd coming back allocates nothing.
    std::vector<Contact> list;
    /// Before it all have ended; none of the list's ends is a gap.
    size_t first = 0;
    size_t live = 0;
  };

  /// A collider's contacts in the order they began. A bullet's few lie in the record itself, so that a step finds
  /// them without another read from memory; a target touched by many keeps the rest apart.
  class Contacts {
   public:
    size_t Count() const { return nearCount + (far ? far->Count() : 0); }
    bool IsEmpty() const { return nearCount == 0; }
    const Contact& Last() const { return far && far->Count() > 0 ? far->Back() : near[nearCount - 1]; }
    void Add(const Contact& contact);
    Contact* Find(const Collider& other);
    void Erase(const Collider& other);

   private:
    static constexpr std::uint32_t kNear = 2;

    std::array<Contact, kNear> near{};
    std::uint32_t nearCount = 0;
    /// Made the first time the record has more than `kNear`, and kept.
    std::unique_ptr<FarContacts> far;
  };

  /// What the step keeps of a collider, from its first switching on to its destruction, and past that until the
  /// number is taken again. One fills a line of the cache, which a step reads for each pair that its collider is in.
  struct alignas(64) Record {
    /// Counts each switching on or off, which voids the overlaps found before it. It never goes back, not even for
    /// the next collider to take the number.
    std::uint32_t switches = 0;
    /// Whether a behaviour of its node hears a lasting contact, as of `stayListenersSeen`.
    bool hearsStay = false;
    std::uint64_t stayListenersSeen = kNotLookedAt;
    Contacts contacts;
  };
  static_assert(sizeof(Record) == 64);

  /// A listed collider, as a step measures it: where it lies among the others of its layer. Its place is freed as it
  /// is switched off; a free place has no node.
  struct Entry {
    const Node* node;
    ColliderForm form;
    std::uint32_t slot;
  };

  /// Its colliders by slot, with their records, and where each stood when the step measured them.
  ///
  /// The slots are the order in which pairs are found and told. The entries hold the same colliders by place, in
  /// which the step measures them: one switched on again takes back its own place while that is free, as a pooled
  /// bullet does, so that the places keep the order in which the colliders were made, mostly that of their nodes in
  /// memory, which the step then reads one after another.
  struct Layer {
    std::vector<Collider*> colliders;
    std::vector<int> records;
    std::vector<Entry> entries;
    size_t freePlaces = 0;
    std::vector<Shape> shapes;
    std::vector<Rect> bounds;
    std::int64_t measuredStep = 0;
  };

  /// Two colliders as they were when a step looked at them. Their pointers are followed only while the records say
  /// that both have stayed on since: a collider is switched off before it is destroyed.
  struct Pair {
    Collider* first;
    Collider* second;
    int firstRecord;
    int secondRecord;
    std::uint32_t switches;
    bool wasTouching = false;
  };

  static constexpr std::uint64_t kNotLookedAt = ~std::uint64_t{0};
  /// How many pairs ahead of a walk their records are asked for.
  static constexpr size_t kRecordsAhead = 8;

  void Step();
  const Layer& Measure(Layer& layer);
  void FindOverlaps(Layer& one, Layer& two);
  void NoteOverlap(const Layer& one, size_t first, const Layer& two, size_t second);
  /// Has the records of both sides read from memory ahead of a walk over the pairs.
  void PrefetchRecords(const Pair& pair) const;
  bool IsVoid(const Pair& pair) const;
  void EndIfLost(const Pair& pair);
  Contact* FindOn(int owner, const Collider& other);
  /// The contact between the two as the one with fewer contacts keeps it, or null.
  Contact* FindContact(const Pair& pair);
  void Begin(const Pair& pair);
  void End(Collider& first, Collider& second);
  void TellStay(const Pair& pair);
  bool HearsStay(int record, const Collider& collider);
  void Unlist(Collider& collider);
  static void TakePlace(Layer& layer, Collider& collider);
  static void FreePlace(Layer& layer, const Collider& collider);
  /// Closes the free places, keeping the order of the rest.
  static void Pack(Layer& layer);
  int TakeRecord();

  std::array<Layer, Layers::kCount> layers;
  std::vector<std::pair<int, int>> collidingLayers;
  std::vector<Record> records;
  std::vector<int> freeRecords;
  std::vector<Pair> overlaps;
  /// The last step's overlaps: every contact is among them.
  std::vector<Pair> earlierOverlaps;
  std::int64_t step = 0;
};

}  // namespace pyre
