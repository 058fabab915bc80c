#include <algorithm>
#include <ranges>

#include "engine/platform/Display.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTest.h"

namespace pyre {
namespace {

/// Red and blue pixels in turn, on a page of its own: drawn small from the page's copies it is an even purple, from
/// the page itself speckled, and where it is missing the background shows.
void AddChecks(int side) {
  Picture checks(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      std::uint8_t* pixel = checks.At(x, y);
      pixel[(x + y) % 2 == 0 ? 0 : 2] = 255;
      pixel[3] = 255;
    }
  }
  Service<ArtCatalog>().AddPicture("checks", checks);
}

class FirstFrameTest : public UiTest {};

// As a screen of the interface shows a picture drawn small from art that no frame drew before: the frame that first
// draws it shows it just as the next frame of the same moment does, whether it is the first of all, one after others,
// or a list recorded before anything opened the display.
TEST_F(FirstFrameTest, APictureFromANewPageDrawnSmallShowsInItsFirstFrameAsInTheNext) {
  struct Case {
    const char* name;
    bool drawnBefore;
    bool recordedFirst;
    int shownSide;
  };
  constexpr int kPageSide = 64;
  for (const Case& test :
       {Case{"the first frame of all, at half", false, false, 24},
        Case{"the first frame of all, at a quarter", false, false, 12},
        Case{"after other frames, at half", true, false, 24}, Case{"after other frames, at a quarter", true, false, 12},
        Case{"recorded before the display opened", false, true, 24}}) {
    Restart();
    Display& display = Service<Display>();
    if (test.drawnBefore) display.Screenshot();
    AddChecks(kPageSide);
    Show("checks: {rect: {size: " + std::to_string(test.shownSide) + "}, image: {sprite: checks}}");

    const Picture first = test.recordedFirst ? display.Capture(display.Record(), kScreenSize.x, kScreenSize.y,
                                                               Service<Camera>().background)
                                             : display.Screenshot();
    const Picture next = display.Screenshot();
    ASSERT_EQ(first.bytes.size(), next.bytes.size());
    const auto unlike = std::ranges::count_if(std::views::iota(std::size_t{0}, first.bytes.size()),
                                              [&](std::size_t at) { return first.bytes[at] != next.bytes[at]; });
    EXPECT_EQ(unlike, 0) << test.name << ": bytes unlike the next frame's";
    const std::uint8_t* middle = next.At(next.width / 2, next.height / 2);
    EXPECT_NEAR(middle[0], 128, 24) << test.name;
    EXPECT_NEAR(middle[2], 128, 24) << test.name;
  }
}

}  // namespace
}  // namespace pyre
