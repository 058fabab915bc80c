/*
 * Runs particle systems, trails and flip books over simulated frames, then checks what they leave
 * behind: live particles, drawn vertices or the sprite currently shown. Each test builds nodes
 * from recipe text, moves the clock with RunFrames or RunSeconds, and only then reads the state.
 * The clock, the scene and the drawn output are shared within a test, so the number of frames run
 * and the nodes still alive both shape the expected figures.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/DrawingTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

namespace pyre {
namespace {

class EffectsTest : public DrawingTest {};

TEST_F(EffectsTest, AnEffectBurstsWhereItWasPutAndEndsWithItsLastChild) {
  Node* effect = Make(R"(
particles: { art: a, burst: 5, lifetime: 0.2, duration: 0.1, ending: Deactivate }
children: { smoke: { particles: { art: b, delay: 0.3, rate: 30, duration: 0.2, lifetime: 0.5 } } }
)");
  // The second pass reuses the node the first one switched off, so the effect has to burst again
  // in full and at its new place.
  for (const Vec2 place : {Vec2(2, 3), Vec2(-1, 0)}) {
    effect->SetActive(true);
    effect->SetPosition(place);
    RunFrames(1);
    ASSERT_EQ(effect->Get<ParticleSystem>()->Particles().size(), 5);
    EXPECT_EQ(effect->Get<ParticleSystem>()->Particles()[0].position, place);
    // The parent's own particles are gone after about 0.2 seconds. The smoke starts at 0.3, emits
    // until 0.5, and its last particle lives until about 1.0. So the node is still active at 0.8
    // and off at 1.1.
    RunSeconds(0.8f);
    EXPECT_TRUE(effect->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(effect->IsActive());
  }
}

TEST_F(EffectsTest, AParticleIsDrawnWhileAnyOfItsPictureShowsHoweverItIsTurnedOrStretched) {
  // A particle of a unit square beyond each edge of the view, upright, turned, wider than tall, or stretched along its
  // way to the right: where its picture reaches a hundredth of a unit into the view it is drawn, and where it stops
  // as far short of it, not.
  struct Case {
    std::string name;
    std::string recipe;  ///< What the recipe adds to a burst of one.
    float angle = 0;
    Vec2 velocity{};
    Vec2 reach;  ///< How far its picture reaches from its place along each axis.
  };
  const float corner = std::sqrt(2.0f) / 2;
  const std::vector<Case> cases{
      {"upright", "", 0, {}, {0.5f, 0.5f}},
      {"turned", "", 45, {}, {corner, corner}},
      {"wider than tall", ", aspect: [2, 1]", 0, {}, {1, 0.5f}},
      {"stretched", ", alignToMotion: true, stretch: 1", 0, {1, 0}, {1, 0.5f}},
  };
  constexpr float kInto = 0.01f;
  for (const Case& drawn : cases) {
    // The long lifetime keeps the single particle alive while it is put at each of the four edges
    // in turn.
    Node* node = Make("particles: {art: a, burst: 1, lifetime: 100" + drawn.recipe + "}");
    RunFrames(1);
    auto* system = node->Get<ParticleSystem>();
    ASSERT_EQ(system->Particles().size(), 1) << drawn.name;
    Particle& particle = system->Particles()[0];
    // Angle and velocity are written straight into the live particle, as the recipe sets neither
    // of them.
    particle.angle = drawn.angle;
    particle.velocity = drawn.velocity;
    const std::array<std::pair<Vec2, Vec2>, 4> edges{{{{kField.max.x, 0}, {1, 0}},
                                                      {{kField.min.x, 0}, {-1, 0}},
                                                      {{0, kField.max.y}, {0, 1}},
                                                      {{0, kField.min.y}, {0, -1}}}};
    for (const auto& [edge, outwards] : edges) {
      // Picks the reach along the axis being crossed. For the upright square at the right edge it
      // is 0.5, so the centre goes 0.49 outside to be drawn and 0.51 outside not to be.
      const float reach = glm::dot(glm::abs(outwards), drawn.reach);
      particle.position = edge + outwards * (reach - kInto);
      EXPECT_FALSE(Drawn().Vertices().empty())
          << drawn.name << " reaching in past " << outwards.x << ", " << outwards.y;
      particle.position = edge + outwards * (reach + kInto);
      EXPECT_TRUE(Drawn().Vertices().empty()) << drawn.name << " short of " << outwards.x << ", " << outwards.y;
    }
    // The check for no vertices holds only if nothing else is in view, so this case's node must be
    // gone before the next one is made.
    node->Destroy();
    RunFrames(1);
  }
}

TEST_F(EffectsTest, StoppedParticlesLiveOnAndStandStillInAPause) {
  auto* flame =
      Make("particles: {art: a, loop: true, rate: 60, speed: 2, arc: 0, heading: 180}")->Get<ParticleSystem>();
  RunSeconds(0.5f);
  flame->Stop();
  Time::SetScale(0);
  RunSeconds(2);
  // Half a second at 60 a second gives 30 particles. The oldest, at index 0, has moved 2 * 0.5 = 1
  // unit down, and two seconds at scale 0 neither move nor age it.
  EXPECT_NEAR(flame->Particles().size(), 30, 1);
  EXPECT_NEAR(flame->Particles()[0].position.y, -1, 0.1f);
  Time::SetScale(1);
  RunSeconds(1.1f);
  EXPECT_FALSE(flame->IsAlive());
}

TEST_F(EffectsTest, ATrailReachesBackItsTimeAndLeavesNoStreakOnReuse) {
  Node* node = Make("trail: {art: a, time: 0.25}");
  // Moves the node 0.1 up before each frame and returns the height of the drawn trail.
  const auto fly = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      node->Translate({0, 0.1f});
      RunFrames(1);
    }
    const auto [low, high] = std::ranges::minmax(Drawn().Vertices(), {}, [](const auto& it) { return it.position.y; });
    return high.position.y - low.position.y;
  };
  // At 60 frames a second, 0.25 seconds cover 15 frames of 0.1 units, so 1.5 of the 4 units flown
  // are still drawn.
  EXPECT_NEAR(fly(40), 1.5f, 0.02f);
  node->SetActive(false);
  node->SetActive(true);
  node->SetPosition({0, -5});
  // Three frames leave points at -4.9, -4.8 and -4.7, a height of 0.2. A point kept from the first
  // flight would stretch this to several units.
  EXPECT_NEAR(fly(3), 0.2f, 0.02f);
}

TEST_F(EffectsTest, AFlipBookLoopsOrHolds) {
  Node* looping = Make("{sprite: {}, flipBook: {frames: [a, b, c], framesPerSecond: 10}}");
  Node* holding = Make("{sprite: {}, flipBook: {frames: [a, b, c], framesPerSecond: 10, loop: false}}");
  // By 0.45 seconds four changes have passed: the loop is at 4 mod 3 = 1, the held book at its
  // last picture. The time lies midway between two changes, so rounding cannot tip it.
  RunSeconds(0.45f);
  EXPECT_EQ(looping->Get<SpriteRenderer>()->sprite->id, "b");
  EXPECT_EQ(holding->Get<SpriteRenderer>()->sprite->id, "c");
}

}  // namespace
}  // namespace pyre
