/*
 * Turns SVG drawings into sprite recipes: standalone SVG text with its density, frame, slice and
 * cache key. LoadSources lists the files and reads them in parallel, with one SourceReader per
 * file and the SharedDefs common to them all. The root's `data-kind` decides whether a drawing
 * becomes one sprite, one sprite per named element, or a puppet's pieces with a cast shadow. All
 * three ways add their recipes through AddSprite, and Read computes the keys last.
 */
#include "Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Cache.h"
#include "Parallel.h"
#include "SvgFile.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

// Used when neither the element nor the root sets `data-density`: a frame 100 units wide then
// bakes to 75 pixels.
constexpr double kDefaultDensity = 0.75;
constexpr double kShadowDensity = 0.125;
/// The pieces' own filters are switched off: they are slow and add nothing to a blurred silhouette.
constexpr const char* kShadowMarkup = "<style>* {{ filter: none }}</style><g style='filter: url(#cast-shadow)'>{}</g>";

// Throws unless there are exactly four numbers, so callers may index 0 to 3 unchecked.
std::vector<double> FourNumbers(pugi::xml_attribute attribute) {
  std::vector<double> numbers = ParseNumbers(attribute.value());
  if (numbers.size() != 4) throw std::runtime_error(fmt::format("{} needs four numbers", attribute.name()));
  return numbers;
}

