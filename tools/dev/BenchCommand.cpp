/*
 * Times the same bullet flights in the real engine and in a bare loop over arrays, then prints
 * medians and their ratio as one line of JSON. Both fields get one plan and the same frame
 * numbers, so they fire the same bullets again in the same frames. Measure alternates between them
 * and discards the warm-up turns; MeasureDrawing then times pictures of the state that the engine
 * was left in. The run fails if bullets went missing, as the two would no longer be doing equal
 * work.
 */
#include <fmt/format.h>

#include <chrono>

#include "app/Game.h"
#include "combat/shots/SkornBullet.h"
#include "combat/shots/SkornBulletManager.h"
#include "combat/shots/SkornObjectPool.h"
#include "dev/Allocations.h"
#include "dev/Command.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Display.h"
#include "engine/scene/Layers.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

// Five by eight makes the 40 targets that the command's description promises.
constexpr int kTargetColumns = 5;
constexpr int kTargetRows = 8;
constexpr float kTargetRadius = 0.3f;
constexpr float kBulletRadius = 0.1f;
/// A bullet flies this long and is then fired again, so that taking and returning are measured too.
constexpr int kFlightFrames = 240;
// By frame 240 every bullet has been fired once, and the rest of the 720 warm-up frames let the
// pool settle. The 480 measured frames then fire each bullet twice more. Both counts must stay
// multiples of the six-frame turn, or warm-up and measurement would share a turn.
constexpr int kWarmUpFrames = 3 * kFlightFrames;
constexpr int kMeasuredFrames = 2 * kFlightFrames;
constexpr int kDrawnFrames = 10;

// Angles are in degrees, speed in units a second and turn in degrees a second.
struct Flight {
  Vec2 position;
  float angle;
  float speed;
  float turn;
};

/// Each bullet circles inside the field.
std::vector<Flight> PlanFlights(int count) {
  std::vector<Flight> flights;
  for (int index = 0; index < count; ++index) {
    // The widest circle has speed 2 and turn 120, which is 2.09 radians a second: a radius of
    // about 0.95, so no bullet strays further than about 1.9 from its start.
    flights.push_back({{Random::Range(-3.0f, 3.0f), Random::Range(-5.5f, 5.5f)},
                       Random::Range(0.0f, 360.0f),
                       Random::Range(1.0f, 2.0f),
                       Random::Range(120.0f, 240.0f)});
  }
  return flights;
}

std::vector<Vec2> PlanTargets() {
  constexpr float kSpacing = 1.5f;
  // The middle is (2, 3.5), which centres the grid on the origin: the first target lies at (-3,
  // -5.25) and the last at (3, 5.25).
  const Vec2 middle = Vec2(kTargetColumns - 1, kTargetRows - 1) / 2.0f;
  std::vector<Vec2> targets;
  for (int index = 0; index < kTargetColumns * kTargetRows; ++index) {
    targets.push_back((Vec2(index % kTargetColumns, index / kTargetColumns) - middle) * kSpacing);
  }
  return targets;
}

/// The flights in the real engine.
class EngineField {
 public:
  EngineField(const std::vector<Flight>& planned, const std::vector<Vec2>& targets)
      : flights(planned), bullets(planned.size()) {
    for (const Vec2 place : targets) {
      Node* target = Node::Create("target");
      target->SetPosition(place);
      target->SetLayer(Layers::Index("Player"));
      target->Add<Collider>()->SetCircle(kTargetRadius);
    }
  }

  void Step(int frame) {
    SkornObjectPool& pool = SkornObjectPool::Instance();
    // Each frame fires every 240th bullet, which spreads the cost evenly. Of 2000 bullets, frame 0
    // takes 0, 240 and so on up to 1920, nine in all; frame 80 takes eight.
    for (std::size_t index = frame % kFlightFrames; index < flights.size(); index += kFlightFrames) {
      const Flight& flight = flights[index];
      // Released before the next is taken, so that the number in flight does not grow. During the
      // first 240 frames the slot is still an empty Ref.
      pool.ReleaseBullet(bullets[index]);
      bullets[index] = pool.GetBullet(source, flight.position, 0);
      bullets[index]->Shot({.speed = flight.speed, .angle = flight.angle, .accelTurn = flight.turn});
    }
    Engine::Current().Step();
  }

 private:
  const Template source = Template::Load("bullets/orb");
  std::vector<Flight> flights;
  std::vector<Ref<SkornBullet>> bullets;
};

/// The same motion, bounds and overlap tests over flat arrays: the least that the work can cost.
class FlatField {
 public:
  FlatField(const std::vector<Flight>& planned, std::vector<Vec2> places)
      : flights(planned), bullets(planned), targets(std::move(places)) {}

