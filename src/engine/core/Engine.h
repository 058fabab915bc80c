#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pyre {

using Action = std::function<void()>;

/// What one run of the game is started with.
struct EngineConfig {
  std::filesystem::path contentDir;  ///< Templates, scenes, tables and texts.
  std::filesystem::path assetDir;    ///< What the bakers made.
  std::filesystem::path dataDir;     ///< The player's saved state.
  std::uint64_t seed = 1;
  std::string now;       ///< The moment that the clocks start at, "2026-03-04 10:00:00"; empty for the real one.
  bool headless = true;  ///< No window and no sound; the clocks advance with the frames.
  /// The game's account backend: empty for none, "auto" for the deployment's or this machine's own, or its address.
  std::string backend;
};

/// The stages of one frame, in order.
enum class Phase {
  Begin,
  Input,
  PhysicsStep,  ///< With `Contacts`, once for every 0.02 s of scaled time.
  Contacts,
  Frame,
  Routines,
  Timers,
  Tweens,
  Animation,
  LateFrame,
  Effects,
  Layout,
  End,
  Shutdown,  ///< Once, before the services are destroyed.
};

/// One run of the game: its frame loop, its clock and all its services. At most one exists at a time.
class Engine {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  static constexpr float kPhysicsSeconds = 0.02f;

  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current() { return *current; }
  static bool IsRunning() { return current != nullptr; }
  const EngineConfig& Config() const { return config; }

  /// Runs one frame.
  void Step();

  /// Has `work` run in that phase of every frame. A service calls this from its constructor.
  void OnPhase(Phase phase, Action work);

  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

  /// The first faults reported so far, and how many there were in all.
  const std::vector<std::string>& Errors() const { return errors; }
  int ErrorCount() const { return errorCount; }
  void CountError(const std::string& text);
  /// Hands the faults over and forgets them, for a test that expects one.
  std::vector<std::string> TakeErrors();

 private:
  template <class T>
  friend T& Service();
  friend class Time;

  struct FrameClock {
    float scale = 1;
    float delta = 0;
    double scaledSeconds = 0;
    double physicsDebt = 0;
    std::int64_t frame = 0;
  };

  static std::size_t NewServiceSlot();
  void AdoptService(std::size_t slot, void* service, void (*destroy)(void*));
  void Run(Phase phase);
  void RunPhysicsSteps();

  static constexpr std::size_t kMaxServices = 256;
  static inline Engine* current = nullptr;

  EngineConfig config;
  FrameClock clock;
  std::array<void*, kMaxServices> services{};
  std::vector<Action> serviceDisposers;
  std::array<std::deque<Action>, static_cast<std::size_t>(Phase::Shutdown) + 1> phases;
  std::vector<std::string> errors;
  int errorCount = 0;
  bool quitRequested = false;
};

/// The running game's one `T`, made on first use and destroyed with the game, last made first.
/// All state that would otherwise be static lives in one.
template <class T>
T& Service() {
  static const std::size_t slot = Engine::NewServiceSlot();
  Engine& engine = Engine::Current();
  if (!engine.services[slot]) engine.AdoptService(slot, new T(), [](void* made) { delete static_cast<T*>(made); });
  return *static_cast<T*>(engine.services[slot]);
}

}  // namespace pyre
