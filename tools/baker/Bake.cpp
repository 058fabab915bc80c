/*
 * Bakes a folder of SVG sources into atlas pages, a manifest in JSON and a few separate PNG files.
 * Bake loads the sources, sorts their sprites into atlases, and builds each atlas or recalls it
 * from the cache by a key of its contents. The atlases' manifests are then merged, and the pages
 * copied from the cache into the assets folder. Atlases hold pointers into the list of sources, so
 * that list must stay put from sorting until the last one is built. A stamp written at the very
 * end lets the next run stop early if nothing has changed.
 */
#include "Bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "Cache.h"
#include "Cores.h"
#include "Ink.h"
#include "Packer.h"
#include "Parallel.h"
#include "Rasterizer.h"
#include "Softness.h"
#include "Source.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Part of the page names that PageFile makes, which serve both as paths under the assets folder
// and as keys in the cache.
constexpr const char* kPageFolder = "art";
constexpr std::string_view kWindowIcon = "app/icon";
/// Pictures that the backend serves over HTTP, each a PNG file of its own in assets/served, not in the game's atlases.
constexpr std::string_view kServed = "served/";
constexpr const char* kStampFile = "art.stamp";
/// Part of every atlas's key: raise it when the manifest should say something else of the same pixels.
constexpr int kManifestVersion = 15;
/// In screen pixels: sprites of this area are worth drawing in parts, and how finely they are cut.
constexpr double kLargeArea = 200 * 200;
constexpr double kInkCellSide = 40;
/// A smaller one, which may be drawn stretched, is cut into this many parts along its shorter side, when that leaves
/// out at least this share of it: a ring, a rim.
constexpr int kSmallSpriteCuts = 8;
constexpr double kLeastClearShare = 0.2;
constexpr std::size_t kKeyLengthInFileName = 12;

/// Sprites that share pages: those of one folder, or a single tile.
struct Atlas {
  std::string group;
  // Point into the sources given to SortIntoAtlases, which must outlive the atlas and must not be
  // moved or erased meanwhile.
  std::vector<const SpriteRecipe*> recipes;
  std::string key;
  /// Its share of the manifest, with page numbers counted from its own first page.
  Json manifest;
};

// Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0, which would otherwise
// be written to the manifest as -0.0.
double Rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }

double ToScreen(double units) { return Rounded(units / kUnitsPerScreenPixel); }

// Left, bottom, right, top. SVG's y points down and the manifest's up, so the box's bottom,
// negated, becomes the lower edge. At two units a pixel, a box from (-6, -12) to (12, 0) gives -3,
// 0, 6, 6.
Json ScreenEdges(const Box& box) {
  return {ToScreen(box.x), ToScreen(-box.Bottom()), ToScreen(box.Right()), ToScreen(-box.y)};
}

// The parts of a picture that hold ink, or none when it should be drawn whole. A large picture
// keeps whatever parts are found, while a smaller one has to prove that they spare enough.
std::vector<PixelRect> InkOf(const SpriteRecipe& recipe, const RenderedSprite& rendered) {
  const Image& image = rendered.image;
  if (!recipe.slice.empty()) return {};
  if (ToScreen(rendered.bounds.width) * ToScreen(rendered.bounds.height) >= kLargeArea) {
    const int cellSide = static_cast<int>(std::ceil(kInkCellSide * kUnitsPerScreenPixel * recipe.density));
    return InkedParts(image, cellSide, recipe.isTile);
  }
  // A picture less than 8 pixels along its shorter side gives 0 here, which can't serve as a cell
  // size.
  const int cellSide = std::min(image.width, image.height) / kSmallSpriteCuts;
  if (cellSide < 1) return {};
  std::vector<PixelRect> parts = InkedParts(image, cellSide, recipe.isTile);
  double inked = 0;
  for (const PixelRect& part : parts) inked += double{1} * part.width * part.height;
  // Of a picture of 100 by 100 pixels, the parts may hold 8000 at most; beyond that the list is
  // dropped.
  return inked <= (1 - kLeastClearShare) * image.width * image.height ? parts : std::vector<PixelRect>{};
}

