#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/DrawingTest.h"

namespace pyre {
namespace {

class LightTest : public DrawingTest {};

/// Between the two, give or take a thousandth.
testing::Matcher<double> Between(double least, double most) {
  return testing::AllOf(testing::Ge(least - 1e-3), testing::Le(most + 1e-3));
}

/// What drawing on whole pixels round `area` fills of a view of ten units square: the area and a pixel or two beyond it
/// along each axis, or nothing round nothing.
testing::Matcher<double> FillsPixelsRound(const Rect& area) {
  const Vec2 least = area.Size().x > 0 ? area.Size() + 0.2f : Vec2(0);
  const Vec2 most = area.Size().x > 0 ? area.Size() + 0.4f : Vec2(0);
  return Between(least.x * least.y / 100, most.x * most.y / 100);
}

TEST_F(LightTest, AVeilDimsAddedLightOnlyAfterItFilledAColourToWhite) {
  // Red light added to red fills it to white; half a black veil over that leaves half red, where dimming the light
  // and the red each first would leave three quarters.
  const Sprite& veil = AddBlankVeil();
  ViewList list;
  Painter painter(list);
  painter.Fill(kView, {}, {.light = {1, 0, 0, 1}});
  painter.Fill({{0, 0}, {2, 1}}, {}, {.light = {1, 0, 0, 0.5f}, .additive = true});
  painter.DrawStretched(veil, kView, {}, {.light = {0, 0, 0, 0.5f}});
  // The veil folds, and the light is capped where it fills the red past what white becomes through the veil.
  EXPECT_NEAR(list.Overdraw(), 1.04, 1e-3);
  const Picture picture = PictureOf(list);
  EXPECT_NEAR(picture.At(5, 95)[0], 127, 2);
  EXPECT_NEAR(picture.At(50, 50)[0], 127, 2);
}

TEST_F(LightTest, FoldedLightKeepsColoursAtHalfOnlyWhereItTakesThemPastWhite) {
  // Red light over red ground: to the step, only light that takes the red past white, as the veils before it left
  // it, keeps the ground's colours at half, and the red shows as drawing the light would show it either way.
  struct Case {
    const char* name;
    int ground;
    float dimmedBy;
    int light;
    bool isBright;
    int red;
  };
  const Case cases[] = {
      {"to white", 250, 0, 5, false, 255},
      {"a step past white", 250, 0, 6, true, 255},
      {"from black to white", 0, 0, 255, false, 255},
      {"past white from a step above black", 1, 0, 255, true, 255},
      {"below white, dimmed first", 250, 0.5f, 6, false, 131},
  };
  const Sprite& veil = AddBlankVeil();
  for (const Case& test : cases) {
    ViewList list;
    Painter painter(list);
    painter.Fill(kView, {}, {.light = {test.ground / 255.0f, 0, 0, 1}});
    if (test.dimmedBy > 0) painter.DrawStretched(veil, kView, {}, {.light = {0, 0, 0, test.dimmedBy}});
    painter.DrawStretched(veil, kView, {}, {.light = {test.light / 255.0f, 0, 0, 1}, .additive = true});
    ASSERT_EQ(list.Batches().size(), 1u) << test.name;
    EXPECT_EQ(list.Batches()[0].bright, test.isBright) << test.name;
    EXPECT_NEAR(PictureOf(list).At(50, 50)[0], test.red, 1) << test.name;
  }
}

TEST_F(LightTest, LightThatChangesOverTheViewKeepsAtHalfJustTheShapesThatItTakesPastWhiteWhereTheyLie) {
  // Squares of strong colours, each in a call of its own, under light that is faint in the middle of the view and
  // strong along its rim: those that the light where they lie takes past white keep their colours at half, and those
  // that only the brightest light elsewhere would take there do not.
  DrawList::Shade light{{0, 2.5f, 5, 7.5f, 10}, {0, 5, 10}, {}, true};
  for (const float row : {0.6f, 0.1f, 0.5f}) {
    for (const float column : {1.0f, 0.4f, 0.0f, 0.3f, 0.7f}) {
      light.colours.push_back({row * column, 0.8f * row * column, 0.5f * column, 0});
    }
  }
  ViewList list;
  FillRect(list, kView, false, {0, 0, 0, 255});
  std::vector<bool> expected;
  std::uint32_t seed = 7;
  const auto next = [&](std::uint32_t range) { return ((seed = seed * 1664525 + 1013904223) >> 8) % range; };
  for (int square = 0; square < 120; ++square) {
    const Vec2 low(square % 4 * 2.5f + 0.2f + next(150) / 100.0f, square / 4 % 2 * 5 + 0.2f + next(430) / 100.0f);
    const std::array<std::uint8_t, 4> colour{static_cast<std::uint8_t>(100 + next(156)),
                                             static_cast<std::uint8_t>(100 + next(156)),
                                             static_cast<std::uint8_t>(next(256)), static_cast<std::uint8_t>(255)};
    // Each in a clip of its own, so in a batch of its own.
    FillRect(list, {low, low + 0.3f + square * 1e-4f}, true, colour);
    const auto isPastWhite = [&](Vec2 corner) {
      const Color added = light.At(corner);
      return colour[0] + added.r * 255 > 255.5f || colour[1] + added.g * 255 > 255.5f ||
             colour[2] + added.b * 255 > 255.5f;
    };
    expected.push_back(isPastWhite(low) || isPastWhite({low.x + 0.3f + square * 1e-4f, low.y}) ||
                       isPastWhite(low + 0.3f + square * 1e-4f) || isPastWhite({low.x, low.y + 0.3f + square * 1e-4f}));
  }
  ASSERT_TRUE(list.Veil(light, kView, kView));

  std::vector<bool> actual;
  for (const DrawList::Batch& batch : list.Batches().subspan(1)) actual.push_back(batch.bright);
  EXPECT_EQ(actual, expected);
  EXPECT_FALSE(list.Batches()[0].bright);
  EXPECT_GT(std::ranges::count(expected, true), 10);
  EXPECT_GT(std::ranges::count(expected, false), 10);
}

TEST_F(LightTest, LightThatGrowsAcrossTheViewKeepsAtHalfTheShapesThatItTakesPastWhiteHoweverFarTheyReach) {
  // Light that grows evenly along one axis, so that it cuts no shape, over shapes near white at their far end that end
  // where it takes them past white, or just short of it, from a unit or a few before or from far away: only those that
  // reach there keep their colours at half, whatever the light is where the rest of them lies.
  const Rect view{{0, 0}, {16, 28}};
  struct Case {
    const char* name;
    float from;
    float to;
    bool isBright;
  };
  const Case cases[] = {
      {"within a unit", 8.1f, 8.9f, true},
      {"from the unit before", 7.1f, 8.9f, true},
      {"from two units before", 6.1f, 8.9f, true},
      {"from far away", 1.1f, 8.9f, true},
      {"short of it within a unit", 7.1f, 7.9f, false},
      {"short of it from far away", 1.1f, 7.9f, false},
  };
  for (const int axis : {0, 1}) {
    DrawList::Shade light{{0, 4, 8, 12, 16}, {0, 4, 8, 12, 16, 20, 24, 28}, {}, true};
    for (const float y : light.ys) {
      for (const float x : light.xs) {
        const float strength = 0.025f * (axis == 0 ? x : y);
        light.colours.push_back({strength, strength, strength, 0});
      }
    }
    ViewList list(view);
    const auto fill = [&](const Rect& area, bool blends, std::uint8_t from, std::uint8_t to) {
      for (DrawList::Vertex& corner : FillRect(list, area, blends, {})) {
        const std::uint8_t grey = corner.position[axis] < area.max[axis] ? from : to;
        corner.light = {grey, grey, grey, 255};
      }
    };
    fill(view, false, 0, 0);
    // Each in a clip of its own, so in a batch of its own; 200 and the light at 8 come to 251, at 8.9 to 256.7.
    for (const Case& test : cases) {
      Rect area{{10.1f, 10.1f}, {10.9f, 10.9f}};
      area.min[axis] = test.from;
      area.max[axis] = test.to;
      fill(area, true, 100, 200);
    }
    ASSERT_TRUE(list.Veil(light, view, view));

    ASSERT_EQ(list.Batches().size(), std::size(cases) + 1);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
      EXPECT_EQ(list.Batches()[index + 1].bright, cases[index].isBright) << cases[index].name << " along " << axis;
    }
  }
}

TEST_F(LightTest, LightAddedUnderAFoldedVeilThatDimsIsCappedAsDrawingTheVeilWould) {
  // Light fills much of a light grey ground past white, and a smooth veil dims all. Folded, the light is capped at what
  // white becomes through the veil, which costs the light's area again instead of the view's; what lies over the light
  // in the same call as the light would be capped too, so then the veil is drawn.
  AddSoftVeil();
  struct Case {
    const char* name;
    Rect seeThrough;      ///< A see-through square drawn after the light.
    Color dark;           ///< Its dark colour: a large one that recolours takes a call of its own.
    double extraScreens;  ///< What the folded picture fills beyond the drawn one.
  };
  constexpr Color kTinted{0.2f, 0, 0.4f, 1};
  const Case cases[] = {
      {"light alone", {}, Color::Black(), 0.64 - 1},
      {"light under a large square in a call of its own", {{4, 4}, {10, 10}}, kTinted, 0.64 - 1},
      {"light under a square in the light's call", {{2, 2}, {4, 4}}, Color::Black(), 0},
  };
  for (const Case& test : cases) {
    const auto capture = [&](const std::string& veil) {
      return OverGround({0.8f, 0.8f, 0.8f, 1}, [&](Painter& painter) {
        painter.Fill({{1, 1}, {9, 9}}, {}, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true});
        if (test.seeThrough.Size().x > 0) {
          painter.Fill(test.seeThrough, {}, {.light = {0, 0.2f, 0.9f, 0.5f}, .dark = test.dark});
        }
        painter.DrawStretched(Art(veil), kBeyondView, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
      });
    };
    const Shot drawn = capture("soft");
    ExpectFoldedAlike(drawn, capture("soft folded"), -test.extraScreens, test.name);
  }
}

TEST_F(LightTest, AVeilIsDrawnOnlyRoundTheLightThatItCannotCap) {
  // Light fills a light grey ground past white, a see-through square lies over one light in its call, and a veil
  // dims all. It folds but on whole pixels round that light, and round light that crosses those, which would
  // otherwise be capped in part; the rest of the light is capped. After light over the ground that folded and took it
  // past white, it is drawn over all. All looks as drawing the veil would.
  AddBlankVeil();
  struct Case {
    const char* name;
    std::vector<Rect> lights;  ///< The square lies over the first.
    Rect uncapped;             ///< Where light is left uncapped, within a pixel or two.
    float capped;              ///< The screens of light capped.
    bool isPastWhite = false;  ///< Light over all comes first, after the ground.
  };
  const Case cases[] = {
      {"one light covered", {{{1, 1}, {3, 3}}, {{5, 5}, {9, 9}}}, {{1, 1}, {3, 3}}, 0.16f},
      {"a light across it",
       {{{1, 1}, {3, 3}}, {{2.5f, 2.5f}, {4.5f, 4.5f}}, {{6, 6}, {9, 9}}},
       {{1, 1}, {4.5f, 4.5f}},
       0.09f},
      {"after light past white", {{{1, 1}, {3, 3}}, {{5, 5}, {9, 9}}}, {}, 0, true},
  };
  for (const Case& test : cases) {
    // The light over all folds alike in both, and does not quite as drawing it would where the square lies.
    const auto capture = [&](const std::string& veil) {
      return OverGround({0.8f, 0.8f, 0.8f, 1}, [&](Painter& painter) {
        if (test.isPastWhite) {
          painter.DrawStretched(Art("blank"), kView, {}, {.light = {0.5f, 0.4f, 0.3f, 1}, .additive = true});
        }
        for (const Rect& light : test.lights) {
          painter.Fill(light, {}, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true});
          if (&light == &test.lights.front()) {
            painter.Fill(Rect::Around(light.min + light.Size() / 2.0f, light.Size() / 2.0f), {},
                         {.light = {0, 0.2f, 0.9f, 0.5f}});
          }
        }
        painter.DrawStretched(Art(veil), kView, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
      });
    };
    const auto [drawnOverdraw, expected] = capture("white");
    const auto [foldedOverdraw, actual] = capture("blank");
    if (test.isPastWhite) {
      EXPECT_NEAR(foldedOverdraw, drawnOverdraw, 1e-3) << test.name;
    } else {
      EXPECT_THAT(foldedOverdraw - (drawnOverdraw - 1 + test.capped), FillsPixelsRound(test.uncapped)) << test.name;
    }
    EXPECT_LE(MostApart(actual, expected), 2) << test.name;
  }
}

TEST_F(LightTest, AVeilThatDimsOverColoursThatFoldedLightTookPastWhiteLooksAsDrawingBothWould) {
  // Light takes a red ground past white, and a veil that dims lies over all: drawn, the light fills the red to white
  // before the veil dims it. Folded, the red is capped at white right after all that the light lay over, and only
  // round where the light could take a colour past white: not what is drawn after the light, nor a dark ground under
  // light that takes only a bright corner past white.
  AddBlankVeil();
  AddSoftVeil();
  struct Case {
    const char* name;
    float groundRed;
    bool isSoft = false;                     ///< The light is soft, brightest at the view's corners; else even.
    bool hasSquare = false;                  ///< A see-through square comes between the light and the veil.
    bool dimsTwice = false;                  ///< A second veil dims all after the first.
    std::pair<double, double> capped{1, 1};  ///< The least and most screens that the cap fills.
  };
  const Case cases[] = {
      {"even light", 0.8f},
      {"a square between the light and the veil", 0.8f, false, true},
      {"two veils that dim", 0.8f, false, false, true},
      {"soft light past white only at a bright corner", 0.3f, true, false, false, {0.0064, 0.02}},
  };
  for (const Case& test : cases) {
    const auto capture = [&](bool folds) {
      const auto veil = [&](const char* drawn, const char* folded) -> const Sprite& {
        return Art(folds ? folded : drawn);
      };
      return OverGround({test.groundRed, 0.2f, 0.1f, 1}, [&](Painter& painter) {
        if (test.isSoft) {
          painter.Fill({{0, 0}, {0.8f, 0.8f}}, {}, {.light = {0.9f, 0.2f, 0.1f, 1}});
          painter.DrawStretched(veil("soft", "soft folded"), kBeyondView, {},
                                {.light = {0.8f, 0.3f, 0.2f, 1}, .additive = true});
        } else {
          painter.DrawStretched(veil("white", "blank"), kView, {}, {.light = {0.5f, 0.3f, 0.2f, 1}, .additive = true});
        }
        if (test.hasSquare) painter.Fill({{2, 2}, {6, 6}}, {}, {.light = {0.3f, 0.3f, 0.9f, 0.6f}});
        painter.DrawStretched(veil("white", "blank"), kView, {}, {.light = {0.1f, 0, 0.2f, 0.5f}});
        if (test.dimsTwice) painter.DrawStretched(veil("white", "blank"), kView, {}, {.light = {0, 0.1f, 0, 0.3f}});
      });
    };
    const auto [drawnOverdraw, expected] = capture(false);
    const auto [foldedOverdraw, actual] = capture(true);
    const int veils = test.dimsTwice ? 3 : 2;
    EXPECT_THAT(foldedOverdraw - (drawnOverdraw - veils), Between(test.capped.first, test.capped.second)) << test.name;
    // Soft light is drawn from its picture, which its folded lines match to a step or two near the view's edges.
    EXPECT_LE(MostApart(actual, expected), test.isSoft ? 2 : 1) << test.name;
  }
}

TEST_F(LightTest, LightThatAVeilAddsOverASeeThroughShapeOnAGlowLooksAsDrawingTheVeilWould) {
  // A glow adds light to a grey ground, a see-through square lies over some of it, and a veil adds light over all.
  // Drawn, the veil's light is added once over what the square made of the glow, and the GPU fills that to white
  // once; folded, the glow and the veil's light would fill the colour under the square to white before the square
  // dims it. There the veil is drawn, on whole pixels round where the square lies over the glow, and folded
  // elsewhere; past half the view, more than a busy frame could spare, it is folded over all as before.
  AddBlankVeil();
  struct Case {
    const char* name;
    Rect glow;
    Rect square;
    Rect unfolded;  ///< Where the veil is drawn, within a pixel or two.
    bool isFoldedAnyway = false;
  };
  const Case cases[] = {
      {"a square across the glow", {{1, 1}, {5, 5}}, {{3, 3}, {7, 7}}, {{3, 3}, {5, 5}}},
      {"a square beside the glow", {{1, 1}, {3, 3}}, {{6, 6}, {9, 9}}, {}},
      {"a square over most of a wide glow", {{0, 0}, {10, 8}}, {{0, 1}, {10, 9}}, {}, true},
  };
  for (const Case& test : cases) {
    const auto capture = [&](const std::string& veil) {
      return OverGround({0.4f, 0.4f, 0.4f, 1}, [&](Painter& painter) {
        painter.Fill(test.glow, {}, {.light = {0.7f, 0.5f, 0.3f, 1}, .additive = true});
        painter.Fill(test.square, {}, {.light = {0.2f, 0.3f, 0.9f, 0.5f}});
        painter.DrawStretched(Art(veil), kView, {}, {.light = {0.4f, 0.4f, 0.3f, 1}, .additive = true});
      });
    };
    const auto [drawnOverdraw, expected] = capture("white");
    const auto [foldedOverdraw, actual] = capture("blank");
    EXPECT_THAT(foldedOverdraw - (drawnOverdraw - 1), FillsPixelsRound(test.unfolded)) << test.name;
    if (test.isFoldedAnyway) continue;
    EXPECT_LE(MostApart(actual, expected), 2) << test.name;
  }
}

}  // namespace
}  // namespace pyre
