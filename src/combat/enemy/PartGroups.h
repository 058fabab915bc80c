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

template <class Part>
bool AnyAlive(const std::vector<Ref<Part>>& parts) {
  return std::ranges::any_of(parts, [](const Ref<Part>& part) { return !part->isDie; });
}

/// Whether a clip's event may still fire this part: neither it nor its body has died since the clip began.
inline bool CanFire(const PartEnemy& part) { return !part.isDie && !part.enemyController->isDie; }

}  // namespace pyre
