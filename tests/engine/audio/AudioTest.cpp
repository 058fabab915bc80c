/*
 * Checks which sounds are heard and how loud, and what reaches an audio device. Most tests read
 * the list of clips and volumes that the audio service keeps as frames run. The device tests
 * restart the engine with a chosen SDL driver, and one of them measures the recorded mix.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
 protected:
  ~AudioTest() override {
    // The environment belongs to the whole process, so a driver left set would reach later tests.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  static const auto& Heard() { return Service<Audio>().Heard(); }

  void UseDriver(const char* driver) {
    // SDL reads the variable when it starts its audio, so it must be set before the restart.
    setenv("SDL_AUDIODRIVER", driver, 1);
    config.headless = false;
    Restart();
  }
};

TEST_F(AudioTest, ASourceSoundsEachTimeItIsSwitchedOnAtTheVolumeItHasByTheFramesEnd) {
  Service<Audio>().SetDefaultVolume(0.5f);
  Node* node = Make("audio: {clip: ui/button, gain: 0.5}");
  RunFrames(10);
  node->SetActive(false);
  node->Get<AudioSource>()->PlayOneShot(AudioClip::Find("ui/popup"));
  node->SetActive(true);
  node->Get<AudioSource>()->SetVolume(0);
  RunFrames(10);
  Make("audio: ui/popup")->Destroy();
  RunFrames(1);
  // The first volume is 0.5 * 0.5 = 0.25. The sound played while the node was off and the one
  // destroyed before its frame ended are both missing.
  EXPECT_THAT(Heard(), ElementsAre(FieldsAre("ui/button", 0.25f), FieldsAre("ui/button", 0)));
}

TEST_F(AudioTest, EqualSoundsInOneFrameAreHeardOnce) {
  for (int count = 0; count < 30; ++count) Make("audio: blasts/small");
  Make("audio: blasts/large");
  RunFrames(1);
  // Every request is counted, though the thirty are merged into one sound.
  EXPECT_EQ(Service<Audio>().TimesPlayed("blasts/small"), 30);
  EXPECT_THAT(Heard(), ElementsAre(FieldsAre("blasts/small", 1), FieldsAre("blasts/large", 1)));
}

TEST_F(AudioTest, AnUnknownClipIsAFaultOfTheTemplate) {
  EXPECT_THAT([] { Make("audio: ui/nothing"); }, testing::ThrowsMessage<ContentError>(HasSubstr("ui/nothing")));
}

TEST_F(AudioTest, NoDeviceIsNoError) {
  UseDriver("absent");
  Make("audio: {clip: music/lobby, loop: true}");
  RunFrames(5);
  // The music is still tracked although no driver could be opened.
  EXPECT_EQ(Service<Audio>().Music(), "music/lobby");
}

TEST_F(AudioTest, ADinReachesTheDeviceLimitedNotClipped) {
  const std::filesystem::path recording = folder / "mix.raw";
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  UseDriver("disk");
  Make("audio: {clip: music/battle, loop: true}");
  for (int count = 0; count < 60; ++count) Make("audio: {clip: skills/beam, loop: true}");
  RunFrames(1);
  constexpr std::uintmax_t kEnoughBytes = 64000;
  const std::uintmax_t start = file_size(recording);
  // The device writes in real time, not in frames, so the test waits up to 10 seconds for 64000
  // more bytes, or 16000 samples.
  for (int tries = 0; tries < 1000 && file_size(recording) < start + kEnoughBytes; ++tries) SDL_Delay(10);
  // Restarting closes the device, so the file is complete before it is read.
  Restart();

  std::ifstream stream(recording, std::ios::binary);
  float peak = 0;
  for (float sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    peak = std::max(peak, std::abs(sample));
  }
  // The peak must come up to the ceiling as well as stay under it, which shows that the limiter
  // had work to do.
  EXPECT_NEAR(peak, Limiter::kCeiling, 0.001f);
}

}  // namespace
}  // namespace pyre
