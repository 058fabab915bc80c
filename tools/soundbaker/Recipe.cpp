/*
 * Turns YAML maps of sounds into Recipe values, checking numbers against fixed ranges. ReadRecipes
 * loads a file and hands its entries to ReadRecipe, which takes either the path of a score or a
 * list of layers, read by ReadLayer. A Keys object wraps the map being read and remembers the
 * names it was asked for, so RefuseUnknown has to come after the last read. Refusals are thrown as
 * YAML exceptions that hold a position, and ReadRecipes turns them into runtime errors with file
 * and line.
 */
#include "Recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <array>
#include <set>
#include <sstream>

#include "Files.h"

namespace pyre {
namespace {

// Kind::IsMusic compares with the name "music", so renaming that entry here alone would have music
// treated as an effect.
constexpr std::array<Kind, 10> kKinds{{{"shot", -25},
                                       {"hit", -23},
                                       {"ambience", -22},
                                       {"pickup", -19},
                                       {"interface", -18},
                                       {"skill", -16},
                                       {"blast", -15},
                                       {"voice", -14},
                                       {"fanfare", -13},
                                       {"music", -19}}};

struct NamedWave {
  std::string_view name;
  Wave wave;
};

constexpr std::array<NamedWave, 10> kWaves{{{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"saw", Wave::Saw},
                                            {"square", Wave::Square},
                                            {"bell", Wave::Bell},
                                            {"metal", Wave::Metal},
                                            {"pluck", Wave::Pluck},
                                            {"noise", Wave::Noise},
                                            {"rumble", Wave::Rumble},
                                            {"crackle", Wave::Crackle}}};

// Bounds each time by itself, not their sum: a layer at 20 that strikes twice, 20 apart, with a
// length of 20 ends after 60 seconds.
constexpr double kLongestSeconds = 20;
constexpr double kLowestHertz = 10;
constexpr double kHighestHertz = 20000;

[[noreturn]] void Refuse(const YAML::Node& node, const std::string& why) { throw YAML::Exception(node.Mark(), why); }

double Number(const YAML::Node& node, double least, double most) {
  double value = 0;
  // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
  // too.
  if (!YAML::convert<double>::decode(node, value) || !(value >= least && value <= most)) {
    Refuse(node, fmt::format("expected a number from {} to {}", least, most));
  }
  return value;
}

/// The frequency of a note such as "C5", "F#4" or "Bb3".
double NoteFrequency(const YAML::Node& node, std::string_view note) {
  // A letter's position is its number of semitones above C, the blanks being the black keys: C 0,
  // D 2, E 4, F 5, G 7, A 9, B 11.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const std::size_t step = kScale.find(note.front());
  const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
  if (step == kScale.npos || (note.size() != 2 && !altered) || !std::isdigit(note.back())) {
    Refuse(node, fmt::format("'{}' is not a note", note));
  }
  const int accidental = !altered ? 0 : note[1] == '#' ? 1 : -1;
  // "Bb3" gives 3 * 12 + 11 - 1 = 46, which is 11 below concert A at 57, so the result is 440 *
  // 2^(-11/12), about 233.1 Hz.
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(step) + accidental;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

double Frequency(const YAML::Node& node) {
  // An empty scalar yields the terminating null here and goes on to Number, which refuses it.
  // Notes need no range check: Cb0 is about 15.4 Hz and B#9 about 16744 Hz, both within the
  // limits.
  const bool isNote = node.IsScalar() && std::isupper(node.Scalar()[0]);
  return isNote ? NoteFrequency(node, node.Scalar()) : Number(node, kLowestHertz, kHighestHertz);
}

/// Reads the keys of a map, and refuses those that nobody asked for.
class Keys {
 public:
  explicit Keys(const YAML::Node& map) : map(map) {
    if (!map.IsMap()) Refuse(map, "expected keys and values");
  }

  // Marks the key as known even when it is absent; the result then tests false.
  YAML::Node Find(const std::string& key) {
    known.insert(key);
    return map[key];
  }

  YAML::Node Require(const std::string& key) {
    if (!Find(key)) Refuse(map, fmt::format("'{}' is missing", key));
    return map[key];
  }

  // An absent key leaves the value as it was, so the defaults in Layer and Recipe stand.
  template <class Value>
  void Read(const std::string& key, Value& value, double least, double most) {
    if (const YAML::Node node = Find(key)) value = static_cast<Value>(Number(node, least, most));
  }

  void Read(const std::string& key, Sweep& sweep) {
    const YAML::Node node = Find(key);
    if (!node) return;
    // A lone value becomes a single point, and the loop below then finds nothing, as a scalar has
    // no children. An empty list leaves the sweep empty, which counts as not used.
    if (!node.IsSequence()) sweep.points.push_back(Frequency(node));
    for (const YAML::Node& point : node) sweep.points.push_back(Frequency(point));
  }

  void Read(const std::string& key, Wobble& wobble, double deepest) {
    const YAML::Node node = Find(key);
    if (!node) return;
    if (!node.IsSequence() || node.size() != 2) Refuse(node, "expected [rate, depth]");
    wobble = {Number(node[0], 0, kHighestHertz), Number(node[1], 0, deepest)};
  }

  // Returns a reference into the table that was passed in, so the table must outlive the result.
  // Names are gathered during the search, so by the time it fails the message can list them all.
  const auto& Choose(const std::string& key, const auto& choices) {
    const YAML::Node node = Require(key);
    std::string names;
    for (const auto& choice : choices) {
      if (choice.name == node.Scalar()) return choice;
      names += fmt::format(" {}", choice.name);
    }
    Refuse(node, fmt::format("'{}' must be one of:{}", key, names));
  }

  void RefuseUnknown() const {
    for (const auto& entry : map) {
      if (!known.contains(entry.first.Scalar())) Refuse(entry.first, "unknown key '" + entry.first.Scalar() + "'");
    }
  }

 private:
  // Const, so that operator[] only looks a key up and does not prepare a new entry for it.
  const YAML::Node map;
  std::set<std::string> known;
};

void ReadStrikes(Keys& keys, Layer& layer) {
  if (const YAML::Node notes = keys.Find("notes")) {
    std::istringstream words(notes.Scalar());
    for (std::string note; words >> note;) layer.notes.push_back(NoteFrequency(notes, note));
  }
  keys.Read("repeat", layer.repeat, 1, 100);
  keys.Read("every", layer.every, 0, kLongestSeconds);
  keys.Read("falloff", layer.falloff, 0, 2);
  keys.Read("at", layer.at, 0, kLongestSeconds);
}

// The order matters: length bounds attack, and both bound hold, so attack and hold together never
// exceed the length. With length 0.5 and attack 0.1, hold may be 0.4 at most. The shortest length
// still exceeds the default attack, so the bound for hold cannot be negative.
void ReadEnvelope(Keys& keys, Layer& layer) {
  layer.length = Number(keys.Require("length"), 0.005, kLongestSeconds);
  keys.Read("attack", layer.attack, 0.0005, layer.length);
  keys.Read("hold", layer.hold, 0, layer.length - layer.attack);
  keys.Read("fade", layer.fade, 0.5, 20);
  keys.Read("gain", layer.gain, 0, 10);
  keys.Read("tremolo", layer.tremolo, 1);
}

void ReadTone(Keys& keys, Layer& layer) {
  layer.wave = keys.Choose("wave", kWaves).wave;
  keys.Read("pitch", layer.pitch);
  keys.Read("vibrato", layer.vibrato, 24);
  keys.Read("detune", layer.detune, -24, 24);
  keys.Read("rough", layer.rough, 0, 24);
  keys.Read("drive", layer.drive, 0, 20);
  keys.Read("lowpass", layer.lowpass);
  keys.Read("highpass", layer.highpass);
  keys.Read("bandpass", layer.bandpass);
  keys.Read("throat", layer.throat);
  // Filter::Tune divides by the resonance, so the lower limit must stay above 0.
  keys.Read("resonance", layer.resonance, 0.3, 30);
}

Layer ReadLayer(const YAML::Node& node) {
  Keys keys(node);
  Layer layer;
  ReadTone(keys, layer);
  ReadStrikes(keys, layer);
  ReadEnvelope(keys, layer);
  keys.RefuseUnknown();
  // Noise and Rumble ignore the frequency, but Crackle takes its rate of pops from it and so needs
  // one.
  const bool needsPitch = layer.wave != Wave::Noise && layer.wave != Wave::Rumble;
  if (needsPitch && !layer.pitch && layer.notes.empty()) Refuse(node, "this wave needs 'pitch' or 'notes'");
  return layer;
}

Recipe ReadRecipe(const YAML::Node& node, const std::filesystem::path& folder) {
  Keys keys(node);
  Recipe recipe;
  recipe.text = YAML::Dump(node);
  recipe.kind = keys.Choose("kind", kKinds);
  keys.Read("room", recipe.room, 0, 1);
  // "loop" and "layers" are asked for only without a score; beside one, RefuseUnknown rejects them
  // as unknown.
  if (const YAML::Node score = keys.Find("score")) {
    recipe.score = folder / score.Scalar();
    if (!is_regular_file(recipe.score)) Refuse(score, "there is no score " + recipe.score.string());
    // The map holds only the score's path, so the contents are added for an edit inside the score
    // to change the text too.
    recipe.text += ReadBytes(recipe.score);
  } else {
    keys.Read("loop", recipe.loop, 0.05, kLongestSeconds);
    for (const YAML::Node& layer : keys.Require("layers")) recipe.layers.push_back(ReadLayer(layer));
  }
  keys.RefuseUnknown();
  return recipe;
}

}  // namespace

// Needs at least one point, as size() - 1 would wrap around otherwise. With points 100 and 400, a
// progress of 0.5 gives 100 * 4^0.5 = 200, the musical middle.
double Sweep::At(double progress) const {
  const double position = progress * static_cast<double>(points.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  // A single point, or a progress of 1, has no next point to glide to.
  if (index + 1 >= points.size()) return points.back();
  return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<double>(index));
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& root, const std::filesystem::path& file) {
  // For "ui/menu.yaml" under the root this is "ui/menu", so a sound named "click" gets the id
  // "ui/menu/click".
  const std::string family = file.lexically_relative(root).replace_extension().generic_string();
  std::vector<Recipe> recipes;
  try {
    const YAML::Node sounds = YAML::LoadFile(file.string());
    if (!sounds.IsMap()) Refuse(sounds, "expected sounds by name");
    std::set<std::string> names;
    for (const auto& sound : sounds) {
      if (!names.insert(sound.first.Scalar()).second) Refuse(sound.first, "this name is used twice");
      Recipe& recipe = recipes.emplace_back(ReadRecipe(sound.second, file.parent_path()));
      recipe.id = family + "/" + sound.first.Scalar();
      // The parser counts lines from 0, hence the 1 added here and in the handler below.
      recipe.origin = fmt::format("{}:{}", file.string(), sound.first.Mark().line + 1);
    }
  } catch (const YAML::Exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
  }
  return recipes;
}

}  // namespace pyre
