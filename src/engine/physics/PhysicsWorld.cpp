/*
 * Finds out at each step which colliders touch, and tells the behaviours on both nodes when a
 * contact begins, lasts and ends. Switched-on colliders are listed by layer, and a record for each
 * collider remembers its contacts across steps. `Step` first gathers all overlaps, then ends the
 * contacts that were lost, then begins or continues the others, so hooks cannot disturb the
 * search. As hooks can switch colliders, each pair carries the sum of its records' `switches`
 * counts, and a changed sum marks it as void.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <set>

#include "engine/data/Content.h"
#include "engine/physics/BandIndex.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/StayListeners.h"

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
  // Taken and dropped, so that `RejectUnreadKeys` does not object to this key.
  table.Take("layers");
  table.RejectUnreadKeys();
  for (const auto& [name, partners] : matrix.Entries()) {
    const int layer = indexOf(partners.WithText(name));
    // Sorted and kept in a set, layers 5 and 2 give the single pair {2, 5} even if each names the
    // other. A double entry would find the same overlaps twice.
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
    // Asked anew for each behaviour, as the hook of an earlier one may have switched it off or
    // destroyed it.
    if (behaviour.IsEnabled() && !behaviour.IsDestroyed()) Guard(&behaviour, [&] { (behaviour.*hook)(other); });
  }
}

void TellBoth(Collider& first, ContactHook hook, Collider& second) {
  Tell(first, hook, second);
  Tell(second, hook, first);
}

}  // namespace

// Reads the table only for the errors that it may raise.
PYRE_CONTENT_CHECK(CollidingLayers) { ReadCollidingLayers(); }

PhysicsWorld::PhysicsWorld() : collidingLayers(ReadCollidingLayers()) {
  Engine::Current().OnPhase(Phase::Contacts, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.record == Collider::kNoRecord) collider.record = TakeRecord();
  // Goes up at each switch on or off, which makes pairs noted before it void.
  ++records[collider.record].switches;
  // Kept apart from the node's layer, which may have changed by the time the collider has to leave
  // this list.
  collider.listedLayer = collider.GetNode()->Layer();
  Layer& layer = layers.at(collider.listedLayer);
  // A slot is an index into the layer's dense lists and changes when another collider leaves. A
  // place is an index into `entries`, which may have gaps, and changes only when the table is
  // packed.
  collider.listedSlot = static_cast<int>(layer.colliders.size());
  layer.colliders.push_back(&collider);
  layer.records.push_back(collider.record);
  TakePlace(layer, collider);
}

void PhysicsWorld::TakePlace(Layer& layer, Collider& collider) {
  const Entry entry{collider.GetNode(), collider.form, static_cast<std::uint32_t>(collider.listedSlot)};
  const auto own = static_cast<size_t>(collider.place);
  // The remembered place may be out of date after a pack or a change of layer, so it is taken only
  // if it exists and is free. A collider that is switched off and on thus tends to keep its
  // position in the table.
  if (collider.place != Collider::kNoPlace && own < layer.entries.size() && !layer.entries[own].node) {
    layer.entries[own] = entry;
    --layer.freePlaces;
    return;
  }
  // The table grows only when it is full, so that its room follows the most colliders there have been at once.
  if (layer.entries.size() == layer.entries.capacity() && layer.freePlaces > 0) Pack(layer);
  collider.place = static_cast<int>(layer.entries.size());
  layer.entries.push_back(entry);
}

void PhysicsWorld::Remove(Collider& collider) {
  // Makes a second removal harmless, as when `Forget` follows a switch-off.
  if (collider.listedLayer == Collider::kNotListed) return;
  // Comes before the exit hooks, so that they find the collider off the list and its noted pairs
  // void.
  Unlist(collider);
  // By index: an exit hook may switch on a collider that takes a new record.
  while (!records[collider.record].contacts.IsEmpty()) End(collider, *records[collider.record].contacts.Last().other);
}

void PhysicsWorld::ChangeLayer(Collider& collider) {
  // Its contacts last until a step finds that the new layer does not make them.
  const std::uint32_t switches = records[collider.record].switches;
  Unlist(collider);
  Add(collider);
  // Unlisting and adding raised the count by two. Left so, the earlier pairs would be void,
  // `EndIfLost` would skip them, and a lost contact would never end.
  records[collider.record].switches = switches;
}

void PhysicsWorld::Reshape(const Collider& collider) {
  layers[collider.listedLayer].entries[collider.place].form = collider.form;
}

void PhysicsWorld::Forget(Collider& collider) {
  Remove(collider);
  const int number = std::exchange(collider.record, Collider::kNoRecord);
  // The next owner sits on another node, so the cached answer must not carry over. The `switches`
  // count does stay, which keeps pairs of the former owner void.
  records[number].stayListenersSeen = kNotLookedAt;
  freeRecords.push_back(number);
}

int PhysicsWorld::TakeRecord() {
  if (freeRecords.empty()) {
    records.emplace_back();
    return static_cast<int>(records.size() - 1);
  }
  const int number = freeRecords.back();
  freeRecords.pop_back();
  return number;
}

void PhysicsWorld::Unlist(Collider& collider) {
  ++records[collider.record].switches;
  Layer& layer = layers[std::exchange(collider.listedLayer, Collider::kNotListed)];
  const auto slot = static_cast<size_t>(collider.listedSlot);
  // The last collider fills the gap: taking A from slots A, B, C leaves C, B, and C's entry is
  // pointed at slot 0. If the leaving collider is itself the last, these writes change nothing
  // that matters.
  Collider& last = *layer.colliders.back();
  last.listedSlot = collider.listedSlot;
  layer.entries[last.place].slot = static_cast<std::uint32_t>(slot);
  layer.colliders[slot] = &last;
  layer.records[slot] = layer.records.back();
  layer.colliders.pop_back();
  layer.records.pop_back();
  // Must come last: it may pack the table, which finds colliders through the slots of the entries.
  FreePlace(layer, collider);
}

void PhysicsWorld::FreePlace(Layer& layer, const Collider& collider) {
  layer.entries[collider.place] = {};
  ++layer.freePlaces;
  // Free places at the end are dropped at once, so a table that is not empty ends with a listed
  // collider.
  while (!layer.entries.empty() && !layer.entries.back().node) {
    layer.entries.pop_back();
    --layer.freePlaces;
  }
  // A table at most half free, or with few free places, costs a step little more than a full one.
  constexpr size_t kFewPlaces = 16;
  // With 100 entries it packs once more than 50 are free, with 20 entries once more than 16 are.
  if (layer.freePlaces > std::max(kFewPlaces, layer.entries.size() / 2)) Pack(layer);
}

void PhysicsWorld::Pack(Layer& layer) {
  size_t kept = 0;
  for (const Entry& entry : layer.entries) {
    if (!entry.node) continue;
    layer.colliders[entry.slot]->place = static_cast<int>(kept);
    // `kept` never runs ahead of the entry being read, so nothing unread is overwritten, and the
    // order is preserved. The vector keeps its capacity, which gives `TakePlace` room to append.
    layer.entries[kept++] = entry;
  }
  layer.entries.resize(kept);
  layer.freePlaces = 0;
}

void PhysicsWorld::Step() {
  ++step;
  // A contact is made only from a step's overlaps and ends at the first step that misses it, so
  // the previous pairs are the ones to check for losses.
  std::swap(overlaps, earlierOverlaps);
  overlaps.clear();
  for (const auto& [one, two] : collidingLayers) FindOverlaps(layers[one], layers[two]);

  // Hooks run only now, as they switch colliders on and off. A destroyed one's memory lasts to the end of the frame.
  for (size_t index = 0; index < earlierOverlaps.size(); ++index) {
    if (index + kRecordsAhead < earlierOverlaps.size()) PrefetchRecords(earlierOverlaps[index + kRecordsAhead]);
    EndIfLost(earlierOverlaps[index]);
  }
  for (const Pair& pair : overlaps) {
    // An earlier hook in this step may have switched one of the two.
    if (IsVoid(pair)) continue;
    if (pair.wasTouching) {
      TellStay(pair);
    } else {
      Begin(pair);
    }
  }
}

const PhysicsWorld::Layer& PhysicsWorld::Measure(Layer& layer) {
  // A layer that collides with several others is measured once a step.
  if (std::exchange(layer.measuredStep, step) == step) return layer;
  // By place, into the slots: the nodes are read in the order in which they were made.
  layer.shapes.resize(layer.colliders.size());
  layer.bounds.resize(layer.colliders.size());
  constexpr size_t kAhead = 8;
  const size_t count = layer.entries.size();
  for (size_t place = 0; place < count; ++place) {
    if (place + kAhead < count) {
      if (const Node* ahead = layer.entries[place + kAhead].node) ahead->PrefetchPose();
    }
    const Entry& entry = layer.entries[place];
    if (!entry.node) continue;
    const Shape& shape = layer.shapes[entry.slot] = entry.form.Placed(entry.node->World());
    // A circle, as most bullets are, reaches its radius every way: the numbers that its turn would give.
    const bool isCircle = shape.halfCore == Vec2(0);
    layer.bounds[entry.slot] =
        isCircle ? Rect{shape.center - shape.radius, shape.center + shape.radius} : shape.Bounds();
  }
  return layer;
}

void PhysicsWorld::FindOverlaps(Layer& one, Layer& two) {
  if (one.colliders.empty() || two.colliders.empty()) return;
  // The smaller layer is indexed in batches and the larger one looked up in each: 1000 colliders
  // against 70 take two indexes, of 64 and 6, and 2000 look-ups.
  const bool oneIsLarger = one.colliders.size() >= two.colliders.size();
  const Layer& many = Measure(oneIsLarger ? one : two);
  const Layer& few = Measure(oneIsLarger ? two : one);

  for (size_t batch = 0; batch < few.bounds.size(); batch += BandIndex::kCapacity) {
    const BandIndex index({&few.bounds[batch], std::min(BandIndex::kCapacity, few.bounds.size() - batch)});
    for (size_t outer = 0; outer < many.bounds.size(); ++outer) {
      // Each round takes the lowest set bit and then clears it: binary 1010 gives `batch` + 1,
      // then `batch` + 3.
      for (std::uint64_t near = index.Near(many.bounds[outer]); near; near &= near - 1) {
        const size_t inner = batch + std::countr_zero(near);
        // Within one layer only an inner slot below the outer one counts, so slots 3 and 5 meet
        // once and no collider meets itself.
        const bool isRepeat = &one == &two && inner >= outer;
        // The index may name near misses; comparing the bounds drops them before the costlier test
        // of the shapes.
        if (isRepeat || !many.bounds[outer].Overlaps(few.bounds[inner])) continue;
        // The lower layer always hears first, whichever has more colliders.
        NoteOverlap(one, oneIsLarger ? outer : inner, two, oneIsLarger ? inner : outer);
      }
    }
  }
}

void PhysicsWorld::NoteOverlap(const Layer& one, size_t first, const Layer& two, size_t second) {
  if (!one.shapes[first].Overlaps(two.shapes[second])) return;
  const int firstRecord = one.records[first];
  const int secondRecord = two.records[second];
  Pair& pair = overlaps.emplace_back(Pair{.first = one.colliders[first],
                                          .second = two.colliders[second],
                                          .firstRecord = firstRecord,
                                          .secondRecord = secondRecord,
                                          .switches = records[firstRecord].switches + records[secondRecord].switches});
  if (Contact* known = FindContact(pair)) {
    pair.wasTouching = true;
    // Only the side that `FindContact` searched is marked, which is why `EndIfLost` looks at both.
    known->lastSeenStep = step;
  }
}

void PhysicsWorld::PrefetchRecords(const Pair& pair) const {
  __builtin_prefetch(&records[pair.firstRecord]);
  __builtin_prefetch(&records[pair.secondRecord]);
}

bool PhysicsWorld::IsVoid(const Pair& pair) const {
  // The counts are read by record number, as a collider of an old pair may be gone. Sums of 3 + 4
  // turn to 8 when either is switched. Counts only rise, except where `ChangeLayer` restores one,
  // so two changes cannot cancel out.
  return records[pair.firstRecord].switches + records[pair.secondRecord].switches != pair.switches;
}

void PhysicsWorld::EndIfLost(const Pair& pair) {
  // A pair that is void has no contact, and one of its colliders may be gone.
  if (IsVoid(pair)) return;
  const Contact* contact = FindContact(pair);
  if (!contact || contact->lastSeenStep == step) return;
  // Hooks since the step looked may have changed which side has fewer contacts, and so which side was marked.
  const bool firstLooked = contact->other == pair.second;
  // The mirror is there to be found, because contacts are added to and erased from both records
  // together.
  const Contact* mirror = firstLooked ? FindOn(pair.secondRecord, *pair.first) : FindOn(pair.firstRecord, *pair.second);
  if (mirror->lastSeenStep != step) End(*pair.first, *pair.second);
}

PhysicsWorld::Contact* PhysicsWorld::FindOn(int owner, const Collider& other) {
  return records[owner].contacts.Find(other);
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(const Pair& pair) {
  // Both sides hold the contact, so the shorter list is searched: for a collider with 200 contacts
  // and one with a single contact, one entry is looked at.
  const bool firstHasFewer = records[pair.firstRecord].contacts.Count() <= records[pair.secondRecord].contacts.Count();
  return firstHasFewer ? FindOn(pair.firstRecord, *pair.second) : FindOn(pair.secondRecord, *pair.first);
}

void PhysicsWorld::Begin(const Pair& pair) {
  Collider& first = *pair.first;
  Collider& second = *pair.second;
  TellBoth(first, &Behaviour::OnContactEnter, second);
  // An enter hook switched one of them. The contact was not yet remembered, so `Remove` could not
  // end it, and the exit is told here to match the enter.
  if (IsVoid(pair)) {
    TellBoth(first, &Behaviour::OnContactExit, second);
    return;
  }
  records[pair.firstRecord].contacts.Add({&second, step});
  records[pair.secondRecord].contacts.Add({&first, step});
}

void PhysicsWorld::End(Collider& first, Collider& second) {
  // Erased on both sides before the hooks run, so a hook that switches one of them off does not
  // end the contact again. It also lets the loop in `Remove` come to an end.
  records[first.record].contacts.Erase(second);
  records[second.record].contacts.Erase(first);
  // While scenes are torn down, contacts are forgotten without a word to the behaviours.
  if (!Service<Scenes>().IsTearingDown()) TellBoth(first, &Behaviour::OnContactExit, second);
}

void PhysicsWorld::TellStay(const Pair& pair) {
  if (HearsStay(pair.firstRecord, *pair.first)) Tell(*pair.first, &Behaviour::OnContactStay, *pair.second);
  if (HearsStay(pair.secondRecord, *pair.second)) Tell(*pair.second, &Behaviour::OnContactStay, *pair.first);
}

bool PhysicsWorld::HearsStay(int number, const Collider& collider) {
  Record& record = records[number];
  const std::uint64_t joined = StayListenersJoined();
  // The behaviours are searched again only when the joined number differs from the one last seen
  // here; otherwise the stored answer stands.
  if (std::exchange(record.stayListenersSeen, joined) != joined) {
    record.hearsStay = std::ranges::any_of(collider.GetNode()->Behaviours(), [](const auto& behaviour) {
      return behaviour->Overrides(Hook::ContactStay);
    });
  }
  return record.hearsStay;
}

void PhysicsWorld::Contacts::Add(const Contact& contact) {
  // The near places fill up first, and the far list is made only when they are full. `Erase` keeps
  // to this: far contacts exist only while no near place is free.
  if (nearCount < kNear) {
    near[nearCount++] = contact;
    return;
  }
  if (!far) far = std::make_unique<FarContacts>();
  far->Add(contact);
}

PhysicsWorld::Contact* PhysicsWorld::Contacts::Find(const Collider& other) {
  for (std::uint32_t index = 0; index < nearCount; ++index) {
    if (near[index].other == &other) return &near[index];
  }
  return far ? far->Find(other) : nullptr;
}

void PhysicsWorld::Contacts::Erase(const Collider& other) {
  const auto nearEnd = near.begin() + nearCount;
  const auto found = std::ranges::find(near.begin(), nearEnd, &other, &Contact::other);
  if (found == nearEnd) {
    if (far) far->Erase(other);
    return;
  }
  // The rest move up a place, the first of the far ones into the last near place.
  std::ranges::move(found + 1, nearEnd, found);
  if (!far || far->Count() == 0) {
    --nearCount;
    return;
  }
  // With three near places A, B, C and D, E far, erasing A leaves B, C, D near and E far. The near
  // count stays full, and the order in which contacts were added is kept.
  near[kNear - 1] = far->Front();
  far->EraseFront();
}

void PhysicsWorld::FarContacts::Add(const Contact& contact) {
  // The list grows only when it is all contacts, so that its room follows the most there have been at once.
  if (list.size() == list.capacity() && live < list.size()) CloseGaps();
  list.push_back(contact);
  ++live;
}

PhysicsWorld::Contact* PhysicsWorld::FarContacts::Find(const Collider& other) {
  // The search starts at the first live contact; gaps further on hold null and match no collider.
  const auto found =
      std::ranges::find(list.begin() + static_cast<std::ptrdiff_t>(first), list.end(), &other, &Contact::other);
  return found != list.end() ? &*found : nullptr;
}

void PhysicsWorld::FarContacts::Erase(const Collider& other) {
  if (const Contact* found = Find(other)) Close(static_cast<size_t>(found - list.data()));
}

void PhysicsWorld::FarContacts::EraseFront() { Close(first); }

void PhysicsWorld::FarContacts::Close(size_t gap) {
  // The contact becomes a gap, so the others need not move; gaps at either end are then trimmed
  // away.
  list[gap].other = nullptr;
  --live;
  while (!list.empty() && !list.back().other) list.pop_back();
  while (first < list.size() && !list[first].other) ++first;
  // Gaps are closed once they outnumber the contacts, as with 4 live in a list of 10. The second
  // test holds when the list has become empty, and sets `first` back to 0.
  if (list.size() - live > live || first >= list.size()) CloseGaps();
}

void PhysicsWorld::FarContacts::CloseGaps() {
  // Keeps the order, so that the front is still the oldest far contact.
  std::erase_if(list, [](const Contact& contact) { return !contact.other; });
  first = 0;
}

}  // namespace pyre
