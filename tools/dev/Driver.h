#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/core/Math.h"

namespace pyre {

class Node;

/// Plays the real game with no display, through the same input as a player. What cannot be done throws.
/// Points are screen pixels from the lower left corner. No frame runs until asked, so the save can be arranged first.
class Driver {
 public:
  /// How many seconds of play a wait may take unless told otherwise.
  static constexpr float kPatience = 60;

  explicit Driver(const EngineConfig& config) : game(std::in_place, config) {}

  /// The first frame loads the splash, unless `Open` or `LoadScene` came before it.
  void RunFrames(int count);
  void Wait(float seconds);
  void Until(const std::function<bool()>& done, std::string_view what, float patience = kPatience);
  void UntilScene(int index, float patience = kPatience);
  void UntilScreen(std::string_view name, float patience = kPatience);

  /// Taps the control of that name, path ("row2/buy") or label, giving it a moment to appear and come to rest.
  void Tap(std::string_view name);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Back();
  void Type(std::string_view text);
  /// Sends the game to the background and brings it back that much later.
  void Suspend(double seconds);
  /// Ends the game without warning and starts it again on the same save. Throws if the old run caught an error.
  void Restart();

  /// Puts a template on the screen, and shows it if it is a screen.
  Node* Open(const std::string& templatePath);
  void LoadScene(int index);
  /// Runs with no scene at all, for a test of the services alone.
  void SkipBoot() { started = true; }

  int Scene() const;
  /// The class names of the open screens.
  std::vector<std::string> OpenScreens() const;
  /// By the name of its class or its node.
  bool IsOpen(std::string_view screen) const;
  /// Whether a text on the screen contains these words.
  bool Shows(std::string_view words) const;
  /// The scene, the open screens, and each visible control and text, with rectangles as in a picture.
  std::string DescribeUi() const;
  void Shot(const std::filesystem::path& file);

 private:
  std::optional<Game> game;
  bool started = false;
};

/// Between screen points and a picture's, which count from the top. It is its own inverse.
Vec2 FlipToPicture(Vec2 point);

/// A canvas for a template that belongs to the interface and has none of its own; null for any other.
Node* MakeCanvasFor(const Node& prototype);

}  // namespace pyre
