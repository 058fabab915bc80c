#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "engine/platform/Display.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"

namespace pyre {

/// The view that most drawing tests picture: ten units square, 100 pixels square at ten pixels a unit.
inline const Rect kView{{0, 0}, {10, 10}};

/// A unit beyond the view on every side, where a veil is stretched that has no edge within it.
inline const Rect kBeyondView{{-1, -1}, {11, 11}};

/// What a list fills of its view, in screens, and its picture.
struct Shot {
  double overdraw;
  Picture picture;
};

/// A draw list over a view, pictured at so many pixels a unit.
struct ViewList : DrawList {
  explicit ViewList(const Rect& shown = kView, float pixels = 10) {
    view = shown;
    pixelsPerUnit = pixels;
  }
};

/// Clears a list that drew a frame for the next, over the view at ten pixels a unit.
inline void NextFrame(DrawList& list) {
  list.Clear();
  list.view = kView;
  list.pixelsPerUnit = 10;
}

/// The list's picture, 100 pixels square over black.
inline Picture PictureOf(const DrawList& list) { return Service<Display>().Capture(list, 100, 100, Color::Black()); }

/// What the list fills of its view, and its picture.
inline Shot ShotOf(const DrawList& list) { return {list.Overdraw(), PictureOf(list)}; }

/// Adds an upright rectangle of one colour to `list`, blending or not, clipped to itself unless told: its corners, from
/// its lower left round to its upper left.
inline std::span<DrawList::Vertex> FillRect(DrawList& list, const Rect& area, bool blends,
                                            std::array<std::uint8_t, 4> colour, const Rect* clip = nullptr) {
  const std::array<Vec2, 4> places{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  std::span<DrawList::Vertex> corners = list.AddShape({.blends = blends}, false, clip ? *clip : area, area, 4);
  for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = {places[corner], {}, colour, {}};
  return corners;
}

/// The most that any byte of one picture lies from the same byte of the other.
inline int MostApart(const Picture& actual, const Picture& expected) {
  int mostApart = 0;
  for (std::size_t byte = 0; byte < actual.bytes.size(); ++byte) {
    mostApart = std::max(mostApart, std::abs(actual.bytes[byte] - expected.bytes[byte]));
  }
  return mostApart;
}

class DrawingTest : public EngineTest {
 protected:
  /// The sprites "a" to "f" are one unit square, each on a page of its own.
  DrawingTest() {
    const Rect square = Rect::Around({}, Vec2(kPixelsPerUnit));
    for (int page = 0; page < 6; ++page) {
      Service<ArtCatalog>().Add(Sprite{std::string(1, 'a' + page), page, {{0, 1}, {1, 0}}, square, square, {}});
    }
  }

  static const DrawList& Drawn() { return Service<Display>().Record(); }
  static const Sprite& Art(const std::string& id) { return Service<ArtCatalog>().GetSprite(id); }

  /// A copy of the sprite under another name.
  static Sprite CopyOf(const Sprite& sprite, const std::string& id) {
    Sprite copy = sprite;
    copy.id = id;
    return copy;
  }

  /// A picture white all over, "white", and the same as "blank", which folds as an even veil over the view.
  static const Sprite& AddBlankVeil() {
    Picture white(8, 8);
    std::ranges::fill(white.bytes, 255);
    Sprite blank = *Service<ArtCatalog>().AddPicture("white", white);
    blank.id = "blank";
    blank.opaque = blank.blank = true;
    return Service<ArtCatalog>().Add(blank);
  }

  /// A white picture of three by three pixels, clearest in its middle: "soft", and "soft folded", which knows the
  /// lines where its alpha bends. Stretched over -1 to 11, those lie at 1, 5 and 9.
  static void AddSoftVeil() {
    constexpr std::array<std::array<float, 3>, 3> kAlpha{{{0.8f, 0.5f, 0.8f}, {0.5f, 0.2f, 0.5f}, {0.8f, 0.5f, 0.8f}}};
    Picture soft(3, 3);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        std::ranges::fill_n(soft.At(column, row), 3, 255);
        soft.At(column, row)[3] = static_cast<std::uint8_t>(std::lround(255 * kAlpha[row][column]));
      }
    }
    Sprite drawn = *Service<ArtCatalog>().AddPicture("soft", soft);
    Sprite folded = drawn;
    folded.id = "soft folded";
    folded.alphaGrid = AlphaGrid{{1 / 6.0f, 0.5f, 5 / 6.0f}, {1 / 6.0f, 0.5f, 5 / 6.0f}, {}};
    for (const auto& row : kAlpha) {
      folded.alphaGrid->alpha.insert(folded.alphaGrid->alpha.end(), row.begin(), row.end());
    }
    Service<ArtCatalog>().Add(folded);
  }

