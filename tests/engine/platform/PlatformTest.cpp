/*
 * Checks that queued input comes out one event a frame, that uneven picture times become steady
 * game frames, and that a 9 to 16 screen is centred in its window.
 */
#include "engine/platform/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsWithinOneFrameAreSeenOneByOne) {
  Input& input = Service<Input>();
  for (const Vec2 point : {Vec2(10, 10), Vec2(500, 500)}) {
    input.PostPress(point);
    input.PostRelease(point);
  }
  input.PostBack();

  std::string seen;
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames(1);
    seen += input.PointerPressed() ? 'v' : input.PointerReleased() ? '^' : input.BackPressed() ? '<' : '.';
    // The second tap lands far from the first, yet the jump between them must not count as a drag.
    EXPECT_EQ(input.PointerDelta(), Vec2());
  }
  EXPECT_EQ(seen, "v^v^<.");
}

TEST(FramePacer, KeepsSixtyFramesASecondOnAnyDisplayAndBoundsTheCatchingUp) {
  for (const int rate : {30, 50, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    for (int picture = 0; picture < rate * 10; ++picture) frames += pacer.FramesDue(1.0 / rate);
    EXPECT_NEAR(frames, 600, 1) << rate;
  }

  FramePacer pacer;
  for (const double jittery : {0.0160, 0.0173, 0.0158}) EXPECT_EQ(pacer.FramesDue(jittery), 1);
  // The stall's remaining time is dropped, or the next picture would owe more than one frame.
  EXPECT_EQ(pacer.FramesDue(30), FramePacer::kMaxCatchUp);
  EXPECT_EQ(pacer.FramesDue(0.0166), 1);
}

TEST(Letterbox, ShowsTheWholeScreenInTheMiddle) {
  // 1280 high makes it 720 wide: (1920 - 720) / 2 = 600.
  EXPECT_EQ(Letterbox({1920, 1280}).min, Vec2(600, 0));
  EXPECT_EQ(Letterbox({360, 1000}).min, Vec2(0, 180));
  EXPECT_EQ(Letterbox({360, 1000}).Size(), Vec2(360, 640));
}

}  // namespace
}  // namespace pyre