/// The alpha of a smooth white picture at the crossings of a few lines, as shares of it from the lower left.
Json AlphaGridOf(const Image& image) {
  const std::optional<AlphaLines> lines = SmoothAlphaOf(image);
  if (!lines) return {};
  Json grid = {{"columns", Json::array()}, {"rows", Json::array()}, {"alpha", Json::array()}};
  for (const int column : lines->columns) grid["columns"].push_back(Rounded((column + 0.5) / image.width));
  // The rows count down from the top but shares count up from the bottom, so they are walked
  // backwards. In a picture 40 high, row 39 becomes 1 - 39.5 / 40 = 0.0125 and comes first, and
  // the alphas follow in the same order.
  for (auto row = lines->rows.rbegin(); row != lines->rows.rend(); ++row) {
    grid["rows"].push_back(Rounded(1 - (*row + 0.5) / image.height));
    for (const int column : lines->columns) grid["alpha"].push_back(Rounded((image.At(column, *row) >> 24) / 255.0));
  }
  return grid;
}

/// Shares of a picture's corners are rounded finely enough that none moves by more than a small part of a pixel.
double RoundedFinely(double value) { return std::round(value * 1e5) / 1e5 + 0.0; }

/// The opaque cores of a sprite, in shares as for its hull.
Json CoresOf(const SpriteRecipe& recipe, const OpaqueTexels& page, const PixelRect& rect) {
  // Stays null when there are no cores, by which DescribeSprite knows to leave the field out.
  Json cores;
  for (const std::vector<Point>& core : SpriteCoresOf(recipe, page, rect)) {
    Json& corners = cores.emplace_back();
    for (const auto& [x, y] : core) {
      corners.push_back(RoundedFinely(x / rect.width));
      // Cores are measured from the top of the sprite's rect, shares from its bottom: a corner 10
      // down in a rect 40 high becomes 0.75.
      corners.push_back(RoundedFinely(1 - y / rect.height));
    }
  }
  return cores;
}

// Optional fields appear only where they say something, so a reader has to supply the default for
// each missing one. `page` counts within the atlas until MergeManifests shifts it.
Json DescribeSprite(const SpriteRecipe& recipe, const RenderedSprite& rendered, std::size_t page, const PixelRect& rect,
                    const OpaqueTexels& opaque) {
  const Box& bounds = rendered.bounds;
  Json sprite = {{"page", page},
                 {"rect", {rect.x, rect.y, rect.width, rect.height}},
                 {"bounds", ScreenEdges(bounds)},
                 {"frame", ScreenEdges(recipe.frame.value_or(bounds))}};
  // push_back creates the list on first use, so an unsliced sprite gets no field at all.
  for (const double inset : recipe.slice) sprite["slice"].push_back(ToScreen(inset));
  if (IsOpaque(rendered.image)) sprite["opaque"] = true;
  // At most one of these three descriptions is written, the simplest that fits: blank, then a
  // ramp, then a grid of alphas.
  if (IsBlank(rendered.image)) {
    sprite["blank"] = true;
  } else if (const auto ramp = RampOf(rendered.image)) {
    sprite["ramp"] = {Rounded((*ramp)[0]), Rounded((*ramp)[1])};
  } else if (recipe.slice.empty() && !recipe.isTile) {
    if (Json grid = AlphaGridOf(rendered.image); !grid.is_null()) sprite["alphaGrid"] = std::move(grid);
  }
  // Comes after the alpha grid, since a picture that has one gets neither hull nor hole.
  if (!sprite.contains("opaque") && !sprite.contains("alphaGrid") && recipe.slice.empty() && !recipe.isTile) {
    const Image& image = rendered.image;
    for (const auto& [x, y] : InkHullOf(image)) {
      sprite["hull"].push_back(Rounded(x / image.width));
      sprite["hull"].push_back(Rounded(1 - y / image.height));
    }
    for (const auto& [x, y] : InkHoleOf(image)) {
      sprite["hole"].push_back(Rounded(x / image.width));
      sprite["hole"].push_back(Rounded(1 - y / image.height));
    }
  }
  if (Json cores = CoresOf(recipe, opaque, rect); !cores.is_null()) sprite["cores"] = std::move(cores);
  for (const PixelRect& part : InkOf(recipe, rendered))
    sprite["ink"].push_back({part.x, part.y, part.width, part.height});
  if (const int softness = SoftnessOf(rendered.image, recipe.isTile); softness > 1) sprite["softness"] = softness;
  return sprite;
}

