/*
 * Runs tweens frame by frame, 60 to the second, and compares node positions with values worked out
 * by hand. Most tests share one node and a completion counter from the fixture and use linear
 * easing, so that half the time means half the way. They go on from single tweens to sequences,
 * paths, routines that wait and tweens authored in content; the last one reads a spline directly,
 * without an engine.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Spline.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween Slide(float toX, float seconds) { return tween::MoveX(node, toX, seconds).SetEase(Ease::Linear); }
  float X() const { return node->Position().x; }

  Node* node = Node::Create("mover");
  int completions = 0;
  const Action count = [this] { ++completions; };
};

// Shows through its flag when a routine waiting on a tween has been resumed.
class Waiter final : public Behaviour {
 public:
  Routine Await(Tween tween) {
    co_await tween;
    done = true;
  }

  bool done = false;
};

TEST_F(TweenTest, EasesOutByDefaultAndEndsOnTheExactFrame) {
  const Tween move = tween::MoveX(node, 4, 1).OnComplete(count);
  tween::MoveY(node, 2, 1).SetEase(Ease::Linear);
  RunFrames(30);
  // The default easing slows toward the end: halfway through, 1 - 0.5 * 0.5 = 0.75 of the 4 units
  // are done, while the linear tween below stands at half of its 2.
  EXPECT_NEAR(X(), 3, 1e-4);
  EXPECT_NEAR(node->Position().y, 1, 1e-4);
  RunFrames(29);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(node->Position(), Vec2(4, 2));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLoopsBackAndForth) {
  Slide(2, 0.5f).SetRelative().SetDelay(0.5f).SetLoops(4, LoopType::Yoyo).OnComplete(count);
  RunFrames(10);
  // Still inside the delay of 30 frames, so the tween has to start from 10 and not from where the
  // node was when it was made.
  node->SetPosition({10, 0});
  RunFrames(50);
  // Frame 60 ends the first loop at 10 + 2, and frame 75 is halfway back. After four loops the
  // node is at its start again, with one completion for the whole.
  EXPECT_NEAR(X(), 12, 1e-3);
  RunFrames(15);
  EXPECT_NEAR(X(), 11, 1e-3);
  RunSeconds(2);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroLengthStillCompletesButNotInsideTheCall) {
  Slide(3, 0).OnComplete(count);
  // The tween before this one puts the node at 3 on the same frame, so no distance is left and
  // this one ends at once. Had it read its start inside the call, 3 units at 5 a second would take
  // 36 frames.
  Slide(3, 5).SetSpeedBased().OnComplete(count);
  tween::Path(node, {Vec2(0)}, 0).OnComplete(count);
  tween::NewSequence(node).OnComplete(count);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(completions, 4);
}

TEST_F(TweenTest, RunsOnWhileSwitchedOffAndEndsWithItsTargetOrItsLife) {
  const Tween free = Slide(1, 1);
  const Tween bound = tween::MoveY(node, 1, 1).BindTo(node->ThisLife()).OnComplete(count);
  node->SetActive(false);
  RunFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4);
  // Ending the life kills the tween bound to it, without a completion. The free one lasts until
  // the node is destroyed, and does not complete either.
  node->EndLife();
  EXPECT_TRUE(free.IsActive());
  EXPECT_FALSE(bound.IsActive());
  free.OnComplete(count);
  node->Destroy();
  RunSeconds(1);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, IsKilledByTargetBySubtreeOrAltogether) {
  Node* child = Node::Create("child", node);
  const Tween own = Slide(1, 1);
  // Its target is a behaviour on the child, so this also checks that killing a subtree finds
  // tweens aimed at components.
  const Tween below = tween::Float(child->Add<Waiter>(), 0, 1, 1, [](float) {});
  const Tween elsewhere = tween::Scale(Node::Create("other"), 2, 1);
  tween::Kill(node);
  EXPECT_FALSE(own.IsActive());
  EXPECT_TRUE(below.IsActive());
  tween::KillInside(node);
  EXPECT_FALSE(below.IsActive());
  EXPECT_TRUE(elsewhere.IsActive());
  tween::KillAll();
  EXPECT_FALSE(elsewhere.IsActive());
}

TEST_F(TweenTest, FollowsItsOwnAndTheGamesTimeScale) {
  const Tween slowed = Slide(1, 1).SetTimeScale(0.5f);
  RunFrames(60);
  EXPECT_NEAR(X(), 0.5f, 1e-4);
  // With the game's time stopped the slowed tween stands still at 0.5, while the real-time one
  // finishes its 30 frames.
  Time::SetScale(0);
  tween::MoveY(node, 1, 0.5f).SetRealTime();
  RunFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4);
  EXPECT_EQ(node->Position().y, 1);
  slowed.Complete();
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, IsRewoundAndReused) {
  // A tween that ends normally is gone; without the automatic kill it stays and can be rewound.
  const Tween move = Slide(2, 0.5f).SetAutoKill(false).OnComplete(count);
  RunSeconds(1);
  move.Rewind();
  RunSeconds(1);
  // Rewinding also pauses, so a second later the node has not moved.
  EXPECT_EQ(X(), 0);
  move.Play();
  RunSeconds(1);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
  Tween first = Slide(1, 0.1f);
  const Tween victim = tween::MoveY(node, 9, 0.1f).OnComplete(count);
  first.OnComplete([&] {
    // The victim is due on this very frame, after the first, so the kill must take hold within the
    // running update.
    victim.Kill();
    // So many new tweens make the collection grow while it is being walked.
    for (int extra = 0; extra < 100; ++extra) Slide(5, 0.1f);
    throw GameError("oops");
  });
  RunSeconds(1);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(completions, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(TweenTest, TurnsTheShortestWayUnlessRelative) {
  node->SetLocalAngle(350);
  tween::Rotate(node, 30, 1).SetEase(Ease::Linear);
  RunFrames(30);
  // From 350 to 30 the short way is 40 degrees forward, so halfway is 370, which is 10. A relative
  // turn of 360 is not shortened: half of it takes the node from 30 to 210.
  EXPECT_NEAR(node->Angle(), 10, 1e-2);
  RunFrames(30);
  tween::LocalRotate(node, 360, 1).SetEase(Ease::Linear).SetRelative();
  RunFrames(30);
  EXPECT_NEAR(node->Angle(), 210, 1e-2);
}

// One loop lasts 1.5 seconds, or 90 frames: a slide with the scale beside it, a pause, and a
// second slide. Frame 75 is halfway through that second slide, from 1 to 3, so X is 2. The second
// loop must start from 0 again, as the notes show.
TEST_F(TweenTest, ASequenceKeepsItsOrderOnEveryLoop) {
  std::vector<float> calledAtX;
  const auto note = [&] { calledAtX.push_back(X()); };
  tween::NewSequence(node)
      .AppendCallback(note)
      .Append(Slide(1, 0.5f))
      .Join(tween::Scale(node, 3, 0.25f))
      .AppendCallback(note)
      .AppendInterval(0.5f)
      .Append(Slide(3, 0.5f).OnComplete(note))
      .SetLoops(2)
      .OnComplete(count);
  RunFrames(15);
  EXPECT_EQ(node->LocalScale(), Vec2(3));
  RunFrames(60);
  EXPECT_NEAR(X(), 2, 1e-3);
  RunFrames(105);
  EXPECT_THAT(calledAtX, ElementsAre(0, 1, 3, 0, 1, 3));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ARoutineWaitsForItsEnd) {
  auto* waiter = node->Add<Waiter>();
  waiter->StartRoutine(waiter->Await(Slide(1, 0.5f)));
  RunFrames(29);
  EXPECT_FALSE(waiter->done);
  // The tween ends on the first of these; the second leaves the routine time to resume.
  RunFrames(2);
  EXPECT_TRUE(waiter->done);
}

TEST_F(TweenTest, APathStartsWhereTheNodeIsAndKeepsAnEvenSpeed) {
  const std::vector<Vec2> points = {{0, 1}, {0, 4}, {3, 5}};
  std::vector<int> waypoints;
  const Tween path = tween::Path(node, points, 2).SetSpeedBased().SetEase(Ease::Linear).OnWaypoint([&](int index) {
    // A step is 2 / 60, about 0.033, so a waypoint has to be reported within about one frame of
    // being passed. The indices count the given points; the node's own starting place is not one
    // of them.
    EXPECT_LT(Distance(node->Position(), points.at(index)), 0.04f);
    waypoints.push_back(index);
  });
  const float length = path.PathLength();
  int frames = 0;
  for (Vec2 before{}; path.IsActive(); before = node->Position(), ++frames) {
    RunFrames(1);
    // The last step covers only what is left of the path and may be shorter, so it is not
    // measured.
    if (!path.IsActive()) continue;
    EXPECT_NEAR(Distance(before, node->Position()), 2.0f / 60, 0.003f);
  }
  EXPECT_NEAR(frames, length / 2 * 60, 1);
  EXPECT_THAT(waypoints, ElementsAre(0, 1, 2));
  EXPECT_EQ(node->Position(), points.back());
}

TEST_F(TweenTest, AClosedPathReportsItsPointsOnEveryLap) {
  std::vector<int> waypoints;
  tween::Path(node, {{0, 0}, {2, 0}, {1, 2}}, 1, true).SetLoops(2).OnWaypoint([&](int index) {
    waypoints.push_back(index);
  });
  RunSeconds(3);
  EXPECT_THAT(waypoints, ElementsAre(0, 1, 2, 0, 1, 2));
  // A lap closes by returning to the first point, which is not reported a second time at the end.
  EXPECT_EQ(node->Position(), Vec2(0));
}

TEST_F(TweenTest, AnAuthoredTweenAlwaysStartsFromTheTemplatesPose) {
  node = Make("{at: [1, 0], tween: {move: [2, 0], fade: {from: 0}, time: 1, ease: Linear, loops: -1, yoyo: true}}");
  auto* animation = node->Get<TweenAnimation>();
  EXPECT_EQ(node->Get<Tint>()->color.a, 0);
  // One loop of 60 frames out to 3 and half a loop back give X 2 and an alpha of 0.5, and both
  // stay there after the kill.
  RunFrames(90);
  animation->Kill();
  RunFrames(10);
  EXPECT_NEAR(X(), 2, 1e-3);
  EXPECT_NEAR(node->Get<Tint>()->color.a, 0.5f, 1e-3);
  animation->Play();
  RunFrames(15);
  // Playing again starts from the authored 1, not from the 2 where the kill left it: a quarter of
  // the way adds 0.5.
  EXPECT_NEAR(X(), 1.5f, 1e-3);
  node->SetActive(false);
  RunFrames(10);
  // Switching the node off puts it back to the authored position.
  EXPECT_EQ(X(), 1);
}

TEST(Spline, IsReadByLengthAndFollowsItsNodes) {
  Spline spline({{0, 0}, {0, 3}, {0, 8}}, false, {1, 0});
  // Half of the length of 8 is 4; counting by nodes would give the middle one, at 3.
  EXPECT_NEAR(spline.PositionAt(0.5f).y, 4, 0.01f);
  spline.SetNodePosition(2, {1, 10});
  EXPECT_NEAR(spline.Length(), 10, 0.01f);
  // Progress past the end stops at the last node.
  EXPECT_EQ(spline.PositionAt(7), Vec2(1, 10));
  EXPECT_EQ(Spline({}, false, {1, 1}).PositionAt(0.5f), Vec2(0));
  EXPECT_EQ(Spline({{2, 2}, {2, 2}}).PositionAt(0.5f), Vec2(2));
}

}  // namespace
}  // namespace pyre
