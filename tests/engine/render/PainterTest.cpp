#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include "engine/render/DrawingTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

class PainterTest : public DrawingTest {
 protected:
  /// A picture of 64 pixels square in the top left corner of page 1, of 256 pixels square.
  static Sprite OnPage(const std::string& id) {
    const Rect frame = Rect::Around({}, Vec2(64));
    Sprite sprite{id, 1, {{0, 0.25f}, {0.25f, 0}}, frame, frame, {}};
    sprite.pageSize = {256, 256};
    return sprite;
  }

  /// Where a picture of 64 pixels is drawn so many pixels wide, turned by so many degrees, round `at`.
  static Affine Turned(float pixels, float degrees, Vec2 at) {
    const float scale = pixels / 64 / kPixelsPerUnit;
    const Vec2 across = scale * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    return Affine{across, {-across.y, across.x}, at};
  }

  /// Each case drawn the painter's short way and its long way, over a grey ground with the painter's offset moved as a
  /// shake moves it, and cut round `cut` where the case asks for it: the same list, byte for byte.
  template <class Case, class Short, class Long>
  static void ExpectShortWayAlike(const std::vector<Case>& cases, Vec2 cut, const Short& shortWay,
                                  const Long& longWay) {
    const auto record = [&](const Case& drawn, const auto& way) {
      auto list = std::make_unique<DrawList>();
      Painter painter(*list);
      painter.Fill(kField, {}, {.light = {0.5f, 0.5f, 0.5f, 1}});
      painter.SetOffset({0.25f, -0.5f});
      if (drawn.isCut) painter.PushCut(cut, {1, 1});
      way(painter, drawn);
      return list;
    };
    for (const Case& drawn : cases) ExpectSameList(*record(drawn, shortWay), *record(drawn, longWay), drawn.name);
  }
};

TEST_F(PainterTest, ASmallSpriteIsRecordedAsDrawingItWouldBe) {
  // Pictures of 64 pixels: plain, with clear corners, with ink in its left half, a ring, and white all over.
  const Sprite plain = OnPage("plain");
  Sprite outlined = plain;
  outlined.hull = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  Sprite inked = plain;
  inked.ink = {{{0, 0}, {0.5f, 1}}};
  Sprite ring = plain;
  ring.ringParts = RingParts({}, {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.7f, 0.7f}, {0.3f, 0.7f}});
  // Ink drawn whole in the shape round it, as it covers less; shapes round the ink of twelve corners, as where the
  // picture's edges cut one of eight, and of more.
  Sprite inkedWhole = inked;
  inkedWhole.hull = outlined.hull;
  inkedWhole.hullBeforeInk = true;
  const auto roundOf = [&](int corners) {
    Sprite round = plain;
    for (int corner = 0; corner < corners; ++corner) {
      const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / static_cast<float>(corners);
      round.hull.push_back({0.5f + 0.5f * std::cos(turn), 0.5f + 0.5f * std::sin(turn)});
    }
    return round;
  };
  const Sprite twelve = roundOf(12);
  const Sprite thirteen = roundOf(13);
  const Sprite& blank = AddBlankVeil();

  const Vec2 middle = kField.Centre();
  struct Case {
    std::string name;
    const Sprite& sprite;
    Affine placement;
    Paint paint{};
    bool isCut = false;
  };
  const std::vector<Case> cases{
      {"turned, large enough for its outline", outlined, Turned(60, 30, middle)},
      {"turned, too small for its outline", outlined, Turned(40, 30, middle)},
      {"mirrored", outlined, {{-0.5f, 0}, {0, 0.5f}, middle}},
      {"plain and turned", plain, Turned(20, 75, middle)},
      {"upright, with ink, large", inked, Turned(120, 0, middle)},
      {"upright, with ink, small", inked, Turned(80, 0, middle)},
      {"upright, with ink, large, drawn in the shape round it", inkedWhole, Turned(120, 0, middle)},
      {"outlined in twelve corners", twelve, Turned(60, 30, middle)},
      {"outlined in more corners", thirteen, Turned(60, 30, middle)},
      {"a ring drawn large", ring, Turned(120, 10, middle)},
      {"a ring drawn small", ring, Turned(70, 10, middle)},
      {"cut", outlined, Turned(60, 30, middle), {}, true},
      {"off the view", outlined, Turned(60, 30, kField.max + 5.0f)},
      {"faded out", outlined, Turned(60, 30, middle), {.light = {1, 1, 1, 0}}},
      {"lit, dark and grey",
       plain,
       Turned(20, 75, middle),
       {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f}},
      {"adding light", outlined, Turned(60, 30, middle), {.light = {1, 0.5f, 0.5f, 0.7f}, .additive = true}},
      {"over the whole view", blank, {{20, 0}, {0, 20}, middle}, {.light = {0.2f, 0.3f, 0.4f, 0.5f}}},
  };
  ExpectShortWayAlike(
      cases, middle,
      [](Painter& painter, const Case& drawn) { painter.DrawSmallSprite(drawn.sprite, drawn.placement, drawn.paint); },
      [](Painter& painter, const Case& drawn) { painter.DrawSprite(drawn.sprite, drawn.placement, drawn.paint); });
}

