#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

/// The form in which lists are saved: {"Items":[1,2,3]}.
namespace pyre::JsonHelper {

template <class T>
std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
  return Json().Set("Items", items).Dump(prettyPrint);
}

/// A list of int, float or string; empty for a text that is not one.
template <class T>
std::vector<T> FromJson(std::string_view json) {
  const Json items = Json::Parse(json)["Items"];
  if constexpr (std::is_same_v<T, int>) return items.AsInts().value_or(std::vector<T>());
  if constexpr (std::is_same_v<T, float>) return items.AsFloats().value_or(std::vector<T>());
  if constexpr (std::is_same_v<T, std::string>) return items.AsStrings().value_or(std::vector<T>());
}

}  // namespace pyre::JsonHelper