// Poses are turned from y down to y up, so both the vertical offset and the angle change sign: a
// piece at (20, -10) turned by 90 degrees is stored at (10, 5) with -90, at two units a pixel.
Json DescribePuppet(const Source& source) {
  Json puppet = {{"shadow", source.ShadowId()}};
  for (const PuppetPiece& piece : source.pieces) {
    puppet["pieces"].push_back({{"name", piece.name},
                                {"parent", piece.parent},
                                {"sprite", piece.sprite},
                                {"position", {ToScreen(piece.localPose.e), ToScreen(-piece.localPose.f)}},
                                {"rotation", Rounded(-piece.localPose.Degrees())},
                                {"mirrored", piece.localPose.IsMirrored()},
                                {"hidden", piece.isHidden},
                                {"additive", piece.isAdditive}});
  }
  return puppet;
}

// Must cover whatever the pages and the manifest depend on, because an atlas whose key is found in
// the cache isn't rendered again. The slice is listed since it goes into the manifest.
std::string KeyOf(const Atlas& atlas) {
  std::string contents = fmt::format("{} {}", kManifestVersion, atlas.group);
  for (const SpriteRecipe* recipe : atlas.recipes) {
    contents += fmt::format("\n{} {} {}", recipe->id, recipe->key, fmt::join(recipe->slice, " "));
  }
  return Cache::KeyOf(contents);
}

/// Art that the game draws by turns shares an atlas, whatever its folder, so that one call draws it all: a battle's
/// shots, sparks and shadows, and the icons that its interface lays over one another. Each folder takes its
/// subfolders along.
constexpr std::string_view kEffects = "effects";
constexpr std::pair<std::string_view, std::string_view> kSharedAtlases[] = {
    {"pickups", kEffects}, {"shots", kEffects}, {"summons", kEffects}, {"hud", "icons"}, {"skills", "icons"}};

// Looks at the atlas names on the right of the pairs, not at the folders: `effects` and `icons`
// are shared, while `shots` is never a group by the time it is asked for.
bool IsShared(std::string_view group) {
  return std::ranges::any_of(kSharedAtlases, [&](const auto& shared) { return shared.second == group; });
}

std::string GroupOf(const SpriteRecipe& recipe, const Source& source) {
  // Checked first, so that a puppet's shadow joins the effects whatever folder the puppet is in.
  if (!source.pieces.empty() && recipe.id == source.ShadowId()) return std::string(kEffects);
  for (const auto& [folder, atlas] : kSharedAtlases) {
    const std::string_view group = source.group;
    // The prefix has to end at a folder's end: `hud` and `hud/bars` match, `hudson` doesn't.
    if (group.starts_with(folder) && (group.size() == folder.size() || group[folder.size()] == '/')) {
      return std::string(atlas);
    }
  }
  return source.group;
}

std::vector<Atlas> SortIntoAtlases(const std::vector<Source>& sources) {
  std::map<std::string, Atlas> byName;
  std::set<std::string> ids;
  for (const Source& source : sources) {
    for (const SpriteRecipe& recipe : source.sprites) {
      // The merged manifest is keyed by id, so a second sprite of the same name would silently
      // replace the first.
      if (!ids.insert(recipe.id).second) {
        throw std::runtime_error(fmt::format("{}: there is another sprite {}", recipe.file, recipe.id));
      }
      const std::string group = GroupOf(recipe, source);
      // A tile gets an atlas to itself under its id. The slash after a group's name keeps a folder
      // apart from a tile that has the same name.
      Atlas& atlas = byName[recipe.isTile ? recipe.id : group + "/"];
      atlas.group = group;
      atlas.recipes.push_back(&recipe);
    }
  }
  std::vector<Atlas> atlases;
  // The map yields the atlases in order of name, so equal sources give equal page numbers. Keys
  // are made only now, when each atlas has all its recipes.
  for (auto& [name, atlas] : byName) {
    atlas.key = KeyOf(atlas);
    atlases.push_back(std::move(atlas));
  }
  return atlases;
}

/// A page's name holds its atlas's key, so a file that exists is up to date.
std::string PageFile(const Atlas& atlas, std::size_t page) {
  std::string name = atlas.group;
  std::ranges::replace(name, '/', '-');
  return fmt::format("{}/{}-{}-{}.png", kPageFolder, name, page, atlas.key.substr(0, kKeyLengthInFileName));
}

