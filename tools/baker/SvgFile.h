#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace pyre {

/// One parsed SVG file, with its generators expanded and its elements indexed by id.
class SvgFile {
 public:
  explicit SvgFile(const std::filesystem::path& path);

  pugi::xml_node Root() const { return document.document_element(); }
  /// An empty node if the file has no such id.
  pugi::xml_node Find(const std::string& id) const;

 private:
  void Index(pugi::xml_node element);

  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> elements;
};

/// The `defs.svg` files of an art folder, each read once. Safe to use from several threads.
class SharedDefs {
 public:
  static constexpr const char* kFileName = "defs.svg";

  explicit SharedDefs(const std::filesystem::path& artFolder);

  /// The files that serve `source`, nearest first.
  std::vector<const SvgFile*> Serving(const std::filesystem::path& source);

 private:
  std::filesystem::path artFolder;
  std::mutex mutex;
  std::map<std::filesystem::path, std::unique_ptr<SvgFile>> byFolder;
};

/// A source as its artist means it: the drawing (of its `data-base`, for a recolour) and all that it may refer to.
class Drawing {
 public:
  Drawing(const std::filesystem::path& path, SharedDefs& sharedDefs);

  /// The root's attribute; a recolour's own comes before its base's.
  pugi::xml_attribute Setting(const char* name) const;
  /// The elements directly under the root that draw something.
  std::vector<pugi::xml_node> TopLevel() const;
  /// A complete SVG document of `markup` and of just the definitions that it needs.
  std::string Standalone(const std::string& markup) const;

 private:
  pugi::xml_node Resolve(const std::string& id) const;

  std::vector<std::unique_ptr<SvgFile>> layers;
  /// The files named by `data-uses`.
  std::vector<std::unique_ptr<SvgFile>> borrowed;
  std::vector<const SvgFile*> lookupOrder;
};

std::string MarkupOf(pugi::xml_node element);
/// The element's markup with another transform in place of its own.
std::string MarkupOf(pugi::xml_node element, const std::string& transform);

}  // namespace pyre
