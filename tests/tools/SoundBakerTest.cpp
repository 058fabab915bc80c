/*
 * Runs the real sound baker on recipes in the test's folder and checks the files it makes and the
 * complaints it prints. Each Bake overwrites the same recipe file, so a later call stands for an
 * edit of the sources, while other files in the folder stay for the runs after it.
 */
#include <fstream>

#include "support/EngineTest.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

class SoundBakerTest : public EngineTest {
 protected:
  /// Bakes one file of recipes and returns the complaints; there are some exactly when the baker fails.
  std::string Bake(const std::string& recipes) {
    fs::create_directories(folder / "sources");
    std::ofstream(folder / "sources/test.yaml") << recipes;
    const fs::path baker = config.assetDir.parent_path() / "pyrelune-soundbaker";
    const std::string command =
        fmt::format("cd '{}' && PYRELUNE_BAKE_CACHE= '{}' sources baked cache 2>log", folder.string(), baker.string());
    const bool failed = std::system(command.c_str()) != 0;
    std::string complaints;
    // With a null character as the delimiter, getline takes the whole log, line breaks included.
    std::getline(std::ifstream(folder / "log"), complaints, '\0');
    EXPECT_EQ(failed, !complaints.empty());
    return complaints;
  }
};

TEST_F(SoundBakerTest, TheOutputFollowsTheSources) {
  const fs::path hum = folder / "baked/test/hum.wav";
  ASSERT_EQ(Bake("hum: {kind: ambience, loop: 0.5, layers: [{wave: saw, pitch: A2, length: 1}]}"), "");
  const auto halfSecond = fs::file_size(hum);
  ASSERT_EQ(Bake("hum: {kind: ambience, loop: 1.5, layers: [{wave: saw, pitch: A2, length: 1}]}"), "");
  // One second more of sound at 44100 samples of two bytes adds 88200 bytes, which holds for a
  // single channel. Taking the difference cancels the header.
  EXPECT_EQ(fs::file_size(hum) - halfSecond, 44100 * sizeof(std::int16_t));
  ASSERT_EQ(Bake("beep: {kind: hit, layers: [{wave: sine, pitch: 440, length: 0.1}]}"), "");
  // The recipe is gone from the source, so its output must go too.
  EXPECT_FALSE(fs::exists(hum));
}

TEST_F(SoundBakerTest, ABadSourceIsRefusedByFileAndLine) {
  fs::create_directories(folder / "sources");
  // The first voice lasts eight quarter notes and the second four.
  std::ofstream(folder / "sources/uneven.abc") << "X:1\nM:4/4\nL:1/4\nK:C\nV:1\nCDEF|G4|]\nV:2\nC4|]\n";
  const std::pair<const char*, const char*> cases[] = {
      {"layers: [{wave: sine, pitch: 440, length: 0.1, gain: 0}]", "silent"},
      {"layers: [{wave: crackle, pitch: 2000, length: 0.005, attack: 0.001, fade: 20}]", "would clip"},
      {"layers: [{wave: sine, pitch: 440, length: 0.1, lopass: 900}]", "unknown key 'lopass'"},
      {"layers: [{wave: bell, notes: C5 H5, length: 0.1}]", "'H5' is not a note"},
      {"score: uneven.abc", "quarter notes long"}};
  for (const auto& [source, complaint] : cases) {
    EXPECT_THAT(Bake(fmt::format("\nbad: {{kind: blast, {}}}", source)),
                testing::AllOf(testing::HasSubstr("test.yaml:2"), testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace pyre
