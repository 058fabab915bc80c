/*
 * Turns SVG recipes into images with librsvg, several at a time, and keeps the results in a cache
 * under each recipe's key. On a miss, a recipe without a frame is measured, drawn with a growing
 * margin until its border is clear, and trimmed to its ink; one with a frame is drawn over exactly
 * that frame. Bounds stay in the drawing's units and the density turns them into pixels, so an
 * image and its bounds have to change together.
 */
#include "Rasterizer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Cache.h"
#include "Parallel.h"
#include "Source.h"

namespace pyre {
namespace {

constexpr int kMaxSide = 4090;
/// Sprites up to this many pixels are drawn at double size and averaged, which smooths the filters' outlines.
constexpr int kMaxSupersampledArea = 260 * 260;
/// Room left around the shapes for what filters add; it is widened while the drawing touches the edge.
constexpr double kFirstMargin = 12;
constexpr double kLastMargin = 400;
constexpr double kMarginGrowth = 3;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error: the message is copied before the error is freed, and the caller
// must not use it afterwards.
void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

/// Parses the document with further attributes on its root.
SvgHandle Open(std::string svg, const std::string& attributes) {
  // The first space in the text has to be the one after the root's tag name, so nothing containing
  // a space may precede it.
  svg.insert(svg.find(' '), " " + attributes);
  GError* error = nullptr;
  SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                   g_object_unref);
  ThrowIfSet(error);
  return handle;
}

/// The extent of the shapes and their strokes, before filters.
Box ShapeBounds(const std::string& svg) {
  // Filters run on surfaces of the viewport's size, so a tiny one makes measuring cheap.
  constexpr RsvgRectangle kViewport = {0, 0, 4, 4};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Open(svg, R"(overflow="visible")").get(), nullptr, &kViewport, &ink, nullptr,
                                     &error);
  ThrowIfSet(error);
  return {ink.x, ink.y, ink.width, ink.height};
}

// Stretches the region over the whole image. Rounding to whole pixels can alter the proportions
// slightly, and without "none" the drawing would then be fitted inside with a gap at two sides.
Image DrawAtSize(const std::string& svg, const Box& region, int width, int height) {
  const SvgHandle handle = Open(svg, fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")", region.x,
                                                 region.y, region.width, region.height));
  const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  Image image(width, height);
  GError* error = nullptr;
  rsvg_handle_render_document(handle.get(), CanvasOn(image).get(), &viewport, &error);
  ThrowIfSet(error);
  return image;
}

Image Draw(const SpriteRecipe& recipe, const Box& region) {
  const int width = static_cast<int>(std::lround(region.width * recipe.density));
  const int height = static_cast<int>(std::lround(region.height * recipe.density));
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw std::runtime_error(fmt::format("would be {} by {} pixels", width, height));
  }
  // The side limit applies to the final size, not the doubled one. At density 2, a region of 130
  // by 130 units makes 260 by 260 pixels, just within the limit, so it is drawn at 520 by 520 and
  // halved.
  if (width * height > kMaxSupersampledArea) return DrawAtSize(recipe.svg, region, width, height);
  return DrawAtSize(recipe.svg, region, 2 * width, 2 * height).Halved();
}

// Grows the box outwards to whole pixels counted from the origin, so that Draw's rounding does not
// shift its edges. At density 2, a left edge of -3.3 becomes floor(-6.6) / 2 = -3.5.
Box SnappedToPixels(const Box& box, double density) {
  const double left = std::floor(box.x * density) / density;
  const double top = std::floor(box.y * density) / density;
  return {left, top, std::ceil(box.Right() * density) / density - left,
          std::ceil(box.Bottom() * density) / density - top};
}

