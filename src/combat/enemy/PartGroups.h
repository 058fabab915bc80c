#pragma once

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "combat/enemy/PartEnemy.h"

// Sorting a big enemy's parts into groups as its template is checked, so that a faulty one never reaches a battle.
namespace pyre {

/// The parts of a class, in list order; the template must have from `least` to `most` of them.
template <class Part>
std::vector<Ref<Part>> RequireParts(const Fields& fields, const std::vector<Ref<PartEnemy>>& parts, int least,
                                    int most) {
  std::vector<Ref<Part>> found;
  for (const Ref<PartEnemy>& each : parts) {
    if (Part* part = each.As<Part>()) found.emplace_back(part);
  }
  fields.Expect(std::ssize(found) >= least && std::ssize(found) <= most,
                fmt::format("Get part error: it has {} of {}, and needs {} to {}", found.size(), TypeName(typeid(Part)),
                            least, most));
  return found;
}

template <class Part>
Ref<Part> RequirePart(const Fields& fields, const std::vector<Ref<PartEnemy>>& parts) {
  return RequireParts<Part>(fields, parts, 1, 1).front();
}

/// The parts of a class whose `partType` is the given one, in list order; from `least` to `most` of them.
template <class Part, class Type>
std::vector<Ref<Part>> RequireParts(const Fields& fields, const std::vector<Ref<PartEnemy>>& parts, Type partType,
                                    int least, int most) {
  std::vector<Ref<Part>> found;
  for (Ref<Part>& part : RequireParts<Part>(fields, parts, 0, static_cast<int>(parts.size()))) {
    if (part->partType == partType) found.push_back(std::move(part));
  }
  fields.Expect(std::ssize(found) >= least && std::ssize(found) <= most,
                fmt::format("Get part error: it has {} {} of {}, and needs {} to {}", found.size(), NameOf(partType),
                            TypeName(typeid(Part)), least, most));
  return found;
}

template <class Part, class Type>
Ref<Part> RequirePart(const Fields& fields, const std::vector<Ref<PartEnemy>>& parts, Type partType) {
  return RequireParts<Part>(fields, parts, partType, 1, 1).front();
}

/// The part at a place of the list, which must be of that class and of that `partType`: for kinds whose code knows
/// its parts by their places.
template <class Part, class Type>
Ref<Part> RequirePartAt(const Fields& fields, const std::vector<Ref<PartEnemy>>& parts, int index, Type partType) {
  Part* part = index >= 0 && index < std::ssize(parts) ? parts[index].template As<Part>() : nullptr;
  fields.Expect(part && part->partType == partType, fmt::format("part {} of the list must be a {} of type {}", index,
                                                                TypeName(typeid(Part)), NameOf(partType)));
  return part;
}

template <class Part>
bool AnyAlive(const std::vector<Ref<Part>>& parts) {
  return std::ranges::any_of(parts, [](const Ref<Part>& part) { return !part->isDie; });
}

/// Whether a clip's event may still fire this part: neither it nor its body has died since the clip began.
inline bool CanFire(const PartEnemy& part) { return part.CanStillFire() && part.enemyController->CanStillFire(); }

}  // namespace pyre
