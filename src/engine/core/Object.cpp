/*
 * Keeps the anchor that an object shares with its handles, freed by whichever lets go last, and
 * makes the readable type names used in messages.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Errors.h"

namespace pyre {

void detail::Release(Anchor* anchor) {
  if (--anchor->holders == 0) delete anchor;
}

void detail::ThrowDeadRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // The type is a pointer, so its name ends in a star, which is cut off here.
  name.pop_back();
  throw GameError("followed an empty or destroyed Ref<" + name + ">");
}

Object::~Object() {
  // Must come before the release, which may delete the anchor; handles that remain read this flag.
  MarkDestroyed();
  detail::Release(anchor);
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  for (const std::string scope : {"pyre::", "(anonymous namespace)::"}) {
    for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
  }
  return name;
}

}  // namespace pyre
