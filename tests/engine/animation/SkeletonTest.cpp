/*
 * Plays named clips on the numbered tracks of a skeleton and checks poses, callbacks and handing
 * over. The fixture starts every bird on the looping clip "fly" and collects completions and
 * raised events in one list, in the order they happen. Tests then set, queue, replace or clear
 * clips and compare both the list and the angles.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Bone.h"
#include "engine/animation/PuppetTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonTest : public PuppetTest {
 protected:
  SkeletonTest() {
    // Both clips key the tail but only "fly" keys the wing, so the wing shows whether a higher
    // track leaves other pieces alone.
    MakeBird(R"(skeleton:
      start: fly
      clips:
        fly: {play: [{on: wing-r, angle: 10}, {on: tail, angle: 20}], length: 0.5}
        attack: {play: {on: tail, time: 1, ease: Linear, angle: [0, 60]}, events: {fire: 0.5}})");
    skeleton = bird->Get<Skeleton>();
    skeleton->completed.Add({}, [this](TrackEntry& entry) { heard.push_back(entry.Name()); });
    skeleton->eventRaised.Add({}, [this](TrackEntry&, const std::string& name) { heard.push_back(name); });
  }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Skeleton* skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AHigherTrackOverridesWhatItKeysAndHoldsUntilEmptied) {
  skeleton->SetAnimation(13, "attack", false);
  RunFrames(30);
  // Half of the linear second has passed, so the tail is halfway to 60.
  EXPECT_NEAR(AngleOf("tail"), 30, 1e-3f);
  EXPECT_EQ(AngleOf("wing-r"), 10);
  RunSeconds(2);
  EXPECT_EQ(AngleOf("tail"), 60);
  skeleton->SetEmptyAnimation(13);
  RunSeconds(0.5f);
  EXPECT_EQ(AngleOf("tail"), 20);
  skeleton->ClearTracks();
  RunSeconds(0.5f);
  EXPECT_EQ(AngleOf("tail"), 0);
  EXPECT_THROW(skeleton->SetAnimation(0, "swim", true), GameError);
}

TEST_F(SkeletonTest, CompletesOnEveryPassButNeverOnceReplaced) {
  RunFrames(70);
  // 70 frames hold two full passes of 30 frames.
  EXPECT_THAT(Heard(), ElementsAre("fly", "fly"));
  skeleton->SetAnimation(0, "attack", false).completed.Add({}, [](TrackEntry&) { FAIL(); });
  // One frame short of its end the attack has fired but not completed, and the FAIL listener must
  // go unheard once it is replaced.
  RunFrames(59);
  skeleton->SetAnimation(0, "attack", false).timeScale = 2;
  // The two scales multiply to 4, so 15 frames play the whole second.
  skeleton->timeScale = 2;
  RunFrames(15);
  EXPECT_THAT(Heard(), ElementsAre("fire", "fire", "attack"));
  RunSeconds(2);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SkeletonTest, QueuedClipsAndListenersTakeTheTrackOver) {
  skeleton->AddAnimation(0, "attack", false).completed.Add({}, [this](TrackEntry& entry) {
    skeleton->SetAnimation(entry.Track(), "fly", false);
  });
  RunSeconds(5);
  // The queued attack waits for the running pass of "fly" to end. Its own listener then starts the
  // last "fly", which does not loop.
  EXPECT_THAT(Heard(), ElementsAre("fly", "fire", "attack", "fly"));
  // The track's clip is already over, so the queued one starts without another "fly" being heard.
  skeleton->AddAnimation(0, "attack", false);
  RunSeconds(2);
  EXPECT_THAT(Heard(), ElementsAre("fire", "attack"));
}

TEST_F(SkeletonTest, KeepsItsTracksWhileOffUntilRebound) {
  skeleton->SetAnimation(1, "attack", false);
  RunSeconds(2);
  bird->SetActive(false);
  bird->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(AngleOf("tail"), 60);
  // Rebinding drops track 1 and leaves the start clip, whose tail angle is 20.
  skeleton->Rebind();
  RunFrames(1);
  EXPECT_EQ(AngleOf("tail"), 20);
}

TEST_F(SkeletonTest, CodeTakesABoneOverAndHandsItBack) {
  RunFrames(1);
  Bone& tail = skeleton->GetBone("tail");
  tail.SetMode(Bone::Mode::Override);
  tail.GetNode()->SetLocalAngle(90);
  // In this mode the playing clip must not overwrite the angle set by code.
  RunFrames(5);
  EXPECT_EQ(AngleOf("tail"), 90);
  tail.SetMode(Bone::Mode::Follow);
  RunFrames(1);
  EXPECT_EQ(AngleOf("tail"), 20);
}

}  // namespace
}  // namespace pyre