  /// What `draw` paints over a ground of one colour across the view, at so many pixels a unit, fills and looks like.
  /// It is handed the painter, and the list as well if it asks for it.
  template <class Draw>
  static Shot OverGround(const Color& ground, float pixelsPerUnit, const Draw& draw) {
    ViewList list(kView, pixelsPerUnit);
    Painter painter(list);
    painter.Fill(kView, {}, {.light = ground});
    if constexpr (std::is_invocable_v<Draw, Painter&, const DrawList&>) {
      draw(painter, list);
    } else {
      draw(painter);
    }
    return ShotOf(list);
  }
  template <class Draw>
  static Shot OverGround(const Color& ground, const Draw& draw) {
    return OverGround(ground, 10, draw);
  }

  /// Folded, the veils fill `saved` screens less than drawn, within a hundredth, and look alike.
  static void ExpectFoldedAlike(const Shot& drawn, const Shot& folded, double saved, const std::string& name) {
    EXPECT_NEAR(folded.overdraw, drawn.overdraw - saved, 0.01) << name;
    ExpectAlike(folded.picture, drawn.picture, name);
  }

  /// The same vertices, byte for byte, in the same batches.
  static void ExpectSameList(const DrawList& actual, const DrawList& expected, const std::string& name) {
    const auto got = actual.Vertices();
    const auto wanted = expected.Vertices();
    ASSERT_EQ(got.size(), wanted.size()) << name;
    EXPECT_EQ(std::memcmp(got.data(), wanted.data(), got.size_bytes()), 0) << name;
    ASSERT_EQ(actual.Batches().size(), expected.Batches().size()) << name;
    for (std::size_t index = 0; index < actual.Batches().size(); ++index) {
      const DrawList::Batch& have = actual.Batches()[index];
      const DrawList::Batch& want = expected.Batches()[index];
      EXPECT_TRUE(static_cast<const DrawList::Material&>(have) == want) << name;
      EXPECT_TRUE(have.clip.min == want.clip.min && have.clip.max == want.clip.max) << name;
      EXPECT_EQ(have.indices, want.indices) << name;
    }
  }

  /// Each frame of `draw`, into a list that drew every frame before it, comes out as into a list that never drew.
  template <class Frame, class Draw>
  static void ExpectEachFrameAsFresh(std::span<const Frame> frames, const Draw& draw) {
    DrawList list;
    for (const Frame& frame : frames) {
      draw(list, frame);
      DrawList fresh;
      draw(fresh, frame);
      ExpectSameList(list, fresh, frame.name);
    }
  }

  /// The same colours within 3 at every tenth pixel across and up.
  static void ExpectAlike(const Picture& actual, const Picture& expected, const std::string& name) {
    ExpectNear(actual, expected, name, 10, 3);
  }

  /// The same colours within 1 at every pixel.
  static void ExpectSameToTheEye(const Picture& actual, const Picture& expected, const std::string& name) {
    ExpectNear(actual, expected, name, 1, 1);
  }

 private:
  static void ExpectNear(const Picture& actual, const Picture& expected, const std::string& name, int step,
                         int tolerance) {
    for (int y = step / 2; y < actual.height; y += step) {
      for (int x = step / 2; x < actual.width; x += step) {
        for (int channel = 0; channel < 3; ++channel) {
          ASSERT_NEAR(actual.At(x, y)[channel], expected.At(x, y)[channel], tolerance)
              << name << " at " << x << ", " << y << ", channel " << channel;
        }
      }
    }
  }
};

}  // namespace pyre
