/*
 * Checks which control receives a touch and what it makes of it, from plain clicks to toggles,
 * sliders and text input. Each test shows one or two canvases, posts touches at points measured
 * from the middle of the screen, and compares the names logged by Watch or the values sent to a
 * listener. A canvas with a higher order lies above one with a lower order, whichever was shown
 * first.
 */
#include "engine/ui/UiInspection.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"

namespace pyre {
namespace {

using TouchTest = UiTest;

// The button reaches 100 to each side of the middle and its face 50, so a point at x 80 hits the
// button but misses the face.
constexpr const char* kPlayButton = "play: {rect: {size: 200}, button: {}, children: {face: {rect: {size: 100}}}}";

TEST_F(TouchTest, AClickNeedsPressAndReleaseOnTheSameUsableButton) {
  Show(kPlayButton);
  Watch({"play"});
  Button& play = The<Button>("play");
  int releases = 0;
  play.onRelease.Add(Life(), [&] { ++releases; });

  // Four spoilt attempts: released outside, pressed outside, locked while held, and switched off
  // while held. Three of them began with a press on the button, so onRelease counts 3 although no
  // click is logged.
  Drag({0, 0}, {300, 0});
  EXPECT_TRUE(play.WasCancelled());
  Drag({300, 0}, {-300, 0});
  Press({0, 0});
  play.SetInteractable(false);
  Release();
  play.SetInteractable(true);
  Press({0, 0});
  play.SetActive(false);
  Step();
  play.SetActive(true);
  Release();
  EXPECT_EQ(clicks, "");
  EXPECT_EQ(releases, 3);

  // Clicks must work while game time stands still, and a move of 60 that stays on the button does
  // not spoil one.
  Time::SetScale(0);
  Drag({0, 0}, {60, 0});
  EXPECT_EQ(clicks, "play ");
}

TEST_F(TouchTest, TheTopmostControlOrBlockerTakesTheTouch) {
  Show(
      "dimmer: {button: {}}, panel: {rect: {size: 400, block: true}}, dead: {rect: {size: 50}, button: {interactable: "
      "false}}, decoration: {image: {color: white}}",
      5);
  Show(kPlayButton);
  Watch({"play", "dimmer", "dead"});
  // The locked button takes the first tap and the panel the second, both without a click. At x 300
  // the panel, which ends at 200, is out of the way, and dimmer gets its click. The image lies on
  // top of them all but takes no touch.
  Tap({0, 0});
  Tap({90, 0});
  Tap({300, 0});
  EXPECT_EQ(clicks, "dimmer ");
  EXPECT_FALSE(FindReachableControl("play"));
  EXPECT_TRUE(FindReachableControl("dimmer"));
}

TEST_F(TouchTest, GroupsLockOrLetThroughAndClipsCutOff) {
  Show(std::string(kPlayButton) +
       ", cover: {group: {}, rect: {size: 100, clip: true}, children: {top: {rect: {size: 600}, button: {}}}}");
  Watch({"play", "top"});
  Tap({0, 0});
  // The clip ends at x 50, so this tap misses top, although top itself reaches to 300, and lands
  // on play below.
  Tap({80, 0});
  The<CanvasGroup>("cover").SetInteractable(false);
  Tap({0, 0});
  The<CanvasGroup>("cover").SetAlpha(0);
  Tap({0, 0});
  // Four taps leave three names: of the two taps made after the group was changed, one reaches
  // play and the other reaches nothing.
  EXPECT_EQ(clicks, "top play play ");
}

TEST_F(TouchTest, ALiftedPartOfAButtonIsReachableAboveAnOverlay) {
  Show(kPlayButton);
  Canvas* overlay = Show("shade: {rect: {anchor: fill, block: true}}", 9)->Get<Canvas>();
  Watch({"play"});
  // Only the face moves above the blocker. The tap at x 80 is on the part of the button left
  // below, and after PutBack the face is covered again too.
  overlay->Lift(The("face").GetNode());
  Tap({0, 0});
  Tap({80, 0});
  overlay->PutBack();
  Tap({0, 0});
  EXPECT_EQ(clicks, "play ");
}

TEST_F(TouchTest, OnlyAPressOnTheInterfaceIsHeldByIt) {
  Node* canvas = Show(kPlayButton);
  // The click destroys its own canvas, so the pointer must still count as held in that frame when
  // the button is already gone.
  The<Button>("play").onClick.Add(Life(), [canvas] { canvas->Destroy(); });
  Press({300, 0});
  Slide({-300, 0}, 2);
  EXPECT_FALSE(Service<UiSystem>().HoldsPointer());
  Release();
  Tap({0, 0});
  EXPECT_TRUE(Service<UiSystem>().HoldsPointer());
  Step();
  EXPECT_FALSE(Service<UiSystem>().HoldsPointer());
}

TEST_F(TouchTest, OneRadioToggleIsOnAndShowsItsFace) {
  Show("tabs: {row: 0, children: {tab: {repeat: 2, rect: {size: 100}, toggle: {radio: true}, children: {on: {}}}}}");
  Tap({-50, 0});
  Tap({50, 0});
  // A second tap on the radio toggle that is on must not switch it off.
  Tap({50, 0});
  EXPECT_FALSE(SceneRoot().Find("tab0/on")->IsActive());
  EXPECT_TRUE(SceneRoot().Find("tab1/on")->IsActive());
}

TEST_F(TouchTest, ASliderFollowsTheFingerBeyondItsEnds) {
  Show("volume: {rect: {size: [200, 40]}, slider: {max: 4, whole: true}}");
  std::vector<float> values;
  The<Slider>("volume").onValueChanged.Add(Life(), [&](float value) { values.push_back(value); });
  // The slider runs from -100 to 100, so x 10 is 110 / 200 * 4 = 2.2 and gives 2. The finger
  // leaves by the end and the upper edge, and the value stops at 4 and is told once.
  Drag({10, 0}, {300, 90});
  EXPECT_THAT(values, testing::ElementsAre(2, 3, 4));
}

TEST_F(TouchTest, AnInputFieldCountsAndErasesWholeLetters) {
  Show("field: {rect: {size: 200}, input: {limit: 3}, children: {label: {text: {}}}}");
  const auto type = [&](std::string_view keys) {
    Service<Input>().PostText(keys);
    Step();
    return The<InputField>("field").GetText();
  };
  EXPECT_EQ(type("x"), "");
  Tap({0, 0});
  // The limit counts letters and not bytes: in UTF-8 these three letters take five bytes. Likewise
  // the backspace below removes both bytes of the last one.
  EXPECT_EQ(type("ñuñez"), "ñuñ");
  EXPECT_EQ(type("\b"), "ñu");
  Tap({300, 0});
  EXPECT_EQ(type("x"), "ñu");
}

}  // namespace
}  // namespace pyre
