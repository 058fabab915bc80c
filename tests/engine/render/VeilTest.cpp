#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/DrawingTest.h"

namespace pyre {
namespace {

class VeilTest : public DrawingTest {};

TEST_F(VeilTest, AnEvenVeilOverAnOpaqueViewChangesColoursInsteadOfCoveringItAgain) {
  // Red fills the view, a blue square lies in its corner, and a blank picture lies over all, half clear.
  const Sprite& veil = AddBlankVeil();
  struct Case {
    const char* name;
    float redAlpha;
    float blueGrey;
    double overdraw;
    std::array<std::array<int, 3>, 2> pixels;  ///< On the blue square, and on red only.
  };
  const Case cases[] = {
      {"over opaque red", 1, 0, 1.02, {{{191, 127, 191}, {255, 127, 127}}}},
      {"over see-through red", 0.9f, 0, 2.02, {{{185, 127, 191}, {242, 127, 127}}}},
      {"over a greyed square", 1, 1, 2.02, {{{198, 135, 136}, {255, 127, 127}}}},
  };
  for (const Case& test : cases) {
    ViewList list;
    Painter painter(list);
    painter.Fill(kView, {}, {.light = {1, 0, 0, test.redAlpha}});
    painter.Fill({{0, 0}, {2, 1}}, {}, {.light = {0, 0, 1, 0.5f}, .grey = test.blueGrey});
    painter.DrawStretched(veil, kView, {}, {.light = {1, 1, 1, 0.5f}});
    EXPECT_NEAR(list.Overdraw(), test.overdraw, 1e-3) << test.name;

    const Picture picture = PictureOf(list);
    const std::array<glm::ivec2, 2> places{{{5, 95}, {50, 50}}};
    for (std::size_t place = 0; place < places.size(); ++place) {
      const std::uint8_t* pixel = picture.At(places[place].x, places[place].y);
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(pixel[channel], test.pixels[place][channel], 2) << test.name << ", channel " << channel;
      }
    }
  }
}

TEST_F(VeilTest, AVeilNoticesAGreyedCornerOrOneThatAddsLightWhereverItLies) {
  // Of two squares over an opaque ground, one corner is greyed, or adds light, each in turn: a veil does not fold over
  // the greyed one, and caps the light of the other, whichever corner it is, nor over a greyed one after the light.
  using Vertex = DrawList::Vertex;
  const DrawList::Shade veil{{0}, {0}, {{0, 0, 0, 0.5f}}, false};
  const auto isCapping = [](const DrawList::Batch& batch) { return batch.caps; };
  for (const bool isGrey : {true, false}) {
    for (std::size_t marked = 0; marked < 8; ++marked) {
      ViewList list;
      const auto fill = [&](const Rect& area, bool blends, std::size_t first, bool greys) {
        const std::span<Vertex> corners = FillRect(list, area, blends, {100, 100, 100, 255}, &kView);
        for (std::size_t corner = 0; corner < 4; ++corner) {
          if (first + corner != marked) continue;
          if (greys) {
            corners[corner].dark[3] = 128;
          } else {
            corners[corner].light[3] = 0;
          }
        }
      };
      fill(kView, false, 8, isGrey);
      fill({{1, 1}, {3, 3}}, true, 0, isGrey);
      fill({{5, 5}, {7, 7}}, true, 4, isGrey);
      const std::optional<Rect> unfolded = list.Veil(veil, kView, kView);
      if (isGrey) {
        EXPECT_FALSE(unfolded) << "greyed " << marked;
      } else {
        ASSERT_TRUE(unfolded) << "light at " << marked;
        EXPECT_TRUE(std::ranges::any_of(list.Batches(), isCapping)) << "light at " << marked;
        // A greyed corner after the light is noticed as well.
        fill({{1, 5}, {3, 7}}, true, marked - marked % 4, true);
        EXPECT_FALSE(list.Veil(veil, kView, kView)) << "greyed after light at " << marked;
      }
    }
  }
}

TEST_F(VeilTest, AVeilThatFadesUpwardsChangesColoursAsDrawingItWould) {
  // A white picture fades from opaque at its foot to a fifth at its head, and lies over a grey ground, with see-through
  // squares low and high. Folded into their colours, it must look as it does drawn over them.
  constexpr int kRows = 64;
  Picture fading(2, kRows);
  for (int row = 0; row < kRows; ++row) {
    const auto alpha = static_cast<std::uint8_t>(std::lround(255 * Lerp(0.2f, 1.0f, (row + 0.5f) / kRows)));
    for (int column = 0; column < 2; ++column) {
      std::ranges::fill_n(fading.At(column, row), 3, 255);
      fading.At(column, row)[3] = alpha;
    }
  }
  Sprite drawn = *Service<ArtCatalog>().AddPicture("fading", fading);
  Sprite folded = CopyOf(drawn, "fading folded");
  folded.ramp = Vec2(1, 0.2f);
  Picture grey(2, 2);
  std::ranges::fill(grey.bytes, 128);
  for (int corner = 0; corner < 4; ++corner) grey.bytes[corner * 4 + 3] = 255;
  Sprite ground = CopyOf(*Service<ArtCatalog>().AddPicture("grey", grey), "grey ground");
  ground.opaque = true;
  Service<ArtCatalog>().Add(ground);
  const auto capture = [&](const Sprite& veil, double overdraw) {
    ViewList list;
    Painter painter(list);
    painter.DrawStretched(Art("grey ground"), kView, {}, {.light = {1, 0.5f, 0.5f, 1}});
    painter.Fill({{0, 0}, {3, 2}}, {}, {.light = {0, 0, 1, 0.5f}});
    painter.Fill({{6, 7}, {10, 10}}, {}, {.light = {0, 1, 0, 0.7f}, .dark = {0.2f, 0, 0.4f, 1}});
    painter.DrawStretched(veil, kBeyondView, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
    EXPECT_NEAR(list.Overdraw(), overdraw, 0.01) << veil.id;
    return PictureOf(list);
  };
  const Picture expected = capture(drawn, 2.18);
  const Picture actual = capture(Service<ArtCatalog>().Add(folded), 1.18);
  ExpectAlike(actual, expected, "fading");
}

TEST_F(VeilTest, ASmoothVeilOrLightOverTheViewChangesColoursAsDrawingItWould) {
  // A white picture of three by three pixels, clearest in its middle, lies over a grey ground with see-through squares
  // across the lines between its pixels. Folded into their colours, dimming or adding light, it must look as it does
  // drawn over them; light that takes the ground past white must still show where it does not.
  AddSoftVeil();

  struct Case {
    const char* name;
    float ground;
    Paint veil;
    bool hasSquares = true;
  };
  const Case cases[] = {
      {"a veil that dims", 0.5f, {.light = {0.1f, 0.2f, 0.6f, 0.8f}}},
      {"light that adds", 0.3f, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true}},
      {"light past white", 0.8f, {.light = {1, 0.6f, 0.2f, 1}, .dark = Color::White(), .additive = true}, false},
  };
  for (const Case& test : cases) {
    const auto capture = [&](const std::string& veil) {
      return OverGround({test.ground, test.ground, test.ground, 1}, [&](Painter& painter) {
        if (test.hasSquares) {
          painter.Fill({{0, 0}, {7, 3}}, {}, {.light = {0, 0, 1, 0.5f}});
          painter.Fill({{4, 4}, {10, 10}}, {}, {.light = {0, 1, 0, 0.7f}, .dark = {0.2f, 0, 0.4f, 1}});
        }
        painter.DrawStretched(Art(veil), kBeyondView, {}, test.veil);
      });
    };
    const Shot drawn = capture("soft");
    ExpectFoldedAlike(drawn, capture("soft folded"), 1, test.name);
  }
}

TEST_F(VeilTest, SeveralVeilsFoldedInOneFrameLookAsDrawingThemInTurnWould) {
  // A smooth veil dims the ground and its squares, a square follows that lies under the later veils alone, then an
  // even veil dims all and light is added over all. Folded, each corner takes the veils over it together.
  AddSoftVeil();
  AddBlankVeil();
  const auto capture = [&](const std::string& smooth, const std::string& plain) {
    const Sprite& smoothVeil = Art(smooth);
    return OverGround({0.5f, 0.5f, 0.5f, 1}, [&](Painter& painter) {
      painter.Fill({{0, 0}, {7, 3}}, {}, {.light = {0, 0, 1, 0.5f}});
      painter.DrawStretched(smoothVeil, kBeyondView, {}, {.light = {0.1f, 0.2f, 0.6f, 0.8f}});
      painter.Fill({{4, 4}, {10, 10}}, {}, {.light = {0, 1, 0, 0.7f}, .dark = {0.2f, 0, 0.4f, 1}});
      painter.DrawStretched(Art(plain), kView, {}, {.light = {0.3f, 0, 0, 0.4f}});
      painter.DrawStretched(smoothVeil, kBeyondView, {}, {.light = {1, 0.6f, 0.2f, 0.7f}, .additive = true});
    });
  };
  const Shot drawn = capture("soft", "white");
  ExpectFoldedAlike(drawn, capture("soft folded", "blank"), 3, "three veils");
}

TEST_F(VeilTest, AListDrawnFrameAfterFrameFoldsEachFramesVeilsAsAFreshListWould) {
  // A list keeps the veils' work at places from one frame to the next while the veils stay the same. Frames follow
  // one another with the same ground and squares under a smooth veil that changes in one way, or not at all, from
  // the frame before, and each must come out byte for byte as a list that never drew would make it.
  DrawList::Shade smooth{{1, 5, 9}, {1, 5, 9}, {}};
  for (int crossing = 0; crossing < 9; ++crossing) {
    const float alpha = 0.3f + 0.05f * crossing;
    smooth.colours.push_back({0.1f * (crossing % 3) * alpha, 0.05f * alpha, 0.2f * alpha, alpha});
  }
  DrawList::Shade recoloured = smooth;
  recoloured.colours[4] = {0, 0.1f, 0, 0.2f};
  DrawList::Shade moved = smooth;
  moved.ys[1] = 5.5f;
  DrawList::Shade light = smooth;
  light.adds = true;
  const DrawList::Shade even{{0}, {0}, {{0.1f, 0, 0.1f, 0.5f}}};

  const auto draw = [&](DrawList& list, std::span<const DrawList::Shade* const> veils) {
    NextFrame(list);
    FillRect(list, kView, false, {120, 90, 60, 255});
    FillRect(list, {{0.5f, 0.5f}, {3.5f, 2.5f}}, true, {0, 0, 128, 128});
    FillRect(list, {{4.2f, 6.1f}, {8.7f, 9.3f}}, true, {40, 160, 0, 200});
    for (const DrawList::Shade* veil : veils) ASSERT_TRUE(list.Veil(*veil, kView, kView));
  };
  struct Frame {
    const char* name;
    std::vector<const DrawList::Shade*> veils;
  };
  const Frame frames[] = {
      {"the first", {&smooth}},
      {"the same again", {&smooth}},
      {"a crossing recoloured", {&recoloured}},
      {"the first again", {&smooth}},
      {"a line moved", {&moved}},
      {"as light that adds", {&light}},
      {"with an even veil over it", {&smooth, &even}},
      {"with an even veil under it", {&even, &smooth}},
      {"the first once more", {&smooth}},
  };
  ExpectEachFrameAsFresh<Frame>(frames, [&](DrawList& list, const Frame& frame) { draw(list, frame.veils); });
}

TEST_F(VeilTest, AVeilsColourAtEachCornerIsTheSameInWhateverOrderTheCornersCome) {
  // Small squares lie in the cells of a veil whose colour bends at every line, some beside the one before them and some
  // far from it, once from left to right and once in a scrambled order: each corner comes out in the same colours.
  using Vertex = DrawList::Vertex;
  DrawList::Shade veil{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 2.5f, 5, 7.5f, 10}, {}};
  for (std::size_t crossing = 0; crossing < veil.xs.size() * veil.ys.size(); ++crossing) {
    const float alpha = 0.2f + 0.6f * static_cast<float>((crossing * 7) % 11) / 10;
    veil.colours.push_back({0.3f * alpha, 0.1f * static_cast<float>(crossing % 3) * alpha, 0.2f * alpha, alpha});
  }
  std::vector<Vec2> lows;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 10; ++column) lows.push_back({column + 0.3f, row * 2.5f + 0.7f});
  }
  const auto colours = [&](std::span<const Vec2> order) {
    ViewList list;
    const auto fill = [&](const Rect& area, bool blends) { FillRect(list, area, blends, {200, 150, 100, 255}); };
    fill(kView, false);
    for (const Vec2 low : order) fill({low, low + 0.4f}, true);
    EXPECT_TRUE(list.Veil(veil, kView, kView));
    std::map<std::pair<float, float>, std::uint64_t> byPlace;
    for (const Vertex& vertex : list.Vertices()) {
      std::uint64_t both = 0;
      std::memcpy(&both, vertex.light.data(), sizeof vertex.light);
      std::memcpy(reinterpret_cast<char*>(&both) + sizeof vertex.light, vertex.dark.data(), sizeof vertex.dark);
      byPlace[{vertex.position.x, vertex.position.y}] = both;
    }
    return byPlace;
  };
  std::vector<Vec2> scrambled;
  for (std::size_t step = 0; step < lows.size(); ++step) scrambled.push_back(lows[step * 17 % lows.size()]);
  const auto inTurn = colours(lows);
  EXPECT_EQ(inTurn.size(), 4 * lows.size() + veil.xs.size() * veil.ys.size());
  EXPECT_EQ(colours(scrambled), inTurn);
}

}  // namespace
}  // namespace pyre
