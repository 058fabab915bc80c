/*
 * Drives nodes and behaviours through creation, switching, reparenting, scene loads and
 * destruction, and checks which hooks, routines, timers and listeners run and when. Witness
 * reports its hooks to the shared Diary, and tests take those lines after each step to compare
 * their order. Other tests count ticks over a simulated clock of 60 frames a second, where the
 * time scale can be set to 0.
 */
#include <map>

#include "engine/core/Signal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Timers.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Kept as a service, so hooks and free lambdas write to one list. Take empties it, so each
// expectation covers only what was noted since the last one.
struct Diary {
  static void Note(const std::string& line) { Service<Diary>().lines.push_back(line); }
  static std::vector<std::string> Take() { return std::exchange(Service<Diary>().lines, {}); }

  std::vector<std::string> lines;
};

class Witness final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Optional("shy", shy); }
  void OnCreate() override {
    Note("create");
    if (shy) SetActive(false);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Hear() { Note("heard"); }

  // The count rises only after a wait has ended, so it equals the number of full gaps that passed
  // while the routine was alive.
  Routine Count(float gap) {
    for (;; ++count) co_await Seconds(gap);
  }
  // Fail throws into this routine at the co_await, so the increment is reached only if the fault
  // gets lost.
  Routine Nest() {
    co_await Fail();
    ++count;
  }
  // Waits in real time so that it still gets to its fault at time scale 0. The fault itself is the
  // use of an empty Ref.
  Routine Fail() {
    co_await RealSeconds(0.1f);
    Ref<Node>()->Name();
  }
  // Switching off ends the owner's routines, but this body is still running and carries on to its
  // next co_await. The first increment therefore happens and the second does not.
  Routine Leave() {
    SetActive(false);
    ++count;
    co_await NextFrame();
    ++count;
  }

  int count = 0;

 private:
  void Note(const char* hook) { Diary::Note(GetNode()->Name() + " " + hook); }

  bool shy = false;
};
PYRE_BEHAVIOUR(Witness);

class Ticker final : public Behaviour {
 public:
  int frames = 0;
  int steps = 0;

