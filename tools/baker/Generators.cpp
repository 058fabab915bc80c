/*
 * Walks an SVG tree and fills each element that asks for a drawing with the markup its generator
 * returns. The generator's settings are gathered from the element and its ancestors, and its
 * sketch gets a name made from the element's place in the tree. New markup is parsed in after the
 * element's existing children, and the walk then goes on into it, so it may hold further requests.
 * An unknown generator or markup that does not parse throws.
 */
#include "Generators.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "generators/Landscape.h"

namespace pyre {
namespace {

/// Returns SVG markup, which may itself ask for generators and refer to shared definitions.
using Generator = std::string (*)(const pugi::xml_node& settings);

/// The `data-` attributes of an element and of the groups around it, without the prefix; the nearest one counts.
std::map<std::string, std::string> SettingsOf(pugi::xml_node element) {
  constexpr std::string_view kPrefix = "data-";
  std::map<std::string, std::string> settings;
  for (; element; element = element.parent()) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string name = attribute.name();
      // The walk goes outwards and `try_emplace` keeps what is already there, so an outer group
      // cannot replace an inner value.
      if (name.starts_with(kPrefix)) settings.try_emplace(name.substr(kPrefix.size()), attribute.value());
    }
  }
  return settings;
}

/// A name that no other element of the file has.
std::string PlaceOf(pugi::xml_node element) {
  // The document node has no parent and ends the recursion: the third child of the document's
  // first node is "made-0-2". Generated markup is added last, so it shifts no earlier sibling's
  // index.
  if (!element.parent()) return "made";
  int index = 0;
  for (auto earlier = element.previous_sibling(); earlier; earlier = earlier.previous_sibling()) ++index;
  return PlaceOf(element.parent()) + "-" + std::to_string(index);
}

template <void (*Draw)(landscape::Sketch&, const landscape::Recipe&)>
std::string Sketched(const pugi::xml_node& element) {
  const landscape::Recipe recipe(SettingsOf(element));
  landscape::Sketch sketch(recipe.Seed(), PlaceOf(element));
  Draw(sketch, recipe);
  return sketch.Finish();
}

const std::map<std::string_view, Generator> kGenerators = {
    {"cells", Sketched<landscape::DrawCells>},     {"cloud", Sketched<landscape::DrawCloud>},
    {"contour", Sketched<landscape::DrawContour>}, {"dunes", Sketched<landscape::DrawDunes>},
    {"island", Sketched<landscape::DrawIsland>},   {"river", Sketched<landscape::DrawRiver>},
    {"scatter", Sketched<landscape::DrawScatter>}, {"wall", Sketched<landscape::DrawWall>},
};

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
  // This must come before the loop, which then also visits the children just made.
  if (const pugi::xml_attribute name = root.attribute("data-generate")) Generate(root, name.value());
  for (const pugi::xml_node child : root.children()) ExpandGenerators(child);
}

}  // namespace pyre
