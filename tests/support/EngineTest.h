#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Template.h"

namespace pyre {

/// A bare headless engine over the game's content and a fresh data folder, with no scene loaded.
/// The test fails if the engine caught an error that the test did not take.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Drops the engine and starts another on the same data folder.
  void Restart();
  /// Restarts on a content folder of the test's own, with this file added: `path` has no extension.
  void WriteContent(const std::string& path, const std::string& yaml);

  /// Builds a tree written as in a template file.
  static Node* Make(const std::string& yaml, Node* parent = nullptr);
  void RunFrames(int count);
  void RunSeconds(float seconds);
  std::vector<std::string> TakeErrors() { return engine->TakeErrors(); }

  std::filesystem::path folder;
  EngineConfig config;
  std::optional<Engine> engine;
};

}  // namespace pyre
