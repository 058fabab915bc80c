/*
 * Measures which pictures fill the screen in one frame's draw list, and how much of that drawing
 * is hidden beneath solid parts of later pictures. Look goes through the triangles in drawing
 * order, names the sprite under each, samples its cores and has CountLayers stack it on a grid of
 * cells. Once the stacks are complete it shares out the hidden layers among the pictures. ToJson
 * reports the last Look, whose results the next one clears.
 */
#include "dev/PeakPictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/ConvexShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageCopies.h"

namespace pyre {
namespace {

/// A triangle's cores are sampled at points spread over it, by their weights at its corners in steps of a share
/// that keeps them about this many pixels apart, within bounds.
constexpr float kPixelsApart = 4;
// A triangle gets (parts + 1) * (parts + 2) / 2 points, so these bounds give from 28 to 4753.
constexpr int kFewestParts = 6;
constexpr int kMostParts = 96;
/// What lies under the cores is counted on a grid of cells of this many pixels, at their middles.
constexpr float kCellPixels = 8;

// Sides below zero count as zero; otherwise two negative ones would multiply to a positive area.
float Area(const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); }

/// From a point of a page's texture, perhaps on one of its copies, to pixels on the page itself.
Vec2 OnPage(const ArtPage& page, Vec2 uv) {
  const glm::ivec2 size(page.width, page.height);
  // Keeps the part after the whole number: 2.25 on a page 512 wide is pixel 128, and -0.25 wraps
  // to 0.75.
  if (page.repeats) return (uv - glm::floor(uv)) * Vec2(size);
  const Vec2 texel = uv * Vec2(pageCopies::TextureSize(size));
  if (texel.y < size.y) return texel;
  // The test below has no upper bounds, so the order decides where a point lies past both corners:
  // the smaller copy gets it.
  for (const int copy : {2, 1}) {
    const Vec2 corner = pageCopies::ToTexture(size, copy).Point({0, 0}) * Vec2(pageCopies::TextureSize(size));
    // Copy 2 is a quarter of the page's size, so 10 texels from its corner are 40 pixels on the
    // page. One texel of slack takes in points just outside the corner.
    if (texel.x >= corner.x - 1 && texel.y >= corner.y - 1) return (texel - corner) * float(1 << copy);
  }
  return texel;
}

/// Shares of the sprite from its lower left.
Vec2 InSprite(const Sprite& sprite, Vec2 onPage) {
  const Vec2 share = onPage / sprite.pageSize;
  // With a sprite from 0.25 to 0.5 of the page, a point at 0.3 gives 0.2. Points outside the
  // sprite give shares below 0 or above 1.
  return (share - sprite.uv.min) / (sprite.uv.max - sprite.uv.min);
}

}  // namespace

const Sprite* PeakPictures::SpriteAt(int page, float x, float y) {
  // Sorts the catalogue's sprites by page on first use and keeps the lists for later calls.
  if (byPage.empty()) {
    const ArtCatalog& catalog = Service<ArtCatalog>();
    byPage.resize(catalog.Pages().size());
    for (const Sprite* sprite : catalog.SpritesLike("*")) {
      if (sprite->page < std::ssize(byPage)) byPage[sprite->page].push_back(sprite);
    }
  }
  if (page < 0 || page >= std::ssize(byPage)) return nullptr;
  // The first sprite whose rectangle holds the point wins, edges included. Null means that none
  // does.
  for (const Sprite* sprite : byPage[page]) {
    const Vec2 share = InSprite(*sprite, {x, y});
    if (share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1) return sprite;
  }
  return nullptr;
}

bool PeakPictures::InCores(const Sprite& sprite, int page, Vec2 uv) const {
  const Vec2 share = InSprite(sprite, OnPage(Service<ArtCatalog>().Pages().at(page), uv));
  return std::ranges::any_of(sprite.cores, [&](const auto& core) { return ConvexHolds(core, share); });
}

