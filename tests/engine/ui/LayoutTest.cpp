/*
 * Checks where nodes end up and how often a canvas is laid out, by showing small descriptions
 * written as text and reading back centres and sizes. Show builds a canvas and runs two frames, so
 * its layout has settled before the first expectation. Points are pixels from the middle of a
 * screen 720 wide and 1280 high, which puts the top edge at y 640 and the right edge at x 360. The
 * last two tests hang a LayoutCounter on the canvas node and count its Arrange calls after a
 * change.
 */
#include "engine/ui/UiInspection.h"
#include "engine/ui/UiTest.h"

namespace pyre {
namespace {

using LayoutTest = UiTest;

/// Counts the layouts of its node.
class LayoutCounter final : public UiElement {
 public:
  void Arrange() override { ++layouts; }

  int layouts = 0;
};

TEST_F(LayoutTest, AnchorsPlaceARectangleOnItsParent) {
  struct Case {
    std::string rect;
    Vec2 centre;
    Vec2 size;
  };
  // Margins read left, top, right, bottom: [10, 100, 30, 0] leaves 720 - 40 = 680 by 1280 - 100 =
  // 1180 and moves the centre by (10 - 30) / 2 = -10 and -100 / 2 = -50. A rectangle without a
  // pivot of its own hangs by the side it is anchored to, so the top one is centred at 640 - 40 -
  // 80 / 2 = 560.
  const Case cases[] = {
      {"{at: [10, 20], size: 100}", {10, 20}, {100, 100}},
      {"{anchor: top, at: [0, -40], size: [200, 80]}", {0, 560}, {200, 80}},
      {"{anchor: bottomRight, pivot: center, size: 60}", {360, -640}, {60, 60}},
      {"{anchor: fill, margin: [10, 100, 30, 0]}", {-10, -50}, {680, 1180}},
      {"{anchor: bottomEdge, margin: 16, size: [0, 100]}", {0, -590}, {688, 100}},
  };
  for (const auto& [rect, centre, size] : cases) {
    SCOPED_TRACE(rect);
    Node* canvas = Show("holder: {children: {box: {image: {color: white}, rect: " + rect + "}}}");
    EXPECT_EQ(Centre("box"), centre);
    EXPECT_EQ(The("box").GetSize(), size);
    // The cases share the name box, so the old canvas has to go before the next lookup.
    canvas->Destroy();
  }
}

TEST_F(LayoutTest, TheAnchoredPositionAndTheNodesPositionAreOneThing) {
  Show(
      "a: {rect: {size: 200}, children: {box: {rect: {anchor: top, at: [0, -10], size: 20}}}},"
      "b: {rect: {at: [100, 0], size: 400}}");
  RectTransform& box = The("box");
  // The top of a rises to 150, which carries box to 150 - 10 - 20 / 2 = 130 although box itself is
  // not touched.
  The("a").SetHeight(300);
  Step();
  EXPECT_EQ(Centre("box"), Vec2(0, 130));

  // With false the anchored position is kept and the place follows the new parent: 200 - 10 - 10 =
  // 180. With true the place is kept instead, and the anchored y becomes the 40 between box's top
  // at 190 and a's top at 150.
  box.GetNode()->SetParent(The("b").GetNode(), false);
  EXPECT_EQ(Centre("box"), Vec2(100, 180));
  box.GetNode()->SetParent(The("a").GetNode(), true);
  Step();
  EXPECT_EQ(Centre("box"), Vec2(100, 180));
  EXPECT_NEAR(box.GetAnchoredPosition().y, 40, 0.01);
}

TEST_F(LayoutTest, NestedGroupsHugTheirActiveChildrenWithinOneFrame) {
  Show(R"(outer: {rect: top, column: {gap: 10, pad: 5}, children: {
            back: {image: {color: white}},
            line: {row: {gap: 4, align: start}, children: {cell: {repeat: 3, rect: {size: [50, "${20 + i * 10}"]}}}},
            wide: {rect: {anchor: across, size: [0, 30]}},
            badge: {rect: {size: 500, free: true}}}})");
  // The cells are 20, 30 and 40 high, so line is 3 * 50 + 2 * 4 = 158 by 40. Padding and wide make
  // that 168 by 5 + 40 + 10 + 30 + 5 = 90, while back and the free badge of 500 add nothing.
  EXPECT_EQ(The("outer").GetSize(), Vec2(168, 90));
  EXPECT_EQ(Centre("cell0"), Vec2(-54, 625));

  // Line shrinks to 104 by 30, and outer to 114 by 80. One frame must be enough for back and wide
  // to take the new size too, and wide spans the padding as well.
  The("cell2").SetActive(false);
  Step();
  EXPECT_EQ(The("outer").GetSize(), Vec2(114, 80));
  EXPECT_EQ(The("back").GetSize(), Vec2(114, 80));
  EXPECT_EQ(The("wide").Width(), 114);
  EXPECT_EQ(Centre("wide"), Vec2(0, 580));
}

