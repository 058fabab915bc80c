#include "Generators.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pyre {
namespace {

/// Returns SVG markup, which may itself ask for generators and refer to shared definitions.
using Generator = std::string (*)(const pugi::xml_node& settings);

const std::map<std::string_view, Generator> kGenerators = {};

void Generate(pugi::xml_node element, const std::string& name) {
  const auto generator = kGenerators.find(name);
  if (generator == kGenerators.end()) throw std::runtime_error("there is no generator '" + name + "'");
  const std::string markup = generator->second(element);
  if (!element.append_buffer(markup.data(), markup.size())) {
    throw std::runtime_error("the generator '" + name + "' made bad markup");
  }
}

}  // namespace

void ExpandGenerators(pugi::xml_node root) {
  if (const pugi::xml_attribute name = root.attribute("data-generate")) Generate(root, name.value());
  for (const pugi::xml_node child : root.children()) ExpandGenerators(child);
}

}  // namespace pyre
