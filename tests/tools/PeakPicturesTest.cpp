#include "dev/PeakPictures.h"

#include "engine/data/Json.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using PeakPicturesTest = EngineTest;

bool Holds(const std::vector<Vec2>& core, Vec2 point) {
  for (std::size_t corner = 0; corner < core.size(); ++corner) {
    const Vec2 from = core[corner];
    const Vec2 edge = core[(corner + 1) % core.size()] - from;
    // The corners turn as a hull's do: clockwise in shares from the lower left.
    if (edge.x * (point - from).y - edge.y * (point - from).x > 0) return false;
  }
  return true;
}

TEST_F(PeakPicturesTest, NamesWhatFillsTheMostHoweverSmallItIsDrawnAndWhatItsCoresCover) {
  const Sprite& fireball = *LoadSprite("effects/particles/fireball");
  ASSERT_FALSE(fireball.cores.empty());
  DrawList list;
  Painter painter(list);
  // Over the whole view, read from the page itself, and small enough to be read from its quarter copy.
  painter.DrawStretched(fireball, list.view, {}, {});
  const Rect small = Rect::Around({}, Vec2(0.2f));
  painter.DrawStretched(fireball, small, {}, {});
  painter.Fill(Rect::Around({}, list.view.Size() / 2.0f), {}, {.light = {0, 0, 1, 0.5f}});

  PeakPictures peak;
  peak.Look(list);
  const Json reading = Json::Parse(peak.ToJson(5));
  const Json::Array& pictures = reading["pictures"].Items();
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0]["picture"].AsString(), fireball.id);
  EXPECT_EQ(pictures[1]["picture"].AsString(), "(plain colour)");
  EXPECT_NEAR(pictures[1]["screens"].AsDouble(), 0.25, 0.01);
  EXPECT_NEAR(reading["overdraw"].AsDouble(), reading["screens"].AsDouble(), 0.01);

  // Its cores, which may overlap, hold this share of it.
  constexpr int kSteps = 200;
  int inside = 0;
  for (int row = 0; row < kSteps; ++row) {
    for (int column = 0; column < kSteps; ++column) {
      const Vec2 share((column + 0.5f) / kSteps, (row + 0.5f) / kSteps);
      if (std::ranges::any_of(fireball.cores, [&](const auto& core) { return Holds(core, share); })) ++inside;
    }
  }
  const double screens = pictures[0]["screens"].AsDouble();
  EXPECT_NEAR(screens + 0.25, list.Overdraw(), 0.01);
  EXPECT_NEAR(pictures[0]["in_cores"].AsDouble() / screens, double(inside) / (kSteps * kSteps), 0.02);
  // Nothing was drawn under the picture, and the colour lies over it.
  EXPECT_LT(reading["under_cores"].AsDouble(), 0.005);
}

TEST_F(PeakPicturesTest, CountsWhatLiesUnderOpaqueCoresAndOpaquePictures) {
  const Sprite& fireball = *LoadSprite("effects/particles/fireball");
  const Sprite& ground = *LoadSprite("scenery/salt/ground");
  ASSERT_TRUE(ground.opaque);
  DrawList list;
  Painter painter(list);
  // Under an opaque picture, and over it, what the picture's cores hide.
  painter.Fill(list.view, {}, {.light = {0, 0, 1, 0.5f}});
  painter.DrawStretched(ground, Rect::Around({}, list.view.Size() / 2.0f), {}, {});
  painter.DrawStretched(fireball, list.view, {}, {});

  PeakPictures peak;
  peak.Look(list);
  const Json reading = Json::Parse(peak.ToJson(5));
  const Json::Array& pictures = reading["pictures"].Items();
  const auto drawn =
      std::ranges::find(pictures, fireball.id, [](const Json& each) { return each["picture"].AsString(); });
  ASSERT_NE(drawn, pictures.end());
  // Under the ground's quarter of the view lies the colour; under the cores, the colour and, where it is, the ground,
  // which is then counted under them rather than over the colour.
  const double expected = 0.25 + (*drawn)["in_cores"].AsDouble();
  EXPECT_NEAR(reading["under_opaque"].AsDouble(), expected, 0.03);
  // The cores alone hide the colour, and the ground where they lie over it, which is at most all of it.
  EXPECT_THAT(reading["under_cores"].AsDouble(),
              testing::AllOf(testing::Gt((*drawn)["in_cores"].AsDouble() - 0.03), testing::Lt(expected + 0.01)));
}

}  // namespace
}  // namespace pyre
