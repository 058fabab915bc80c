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
}

}  // namespace
}  // namespace pyre
