/*
 * Checks the text command driver and the monkey on a scene with a single button, so that each
 * expected position, click count and error can be worked out by hand. The fixture builds the
 * button and counts its clicks. The tests send scripts through Drive and compare the text it
 * returns, the picture it saves or the error it throws.
 */
#include "dev/Monkey.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "foundation/save/PlayerDataManager.h"
#include "support/GameTest.h"

namespace pyre {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A red button at the top of an otherwise empty screen.
class DriverTest : public GameTest {
 protected:
  DriverTest() {
    game->Open("GameManager");
    Node* canvas = Instantiate(Data::Parse(R"(
canvas: 0
children:
  go: { rect: { size: [200, 100], at: [0, 500] }, image: { color: ff0000 }, button: { sound: false } }
)",
                                           "test"));
    button = canvas->GetInChildren<Button>();
    button->onClick.Add(Life(), [this] { ++clicks; });
  }

  Ref<Button> button;
  int clicks = 0;
};

TEST_F(DriverTest, TapsReadsAndPicturesAgreeOnWhereThingsAre) {
  const std::string shot = folder.Path() / "shot.png";
  // The top left corner 260,90 plus half of 200x100 puts the button's centre at 360,140. The place
  // 360,1140 mirrors it on the lower half of the screen, so a flipped y axis would show up here.
  EXPECT_THAT(Drive("tap go\n# by place\ntap 360 140\ntap 360 1140\nwait 1\nui\nshot " + shot),
              HasSubstr("button go 260,90 200x100"));
  // Three taps give two clicks: by name and at the centre; the mirrored one must miss.
  EXPECT_EQ(clicks, 2);

  const Picture picture = Picture::Load(shot);
  EXPECT_THAT(std::span(picture.At(360, 140), 4), testing::ElementsAre(255, 0, 0, 255));
  EXPECT_NE(picture.At(360, 1140)[0], 255);
}

TEST_F(DriverTest, AFailedCommandNamesItsLine) {
  for (const char* bad : {"tap nothing", "wait soon", "until scene 77", "get NO_SUCH_KEY", "set COINS 5", "drag 1 2 3",
                          "until screen None -1", "clock +1e300"}) {
    EXPECT_THAT([&] { Drive(std::string("back\n") + bad); }, ThrowsMessage<GameError>(HasSubstr("line 2"))) << bad;
  }
}

TEST_F(DriverTest, GetGivesWhatTheGameWouldReadAndChangesNothing) {
  EXPECT_EQ(Drive("get DRAGON_CHOSEN0\nget DRAGON_CHOSEN1\nget DRAGON_CHOSEN0WS0\nget STAR_DRAGON4\nget BGMusic_On"),
            "0\n-1\n0\n5\n1\n");
  // The value holds a space, and both the date and the time must come back.
  Drive("get TimeLoginEvent\nset TimeLoginEventLoop 2026-03-01 08:00:00");
  EXPECT_EQ(PlayerDataManager::GetTimeLoginEventLoop(), "2026-03-01 08:00:00");
}

TEST_F(DriverTest, TheMonkeyReportsATrapAndACaughtError) {
  EXPECT_THAT([&] { Monkey(*game, 1).Run(400); }, ThrowsMessage<GameError>(HasSubstr("trapped")));

  // Added only after the trap is tested, since a throwing button would end that run with another
  // error.
  button->onClick.Add(Life(), [] { throw GameError("the button broke"); });
  EXPECT_THAT([&] { Monkey(*game, 1).Run(50); }, ThrowsMessage<GameError>(HasSubstr("the button broke")));
  Engine::Current().TakeErrors();
}

}  // namespace
}  // namespace pyre
