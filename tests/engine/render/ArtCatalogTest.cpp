#include "engine/render/ArtCatalog.h"

#include "support/EngineTest.h"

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

}  // namespace
}  // namespace pyre
