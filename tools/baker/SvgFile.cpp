/*
 * Parses SVG files and builds self-contained documents from parts of them. A Drawing stacks a
 * recolour on the chain of its `data-base` files: settings and ids are sought from the top layer
 * down, while the elements to draw come from the bottom one. After the layers, ids are sought in
 * the files borrowed by `data-uses`, then in the defs.svg files. SharedDefs keeps those parsed for
 * all drawings, so it must outlive them.
 */
#include "SvgFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Cache.h"
#include "Generators.h"

namespace pyre {
namespace {

// A drawing may have eight bases below it; if the ninth file still names a base, the chain is
// taken for a circle.
constexpr std::size_t kMaxRecolourDepth = 8;

// Anything else under the root, such as <defs> or <style>, is not drawn by itself.
const std::set<std::string_view> kDrawingElements = {"g",    "use",     "path",     "rect", "circle", "ellipse",
                                                     "line", "polygon", "polyline", "text", "svg"};

/// The names that directly follow each `prefix` in the markup.
std::vector<std::string> NamesAfter(const std::string& markup, std::string_view prefix) {
  std::vector<std::string> names;
  for (std::size_t at = markup.find(prefix); at != std::string::npos; at = markup.find(prefix, at)) {
    at += prefix.size();
    // "url(#glow)" gives "glow". If no closing character follows, the name runs to the end of the
    // markup.
    names.push_back(markup.substr(at, markup.find_first_of(")\"", at) - at));
  }
  return names;
}

/// Attributes such as `stroke-linejoin`, which the root hands down to all that it holds.
bool IsInherited(std::string_view attribute) {
  return !attribute.starts_with("data-") && !attribute.starts_with("xmlns") && attribute != "viewBox" &&
         attribute != "width" && attribute != "height" && attribute != "overflow" && attribute != "preserveAspectRatio";
}

}  // namespace

SvgFile::SvgFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  if (const pugi::xml_parse_result result = document.load_string(text->c_str()); !result) {
    // The parser reports a byte offset; the newlines before it give the line.
    const auto line = 1 + std::ranges::count(text->substr(0, result.offset), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  // Generators are expanded before indexing so that ids in what they produce can be found.
  ExpandGenerators(Root());
  Index(Root());
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
  const auto found = elements.find(id);
  return found == elements.end() ? pugi::xml_node() : found->second;
}

void SvgFile::Index(pugi::xml_node element) {
  const pugi::xml_attribute id = element.attribute("id");
  // Ids must be unique within one file only. Between files the lookup order decides which one
  // counts.
  if (id && !elements.emplace(id.value(), element).second) {
    throw std::runtime_error(fmt::format("the id '{}' is used twice", id.value()));
  }
  for (const pugi::xml_node child : element.children()) Index(child);
}

// Made canonical because Serving compares it with the folders of a canonical path; another
// spelling of the same folder would not match.
SharedDefs::SharedDefs(const std::filesystem::path& artFolder) : artFolder(std::filesystem::canonical(artFolder)) {}

std::vector<const SvgFile*> SharedDefs::Serving(const std::filesystem::path& source) {
  std::vector<std::filesystem::path> folders;
  // For art/units/a/x.svg this collects art/units/a and art/units, and art is added below. The
  // second condition ends the climb at the file system's root for a source outside the art folder.
  for (auto folder = std::filesystem::canonical(source).parent_path();
       folder != artFolder && folder.has_relative_path(); folder = folder.parent_path()) {
    folders.push_back(folder);
  }
  folders.push_back(artFolder);

  // Held while a file is read too, so two threads cannot both load it. The returned pointers stay
  // good after the lock is released, because the map owns the files through pointers and no entry
  // is removed.
  const std::lock_guard lock(mutex);
  std::vector<const SvgFile*> files;
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path path = folder / kFileName;
    if (!std::filesystem::exists(path)) continue;
    std::unique_ptr<SvgFile>& file = byFolder[folder];
    try {
      // A failed load leaves the entry null, so the next drawing served by this file tries again
      // and reports the error too.
      if (!file) file = std::make_unique<SvgFile>(path);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("in {}: {}", path.string(), error.what()));
    }
    files.push_back(file.get());
  }
  return files;
}