/// Packs the atlas and puts its pages, then its manifest, in the cache.
void Build(Atlas& atlas, const Cache& cache) {
  const std::vector<RenderedSprite> sprites = RenderSprites(atlas.recipes, cache);
  std::vector<const Image*> images;
  for (const RenderedSprite& sprite : sprites) images.push_back(&sprite.image);
  // The first recipe speaks for the whole atlas, because a tile is alone in its own.
  const bool isTile = atlas.recipes.front()->isTile;
  const Image& first = *images.front();
  const std::vector<PackedPage> pages =
      isTile ? std::vector<PackedPage>{{first, {{0, {0, 0, first.width, first.height}}}}} : PackPages(images);
  if (!isTile && IsShared(atlas.group) && pages.size() > 1) {
    throw std::runtime_error(
        fmt::format("the {} atlas no longer fits one page, and a battle would draw it in many more "
                    "calls: give its largest art a lower data-density",
                    atlas.group));
  }

  // Optional, so that the slots exist before the parallel jobs fill them; each job touches only
  // its own.
  std::vector<std::optional<OpaqueTexels>> opaque(pages.size());
  ParallelFor(pages.size(), [&](std::size_t page) {
    const Image& image = pages[page].image;
    opaque[page].emplace(image, !isTile && OpaqueTexels::HasCopies(image.width, image.height));
  });
  struct Placed {
    std::size_t page;
    std::size_t index;
    PixelRect rect;
  };
  // Lists the sprites of all pages in one row, so that describing them can be spread evenly over
  // the threads, not page by page.
  std::vector<Placed> placed;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    atlas.manifest["pages"].push_back({{"file", PageFile(atlas, page)},
                                       {"group", atlas.group},
                                       {"width", pages[page].image.width},
                                       {"height", pages[page].image.height},
                                       {"repeat", isTile}});
    for (const auto& [index, rect] : pages[page].placements)
      placed.push_back({page, static_cast<std::size_t>(index), rect});
  }
  std::vector<Json> described(placed.size());
  ParallelFor(placed.size(), [&](std::size_t at) {
    const auto& [page, index, rect] = placed[at];
    described[at] = DescribeSprite(*atlas.recipes[index], sprites[index], page, rect, *opaque[page]);
  });
  // Collected on one thread, since inserting into a JSON object from several at once would be a
  // data race.
  for (std::size_t at = 0; at < placed.size(); ++at) {
    atlas.manifest["sprites"][atlas.recipes[placed[at].index]->id] = std::move(described[at]);
  }
  // The pages go into the cache before the manifest. BuildOrRecall takes a stored manifest as
  // proof that the atlas is finished, so a bake cut short between the two is simply repeated.
  ParallelFor(pages.size(), [&](std::size_t page) { cache.Store(PageFile(atlas, page), pages[page].image.ToPng()); });
  cache.Store(atlas.key, atlas.manifest.dump());
}

void BuildOrRecall(Atlas& atlas, const Cache& cache) {
  if (const std::optional<std::string> stored = cache.Find(atlas.key)) {
    atlas.manifest = Json::parse(*stored);
  } else {
    Build(atlas, cache);
  }
}

Json MergeManifests(const std::vector<Atlas>& atlases, const std::vector<Source>& sources) {
  Json manifest = {{"pages", Json::array()}, {"sprites", Json::object()}, {"puppets", Json::object()}};
  for (const Atlas& atlas : atlases) {
    // Page numbers are shifted by the pages already merged: after an atlas of two pages, the next
    // one's page 0 becomes 2.
    const std::size_t firstPage = manifest["pages"].size();
    for (const Json& page : atlas.manifest["pages"]) manifest["pages"].push_back(page);
    for (const auto& [id, sprite] : atlas.manifest["sprites"].items()) {
      manifest["sprites"][id] = sprite;
      manifest["sprites"][id]["page"] = firstPage + sprite["page"].get<std::size_t>();
    }
  }
  for (const Source& source : sources) {
    if (!source.pieces.empty()) manifest["puppets"][source.id] = DescribePuppet(source);
  }
  return manifest;
}

/// Copies in the pages that are missing and removes those no longer used.
void InstallPages(const Json& pages, const fs::path& assetsFolder, const Cache& cache) {
  fs::create_directories(assetsFolder / kPageFolder);
  // Starts with everything in the folder; what remains after the loop belongs to no page.
  std::set<fs::path> stale(fs::directory_iterator(assetsFolder / kPageFolder), {});
  for (const Json& page : pages) {
    const std::string file = page["file"];
    // erase returns 1 if the file was there. The name holds the key of its contents, so such a
    // file needn't be compared or rewritten.
    if (stale.erase(assetsFolder / file)) continue;
    const std::optional<std::string> bytes = cache.Find(file);
    if (!bytes) throw std::runtime_error(fmt::format("the bake cache has lost {}; delete the cache", file));
    WriteFile(assetsFolder / file, *bytes);
  }
  for (const fs::path& file : stale) fs::remove(file);
}