TEST_F(PainterTest, SmallSpritesDrawnInTurnAreRecordedAsDrawingEachWouldBe) {
  // Seven kinds of picture, from pages with and without copies, one repeating, with and without the shape round their
  // ink, of up to twelve corners, five pictures of each: more than the painter keeps the shapes of, so that some take
  // another's place. Each is drawn at sizes that take each copy of its page, with its outline and without, turned, and
  // in its turn among the others.
  const Sprite plain = OnPage("plain");
  Sprite outlined = plain;
  outlined.hull = {{0.5f, 0}, {1, 0.3f}, {0.8f, 1}, {0.2f, 1}, {0, 0.3f}};
  Sprite wide = outlined;
  wide.page = 2;
  wide.pageSize = {512, 128};
  wide.uv = {{0.5f, 1}, {0.625f, 0.5f}};
  Sprite copyless = plain;
  copyless.page = 3;
  copyless.pageSize = {8, 8};
  Sprite tile = plain;
  tile.page = 4;
  tile.repeats = true;
  tile.uv = {{0, 2}, {2, 0}};
  Sprite diamond = outlined;
  diamond.page = 5;
  diamond.hull = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  Sprite cut = outlined;
  cut.page = 6;
  cut.hull = {{0.2f, 0}, {0.8f, 0}, {1, 0.1f}, {1, 0.5f},     {0.95f, 0.8f}, {0.9f, 1},
              {0.1f, 1}, {0, 0.9f}, {0, 0.6f}, {0.02f, 0.3f}, {0.05f, 0.1f}, {0.1f, 0.02f}};
  std::vector<Sprite> pictures;
  for (int round = 0; round < 5; ++round) {
    pictures.insert(pictures.end(), {plain, outlined, wide, copyless, tile, diamond, cut});
  }

  const auto record = [&](bool small) {
    auto list = std::make_unique<DrawList>();
    Painter painter(*list);
    painter.SetOffset({0.25f, -0.5f});
    int turn = 0;
    for (const float pixels : {60.0f, 10.0f, 40.0f, 20.0f}) {
      for (const Sprite& picture : pictures) {
        const float degrees = 17.0f * ++turn;
        const Affine placement = Turned(pixels, degrees, kField.Centre() + Vec2(turn % 7 - 3, turn % 5 - 2));
        const Paint paint{.light = {1, 0.8f, 0.6f, 0.9f}, .additive = turn % 3 == 0};
        small ? painter.DrawSmallSprite(picture, placement, paint) : painter.DrawSprite(picture, placement, paint);
      }
    }
    return list;
  };
  ExpectSameList(*record(true), *record(false), "in turn");
}

