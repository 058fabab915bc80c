/*
 * Plays animator graphs, written as template text, on the test bird and checks the poses and the
 * order of what happens. Clip events and state scripts write to one list on the bird's
 * ClipListener, so their order can be compared directly. Animate builds a bird and points the
 * fixture at its parts; the test then sets parameters, runs frames at 60 a second and empties the
 * list with Heard.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/PuppetTest.h"
#include "engine/render/SpriteRenderer.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Offers the events "attack" and "end" to the clips and records each one that is raised.
class ClipListener final : public Behaviour {
 public:
  void Bind(Fields&) override {
    for (const char* name : {"attack", "end"}) Offer(name, [this, name](int) { Note(name); });
  }

  void Note(const std::string& line) {
    // The line is stored before the callback runs, so it is kept even when the callback switches
    // the bird off.
    lines.push_back(line);
    if (onNote) onNote(line);
  }

  std::vector<std::string> lines;
  std::function<void(const std::string&)> onNote;
};

// Notes when its state is entered and left, numbering the entries, and can ask to leave after a
// set number of frames.
class LoggingScript final : public StateScript {
 public:
  void Bind(Fields& fields) override {
    fields.Required("label", label);
    fields.Optional("leaveAfter", leaveAfter);
  }
  void OnEnter(Animator& animator) override { Note(animator, "enter " + label + std::to_string(++visits)); }
  void OnFrame(Animator& animator) override {
    // With leaveAfter at 3 the trigger is set on the third frame. The default 0 drops to -1 at
    // once and so does not set it. The count is not refilled on entry, which is why a second visit
    // to the same state stays there.
    if (--leaveAfter == 0) animator.SetTrigger("Next");
  }
  void OnExit(Animator& animator) override { Note(animator, "exit " + label); }

 private:
  // The listener must be on the same node as the animator, as Animate arranges.
  static void Note(Animator& animator, const std::string& line) { animator.Get<ClipListener>()->Note(line); }

  std::string label;
  int leaveAfter = 0;
  int visits = 0;
};

PYRE_BEHAVIOUR(ClipListener);
PYRE_STATE_SCRIPT(LoggingScript);

class AnimatorTest : public PuppetTest {
 protected:
  void Animate(const std::string& graph) {
    // A later call in the same test builds another bird, and the pointers then refer to that one.
    MakeBird("ClipListener: {}\nanimator: " + graph);
    animator = bird->Get<Animator>();
    listener = bird->Get<ClipListener>();
  }
  // Taking the lines also empties the list, so each check sees only what came after the last one.
  std::vector<std::string> Heard() { return std::exchange(listener->lines, {}); }

  Animator* animator = nullptr;
  ClipListener* listener = nullptr;
};

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndIsThenSpent) {
  Animate("{layers: {when Fire: {length: 1, events: {attack: 0, end: end}}}}");
  animator->SetTrigger("Unknown");
  animator->SetTrigger("Fire");
  // Two settings before a frame count as one. The one at frame 30 waits for the running clip to
  // end at frame 60 and then starts the second and last pass.
  animator->SetTrigger("Fire");
  EXPECT_THAT(Heard(), IsEmpty());
  RunFrames(30);
  animator->SetTrigger("Fire");
  RunFrames(29);
  EXPECT_THAT(Heard(), ElementsAre("attack"));
  RunSeconds(5);
  EXPECT_THAT(Heard(), ElementsAre("end", "attack", "end"));
}

TEST_F(AnimatorTest, AnAttackThatItsEndEventCallsOffPlaysOnce) {
  for (const std::string keyword : {"when", "while"}) {
    Animate("{layers: {" + keyword + " Arm == 1: {play: flap, events: {attack: 0.3, end: end}}}}");
    listener->onNote = [&](const std::string& line) {
      // The parameter changes inside the end event, before the layer can start another pass, so
      // both keywords play the clip once.
      if (line == "end") animator->SetInteger("Arm", 0);
    };
    animator->SetInteger("Arm", 1);
    RunSeconds(3);
    EXPECT_THAT(Heard(), ElementsAre("attack", "end")) << keyword;
    EXPECT_EQ(AngleOf("wing-r"), 0);
  }
}

TEST_F(AnimatorTest, LoopEventsAreNeitherLostNorDoubledAtAnySpeed) {
  for (const float speed : {1.0f, 0.7f, 40.0f}) {
    Animate("{idle: {loop: true, length: 0.25, events: {attack: 0, end: end}}}");
    animator->SetSpeed(speed);
    RunFrames(600);
    const auto heard = Heard();
    // 600 frames are 10 seconds, or 40 passes of 0.25 at normal speed, each with two events. The
    // extra one is the "attack" at time 0 of the pass just begun, which makes 81. At speed 40 a
    // single frame covers more than two passes, and none of their events may be lost.
    ASSERT_EQ(std::ssize(heard), 2 * std::lround(40 * speed) + 1) << speed;
    for (size_t index = 0; index < heard.size(); ++index) ASSERT_EQ(heard[index], index % 2 ? "end" : "attack");
  }
}

TEST_F(AnimatorTest, ScriptsRunInTheUpdateAndKeepTheirFields) {
  Animate(R"({states: {A: {script: {LoggingScript: {label: a, leaveAfter: 3}}, to: {Next: B}},
                       B: {script: {LoggingScript: {label: b}}, length: 0.5, next: A},
                       Dead: {script: {LoggingScript: {label: dead}}}},
              any: {Hurt and not Armoured: Dead}})");
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("enter a1", "exit a", "enter b1", "exit b", "enter a2"));
  // Play only takes effect in the next update, so nothing is heard before frames run. Armoured
  // then holds back the way to Dead until it is cleared.
  animator->Play("B");
  animator->SetBool("Hurt", true);
  animator->SetBool("Armoured", true);
  EXPECT_THAT(Heard(), IsEmpty());
  RunFrames(2);
  animator->SetBool("Armoured", false);
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("exit a", "enter b2", "exit b", "enter dead1"));
}

TEST_F(AnimatorTest, AResetGivesScriptsTheirWrittenFieldsAgain) {
  Animate(R"({states: {A: {script: {LoggingScript: {label: a, leaveAfter: 2}}, to: {Next: B}},
                       B: {script: {LoggingScript: {label: b}}, length: 0.5, next: A}}})");
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("enter a1", "exit a", "enter b1", "exit b", "enter a2"));
  // As a pool does with what it takes back; the script that is running when it happens is not pulled from under it.
  bird->SetActive(false);
  bird->SetActive(true);
  RunSeconds(1);
  // The entry number and leaveAfter both start afresh, and the state cut off by the switch notes
  // no exit.
  EXPECT_THAT(Heard(), ElementsAre("enter a1", "exit a", "enter b1", "exit b", "enter a2"));
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItKeysAndOnlyWithWeight) {
  Animate(R"({idle: [{on: body, angle: 10, y: 1}],
              layers: {top: {index: 22, weight: 0, play: {on: body, angle: 40}, loop: true, events: {attack: 0.1}},
                       extra: {add: true, play: {on: body, y: 2}}}})");
  RunSeconds(1);
  EXPECT_EQ(AngleOf("body"), 10);
  // A layer without weight raises no events either.
  EXPECT_THAT(Heard(), IsEmpty());
  animator->SetLayerWeight(22, 1);
  // An index that no layer has is ignored.
  animator->SetLayerWeight(99, 1);
  RunFrames(4);
  EXPECT_NEAR(AngleOf("body"), 25, 10) << "it blends in";
  RunSeconds(1);
  EXPECT_EQ(AngleOf("body"), 40);
  // The idle clip gives 1 and the adding layer 2. The top layer keys only the angle, so it leaves
  // the height alone.
  EXPECT_EQ(Piece("body").LocalPosition().y, 3);
}

TEST_F(AnimatorTest, ASecondLifeStartsFromTheTemplate) {
  Animate("{layers: {after Dead: [break wing-l, show flame, {on: body, sprite: test/hurt}]}}");
  const Vec2 shoulder = Piece("wing-l").LocalPosition();
  const auto bodyArt = [&] { return Piece("body").Get<SpriteRenderer>()->sprite->id; };
  animator->SetTrigger("Dead");
  RunSeconds(2);
  EXPECT_LT(Piece("wing-l").LocalPosition().x, shoulder.x);
  EXPECT_EQ(Piece("wing-l").Get<Tint>()->color.a, 0);
  EXPECT_TRUE(Piece("flame").IsActive());
  EXPECT_EQ(bodyArt(), "test/hurt");

  bird->SetActive(false);
  // A trigger set while the bird is off must not carry over into its next life.
  animator->SetTrigger("Dead");
  bird->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(Piece("wing-l").LocalPosition(), shoulder);
  // The left wing is a mirrored twin, so its own scale is -1 across.
  EXPECT_EQ(Piece("wing-l").LocalScale(), Vec2(-1, 1));
  EXPECT_EQ(Piece("wing-l").Get<Tint>()->color, Color::White());
  EXPECT_FALSE(Piece("flame").IsActive());
  EXPECT_EQ(bodyArt(), "test/plain");
}

TEST_F(AnimatorTest, AnEventMayPoolOrDestroyItsOwner) {
  const std::string graph =
      "{idle: {play: flap, events: {attack: 0.1, end: 0.1}}, layers: {more: {events: {end: 0.1}}}}";
  Animate(graph);
  listener->onNote = [&](const std::string&) { bird->SetActive(false); };
  RunSeconds(1);
  // Three events fall on the same moment in two layers. Once the first has switched the bird off,
  // the other two must not be raised.
  EXPECT_THAT(Heard(), ElementsAre("attack"));
  Animate(graph);
  listener->onNote = [&](const std::string&) { bird->Destroy(); };
  // The listener went with the bird, so nothing is read from it here; the run only has to finish.
  RunSeconds(1);
}

TEST_F(AnimatorTest, APartsOwnAnimatorHandsItsPieceBackToTheRig) {
  bird = Make(R"({rig: {art: test/bird, motion: [{on: tail, angle: 10}]},
                  children: {tail: {animator: {layers: {when Whip: [{angle: 50, time: 0.5}]}}}}})");
  RunFrames(1);
  Piece("tail").Get<Animator>()->SetTrigger("Whip");
  // 20 frames are a third of a second, inside the half-second clip, so the tail's own animator
  // still outranks the rig's motion.
  RunFrames(20);
  EXPECT_EQ(AngleOf("tail"), 50);
  RunSeconds(1);
  EXPECT_EQ(AngleOf("tail"), 10);
}

}  // namespace
}  // namespace pyre