 protected:
  void OnFrame() override { ++frames; }
  void OnPhysicsStep() override { ++steps; }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInsideTheCallButStartRunsLaterAndOnce) {
  Node* node = Make("{name: a, Witness: , children: {b: {Witness: }}}");
  // Hooks go through the whole tree one kind at a time, parent before child: every create comes
  // before the first enable. Start waits for the next frame.
  EXPECT_THAT(Diary::Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
  RunFrames(1);
  EXPECT_THAT(Diary::Take(), ElementsAre("a start", "b start"));
  node->SetActive(false);
  node->SetActive(true);
  RunFrames(1);
  // Switching off and on brings no second start.
  EXPECT_THAT(Diary::Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
  node->Destroy();
  EXPECT_THAT(Diary::Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, ACreateHookMaySwitchItsOwnNodeOff) {
  Make("{name: a, Witness: {shy: true}, children: {b: {Witness: }}}");
  RunFrames(1);
  // The node is already off when its child's turn comes, so b gets no hook at all, not even
  // create.
  EXPECT_THAT(Diary::Take(), ElementsAre("a create"));
  EXPECT_EQ(FindInScene<Witness>(), nullptr);
}

TEST_F(SceneTest, AStoppedClockStillRunsFramesButNoPhysics) {
  const Ticker* ticker = Node::Create("ticker")->Add<Ticker>();
  RunSeconds(1);
  Time::SetScale(0);
  RunSeconds(1);
  // Frames count for both seconds, 2 * 60 = 120, while physics steps come only from the first, at
  // 50 a second.
  EXPECT_EQ(ticker->frames, 120);
  EXPECT_EQ(ticker->steps, 50);
}

TEST_F(SceneTest, AHandleDiesAtOnceAndItsListenerWithIt) {
  const Ref<Witness> witness = Make("{name: a, Witness: }")->Get<Witness>();
  Signal<> signal;
  signal.Add(witness.Get(), &Witness::Hear);
  // Adding the same method of the same object again is ignored, hence a count of 1.
  signal.Add(witness.Get(), &Witness::Hear);
  EXPECT_EQ(signal.Count(), 1);
  witness->GetNode()->Destroy();
  EXPECT_EQ(witness.Get(), nullptr);
  EXPECT_THROW(witness->Hear(), GameError);
  EXPECT_EQ(signal.Count(), 0);
}

TEST_F(SceneTest, AListenerMayReplaceItselfWhileItRuns) {
  Signal<> signal;
  signal.Add({}, [&] {
    // The listener replaces itself and then goes on to note "first", so its closure must outlive
    // the replacement until the call returns. The new listener is first heard on the next call.
    signal.Set(Life(), [] { Diary::Note("second"); });
    Diary::Note("first");
  });
  signal();
  signal();
  EXPECT_THAT(Diary::Take(), ElementsAre("first", "second"));
}

TEST_F(SceneTest, SwitchingOffEndsRoutinesButNotTimers) {
  Witness* witness = Make("Witness:")->Get<Witness>();
  int ofObject = 0;
  int ofLife = 0;
  witness->StartRoutine(witness->Count(0.5f));
  Timers::Every(witness, 0.5f, [&] { ++ofObject; });
  Timers::Every(witness->ThisLife(), 0.5f, [&] { ++ofLife; });
  RunSeconds(1);
  witness->SetActive(false);
  // A routine started on an inactive object does not run at all.
  EXPECT_FALSE(witness->StartRoutine(witness->Count(0)).IsRunning());
  RunSeconds(1);
  witness->SetActive(true);
  // Ends only what is tied to this life. The life timer stops after two seconds with 4 ticks,
  // while the object's timer runs until Destroy at three seconds with 6, having ticked on while
  // the object was off.
  witness->GetNode()->EndLife();
  RunSeconds(1);
  witness->GetNode()->Destroy();
  // Both counts come from the first second; switching back on does not resume the routine.
  EXPECT_EQ(witness->count, 2);
  RunSeconds(1);
  EXPECT_EQ(ofObject, 6);
  EXPECT_EQ(ofLife, 4);
}

TEST_F(SceneTest, AnIntervalKeepsItsRemainderAndAnOwnerlessTimerOutlivesTheScene) {
  WriteContent("scenes/1-next", "Witness:");
  int ofNobody = 0;
  int ofNode = 0;
  // At one and a half frames, 30 frames give 20 ticks. If the remainder were dropped at each tick,
  // the timer would fire every second frame and give 15.
  const float frameAndAHalf = 1.5f * Time::RealDelta();
  const TimerHandle timer = Timers::Every({}, frameAndAHalf, [&] { ++ofNobody; });
  Timers::Every(Node::Create("plain"), frameAndAHalf, [&] { ++ofNode; });
  RunFrames(30);
  Service<Scenes>().Load(1);
  RunFrames(30);
  timer.Dispose();
  RunFrames(30);
  // The node's timer ends with its scene after 30 frames. The ownerless one runs on through the
  // load until it is disposed after 60, giving 40.
  EXPECT_EQ(ofNode, 20);
  EXPECT_EQ(ofNobody, 40);
}

TEST_F(SceneTest, ARoutineThatPoolsItsOwnerRunsToItsNextWait) {
  Witness* witness = Make("Witness:")->Get<Witness>();
  witness->StartRoutine(witness->Leave());
  // Switching on again before the next frame must not revive the routine that was waiting.
  witness->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(witness->count, 1);
}

TEST_F(SceneTest, AFaultInAnInnerRoutineEndsTheWholeAndNamesTheObject) {
  Witness* witness = Make("{name: wasp, Witness: }")->Get<Witness>();
  Time::SetScale(0);
  witness->StartRoutine(witness->Nest());
  RunSeconds(1);
  EXPECT_EQ(witness->count, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on wasp")));
}

TEST_F(SceneTest, ReparentingUnderAMirrorKeepsTheWorldPose) {
  Node* mirror = Make("{at: [1, 2], angle: 30, scale: [-2, 2]}");
  Node* node = Make("{at: [3, -1], angle: -45}");
  node->SetParent(mirror);
  EXPECT_LT(Distance(node->Position(), {3, -1}), 1e-4f);
  // The angle reads back as -45 + 360 = 315. The axis below must also have length 1, so the
  // parent's scale of 2 has to be undone too.
  EXPECT_NEAR(node->Angle(), 315, 1e-3f);
  EXPECT_LT(Distance(node->World().y, DirectionOf(315)), 1e-4f);
}

// A node marks its children as moved only when one has read its place since it last did. No order of moves and reads
// may leave a node below behind: "move" shifts the top, a name reads that node's place, "check" reads the two below.
TEST_F(SceneTest, NodesBelowFollowWhateverWasReadBetweenMoves) {
  Node* top = Make("{children: {middle: {at: [0, 1], children: {bottom: {at: [0, 1]}}}}}");
  Node* middle = top->Find("middle");
  Node* bottom = top->Find("bottom");
  const std::map<std::string, Node*> nodes = {{"top", top}, {"middle", middle}, {"bottom", bottom}};
  const std::vector<std::string> steps = {"bottom", "move", "top",    "move", "middle", "move", "check", "move",
                                          "top",    "move", "bottom", "move", "middle", "top",  "move",  "check"};
  float shift = 0;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    if (steps[step] == "move") {
      top->SetLocalPosition({++shift, 0});
    } else if (steps[step] == "check") {
      EXPECT_EQ(middle->Position(), Vec2(shift, 1)) << "at step " << step;
      EXPECT_EQ(bottom->Position(), Vec2(shift, 2)) << "at step " << step;
    } else {
      // The value is dropped on purpose: the read alone changes which nodes the next move has to
      // mark.
      nodes.at(steps[step])->Position();
    }
  }
}

TEST(Rotation, TheTwoBlendsShareOnlyTheirEndsAndMiddle) {
  // The short way from 300 to 100 is +160 degrees, and a quarter of it is 40, giving 340.
  EXPECT_NEAR(SlerpAngle(300, 100, 0.25f), 340, 1e-2f);
  // Here the half angles, 80 degrees apart, are blended as vectors: 0.25 sin 80 / (0.75 + 0.25 cos
  // 80) = 0.310, which is 17.24 degrees, doubled 34.48.
  EXPECT_NEAR(NlerpAngle(300, 100, 0.25f), 334.48f, 1e-2f);
  for (const float share : {0.0f, 0.5f, 1.0f})
    EXPECT_NEAR(NlerpAngle(300, 100, share), SlerpAngle(300, 100, share), 1e-2f);
}

TEST_F(SceneTest, AHeldLoadWaitsAndOnlyKeptNodesSurviveIt) {
  WriteContent("scenes/1-next", "Witness:");
  const Ref<Node> plain = Node::Create("plain");
  // The kept node starts as a child of one that is not kept, so it has to survive the loss of its
  // parent.
  const Ref<Node> kept = Node::Create("kept", plain);
  kept->KeepAcrossScenes();
  const auto load = Service<Scenes>().LoadAsync(1);
  load->allowActivation = false;
  RunFrames(5);
  // While activation is held, progress stops at the ready mark and the old scene stays whole.
  EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
  EXPECT_TRUE(plain);
  load->allowActivation = true;
  RunFrames(1);
  EXPECT_TRUE(load->isDone && kept && !plain && FindInScene<Witness>());
}

}  // namespace
}  // namespace pyre
