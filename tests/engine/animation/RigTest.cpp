/*
 * Checks how a rig builds a puppet's pieces, moves them with named motions and reports mistakes in
 * templates. Each test makes a bird from template text, runs a number of frames and reads the
 * angles and positions of its pieces. The expected angles belong to exact frame counts, so a
 * change to a motion's timing or size shows up here.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/PuppetTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace pyre {
namespace {

using RigTest = PuppetTest;

TEST_F(RigTest, BuildsThePiecesThatATemplateThenDescribesFurther) {
  MakeBird("children: {muzzle: {collider: {circle: 0.1}}}");
  // The wing sits at -1 and is mirrored, so the muzzle's own offset of 1 points left as well and
  // ends at -2.
  EXPECT_LT(Distance(Piece("wing-l/muzzle").Get<Collider>()->Position(), {-2, 0}), 1e-5f);
  EXPECT_FALSE(Piece("flame").IsActive());
  const auto orderOf = [&](const char* name) { return Piece(name).Get<SpriteRenderer>()->sortingOrder; };
  // Pieces that come earlier in the puppet's list are drawn behind later ones.
  EXPECT_LT(orderOf("tail-tip"), orderOf("tail"));
  EXPECT_LT(orderOf("wing-l"), orderOf("body"));
}

TEST_F(RigTest, TwinsMoveSymmetricallyAndAChainTrailsBehind) {
  bird = Make("rig: {art: test/bird, motion: [flap amount=32, sway time=1 lag=0.25, drift wing*]}");
  RunFrames(10);
  EXPECT_NEAR(AngleOf("wing-r"), 28, 0.1f);
  EXPECT_NEAR(AngleOf("wing-l"), -28, 0.1f);
  EXPECT_GT(Piece("wing-r").LocalPosition().x, 1);
  EXPECT_EQ(Piece("wing-l").LocalPosition(), -Piece("wing-r").LocalPosition());
  RunFrames(5);
  // After 15 frames the one-second sway is a quarter through and the tail is at its peak of 9. The
  // tip lags by that same quarter, so it is still where the tail began.
  EXPECT_NEAR(AngleOf("tail"), 9, 0.01f);
  EXPECT_NEAR(AngleOf("tail-tip"), 0, 0.01f);
}

TEST_F(RigTest, LoopsOfDifferentLengthsNeverJumpAndLeaveNoTraceInThePool) {
  bird = Make("rig: {art: test/bird, motion: [rock body time=0.7, rock body time=1]}\nchildren: {body: {angle: 30}}");
  // Starting from the template's 30 degrees puts the very first frame under the same limit as the
  // rest. The loops of 0.7 and 1 second end at different frames, and 200 frames pass several ends
  // of each.
  float before = 30;
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames(1);
    ASSERT_NEAR(AngleOf("body"), before, 1.2f) << frame;
    before = AngleOf("body");
  }
  bird->SetActive(false);
  // The comparison is exact, so no remainder of the motion may stay on the piece.
  EXPECT_EQ(AngleOf("body"), 30);
}

TEST_F(RigTest, AMotionThatStaysHoldsWhileItsClipLoops) {
  MakeBird("animator: [flap, turn body]");
  RunFrames(36 * 3 + 10);
  EXPECT_EQ(AngleOf("body"), 20);
  // After three passes of 36 frames the flap is at its tenth frame again, at half of the 28
  // degrees that amount=32 gives there. The turn has meanwhile kept its 20.
  EXPECT_NEAR(AngleOf("wing-r"), 14, 0.1f);
}

TEST_F(RigTest, MistakesInATemplateAreNamed) {
  // Each row pairs faulty template keys with a part of the message that must name the fault.
  const std::pair<const char*, const char*> cases[] = {
      {"animator: flop", "no motion 'flop'"},
      {"animator: step", "leg*"},
      {"animator: flap sped=2", "unknown key 'sped'"},
      {"animator: hide .", "its own player"},
      {"animator: {idle: {play: {angle: [0, 5]}}}", "needs a 'time'"},
      {"animator: {idle: {play: {angle: {1: 0, 0.5: 5}}}}", "order of time"},
      {"animator: {idle: {play: {on: muzzle, sprite: test/hurt}}}", "no sprite"},
      {"animator: {idle: {events: {fire: 1}}}", "offers 'fire'"},
      {"animator: {idle: {length: 1, events: {fire: 2}}}", "outside the clip"},
      {"animator: {idle: {script: Nobody}}", "no state script"},
      {"animator: {states: {A: {next: B}}}", "no state 'B'"},
      {"animator: {layers: {when Mode = 1: bob}}", "not a condition"},
      {"animator: {layers: {when Hit: {ply: bob}}}", "unknown key 'ply'"},
      {"skeleton: {start: swim, clips: {fly: flap}}", "no clip 'swim'"},
  };
  for (const auto& [keys, fault] : cases) {
    const std::string yaml = keys;
    EXPECT_THAT([&] { MakeBird(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << keys;
  }
  // The bird has no legs, which is an error for this motion unless it is marked optional.
  EXPECT_NO_THROW(MakeBird("animator: step optional=true"));
}

}  // namespace
}  // namespace pyre
