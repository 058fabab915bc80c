/*
 * Turns layer names into indices and bit masks, using a name table held as a service. Find leaves
 * the answer empty for an unknown name, while Index, and so Mask, throws.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/data/Content.h"

namespace pyre {
namespace {

struct LayerNames {
  LayerNames() {
    const std::string path = "tables/layers";
    // Without the table no name is known, so Find gives nothing.
    if (!Content::Exists(path)) return;
    Fields fields(Content::Load(path));
    fields.Required("layers", indices);
    for (const auto& [name, index] : indices)
      fields.Expect(index >= 0 && index < Layers::kCount, name + " is out of range");
  }

  std::map<std::string, int, std::less<>> indices;
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
  const auto& indices = Service<LayerNames>().indices;
  const auto found = indices.find(name);
  return found != indices.end() ? std::optional(found->second) : std::nullopt;
}

int Layers::Index(std::string_view name) {
  const auto index = Find(name);
  if (!index) throw GameError("there is no layer '" + std::string(name) + "'");
  return *index;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  // Layers 1 and 3 give binary 1010, which is 10. The 1 is unsigned so that layer 31 can take the
  // top bit.
  for (const std::string_view name : names) mask |= 1u << Index(name);
  return mask;
}

}  // namespace pyre
