/*
 * Checks what the interface really draws, by recording a frame into a DrawList and measuring or
 * comparing its contents. Some tests add up the area of the recorded triangles, and one counts
 * vertices. The two longest compare recordings byte by byte, to show that a picture drawn again,
 * or changed after it was drawn, equals one built afresh. Names such as label and bar are used
 * again from case to case, so each canvas is destroyed before the next one is shown.
 */
#include <cstring>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/ui/UiTest.h"

namespace pyre {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  // Draws the stage as it stands and runs no frame, so a test decides with Step whether a change
  // has had a frame to take effect.
  static DrawList Record() {
    DrawList list;
    list.view = kField;
    Painter painter(list);
    Service<Stage>().Draw(painter);
    return list;
  }

  /// The square pixels that the frame's triangles cover.
  static float DrawnArea() {
    const DrawList list = Record();
    float area = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
        const auto corner = [&](int index) { return list.Vertices()[batch.indices[first + index]].position; };
        const Vec2 a = (corner(1) - corner(0)) * kPixelsPerUnit;
        const Vec2 b = (corner(2) - corner(0)) * kPixelsPerUnit;
        // Half the cross product of two sides is the triangle's area, so a square of 100 gives
        // 5000 + 5000. The absolute value is needed because a mirrored node turns its triangles
        // the other way round. Overlapping triangles count twice.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
      }
    }
    return area;
  }
};

TEST_F(UiDrawingTest, BarsAndRingsDrawTheirShareAlsoWhenMirrored) {
  for (const char* from : {"left", "top", "clockwise", "counterClockwise"}) {
    for (const char* scale : {"1", "[-1, 1]"}) {
      Node* canvas = Show(std::string("bar: {rect: {size: 100}, scale: ") + scale +
                          ", image: {color: white, from: " + from + "}}");
      // The steps are eighths because a sweep by angle covers its exact share of a square only
      // there. From the middle of a side, 45 degrees cover 50 * 50 / 2 = 1250, an eighth of 10000,
      // but half that angle covers about 518 and not 625.
      for (float fill : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
        // No frame runs between setting the fill and drawing, so the new fill has to show at once.
        The<Image>("bar").SetFill(fill);
        EXPECT_NEAR(DrawnArea(), fill * 100 * 100, 1) << from << " " << scale << " " << fill;
      }
      canvas->Destroy();
    }
  }
}

TEST_F(UiDrawingTest, AButtonGivesUnderTheFingerAndSpringsBack) {
  Show("play: {rect: {at: [100, 0], size: 100}, button: {give: 0.1}, children: {face: {image: {color: white}}}}");
  Press({100, 0});
  // A give of 0.1 takes a tenth off each side, 100 to 90, and one frame after the press it is
  // already there in full.
  EXPECT_NEAR(DrawnArea(), 90 * 90, 1);
  Release();
  Step(30);
  EXPECT_NEAR(DrawnArea(), 100 * 100, 1);
}

TEST_F(UiDrawingTest, ABattleTemplateKeepsItsSizeAndFadesWithItsGroup) {
  const std::string thing = "{sprite: {art: ui/white, size: 1}}";
  Node* inBattle = Make(thing);
  const float battleArea = DrawnArea();
  inBattle->Destroy();

  Show("stand: {group: {}, children: {anchor: {world: 2}}}");
  Make(thing, The("anchor").GetNode());
  // The anchor's 2 doubles both sides, so the same template covers four times its area outside a
  // canvas.
  EXPECT_NEAR(DrawnArea(), 4 * battleArea, 2);
  tween::Fade(&The<CanvasGroup>("stand"), 0, 0.1f);
  Step(10);
  // Exactly 0: once faded out the sprite adds no triangles with any area, not even transparent
  // ones.
  EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(UiDrawingTest, ALiftedNodeIsDrawnOnceAndOnTop) {
  Show("target: {image: {color: ff000080}}");
  Show("shade: {image: {color: 0000ff}}", 9)->Get<Canvas>()->Lift(The("target").GetNode());
  const DrawList list = Record();
  // Two plain rectangles of four vertices each. A node drawn both in its old place and in the
  // lifted one would make it twelve. The check has to stop the test here, as back() needs at least
  // one vertex.
  ASSERT_EQ(list.Vertices().size(), 8u);
  // The last vertex belongs to target: red 255 at alpha 128 gives 128, while the blue shade has no
  // red at all.
  EXPECT_EQ(list.Vertices().back().light[0], 128);
}

TEST_F(UiDrawingTest, AStillTextIsDrawnAsAfreshAndEachChangeShowsInTheFrameItIsMade) {
  const std::string text = "label: {rect: {size: [300, 60]}, group: {}, text: {value: Wavecrest, outline: 0.1}}";
  const auto vertices = [] {
    const DrawList list = Record();
    // Copies the vertices, because list and the memory behind its view end with the call.
    return std::vector(list.Vertices().begin(), list.Vertices().end());
  };
  const auto same = [](const std::vector<DrawList::Vertex>& a, const std::vector<DrawList::Vertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(DrawList::Vertex)) == 0;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"nothing", [] {}},
      {"words", [] { The<Text>("label").SetText("Wavecrest!"); }},
      {"colour",
       [] {
         The<Text>("label").SetColor({1, 0.5f, 0, 1});
       }},
      {"drop", [] { The<Text>("label").look.drop = 0.12f; }},
      {"fade", [] { The<CanvasGroup>("label").SetAlpha(0.5f); }},
      {"place",
       [] {
         The("label").GetNode()->SetLocalPosition({40, -25});
       }},
      {"switched off", [] { The("label").GetNode()->SetActive(false); }},
  };
  for (const auto& [name, change] : changes) {
    Node* kept = Show(text);
    const std::vector<DrawList::Vertex> still = vertices();
    // Two recordings of an untouched text must match to the byte, otherwise the comparisons below
    // would prove nothing.
    ASSERT_TRUE(same(vertices(), still)) << name;
    change();
    Step();
    const std::vector<DrawList::Vertex> changed = vertices();
    // Works both ways: each real change must alter the recording, and the case that does nothing
    // must not.
    EXPECT_EQ(same(changed, still), std::string_view(name) == "nothing") << name;
    kept->Destroy();
    Step();

    // The same change on a new copy that was not recorded first. If something kept from the
    // earlier drawing of the old copy were still in use after the change, the two would differ.
    Node* fresh = Show(text);
    change();
    Step();
    EXPECT_TRUE(same(changed, vertices())) << name << " drawn afresh";
    fresh->Destroy();
    Step();
  }
}

