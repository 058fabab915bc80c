/*
 * Gives each test an engine on a temporary folder, with time fixed at the same start. Errors are
 * checked before an engine is dropped, since they are lost with it.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

namespace pyre {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
  // mkdtemp writes the final name over the X's, so the pattern must be a string that can be
  // changed.
  std::string pattern = fs::temp_directory_path() / "pyrelune-test-XXXXXX";
  folder = mkdtemp(pattern.data());
  // Content is found beside the test binary, whatever the working directory.
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
  config.contentDir = build / "content";
  config.assetDir = build / "assets";
  config.dataDir = folder / "data";
  config.now = "2026-03-04 10:00:00";
  fs::create_directory(config.dataDir);
  engine.emplace(config);
}

EngineTest::~EngineTest() {
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // The engine goes first, so that it no longer uses the folder when that is removed.
  engine.reset();
  fs::remove_all(folder);
}

void EngineTest::Restart() {
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  engine.reset();
  engine.emplace(config);
}

void EngineTest::WriteContent(const std::string& path, const std::string& yaml) {
  // Later restarts keep this folder, so files from several calls gather there and the game's own
  // content is no longer read.
  config.contentDir = folder / "content";
  const fs::path file = config.contentDir / (path + ".yaml");
  fs::create_directories(file.parent_path());
  std::ofstream(file) << yaml;
  Restart();
}

Node* EngineTest::Make(const std::string& yaml, Node* parent) { return Instantiate(Data::Parse(yaml, "test"), parent); }

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->Step();
}

// Time is rounded to the nearest whole frame.
void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Engine::kFrameSeconds)); }

}  // namespace pyre
