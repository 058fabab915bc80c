/*
 * Scans the audio folder into a map from id to file and hands out clips that point at its entries.
 * Two clips of one id are therefore equal, and a clip is valid only while its entry stays in the
 * map.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/data/Data.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

struct ClipCatalog {
  ClipCatalog() {
    const fs::path folder = Engine::Current().Config().assetDir / "audio";
    // With an error code a missing folder does not throw; it leaves the catalogue empty.
    std::error_code noFolder;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, noFolder)) {
      if (!file.is_regular_file()) continue;
      // "ui/button.wav" gets the id "ui/button". Of two files that differ only in extension, the
      // first one met is kept.
      files.emplace(file.path().lexically_relative(folder).replace_extension().generic_string(), file.path());
    }
  }

  std::map<std::string, fs::path> files;
};

}  // namespace

AudioClip AudioClip::Find(const std::string& id) {
  const auto& files = Service<ClipCatalog>().files;
  AudioClip clip;
  if (const auto found = files.find(id); found != files.end()) clip.entry = &*found;
  return clip;
}

bool AudioClip::IsMusic() const { return entry && File().native().ends_with(".ogg"); }

void ReadValue(const Data& id, AudioClip& clip, Fields&) {
  clip = AudioClip::Find(id.Text());
  if (!clip) id.Fail("there is no sound '" + id.Text() + "'");
}

}  // namespace pyre
