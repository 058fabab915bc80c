#include "Packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace pyre {
namespace {

/// Large enough for all that a battle draws by turns, and small enough that with its half- and quarter-size copies
/// beneath it a page stays within 4096 texels. Only a single image that is larger still gets a larger page.
constexpr int kPageSide = 2720;
constexpr int kSideStep = 32;

bool TryPack(std::vector<stbrp_rect>& rects, int width, int height) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

/// Packs into the smallest square that holds everything, or fills a whole page and leaves the rest unpacked.
void PackTightly(std::vector<stbrp_rect>& rects) {
  int widest = 0;
  int tallest = 0;
  double area = 0;
  for (const stbrp_rect& rect : rects) {
    widest = std::max<int>(widest, rect.w);
    tallest = std::max<int>(tallest, rect.h);
    area += rect.w * rect.h;
  }
  int side = std::min(static_cast<int>(std::sqrt(area)), kPageSide);
  while (!TryPack(rects, std::max(side, widest), std::max(side, tallest)) && side < kPageSide) {
    side = std::min(side + kSideStep, kPageSide);
  }
}

PackedPage Compose(const std::vector<stbrp_rect>& rects, const std::vector<const Image*>& images) {
  PackedPage page;
  int width = 0;
  int height = 0;
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) continue;
    width = std::max<int>(width, rect.x + rect.w);
    height = std::max<int>(height, rect.y + rect.h);
    const Image& image = *images[rect.id];
    page.placements.push_back({rect.id, {rect.x + kPagePadding, rect.y + kPagePadding, image.width, image.height}});
  }
  page.image = Image(width, height);
  for (const auto& [index, rect] : page.placements)
    page.image.PastePadded(*images[index], rect.x, rect.y, kPagePadding);
  return page;
}

}  // namespace

std::vector<PackedPage> PackPages(const std::vector<const Image*>& images) {
  std::vector<stbrp_rect> waiting(images.size());
  for (int index = 0; index < std::ssize(images); ++index) {
    waiting[index].id = index;
    waiting[index].w = images[index]->width + 2 * kPagePadding;
    waiting[index].h = images[index]->height + 2 * kPagePadding;
  }

  std::vector<PackedPage> pages;
  while (!waiting.empty()) {
    PackTightly(waiting);
    pages.push_back(Compose(waiting, images));
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  }
  return pages;
}

}  // namespace pyre
