#include "dev/PeakPictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageCopies.h"

namespace pyre {
namespace {

/// A triangle's cores are sampled at points spread over it, by their weights at its corners in steps of a share
/// that keeps them about this many pixels apart, within bounds.
constexpr float kPixelsApart = 4;
constexpr int kFewestParts = 6;
constexpr int kMostParts = 96;

float Area(const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); }

bool Holds(const std::vector<Vec2>& core, Vec2 point) {
  bool below = false;
  bool above = false;
  for (std::size_t corner = 0; corner < core.size(); ++corner) {
    const Vec2 from = core[corner];
    const Vec2 edge = core[(corner + 1) % core.size()] - from;
    const float turn = edge.x * (point - from).y - edge.y * (point - from).x;
    below = below || turn < 0;
    above = above || turn > 0;
  }
  return !(below && above);
}

/// From a point of a page's texture, perhaps on one of its copies, to pixels on the page itself.
Vec2 OnPage(const ArtPage& page, Vec2 uv) {
  const glm::ivec2 size(page.width, page.height);
  if (page.repeats) return (uv - glm::floor(uv)) * Vec2(size);
  const Vec2 texel = uv * Vec2(pageCopies::TextureSize(size));
  if (texel.y < size.y) return texel;
  for (const int copy : {2, 1}) {
    const Vec2 corner = pageCopies::ToTexture(size, copy).Point({0, 0}) * Vec2(pageCopies::TextureSize(size));
    if (texel.x >= corner.x - 1 && texel.y >= corner.y - 1) return (texel - corner) * float(1 << copy);
  }
  return texel;
}

/// Shares of the sprite from its lower left.
Vec2 InSprite(const Sprite& sprite, Vec2 onPage) {
  const Vec2 share = onPage / sprite.pageSize;
  return (share - sprite.uv.min) / (sprite.uv.max - sprite.uv.min);
}

}  // namespace

const Sprite* PeakPictures::SpriteAt(int page, float x, float y) {
  if (byPage.empty()) {
    const ArtCatalog& catalog = Service<ArtCatalog>();
    byPage.resize(catalog.Pages().size());
    for (const Sprite* sprite : catalog.SpritesLike("*")) {
      if (sprite->page < std::ssize(byPage)) byPage[sprite->page].push_back(sprite);
    }
  }
  if (page < 0 || page >= std::ssize(byPage)) return nullptr;
  for (const Sprite* sprite : byPage[page]) {
    const Vec2 share = InSprite(*sprite, {x, y});
    if (share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1) return sprite;
  }
  return nullptr;
}

void PeakPictures::Look(const DrawList& list) {
  pictures.clear();
  overdraw = list.Overdraw();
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
      const double screens = whole * Area(bounds.Intersection(batch.clip)) / Area(bounds) / view;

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
      if (!sprite || sprite->cores.empty()) continue;
      int inCores = 0;
      int points = 0;
      const ArtPage& page = catalog.Pages().at(batch.texture);
      const float side = std::sqrt(whole) * list.pixelsPerUnit;
      const int parts = std::clamp(static_cast<int>(side / kPixelsApart), kFewestParts, kMostParts);
      for (int i = 0; i <= parts; ++i) {
        for (int j = 0; i + j <= parts; ++j) {
          const float u = float(i) / parts, v = float(j) / parts, w = 1 - u - v;
          const Vec2 uv = corners[0]->uv * u + corners[1]->uv * v + corners[2]->uv * w;
          const Vec2 share = InSprite(*sprite, OnPage(page, uv));
          ++points;
          if (std::ranges::any_of(sprite->cores, [&](const auto& core) { return Holds(core, share); })) ++inCores;
        }
      }
      covered.inCores += screens * inCores / points;
    }
  }
}

std::string PeakPictures::ToJson(std::size_t most) const {
  std::vector<std::pair<std::string, Covered>> sorted(pictures.begin(), pictures.end());
  std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.screens > b.second.screens; });
  Covered all;
  for (const auto& [name, covered] : sorted) {
    all.screens += covered.screens;
    all.inCores += covered.inCores;
  }
  std::vector<std::string> rows;
  for (std::size_t index = 0; index < std::min(most, sorted.size()); ++index) {
    const auto& [name, covered] = sorted[index];
    rows.push_back(fmt::format(R"({{"picture":"{}","screens":{:.3f},"in_cores":{:.3f}}})", name, covered.screens,
                               covered.inCores));
  }
  return fmt::format(R"({{"overdraw":{:.2f},"screens":{:.3f},"in_cores":{:.3f},"pictures":[{}]}})", overdraw,
                     all.screens, all.inCores, fmt::join(rows, ","));
}

}  // namespace pyre
