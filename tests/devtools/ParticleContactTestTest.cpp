/*
 * Sends bursts of particles up through a box collider and checks both the tints they take and the
 * crossings behind them. One test reads the colours from the particle system at chosen moments;
 * the other asks a ParticleTrigger for crossings after every frame and adds them up.
 */
#include "devtools/ParticleContactTest.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using ParticleContactTest = EngineTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Five particles rise at 4 units a second through a box from 1.5 to 2.5 units up, and fly on.
TEST_F(ParticleContactTest, ParticlesTurnRedInTheBoxAndGreenOnceThroughIt) {
  Node* rig = Make(
      "{children: {box: {layer: Player, at: [0, 2], collider: {box: [2, 1]}},"
      " flame: {particles: {art: ui/circle, size: 0.1, burst: 5, loop: false, arc: 0, speed: 4, lifetime: 3,"
      " affectsPlay: true}, TestCollisionPartical: box}}}");
  Node* flame = rig->Find("flame");
  auto* system = flame->Get<ParticleSystem>();
  const auto colours = [system] {
    std::vector<Color> seen;
    for (const Particle& particle : system->Particles()) seen.push_back(particle.color);
    return seen;
  };

  // At 4 units a second the particles are 0.6 up here, then 2.0 at half a second and 4.0 at one
  // second.
  RunSeconds(0.15f);
  // Each() also accepts an empty list, so the number of particles is checked first.
  ASSERT_EQ(system->Particles().size(), 5u);
  EXPECT_THAT(colours(), testing::Each(Color::White())) << "below the box";
  RunSeconds(0.35f);
  EXPECT_THAT(colours(), testing::Each(kRed)) << "in the box";
  RunSeconds(0.5f);
  EXPECT_THAT(colours(), testing::Each(kGreen)) << "above it";
}

// The crossings that the tints come from: each particle enters once and leaves once, and one that dies inside
// never leaves.
TEST_F(ParticleContactTest, EachParticleEntersAndLeavesOnceAndTheDeadLeaveNothing) {
  Node* box = Make("{layer: Player, collider: {box: [2, 1]}}");
  box->SetPosition({0, 2});
  const auto run = [&](float lifetime) {
    auto* system = Make("{particles: {art: ui/circle, size: 0.1, burst: 3, loop: false, arc: 0, speed: 4, lifetime: " +
                        std::to_string(lifetime) + ", affectsPlay: true}}")
                       ->Get<ParticleSystem>();
    // A new trigger for each run, as it must remember between calls which particles were inside.
    ParticleTrigger trigger;
    std::pair<int, int> counts;
    // Ninety frames are 1.5 seconds: particles that live for 3 seconds get 6 units up, well past
    // the box's top at 2.5.
    for (int step = 0; step < 90; ++step) {
      RunFrames(1);
      const ParticleCrossings crossed = trigger.Cross(*system, *box->Get<Collider>());
      counts.first += static_cast<int>(crossed.entered.size());
      counts.second += static_cast<int>(crossed.left.size());
    }
    return counts;
  };
  EXPECT_EQ(run(3), std::make_pair(3, 3));
  EXPECT_EQ(run(0.5f), std::make_pair(3, 0)) << "dead at 2 units up, inside the box";
}

}  // namespace
}  // namespace pyre