  void Step(int frame) {
    for (std::size_t index = frame % kFlightFrames; index < flights.size(); index += kFlightFrames) {
      bullets[index] = flights[index];
    }
    // Carries unused time over to the next frame. A frame is shorter than a physics step, so now
    // and then a frame runs no overlap test.
    for (debt += Engine::kFrameSeconds; debt >= Engine::kPhysicsSeconds; debt -= Engine::kPhysicsSeconds) Collide();
    for (Flight& bullet : bullets) {
      bullet.angle = WrapAngle(bullet.angle + bullet.turn * Engine::kFrameSeconds);
      bullet.position += DirectionOf(bullet.angle) * (bullet.speed * Engine::kFrameSeconds);
      // As a bullet of the engine looks whether it has left the field.
      gone += bullet.position.y > GameManager::tranSideTop.y + 1;
    }
  }

  std::int64_t overlaps = 0;
  std::int64_t gone = 0;

 private:
  void Collide() {
    constexpr float kReach = kBulletRadius + kTargetRadius;
    int found = 0;
    for (const Flight& bullet : bullets) {
      for (const Vec2 target : targets) {
        const Vec2 apart = bullet.position - target;
        // Compares squares to spare a root: centres at most 0.4 apart overlap, which is 0.16
        // squared.
        found += glm::dot(apart, apart) <= kReach * kReach;
      }
    }
    overlaps += found;
  }

  std::vector<Flight> flights;
  std::vector<Flight> bullets;
  std::vector<Vec2> targets;
  float debt = 0;
};

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts, and needs at least one value. For an even count it gives the
// upper of the middle two, such as the 41st of 80.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

class BenchCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override { return {{"--bullets", &count, "How many bullets fly"}}; }

  void Run(const EngineConfig& config) override {
    if (count < 1) throw GameError("--bullets must be at least 1");
    // The game must exist before EngineField makes nodes in it, and as the first local it is also
    // destroyed after both fields.
    const Game game(config);
    const std::vector<Flight> flights = PlanFlights(count);
    EngineField real(flights, PlanTargets());
    FlatField flat(flights, PlanTargets());
    Measure(real, flat);
    if (SkornBulletManager::Instance().Count() != count || flat.gone > 0) {
      throw GameError("the benchmark has lost bullets");
    }
    MeasureDrawing();
    // Allocations are averaged over the measured frames, but overlaps over the warm-up too, in
    // whole numbers because both operands are integers.
    fmt::print(R"({{"bullets":{},"step_ms":{:.4f},"floor_ms":{:.4f},"ratio":{:.2f},"allocations":{:g},)"
               R"("draw_ms":{:.2f},"draw_calls":{},"overlaps":{}}})"
               "\n",
               count, Median(stepTimes), Median(floorTimes), Median(ratios),
               static_cast<double>(allocations) / kMeasuredFrames, Median(drawTimes), drawCalls,
               flat.overlaps / (kWarmUpFrames + kMeasuredFrames));
    RequireNoErrors();
  }

 private:
  /// By turns, so that a busy machine slows both alike. A turn is six frames, which hold five physics steps.
  void Measure(EngineField& real, FlatField& flat) {
    constexpr int kTurnFrames = 6;
    for (int first = 0; first < kWarmUpFrames + kMeasuredFrames; first += kTurnFrames) {
      const auto timeTurn = [first](auto& field) {
        return Milliseconds([&] {
          for (int frame = first; frame < first + kTurnFrames; ++frame) field.Step(frame);
        });
      };
      const std::int64_t before = AllocationCount();
      const double step = timeTurn(real);
      const double floor = timeTurn(flat);
      if (first < kWarmUpFrames) continue;
      // The count spans both turns, but FlatField::Step allocates nothing, so the difference
      // belongs to the engine.
      allocations += AllocationCount() - before;
      stepTimes.push_back(step / kTurnFrames);
      floorTimes.push_back(floor / kTurnFrames);
      ratios.push_back(step / floor);
    }
  }

  /// Without a window a frame is drawn off screen, and the time includes reading it back.
  void MeasureDrawing() {
    Display& display = Service<Display>();
    // No step runs between the pictures, so all ten show the same moment.
    for (int frame = 0; frame < kDrawnFrames; ++frame) drawTimes.push_back(Milliseconds([&] { display.Screenshot(); }));
    drawCalls = display.Record().Batches().size();
  }

  int count = 2000;
  std::vector<double> stepTimes;
  std::vector<double> floorTimes;
  /// Of each turn to the flat turn after it, which a spell of the machine's load slows alike.
  std::vector<double> ratios;
  std::vector<double> drawTimes;
  std::int64_t allocations = 0;
  std::size_t drawCalls = 0;
};

PYRE_DEV_COMMAND(BenchCommand, "bench", "Time a frame of many turning bullets among 40 targets");

}  // namespace
}  // namespace pyre
