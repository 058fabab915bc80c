#include "engine/render/ArtCatalog.h"

#include <cmath>
#include <map>

#include "engine/render/PageCopies.h"
#include "support/EngineTest.h"
#include "support/OpaqueCores.h"

namespace pyre {
namespace {

using ArtCatalogTest = EngineTest;

TEST_F(ArtCatalogTest, KnowsHowSoftEachBakedPictureIs) {
  const struct {
    const char* id;
    int softness;
  } cases[] = {
      {"effects/particles/debris", 1},      // a hard-edged chip
      {"ui/glow", 2},                       // a glow whose brightest point is too sharp for a quarter of it
      {"bosses/queen/queen/core-glow", 4},  // a wide glow
  };
  for (const auto& each : cases) EXPECT_EQ(LoadSprite(each.id)->softness, each.softness) << each.id;
}

/// Reads the sprite's cores from its page's texture, made with its copies as the game makes it.
CoreReading ReadCoresOf(const Sprite& sprite, std::map<int, Picture>& textures) {
  const ArtPage& page = Service<ArtCatalog>().Pages().at(sprite.page);
  const glm::ivec2 pageSize(page.width, page.height);
  auto texture = textures.find(sprite.page);
  if (texture == textures.end()) {
    texture = textures.emplace(sprite.page, pageCopies::Load(page.file, pageSize, true)).first;
  }
  const auto pixels = [&](float share, int side) { return static_cast<int>(std::lround(share * side)); };
  const glm::ivec2 corner(pixels(sprite.uv.min.x, page.width), pixels(sprite.uv.max.y, page.height));
  const glm::ivec2 size(pixels(sprite.uv.max.x, page.width) - corner.x,
                        pixels(sprite.uv.min.y, page.height) - corner.y);
  return ReadCores(texture->second, pageSize, corner, size, sprite.cores);
}

TEST_F(ArtCatalogTest, CoversMostOfWhatReadsOpaqueInLargePicturesWithCoresThatAreOpaqueInEveryCopy) {
  const struct {
    const char* id;
    double leastCovered;  ///< Of the pixels that read opaque in every copy.
  } cases[] = {
      {"effects/particles/flame", 0.7},                  // a flame, with a tongue beside it and a soft rim
      {"dragons/dragon03/pose/body", 0.4},               // a dragon's body, with its limbs and spines
      {"enemies/carriers/scorpion/scorpion/body", 0.5},  // a puppet's piece
      {"scenery/cave/islet", 0.5},                       // an island of the scenery
  };
  std::map<int, Picture> textures;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    const Sprite& sprite = *LoadSprite(each.id);
    ASSERT_FALSE(sprite.cores.empty());
    const CoreReading reading = ReadCoresOf(sprite, textures);
    EXPECT_FALSE(reading.leak) << "in copy " << reading.leakCopy;
    EXPECT_GE(double(reading.coveredPixels) / reading.opaquePixels, each.leastCovered)
        << reading.coveredPixels << " of " << reading.opaquePixels;
  }
  for (const char* id : {"effects/particles/ring", "ui/glow"}) {
    EXPECT_TRUE(LoadSprite(id)->cores.empty()) << id;
  }
}

}  // namespace
}  // namespace pyre