TEST_F(PainterTest, ATintedShapeIsRecordedAsDrawingItWithItsColoursWouldBe) {
  // Two corners of a band's part fade out, as at its edge.
  const Sprite page = OnPage("page");
  const Color shown{1, 0.5f, 0.25f, 0.8f};
  const Color faded{1, 0.5f, 0.25f, 0};
  const std::array band{Corner{{-1, -1}, {0, 0.25f}, faded}, Corner{{1, -1}, {0.25f, 0.25f}, faded},
                        Corner{{1.2f, 1}, {0.25f, 0}, shown}, Corner{{-0.8f, 1}, {0, 0}, shown}};
  std::array whole = band;
  for (Corner& corner : whole) corner.position *= 20.0f;
  struct Case {
    std::string name;
    const Sprite* sprite;
    std::span<const Corner> corners;
    Paint paint{};
    bool isCut = false;
  };
  const std::vector<Case> cases{
      {"plain", nullptr, band},
      {"from a page, lit, dark and grey",
       &page,
       band,
       {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f}},
      {"adding light", &page, band, {.additive = true}},
      {"cut", nullptr, band, {}, true},
      {"faded out", nullptr, band, {.light = {1, 1, 1, 0}}},
      {"over the whole view", nullptr, whole, {.light = {1, 1, 1, 0.5f}}},
  };
  ExpectShortWayAlike(
      cases, {0.5f, 0},
      [](Painter& painter, const Case& drawn) {
        std::vector<Painter::Tint> tints;
        for (const Corner& corner : drawn.corners) tints.push_back(Painter::TintOf(corner.color, drawn.paint));
        painter.DrawTinted(drawn.sprite, drawn.corners, tints, drawn.paint);
      },
      [](Painter& painter, const Case& drawn) { painter.DrawPolygon(drawn.sprite, drawn.corners, drawn.paint); });
}

TEST_F(PainterTest, ABandsLanesBetweenTwoRungsAreRecordedAsDrawingEachWithItsColoursWouldBe) {
  // Two rungs of a band, across it: a plain band's three lanes, clear at its edges, or a picture's two, which meet in
  // its middle. One pair lies upright and solid, so that its middle lane hides what is under it.
  const Sprite page = OnPage("page");
  Sprite opaque = page;
  opaque.opaque = true;
  const Color shown{1, 0.5f, 0.25f, 0.8f};
  const auto rungAt = [](Vec2 left, Vec2 right, float v, const Color& color, bool isPlain) {
    Painter::Rung rung;
    for (std::size_t side = 0; side < rung.sides.size(); ++side) {
      const float across = static_cast<float>(side) / 3;
      Color made = color;
      if (isPlain && (side == 0 || side == 3)) made.a *= 0;
      rung.sides[side] = {left + (right - left) * across, {across * 0.25f, v}, made};
    }
    return rung;
  };
  struct Case {
    std::string name;
    const Sprite* sprite;
    std::array<Vec2, 4> ends;  ///< Where the two rungs start and end.
    Paint paint{};
    Color color{1, 0.5f, 0.25f, 0.8f};
    bool isCut = false;
  };
  const std::array<Vec2, 4> slanted{Vec2(-1, -1), Vec2(1, -1.2f), Vec2(-0.8f, 1), Vec2(1.2f, 1.1f)};
  const std::array<Vec2, 4> upright{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)};
  const std::array<Vec2, 4> whole{Vec2(-30, -30), Vec2(30, -30), Vec2(-30, 30), Vec2(30, 30)};
  const std::array<Vec2, 4> away{Vec2(90, 90), Vec2(92, 90), Vec2(90, 92), Vec2(92, 92)};
  const std::vector<Case> cases{
      {"plain", nullptr, slanted},
      {"plain, upright and solid", nullptr, upright, {}, {1, 0.5f, 0.25f, 1}},
      {"from an opaque page, upright and solid", &opaque, upright, {}, {1, 1, 1, 1}},
      {"from a page, lit, dark and grey",
       &page,
       slanted,
       {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f}},
      {"adding light", &page, slanted, {.additive = true}},
      {"cut", nullptr, slanted, {}, shown, true},
      {"faded out", nullptr, slanted, {.light = {1, 1, 1, 0}}},
      {"over the whole view", nullptr, whole, {.light = {1, 1, 1, 0.5f}}},
      {"off the view", &page, away},
  };
  const auto rungsOf = [&](const Case& drawn) {
    const bool isPlain = !drawn.sprite;
    std::array rungs{rungAt(drawn.ends[0], drawn.ends[1], 0, drawn.color, isPlain),
                     rungAt(drawn.ends[2], drawn.ends[3], 0.25f, drawn.color, isPlain)};
    for (Painter::Rung& rung : rungs) {
      for (std::size_t side = 0; side < rung.sides.size(); ++side) {
        rung.tints[side] = Painter::TintOf(rung.sides[side].color, drawn.paint);
      }
    }
    return rungs;
  };
  ExpectShortWayAlike(
      cases, {0.5f, 0},
      [&](Painter& painter, const Case& drawn) {
        const auto rungs = rungsOf(drawn);
        painter.DrawLanes(drawn.sprite, rungs[0], rungs[1], drawn.paint);
      },
      [&](Painter& painter, const Case& drawn) {
        const auto rungs = rungsOf(drawn);
        const std::vector<std::array<std::size_t, 2>> lanes =
            !drawn.sprite ? std::vector<std::array<std::size_t, 2>>{{0, 1}, {1, 2}, {2, 3}}
                          : std::vector<std::array<std::size_t, 2>>{{0, 1}, {2, 3}};
        for (const auto& [low, high] : lanes) {
          const std::array corners{rungs[0].sides[low], rungs[1].sides[low], rungs[1].sides[high],
                                   rungs[0].sides[high]};
          painter.DrawPolygon(drawn.sprite, corners, drawn.paint);
        }
      });
}