// Adds one triangle to the cells whose middles it covers. Calls must come in drawing order, since
// a cell's layer count stands for what already lies beneath.
void PeakPictures::CountLayers(const DrawList& list, const Triangle& triangle, const Rect& clip, const Sprite* sprite,
                               int page, Covered& covered) {
  const auto& [a, b, c] = triangle;
  // From pixels to the view's units: at 100 pixels per unit a cell is 0.08 wide.
  const Vec2 cellSize(kCellPixels / list.pixelsPerUnit);
  const Rect bounds = Rect{glm::min(a->position, glm::min(b->position, c->position)),
                           glm::max(a->position, glm::max(b->position, c->position))}
                          .Intersection(clip)
                          .Intersection(list.view);
  if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return;
  const glm::ivec2 low = glm::ivec2(glm::floor((bounds.min - list.view.min) / cellSize));
  const glm::ivec2 high = glm::ivec2(glm::ceil((bounds.max - list.view.min) / cellSize));
  const auto across = [](Vec2 from, Vec2 to, Vec2 point) {
    return (to - from).x * (point - from).y - (to - from).y * (point - from).x;
  };
  // Twice the signed area. Dividing by it makes the weights positive inside the triangle whichever
  // way its corners turn; it must not be zero, and Look skips flat triangles.
  const float whole = across(a->position, b->position, c->position);
  const bool hasCores = sprite && !sprite->cores.empty();
  const bool isOpaque = sprite && sprite->opaque;
  for (int row = std::max(low.y, 0); row < std::min(high.y, grid.y); ++row) {
    for (int column = std::max(low.x, 0); column < std::min(high.x, grid.x); ++column) {
      const Vec2 point = list.view.min + (Vec2(column, row) + 0.5f) * cellSize;
      const float u = across(b->position, c->position, point) / whole;
      const float v = across(c->position, a->position, point) / whole;
      const float w = 1 - u - v;
      if (u < 0 || v < 0 || w < 0 || !clip.Contains(point)) continue;
      const std::size_t cell = static_cast<std::size_t>(row) * grid.x + column;
      if (isOpaque) underOpaque[cell] = layers[cell];
      // Noted before the triangle itself is counted: over 3 layers this stores 3, and the cell
      // then has 4. A later core overwrites it with a higher number, so the topmost core decides.
      if (hasCores && InCores(*sprite, page, a->uv * u + b->uv * v + c->uv * w)) underCores[cell] = layers[cell];
      ++layers[cell];
      // Keeps one entry per layer, from the bottom up, which the last loop of Look relies on. The
      // pointers lead into pictures, whose entries must stay in place while names are added.
      drawnAt[cell].push_back(&covered);
    }
  }
}