RenderedSprite DrawUnframed(const SpriteRecipe& recipe) {
  const Box shapes = ShapeBounds(recipe.svg);
  for (double margin = kFirstMargin;; margin *= kMarginGrowth) {
    const Box region = SnappedToPixels(shapes.Grown(margin), recipe.density);
    Image image = Draw(recipe, region);
    // The margins tried are 12, 36, 108 and 324 units; the next, 972, would pass the last margin,
    // so the fourth drawing is accepted even if it touches the edge.
    if (image.IsBorderClear() || margin * kMarginGrowth > kLastMargin) return {std::move(image), region};
  }
}

RenderedSprite Trimmed(const RenderedSprite& sprite) {
  const PixelRect area = sprite.image.InkedArea();
  if (area.width == 0) throw std::runtime_error("draws nothing");
  // Units per pixel come from the real image size, which holds even where a frame's size was
  // rounded. With 0.5 units per pixel, cutting 4 columns off the left moves the left bound by 2.
  const double unitsX = sprite.bounds.width / sprite.image.width;
  const double unitsY = sprite.bounds.height / sprite.image.height;
  return {sprite.image.Cropped(area),
          {sprite.bounds.x + area.x * unitsX, sprite.bounds.y + area.y * unitsY, area.width * unitsX,
           area.height * unitsY}};
}

RenderedSprite Render(const SpriteRecipe& recipe) {
  if (!recipe.frame) return Trimmed(DrawUnframed(recipe));
  RenderedSprite whole = {Draw(recipe, *recipe.frame), *recipe.frame};
  // Tiles, cells and sliced sprites keep their full frame, clear edges included, and so may also
  // be empty, which Trimmed reports as an error.
  return recipe.isTile || recipe.isCells || !recipe.slice.empty() ? whole : Trimmed(whole);
}

/// What precedes the pixels in a cache entry.
struct StoredHeader {
  Box bounds;
  int width;
  int height;
};

// The header is written as it lies in memory, so changing its fields or those of Box changes the
// format of the entries.
std::string Serialize(const RenderedSprite& sprite) {
  const StoredHeader header = {sprite.bounds, sprite.image.width, sprite.image.height};
  const std::vector<std::uint32_t>& pixels = sprite.image.pixels;
  return std::string(reinterpret_cast<const char*>(&header), sizeof header)
      .append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof pixels[0]);
}

std::optional<RenderedSprite> Deserialize(const std::string& bytes) {
  StoredHeader header;
  if (bytes.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  const std::size_t pixelBytes = bytes.size() - sizeof header;
  // An entry of the wrong length counts as a miss: 10 by 20 pixels need exactly 800 bytes after
  // the header.
  if (pixelBytes != sizeof(std::uint32_t) * header.width * header.height) return std::nullopt;
  RenderedSprite sprite = {Image(header.width, header.height), header.bounds};
  std::memcpy(sprite.image.pixels.data(), bytes.data() + sizeof header, pixelBytes);
  return sprite;
}

// Entries are found by key alone, so the key has to differ whenever anything that affects the
// drawing does. An unreadable entry falls through to a new rendering, stored under the same key.
RenderedSprite RenderOrRecall(const SpriteRecipe& recipe, const Cache& cache) {
  if (const std::optional<std::string> bytes = cache.Find(recipe.key)) {
    if (auto stored = Deserialize(*bytes)) return std::move(*stored);
  }
  RenderedSprite sprite = Render(recipe);
  cache.Store(recipe.key, Serialize(sprite));
  return sprite;
}

}  // namespace

std::vector<RenderedSprite> RenderSprites(const std::vector<const SpriteRecipe*>& recipes, const Cache& cache) {
  std::vector<RenderedSprite> sprites(recipes.size());
  ParallelFor(recipes.size(), [&](std::size_t index) {
    const SpriteRecipe& recipe = *recipes[index];
    try {
      // Each call writes only its own element of a vector sized beforehand, so no lock is needed
      // and results keep the order of the recipes. The cache is used from several threads at once.
      sprites[index] = RenderOrRecall(recipe, cache);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {} {}", recipe.file, recipe.id, error.what()));
    }
  });
  return sprites;
}

}  // namespace pyre