Drawing::Drawing(const std::filesystem::path& path, SharedDefs& sharedDefs) {
  std::vector<const SvgFile*> shared;
  for (std::filesystem::path layerPath = path;;) {
    // Held by pointer, so that `layer` and `lookupOrder` stay valid when the vector grows.
    const SvgFile& layer = *layers.emplace_back(std::make_unique<SvgFile>(layerPath));
    lookupOrder.push_back(&layer);
    // A folder that serves both a recolour and its base keeps the later place, so the general files stay last.
    for (const SvgFile* defs : sharedDefs.Serving(layerPath)) {
      std::erase(shared, defs);
      shared.push_back(defs);
    }
    std::istringstream usedPaths(layer.Root().attribute("data-uses").value());
    for (std::string used; usedPaths >> used;) {
      // Inserting at the front puts borrowed files ahead of all defs.svg files, and the last one
      // read ahead of the others.
      shared.insert(shared.begin(),
                    borrowed.emplace_back(std::make_unique<SvgFile>(layerPath.parent_path() / used)).get());
    }
    const pugi::xml_attribute base = layer.Root().attribute("data-base");
    if (!base) break;
    if (layers.size() > kMaxRecolourDepth) throw std::runtime_error("data-base leads in a circle");
    // A base is named relative to the folder of the file that names it, not of the first drawing.
    layerPath = layerPath.parent_path() / base.value();
  }
  lookupOrder.insert(lookupOrder.end(), shared.begin(), shared.end());
}

// If no layer has the attribute, the result is an empty one, which pugixml reads as "" or as the
// caller's default.
pugi::xml_attribute Drawing::Setting(const char* name) const {
  for (const auto& layer : layers) {
    if (const pugi::xml_attribute attribute = layer->Root().attribute(name)) return attribute;
  }
  return {};
}

// Taken from the last layer, the base at the end of the chain; a recolour adds only settings and
// definitions.
std::vector<pugi::xml_node> Drawing::TopLevel() const {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xml_node child : layers.back()->Root().children()) {
    if (kDrawingElements.contains(child.name())) elements.push_back(child);
  }
  return elements;
}

std::string Drawing::Standalone(const std::string& markup) const {
  std::set<std::string> present;
  std::vector<std::string> wanted;
  const auto scan = [&](const std::string& added) {
    // pugixml prints attributes in double quotes, whichever the file used, so these prefixes
    // match. The leading space keeps out names that merely end in "id", and the href prefix below
    // also finds xlink:href.
    for (const std::string& id : NamesAfter(added, " id=\"")) present.insert(id);
    for (const std::string_view prefix : {"url(#", "href=\"#"}) {
      for (const std::string& id : NamesAfter(added, prefix)) wanted.push_back(id);
    }
  };

  std::string definitions;
  scan(markup);
  // The list grows during the loop, hence an index: markup that uses #leg adds "leg", and if the
  // leg is filled with url(#skin), scanning it adds "skin".
  for (std::size_t next = 0; next < wanted.size(); ++next) {
    // Skips what the markup or an earlier definition already holds, which prevents duplicate ids
    // and ends circular references.
    if (present.contains(wanted[next])) continue;
    const std::string definition = MarkupOf(Resolve(wanted[next]));
    definitions += definition;
    scan(definition);
  }

  std::string inherited;
  // The base's root supplies the names and the topmost layer that has each one supplies its value,
  // so a recolour can override an inherited fill.
  for (const pugi::xml_attribute attribute : layers.back()->Root().attributes()) {
    if (!IsInherited(attribute.name())) continue;
    inherited += fmt::format(" {}=\"{}\"", attribute.name(), Setting(attribute.name()).value());
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                     R"({}><defs>{}</defs>{}</svg>)",
                     inherited, definitions, markup);
}

// The first file with the id wins, which lets a recolour replace a gradient of its base by
// defining the same id.
pugi::xml_node Drawing::Resolve(const std::string& id) const {
  for (const SvgFile* file : lookupOrder) {
    if (const pugi::xml_node element = file->Find(id)) return element;
  }
  throw std::runtime_error(fmt::format("refers to #{}, which is not defined", id));
}

std::string MarkupOf(pugi::xml_node element) {
  std::ostringstream markup;
  element.print(markup, "", pugi::format_raw);
  return std::move(markup).str();
}

std::string MarkupOf(pugi::xml_node element, const std::string& transform) {
  // The copy lives in its own document, so the drawing's element keeps its id and transform.
  pugi::xml_document scratch;
  pugi::xml_node copy = scratch.append_copy(element);
  // Without its id the copy cannot be mistaken for the shared definition of the same name.
  copy.remove_attribute("id");
  copy.remove_attribute("transform");
  copy.append_attribute("transform") = transform.c_str();
  return MarkupOf(copy);
}

}  // namespace pyre