void PeakPictures::Look(const DrawList& list, double at) {
  pictures.clear();
  seconds = at;
  overdraw = list.Overdraw();
  // Rounded up so that a partly filled edge gets cells too. A view of 1920 by 1080 pixels makes
  // 240 by 135.
  grid = glm::ivec2(glm::ceil(list.view.Size() * list.pixelsPerUnit / kCellPixels));
  layers.assign(static_cast<std::size_t>(grid.x) * grid.y, 0);
  underCores.assign(layers.size(), 0);
  underOpaque.assign(layers.size(), 0);
  drawnAt.assign(layers.size(), {});
  const ArtCatalog& catalog = Service<ArtCatalog>();
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  const double view = Area(list.view);
  for (const DrawList::Batch& batch : list.Batches()) {
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
      const std::array corners{&vertices[batch.indices[first]], &vertices[batch.indices[first + 1]],
                               &vertices[batch.indices[first + 2]]};
      const Vec2 a = corners[0]->position, b = corners[1]->position, c = corners[2]->position;
      const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      const float whole = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
      if (whole <= 0) continue;
      // An estimate in views: the triangle's area, cut by the share of its bounding box that the
      // clip leaves. An area of 2, half clipped, in a view of 100 is 0.01.
      const double screens = whole * Area(bounds.Intersection(batch.clip)) / Area(bounds) / view;

      // The middle picks the sprite, as a corner may lie on an edge that a neighbour shares.
      const Vec2 middleUv = (corners[0]->uv + corners[1]->uv + corners[2]->uv) / 3.0f;
      const Sprite* sprite = nullptr;
      if (batch.texture >= 0 && middleUv != pageCopies::kWhiteCorner) {
        const ArtPage& page = catalog.Pages().at(batch.texture);
        const Vec2 middle = OnPage(page, middleUv);
        sprite = SpriteAt(batch.texture, middle.x, middle.y);
      }
      const std::string name = sprite                                     ? sprite->id
                               : batch.texture == DrawList::kGlyphTexture ? "(text)"
                               : batch.texture == DrawList::kPlainTexture || middleUv == pageCopies::kWhiteCorner
                                   ? "(plain colour)"
                                   : "(unknown)";
      Covered& covered = pictures[name];
      covered.screens += screens;
      // Done before the test for cores, because pictures without any still lie under others.
      CountLayers(list, {corners[0], corners[1], corners[2]}, batch.clip, sprite, batch.texture, covered);
      if (!sprite || sprite->cores.empty()) continue;
      int inCores = 0;
      int points = 0;
      const ArtPage& page = catalog.Pages().at(batch.texture);
      const float side = std::sqrt(whole) * list.pixelsPerUnit;
      // Takes the side of a square of the same area: 200 pixels make 50 parts, while 20 would make
      // 5 and are raised to 6.
      const int parts = std::clamp(static_cast<int>(side / kPixelsApart), kFewestParts, kMostParts);
      for (int i = 0; i <= parts; ++i) {
        // Stopping at i + j = parts keeps the third weight from going below zero, so the points
        // stay in the triangle.
        for (int j = 0; i + j <= parts; ++j) {
          const float u = float(i) / parts, v = float(j) / parts, w = 1 - u - v;
          const Vec2 uv = corners[0]->uv * u + corners[1]->uv * v + corners[2]->uv * w;
          const Vec2 share = InSprite(*sprite, OnPage(page, uv));
          ++points;
          if (std::ranges::any_of(sprite->cores, [&](const auto& core) { return ConvexHolds(core, share); })) ++inCores;
        }
      }
      covered.inCores += screens * inCores / points;
    }
  }
  // Has to wait for the last batch, when the topmost core of a cell is known. With 3 layers under
  // it, the first three entries are hidden, and each adds one cell's share of the view to its
  // picture.
  for (std::size_t cell = 0; cell < drawnAt.size(); ++cell) {
    for (int layer = 0; layer < underCores[cell]; ++layer) drawnAt[cell][layer]->underCores += 1.0 / drawnAt.size();
  }
}

std::string PeakPictures::ToJson(std::size_t most) const {
  std::vector<std::pair<std::string, Covered>> sorted(pictures.begin(), pictures.end());
  std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.screens > b.second.screens; });
  // Totals take in the pictures that the limit on rows leaves out.
  Covered all;
  for (const auto& [name, covered] : sorted) {
    all.screens += covered.screens;
    all.inCores += covered.inCores;
  }
  std::vector<std::string> rows;
  for (std::size_t index = 0; index < std::min(most, sorted.size()); ++index) {
    const auto& [name, covered] = sorted[index];
    rows.push_back(fmt::format(R"({{"picture":"{}","screens":{:.3f},"in_cores":{:.3f},"under_cores":{:.3f}}})", name,
                               covered.screens, covered.inCores, covered.underCores));
  }
  double underCoresAlone = 0;
  double underEither = 0;
  for (std::size_t cell = 0; cell < layers.size(); ++cell) {
    underCoresAlone += underCores[cell];
    // Both counts start at the bottom of the stack, so the larger includes the smaller: 3 under
    // cores and 5 under an opaque sprite make 5, not 8.
    underEither += std::max(underCores[cell], underOpaque[cell]);
  }
  // At least 1, so that an empty grid does not divide by zero.
  const double cells = std::max<std::size_t>(layers.size(), 1);
  return fmt::format(
      R"({{"at":{:.2f},"overdraw":{:.2f},"screens":{:.3f},"in_cores":{:.3f},"under_cores":{:.3f},"under_opaque":{:.3f},)"
      R"("pictures":[{}]}})",
      seconds, overdraw, all.screens, all.inCores, underCoresAlone / cells, underEither / cells, fmt::join(rows, ","));
}

}  // namespace pyre
