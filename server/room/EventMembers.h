#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "server/MessageRegistry.h"

namespace backend {

/// Reads the members of an event's JSON object, for the services that have a namespace of their own; a member of the
/// wrong kind throws the reason the event is refused. An absent or null member is the fallback.
struct EventMembers {
  const nlohmann::json& body;

  template <class T>
  T Get(const char* name, T fallback) const {
    const auto found = body.find(name);
    if (found == body.end() || found->is_null()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
      if (!found->is_string()) throw BadRequest(fmt::format("{} is a text", name));
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!found->is_boolean()) throw BadRequest(fmt::format("{} is true or false", name));
    } else {
      if (!found->is_number_integer()) throw BadRequest(fmt::format("{} is a whole number", name));
      const auto whole = found->get<std::int64_t>();
      if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max())
        throw BadRequest(fmt::format("{} is out of range", name));
    }
    return found->get<T>();
  }
};

}  // namespace backend