Box BoxOf(pugi::xml_attribute attribute) {
  const std::vector<double> numbers = FourNumbers(attribute);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A flag that is present counts as on whatever its value, even an empty one, unless that value is
// "false".
bool IsOn(pugi::xml_attribute flag) { return flag && std::string_view(flag.value()) != "false"; }

/// Cuts one drawing into sprites, in the way that its `data-kind` asks for.
class SourceReader {
 public:
  // With art/units/knight.svg under art, the group is "units" and the id "units/knight". Generic
  // strings keep forward slashes on every platform, so ids do not depend on where the baker runs.
  SourceReader(const fs::path& path, const fs::path& artFolder, SharedDefs& sharedDefs)
      : file(path.string()), drawing(path, sharedDefs), elements(drawing.TopLevel()) {
    fs::path relative = fs::relative(path, artFolder);
    source.group = relative.parent_path().generic_string();
    source.id = relative.replace_extension().generic_string();
  }

  // Call it once per reader, since it moves `source` out.
  Source Read() {
    const std::string kind = drawing.Setting("data-kind").value();
    if (kind.empty() || kind == "tile" || kind == "cells") {
      ReadWhole(kind);
    } else if (kind == "sheet") {
      ReadSheet();
    } else if (kind == "puppet") {
      ReadPuppet();
    } else {
      throw std::runtime_error(fmt::format("unknown data-kind '{}'", kind));
    }
    // The keys wait until here because ReadWhole and ReadPuppet still change a recipe after
    // AddSprite returns it; an earlier key would miss the frame, the flags or the shadow's
    // density. Of the slice only the size counts, 0 or 4, and the id and file are left out, so
    // sprites that differ in nothing else share a key.
    for (SpriteRecipe& sprite : source.sprites) {
      const Box frame = sprite.frame.value_or(Box());
      sprite.key =
          Cache::KeyOf(fmt::format("{} {} {} {} {} {} {} {} {}", sprite.density, frame.x, frame.y, frame.width,
                                   frame.height, sprite.slice.size(), sprite.isTile, sprite.isCells, sprite.svg));
    }
    return std::move(source);
  }

 private:
  /// A setting on `element` comes before the root's.
  SpriteRecipe& AddSprite(const std::string& id, const std::string& markup, pugi::xml_node element = {}) {
    // With the default, empty `element` pugixml returns an empty attribute, so the root's setting
    // is used.
    const auto setting = [&](const char* name) {
      return element.attribute(name) ? element.attribute(name) : drawing.Setting(name);
    };
    // The reference holds only until the next AddSprite, which may reallocate the vector.
    SpriteRecipe& sprite = source.sprites.emplace_back();
    sprite.id = id;
    sprite.file = file;
    sprite.svg = drawing.Standalone(markup);
    sprite.density = setting("data-density").as_double(kDefaultDensity);
    if (const auto frame = setting("data-frame")) sprite.frame = BoxOf(frame);
    if (const auto slice = setting("data-slice")) sprite.slice = FourNumbers(slice);
    return sprite;
  }

  void ReadWhole(const std::string& kind) {
    if (!drawing.Setting("viewBox")) throw std::runtime_error("has no viewBox");
    std::string markup;
    for (const pugi::xml_node element : elements) {
      // A portrait whose base is a puppet shows the puppet at rest.
      if (!IsOn(OriginalOf(element).attribute("data-hidden"))) markup += MarkupOf(element);
    }
    SpriteRecipe& sprite = AddSprite(source.id, markup);
    // Replaces any `data-frame` that AddSprite has already taken.
    sprite.frame = BoxOf(drawing.Setting("viewBox"));
    sprite.isTile = kind == "tile";
    sprite.isCells = kind == "cells";
  }

  void ReadSheet() {
    // Elements without an id cannot be named as sprites, so they are dropped.
    std::erase_if(elements, [](pugi::xml_node element) { return !element.attribute("id"); });
    // All layout goes first, so that one sprite can <use> another around its own 0,0.
    for (const pugi::xml_node element : elements) {
      // Only the translation is cleared: "translate(120 40) scale(2)" keeps its scale of 2. The
      // change is made in the drawing's own document, so a definition copied from there later has
      // it too.
      Affine transform = Affine::Parse(element.attribute("transform").value());
      transform.e = transform.f = 0;
      element.attribute("transform") = transform.ToString().c_str();
    }
    for (const pugi::xml_node element : elements) {
      // Assigning to a missing attribute does nothing in pugixml, so an element without a
      // transform still has none here and gets a neutral one.
      const std::string markup = MarkupOf(element, element.attribute("transform").as_string("scale(1)"));
      AddSprite(ChildId(element), markup, element);
    }
  }

  void ReadPuppet() {
    // All pieces must exist before the first Attach, since a parent may stand later in the file
    // than its child.
    for (const pugi::xml_node element : elements) source.pieces.push_back(ReadPiece(element));
    for (PuppetPiece& piece : source.pieces) Attach(piece);

    std::string silhouette;
    // ReadPiece gave one piece per element, so the same index serves both lists. `isShown` is
    // final only after Attach.
    for (std::size_t index = 0; index < elements.size(); ++index) {
      const PuppetPiece& piece = source.pieces[index];
      const bool isCast = std::string_view(OriginalOf(elements[index]).attribute("data-shadow").value()) != "none";
      if (isCast && piece.isShown && !piece.isAdditive && !piece.sprite.empty())
        silhouette += MarkupOf(elements[index]);
    }
    // Even a puppet of which nothing casts a shadow gets a shadow sprite, so its ShadowId names a
    // recipe.
    if (silhouette.empty()) silhouette = R"(<circle r="8"/>)";
    AddSprite(source.ShadowId(), fmt::format(kShadowMarkup, silhouette)).density = kShadowDensity;
  }

  PuppetPiece ReadPiece(pugi::xml_node element) {
    if (!element.attribute("id")) throw std::runtime_error(fmt::format("a top-level <{}> has no id", element.name()));
    const pugi::xml_node original = OriginalOf(element);
    // A twin's own attribute wins; what it does not set comes from the piece it repeats.
    const auto setting = [&](const char* name) {
      return (element.attribute(name) ? element : original).attribute(name);
    };
    const Affine originalPlacement = Affine::Parse(original.attribute("transform").value());
    const Affine placement = element == original ? originalPlacement : TwinTransform(element) * originalPlacement;

    PuppetPiece piece;
    piece.name = element.attribute("id").value();
    piece.parent = setting("data-parent").value();
    piece.pose = placement.Rigid();
    piece.isHidden = IsOn(setting("data-hidden"));
    piece.isAdditive = std::string_view(setting("data-blend").value()) == "add";
    // An empty <g> only marks a place: it keeps its pose, but has no sprite.
    const bool isMarker = !original.first_child() && std::string_view(original.name()) == "g";
    if (isMarker) return piece;

    // The game places, turns and mirrors the bitmap; only scale is drawn into it.
    const std::string scale = (piece.pose.Inverse() * placement).ToString();
    // A twin that differs only in place, turn or mirroring leaves the same remainder as its
    // original and shares its sprite. One scaled by 1.5 does not, and gets a sprite of its own,
    // drawn from the original's markup at the twin's scale.
    const bool hasOriginalScale = scale == (originalPlacement.Rigid().Inverse() * originalPlacement).ToString();
    piece.sprite = ChildId(hasOriginalScale ? original : element);
    if (element == original || !hasOriginalScale) AddSprite(piece.sprite, MarkupOf(original, scale), original);
    return piece;
  }

  /// The piece that a twin repeats; for any other piece, itself.
  pugi::xml_node OriginalOf(pugi::xml_node element) const {
    // Only top-level elements are searched. Without an `href` the target is empty, which no "#..."
    // equals, so the element is its own original.
    const std::string target = element.attribute("href").value();
    const auto original = std::ranges::find_if(
        elements, [&](pugi::xml_node other) { return target == fmt::format("#{}", other.attribute("id").value()); });
    return original == elements.end() ? element : *original;
  }

  // As SVG defines it for <use>, x and y move the content first and the transform applies to the
  // result.
  static Affine TwinTransform(pugi::xml_node use) {
    return Affine::Parse(use.attribute("transform").value()) *
           Affine::Translation(use.attribute("x").as_double(), use.attribute("y").as_double());
  }

  // Null for a piece without a parent. The pointer leads into `source.pieces`, so no piece may be
  // added while it is in use.
  const PuppetPiece* ParentOf(const PuppetPiece& piece) const {
    if (piece.parent.empty()) return nullptr;
    const auto parent = std::ranges::find(source.pieces, piece.parent, &PuppetPiece::name);
    if (parent == source.pieces.end()) {
      throw std::runtime_error(fmt::format("the parent '{}' of '{}' is not a piece", piece.parent, piece.name));
    }
    return &*parent;
  }

  void Attach(PuppetPiece& piece) const {
    const PuppetPiece* parent = ParentOf(piece);
    // Chosen so that the parent's pose times `localPose` gives the pose again: with no turning, a
    // piece at 110,30 under a parent at 100,50 gets 10,-20.
    piece.localPose = parent ? parent->pose.Inverse() * piece.pose : piece.pose;
    std::size_t depth = 0;
    for (const PuppetPiece* ancestor = &piece; ancestor; ancestor = ParentOf(*ancestor)) {
      // A chain longer than the number of pieces must repeat one: among three pieces, a fourth
      // step proves a circle.
      if (++depth > source.pieces.size()) throw std::runtime_error(fmt::format("'{}' is its own ancestor", piece.name));
      if (ancestor->isHidden) piece.isShown = false;
    }
  }

  std::string ChildId(pugi::xml_node element) const { return source.id + "/" + element.attribute("id").value(); }

  std::string file;
  // Must stay declared before `elements`, which is initialised from it and holds handles into its
  // documents.
  Drawing drawing;
  std::vector<pugi::xml_node> elements;
  Source source;
};

std::vector<fs::path> SourceFiles(const std::vector<fs::path>& paths) {
  std::vector<fs::path> files;
  for (const fs::path& path : paths) {
    // The set sorts a folder's files, since directory iteration has no fixed order.
    std::set<fs::path> found = {path};
    if (fs::is_directory(path)) found = {fs::recursive_directory_iterator(path), {}};
    for (const fs::path& file : found) {
      // Applies to paths given directly as well: anything but an .svg, and any defs.svg, is passed
      // over silently.
      if (file.extension() == ".svg" && file.filename() != SharedDefs::kFileName) {
        files.push_back(file.lexically_normal());
      }
    }
  }
  return files;
}

}  // namespace

std::vector<Source> LoadSources(const fs::path& artFolder, const std::vector<fs::path>& paths) {
  const std::vector<fs::path> files = SourceFiles(paths);
  SharedDefs sharedDefs(artFolder);
  // Sized beforehand, so each task writes its own slot without a lock and the results keep the
  // order of the files.
  std::vector<Source> sources(files.size());
  ParallelFor(files.size(), [&](std::size_t index) {
    try {
      sources[index] = SourceReader(files[index], artFolder, sharedDefs).Read();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", files[index].string(), error.what()));
    }
  });
  return sources;
}

}  // namespace pyre