// Does nothing when the art has no such source. The icon stays among the sources, so it is in an
// atlas as well.
void InstallWindowIcon(const std::vector<Source>& sources, const fs::path& assetsFolder, const Cache& cache) {
  const auto icon = std::ranges::find(sources, kWindowIcon, &Source::id);
  if (icon == sources.end()) return;
  WriteFile(assetsFolder / "icon.png", RenderSprites({&icon->sprites.front()}, cache).front().image.ToPng());
}

/// Writes each served picture as served/FOLDER/NAME.png, and removes those no longer made.
void InstallServedPictures(const std::vector<Source>& served, const fs::path& assetsFolder, const Cache& cache) {
  std::vector<const SpriteRecipe*> recipes;
  // Only the first sprite of a served source is written, so each needs at least one; Bake sees to
  // that when it picks them.
  for (const Source& source : served) recipes.push_back(&source.sprites.front());
  const std::vector<RenderedSprite> pictures = RenderSprites(recipes, cache);
  std::set<fs::path> stale;
  if (fs::exists(assetsFolder / kServed))
    for (const auto& file : fs::recursive_directory_iterator(assetsFolder / kServed))
      if (file.is_regular_file()) stale.insert(file.path());
  for (std::size_t i = 0; i < served.size(); ++i) {
    // The id starts with `served/`, so the file lands in the folder that was just searched for
    // stale ones.
    const fs::path file = assetsFolder / (served[i].id + ".png");
    fs::create_directories(file.parent_path());
    WriteFile(file, pictures[i].image.ToPng());
    stale.erase(file);
  }
  for (const fs::path& file : stale) fs::remove(file);
}

/// Changes with any source, and with the baker itself.
std::string StampOf(const fs::path& artFolder) {
  std::string contents = fmt::format("{}", fs::last_write_time("/proc/self/exe").time_since_epoch().count());
  // The set sorts the paths, because a folder is listed in no particular order and the stamp must
  // not depend on it. Names count as well as contents, so renaming a source changes the stamp.
  for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(artFolder), {})) {
    if (file.extension() == ".svg")
      contents += file.lexically_relative(artFolder).string() + ReadFile(file).value_or("");
  }
  return Cache::KeyOf(contents);
}

}  // namespace

void Bake(const fs::path& artFolder, const fs::path& assetsFolder, const Cache& cache) {
  const std::string stamp = StampOf(artFolder);
  const bool isInstalled = fs::exists(assetsFolder / "art.json") && fs::exists(assetsFolder / kPageFolder);
  // Without a stamp file the comparison fails and the bake goes ahead, as it does when the
  // manifest or the page folder has been deleted.
  if (isInstalled && ReadFile(assetsFolder / kStampFile) == stamp) return;
  // Removed before any work, so that a bake that throws midway isn't taken for a finished one next
  // time.
  fs::remove(assetsFolder / kStampFile);

  std::vector<Source> sources = LoadSources(artFolder, {artFolder});
  std::vector<Source> served;
  // Served sources leave the list before sorting: erase moves the later elements, which would
  // break the atlases' pointers.
  for (auto source = sources.begin(); source != sources.end();) {
    if (source->id.starts_with(kServed) && !source->sprites.empty()) {
      served.push_back(std::move(*source));
      source = sources.erase(source);
    } else {
      ++source;
    }
  }
  std::vector<Atlas> atlases = SortIntoAtlases(sources);
  // Each job changes only its own atlas; the sources and the cache object are shared as const.
  ParallelFor(atlases.size(), [&](std::size_t index) { BuildOrRecall(atlases[index], cache); });

  const Json manifest = MergeManifests(atlases, sources);
  InstallPages(manifest["pages"], assetsFolder, cache);
  WriteFile(assetsFolder / "art.json", manifest.dump());
  InstallWindowIcon(sources, assetsFolder, cache);
  InstallServedPictures(served, assetsFolder, cache);
  // Last of all, once everything that the stamp vouches for is in place.
  WriteFile(assetsFolder / kStampFile, stamp);
}

}  // namespace pyre
