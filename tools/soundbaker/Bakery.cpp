/*
 * Makes a recipe's sound, or takes it from the cache, and puts it in the output folder. On a miss,
 * Encode writes what Render made into a Workbench, compresses it if it is music, and the result is
 * moved into the cache. The output is then always copied from the cached file.
 */
#include "Bakery.h"

#include <fmt/format.h>

#include "Files.h"
#include "Mastering.h"
#include "Score.h"
#include "Synth.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

const char* Extension(const Recipe& recipe) { return recipe.kind.IsMusic() ? ".ogg" : ".wav"; }

Waveform Render(const Recipe& recipe, const Workbench& bench) {
  Waveform sound;
  double loopSeconds = recipe.loop;
  if (recipe.score.empty()) {
    sound = {Synthesise(recipe.layers)};
  } else {
    Performance performance = Perform(recipe.score, bench);
    sound = std::move(performance.sound);
    // Music loops at the length its score is written to, whatever the recipe's own loop says.
    if (recipe.kind.IsMusic()) loopSeconds = performance.writtenSeconds;
  }
  // The room comes first because it makes the tail that is wrapped or trimmed next. Level comes
  // last, since wrapping adds samples together and so changes loudness and peak.
  AddRoom(sound, recipe.room);
  if (loopSeconds > 0) {
    WrapTail(sound, loopSeconds);
  } else {
    TrimTail(sound);
  }
  Level(sound, recipe.kind);
  return sound;
}

fs::path Encode(const Recipe& recipe, const Workbench& bench) {
  const fs::path wav = bench.File("sound.wav");
  WriteBytes(wav, EncodeWav(Render(recipe, bench)));
  if (!recipe.kind.IsMusic()) return wav;
  const fs::path ogg = bench.File("sound.ogg");
  // A fixed serial number replaces oggenc's random one, so the same sound gives the same bytes.
  bench.Run({"oggenc", "--quiet", "--quality=5", "--serial=1", "--output=" + ogg.string(), wav});
  return ogg;
}

}  // namespace

Bakery::Bakery(fs::path output, fs::path cache) : output(std::move(output)), cache(std::move(cache)) {
  fs::create_directories(this->output);
  fs::create_directories(this->cache);
}

fs::path Bakery::Destination(const Recipe& recipe) const { return output / (recipe.id + Extension(recipe)); }

void Bakery::Bake(const Recipe& recipe) const {
  // The key knows the recipe's text and the version, not the code: a change to the synthesis
  // reaches cached sounds only with a new BAKER_VERSION.
  const std::size_t key = std::hash<std::string>{}(BAKER_VERSION + recipe.text);
  const fs::path cached = cache / fmt::format("sound-{:016x}{}", key, Extension(recipe));
  if (!exists(cached)) {
    // Renamed into place, so that no other baker sees half a file.
    const Workbench bench(cache);
    // The workbench lies inside the cache folder, so this is a rename within one file system,
    // which is atomic.
    fs::rename(Encode(recipe, bench), cached);
  }

  const std::string bytes = ReadBytes(cached);
  const fs::path destination = Destination(recipe);
  // An unchanged file is not touched, so its modification time stays and nothing that depends on
  // it looks out of date.
  if (exists(destination) && ReadBytes(destination) == bytes) return;
  fs::create_directories(destination.parent_path());
  WriteBytes(destination, bytes);
}

}  // namespace pyre