TEST_F(UiDrawingTest, AStillPictureIsDrawnAsAfreshAndEachChangeShowsInTheFrameItIsMade) {
  // A sliced button inside a clipping panel, and a bar part filled, over a plain backing.
  const std::string pictures =
      "panel: {rect: {size: [400, 300], clip: true}, children: {"
      "backing: {rect: {size: [300, 200]}, image: {color: 20304080}},"
      "button: {rect: {size: [240, 90]}, image: {sprite: ui/button-blue}},"
      "bar: {rect: {at: [0, -80], size: [200, 30]}, image: {sprite: ui/bar-green, fill: 0.6}}}}";
  // Puts the whole recording into one row of bytes. Vertices alone would not do, since a change
  // may show only in a batch's texture, its clip or its indices.
  const auto drawn = [] {
    const DrawList list = Record();
    std::vector<std::uint8_t> bytes(list.Vertices().size_bytes());
    std::memcpy(bytes.data(), list.Vertices().data(), bytes.size());
    for (const DrawList::Batch& batch : list.Batches()) {
      const auto* indices = reinterpret_cast<const std::uint8_t*>(batch.indices.data());
      const auto* clip = reinterpret_cast<const std::uint8_t*>(&batch.clip);
      bytes.push_back(static_cast<std::uint8_t>(batch.texture));
      bytes.insert(bytes.end(), clip, clip + sizeof batch.clip);
      bytes.insert(bytes.end(), indices, indices + batch.indices.size() * sizeof(std::uint32_t));
    }
    return bytes;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"nothing", [] {}},
      {"colour",
       [] {
         The<Image>("button").SetColor({1, 0.5f, 0, 1});
       }},
      {"fill", [] { The<Image>("bar").SetFill(0.3f); }},
      {"picture", [] { The<Image>("button").SetSprite("ui/button-red"); }},
      {"fade", [] { The<Image>("backing").SetAlpha(0.25f); }},
      {"grey", [] { The<Image>("button").SetGrey(true); }},
      {"place",
       [] {
         The("button").GetNode()->SetLocalPosition({30, 20});
       }},
      {"size",
       [] {
         The("bar").SetSize({150, 30});
       }},
      {"clip",
       [] {
         The("panel").SetSize({200, 300});
       }},
      {"over the whole view",
       [] {
         // Both sizes go far beyond the screen of 720 by 1280, so neither the panel's clip nor the
         // backing has an edge left in view.
         The("panel").SetSize({2000, 3000});
         The("backing").SetSize({2000, 3000});
         The<Image>("backing").SetColor(Color::White());
       }},
      {"switched off", [] { The("bar").GetNode()->SetActive(false); }},
  };
  for (const auto& [name, change] : changes) {
    Node* kept = Show(pictures);
    const std::vector<std::uint8_t> still = drawn();
    ASSERT_EQ(drawn(), still) << name;
    change();
    Step();
    const std::vector<std::uint8_t> changed = drawn();
    EXPECT_EQ(changed == still, std::string_view(name) == "nothing") << name;
    // The first drawing after a change and the one after it must agree too, so that the changed
    // picture is as steady as the first.
    EXPECT_EQ(drawn(), changed) << name << " and still again";
    kept->Destroy();
    Step();

    Node* fresh = Show(pictures);
    change();
    Step();
    EXPECT_EQ(drawn(), changed) << name << " drawn afresh";
    fresh->Destroy();
    Step();
  }
}

}  // namespace
}  // namespace pyre
