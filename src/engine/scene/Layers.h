#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

/// The nodes' layers, named under the key `layers` of content/tables/layers.yaml.
namespace pyre::Layers {

constexpr int kCount = 32;

std::optional<int> Find(std::string_view name);
/// Throws for an unknown name.
int Index(std::string_view name);
std::uint32_t Mask(std::initializer_list<std::string_view> names);

}  // namespace pyre::Layers