TEST_F(LayoutTest, AGridWrapsAndCanCentreItsLastRow) {
  Show("grid: {grid: {columns: 3, gap: 10, lastRow: center}, children: {cell: {repeat: 4, rect: {size: 100}}}}");
  EXPECT_EQ(The("grid").GetSize(), Vec2(320, 210));
  EXPECT_EQ(Centre("cell2"), Vec2(110, 55));
  // Alone in its row, the fourth cell sits at x 0 and not at -110 below the first.
  EXPECT_EQ(Centre("cell3"), Vec2(0, -55));
}

TEST_F(LayoutTest, TextsShrinkOrWrapToTheirGroupAndOverflowIsReported) {
  Show(R"(line: {rect: {size: [200, 60]}, row: 0, children: {
            icon: {rect: {size: 50}}, shrunk: {text: {value: Upgrade now, size: 40}}}},
          stack: {rect: {size: [200, 0]}, column: 0, children: {
            wrapped: {text: {value: Far too many words for one line, wrap: true}}}},
          cramped: {rect: {size: 40}, text: {value: Unbreakable}})");
  // The icon takes 50 of the row's 200 and the gap is 0, which leaves 150 for the text.
  EXPECT_LE(The("shrunk").Width(), 150);
  EXPECT_GT(The("stack").Height(), 48);
  for (const UiItem& item : InspectUi()) EXPECT_EQ(item.overflows, item.node->Name() == "cramped") << item.text;
}

TEST_F(LayoutTest, ACanvasKeepsItsSizeWhenItMovesUnderAnother) {
  Node* host = Show("");
  Node* screen = Show("box: {rect: {anchor: top, size: 100}}");
  screen->SetParent(host, false);
  Step();
  EXPECT_EQ(Centre("box"), Vec2(0, 590));
}

TEST_F(LayoutTest, ACanvasIsLaidOutOnlyInAFrameWhenSomethingInItChanged) {
  auto& shown = *Show(R"(row: {row: {gap: 4}, children: {
                         label: {text: {value: few}}, cell: {rect: {size: 20}}, other: {rect: {size: 30}}}})")
                     ->Add<LayoutCounter>();
  auto& still = *Show("box: {rect: {size: 10}}", 1)->Add<LayoutCounter>();
  Step();
  struct Case {
    std::string change;
    std::function<void()> make;
    int layouts;
  };
  // The cases run in order on the same canvas and build on one another: a part is switched on
  // after it was switched off, and the part destroyed is the one added just before.
  const std::vector<Case> cases{
      {"nothing", [] {}, 0},
      {"a node's place",
       [] {
         The("cell").SetAnchoredPosition({0, 40});
       },
       0},
      {"the same words", [] { The<Text>("label").SetText("few"); }, 0},
      {"the words", [] { The<Text>("label").SetText("a good many more"); }, 1},
      {"a size",
       [] {
         The("other").SetSize({50, 50});
       },
       1},
      {"a part switched off", [] { The("cell").GetNode()->SetActive(false); }, 1},
      {"a part switched on", [] { The("cell").GetNode()->SetActive(true); }, 1},
      {"an element switched off", [] { The<Text>("label").SetEnabled(false); }, 1},
      {"the order of the parts", [] { The("other").GetNode()->SetAsFirstSibling(); }, 1},
      {"a part added", [] { Make("{name: added, rect: {size: 5}}", The("row").GetNode()); }, 1},
      {"a part destroyed", [] { The("added").GetNode()->Destroy(); }, 1},
  };
  for (const Case& each : cases) {
    shown.layouts = still.layouts = 0;
    each.make();
    // Three frames, so that a canvas that went on laying itself out after the change would count
    // more than 1.
    Step(3);
    EXPECT_EQ(shown.layouts, each.layouts) << each.change;
    EXPECT_EQ(still.layouts, 0) << each.change;
  }
}

TEST_F(LayoutTest, APartMovedFromOneCanvasToAnotherLaysOutBoth) {
  auto& from =
      *Show("row: {row: {}, children: {a: {rect: {size: 10}}, moved: {rect: {size: 10}}}}")->Add<LayoutCounter>();
  Node* target = Show("column: {column: {}}", 1);
  auto& to = *target->Add<LayoutCounter>();
  Step();
  from.layouts = to.layouts = 0;
  The("moved").GetNode()->SetParent(The("column").GetNode());
  Step();
  EXPECT_EQ(from.layouts, 1);
  EXPECT_EQ(to.layouts, 1);
  EXPECT_EQ(The("row").GetSize(), Vec2(10, 10));
  EXPECT_EQ(The("column").GetSize(), Vec2(10, 10));
}

}  // namespace
}  // namespace pyre
