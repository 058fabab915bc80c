/*
 * Drives nested scroll views with a simulated finger and checks which view moves, how far, and
 * whether a button still gets its click. The fixture shows the pages, logs row clicks in clicks
 * and page changes in turns, and each test then posts presses and moves through the helpers of
 * UiTest. The views lie inside one another, strip in list in pages, so one drag may concern all
 * three. Offsets grow as the finger pulls the content up or to the left, and they are read after
 * enough frames for the motion to end, unless the motion itself is being tested.
 */
#include "engine/ui/UiTest.h"

namespace pyre {
namespace {

/// Three pages. The first holds a list of ten rows of 200, of which the fourth is a strip of five cells of 200.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    Show(R"(pages: {use: kit/scroll/pages, children: {
              list: {use: kit/scroll/list, with: {gap: 0, pad: 0}, children: {
                row: {repeat: 10, rect: {anchor: across, size: [0, 200]}, button: {}},
                row3: {children: {strip: {use: kit/scroll/strip, with: {gap: 0, pad: 0}, children: {
                  cell: {repeat: 5, rect: {size: 200}}}}}}}},
              second: {}, third: {}}})");
    Watch({"row0", "row1", "row2", "row4", "row5", "row6"});
    Pages().onPageChanged.Add(Life(), [this](int page) { turns.push_back(page); });
  }

  static PageView& Pages() { return The<PageView>("pages"); }
  static ScrollView& List() { return The<ScrollView>("list"); }
  static ScrollView& Strip() { return The<ScrollView>("strip"); }

  // With rows of 200 below the top edge at 640, the third row spans 240 to 40 and has its middle
  // at 140. The fourth has its middle at -60, and the tests rely on the list starting at offset 0.
  static constexpr Vec2 kOnRow2{0, 140};
  static constexpr Vec2 kOnStrip{200, -60};
  std::vector<int> turns;
};

TEST_F(ScrollTest, ADragCancelsTheClickButATremorDoesNot) {
  Drag(kOnRow2, {3, 5});
  EXPECT_EQ(clicks, "row2 ");
  EXPECT_EQ(List().GetOffset(), 0);

  // About 12 pixels pass before a drag begins to scroll, so 312 gives an offset near 300, and 52
  // gives 40 further down.
  Drag(kOnRow2, {0, 312});
  EXPECT_EQ(clicks, "row2 ");
  EXPECT_NEAR(List().GetOffset(), 300, 1);
}

TEST_F(ScrollTest, AFlickGlidesUntilATapCatchesIt) {
  Press(kOnRow2);
  Slide({0, 100}, 5);
  Release();
  Step(5);
  // The finger travelled just 100, so an offset above 130 must come from the glide after the
  // release.
  EXPECT_GT(List().GetOffset(), 130);

  Tap({0, 500});
  const float caught = List().GetOffset();
  Step(30);
  EXPECT_EQ(List().GetOffset(), caught);
  EXPECT_EQ(clicks, "");
}

TEST_F(ScrollTest, ItStretchesPastAnEndAndSpringsBack) {
  Press(kOnRow2);
  Slide({0, -400}, 10);
  // The finger pulls 400 past the start, but the list gives way by less than 200.
  EXPECT_THAT(List().GetOffset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  Step(90);
  EXPECT_EQ(List().GetOffset(), 0);
}

TEST_F(ScrollTest, ADragGoesToTheInnermostViewThatHasRoomThatWay) {
  // The strip holds 1000 in a width of 720, so it has 280 to go. The drag of 400 is longer than
  // that, yet the rest of it must not turn the page.
  Drag(kOnStrip, {-400, 30});
  EXPECT_NEAR(Strip().GetOffset(), Strip().MaxOffset(), 0.5);
  EXPECT_THAT(turns, testing::IsEmpty());

  Drag(kOnStrip, {0, 52});
  EXPECT_NEAR(List().GetOffset(), 40, 1);

  // The same drag again, but now the strip is at its end and has no room that way, so the pages
  // take it. The list keeps the 40 from before.
  Drag(kOnStrip, {-400, 30});
  EXPECT_THAT(turns, testing::ElementsAre(1));
  EXPECT_EQ(Centre("second"), Vec2(0, 0));
  EXPECT_NEAR(List().GetOffset(), 40, 1);
}

TEST_F(ScrollTest, AShortPullSnapsBackAndAFlickTurnsThePage) {
  Drag(kOnRow2, {-100, 0});
  Drag(kOnRow2, {300, 0});
  EXPECT_EQ(Centre("list"), Vec2(0, 0));
  EXPECT_THAT(turns, testing::IsEmpty());

  Press(kOnRow2);
  // The same 100 pixels that snapped back above turn the page here, because the finger is lifted
  // while still moving.
  Slide({-100, 0}, 4);
  Release();
  EXPECT_THAT(turns, testing::ElementsAre(1));
}

TEST_F(ScrollTest, GoToPageWorksWithSwipingOffAndTellsAtOnce) {
  Pages().SetInteractable(false);
  Drag(kOnRow2, {-340, 0});
  EXPECT_EQ(Centre("list"), Vec2(0, 0));

  Pages().GoToPage(2);
  // Checked before a frame has run: the listener hears of page 2 inside the call, though the
  // movement takes until later.
  EXPECT_THAT(turns, testing::ElementsAre(2));
  Step(30);
  EXPECT_EQ(Centre("third"), Vec2(0, 0));
}

TEST_F(ScrollTest, CodeCanScrollToRowsThatItHasJustAdded) {
  Node* added = Make("rect: {size: 1500}", List().Content()->GetNode());
  // No frame runs between adding the node and asking for its offset, so the ten rows above it must
  // already count: 10 * 200 = 2000.
  List().ScrollTo(List().OffsetOf(added));
  Step(10);
  EXPECT_NEAR(List().Content()->GetAnchoredPosition().y, 2000, 0.1);

  List().CenterOn(The("row5").GetNode(), 0.2f);
  Step(20);
  EXPECT_EQ(Centre("row5"), Vec2(0, 0));
}

}  // namespace
}  // namespace pyre