TEST_F(PainterTest, AColourMadeClearTakesOneTintUnderAPaintWhateverItWas) {
  // A plain band's edges are its colours made clear, whose tint it works out once for all of them.
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  const float kNothing = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Color> colours{{1, 0.5f, 0.25f, 0.8f},
                                   {3, 2, 1, 1},
                                   {-1, 0, -0.0f, -0.5f},
                                   {kInfinite, 1, 1, kInfinite},
                                   {1, kNothing, 1, kNothing}};
  const std::vector<Paint> paints{
      {},
      {.additive = true},
      {.light = {2, 1, 0.5f, 0.5f}, .dark = {0.2f, 0, 0, 1}, .grey = 0.3f},
      {.light = {kInfinite, 1, 1, kInfinite}, .dark = {kInfinite, 0, 0, 1}},
  };
  for (std::size_t paint = 0; paint < paints.size(); ++paint) {
    Color clear = Color::White();
    clear.a *= 0;
    const Painter::Tint expected = Painter::TintOf(clear, paints[paint]);
    for (Color colour : colours) {
      colour.a *= 0;
      const Painter::Tint tint = Painter::TintOf(colour, paints[paint]);
      EXPECT_EQ(tint.light, expected.light) << "paint " << paint << ", red " << colour.r;
      EXPECT_EQ(tint.dark, expected.dark) << "paint " << paint << ", red " << colour.r;
    }
  }
}

TEST_F(PainterTest, ANineSliceKeepsItsBordersUntilTheyMeet) {
  const Sprite panel{"panel", 0, {{0, 1}, {1, 0}}, {{-19, -20}, {19, 20}}, {{-20, -20}, {20, 20}}, {10, 0, 10, 0}};
  const auto columnEdges = [&](float width) {
    DrawList list;
    list.view = Rect::Around({}, Vec2(1000));
    Painter(list).DrawStretched(panel, {{0, 0}, {width, 40}}, {}, {});
    std::set<float> edges;
    for (const DrawList::Vertex& vertex : list.Vertices()) edges.insert(vertex.position.x);
    return edges;
  };
  EXPECT_THAT(columnEdges(200), ElementsAre(1, 10, 190, 199));
  EXPECT_THAT(columnEdges(10), ElementsAre(0.5f, 5, 9.5f));
}

}  // namespace
}  // namespace pyre
