/*
 * Runs the game's frame loop and ends the life of its services. `Step` advances the clock, then
 * runs the actions registered through `OnPhase`, phase by phase; a `std::exception` from one is
 * reported by `Guard` and the next still runs. The destructor runs the shutdown phase while the
 * services still exist, then disposes of them last made first.
 */
#include "engine/core/Engine.h"

#include <utility>

#include "engine/core/Errors.h"

namespace pyre {
namespace {

constexpr std::size_t kMaxKeptErrors = 100;

}  // namespace

Engine::Engine(EngineConfig startConfig) : config(std::move(startConfig)) {
  if (current) throw GameError("the game is already running in this process");
  current = this;
}

Engine::~Engine() {
  Run(Phase::Shutdown);
  while (!serviceDisposers.empty()) {
    // Popped before it runs, since a service's destructor may make another service and so append
    // to this list.
    const Action dispose = std::move(serviceDisposers.back());
    serviceDisposers.pop_back();
    dispose();
  }
  current = nullptr;
}

void Engine::Step() {
  ++clock.frame;
  clock.delta = kFrameSeconds * clock.scale;
  clock.scaledSeconds += clock.delta;

  Run(Phase::Begin);
  Run(Phase::Input);
  RunPhysicsSteps();
  for (const Phase phase : {Phase::Frame, Phase::Routines, Phase::Timers, Phase::Tweens, Phase::Animation,
                            Phase::LateFrame, Phase::Effects, Phase::Layout, Phase::End}) {
    Run(phase);
  }
}

void Engine::RunPhysicsSteps() {
  clock.physicsDebt += clock.delta;
  // Physics work sees the fixed step as its delta. At scale 1 a frame adds 0.0167 s: the first
  // runs no step, the second runs one and leaves 0.0133 s owing.
  const float frameDelta = std::exchange(clock.delta, kPhysicsSeconds);
  for (; clock.physicsDebt >= kPhysicsSeconds; clock.physicsDebt -= kPhysicsSeconds) {
    Run(Phase::PhysicsStep);
    Run(Phase::Contacts);
  }
  clock.delta = frameDelta;
}

void Engine::Run(Phase phase) {
  // By index: work may start a service that joins this phase.
  const auto& work = phases[static_cast<std::size_t>(phase)];
  for (std::size_t index = 0; index < work.size(); ++index) Guard(nullptr, work[index]);
}

void Engine::OnPhase(Phase phase, Action work) { phases[static_cast<std::size_t>(phase)].push_back(std::move(work)); }

void Engine::CountError(const std::string& text) {
  ++errorCount;
  if (errors.size() < kMaxKeptErrors) errors.push_back(text);
}

std::vector<std::string> Engine::TakeErrors() {
  errorCount = 0;
  return std::exchange(errors, {});
}

std::size_t Engine::NewServiceSlot() {
  static std::size_t used = 0;
  if (used == kMaxServices) throw GameError("too many kinds of service");
  return used++;
}

void Engine::AdoptService(std::size_t slot, void* service, void (*destroy)(void*)) {
  services[slot] = service;
  serviceDisposers.push_back([this, slot, destroy] {
    destroy(services[slot]);
    // Cleared last, so that `Service` still finds the object while its destructor runs.
    services[slot] = nullptr;
  });
}

}  // namespace pyre
