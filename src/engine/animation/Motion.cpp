/*
 * Turns content into motions, either from a written-out map of keyframes or from a one-line use of
 * a named motion in the library. A written-out motion first reads its playback settings, then its
 * tracks, because the tracks depend on the run's length and on whether it loops. A use copies the
 * library's motion, lays its own settings over the copy and records a gain. The keyframes
 * themselves are not rewritten for a use: ValueAt stretches time and scales values when it samples
 * them.
 */
#include "engine/animation/Motion.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/data/Content.h"
#include "engine/render/ArtCatalog.h"

namespace pyre {
namespace {

using KeyReader = std::function<float(const Data&)>;

struct NumberKey {
  std::string_view name;
  Channel channel;
};

// "scale" stands here twice, so that one written key feeds a track for each axis.
constexpr NumberKey kNumberKeys[] = {
    {"x", Channel::X},          {"y", Channel::Y},           {"angle", Channel::Angle},   {"scale", Channel::ScaleX},
    {"scale", Channel::ScaleY}, {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY}, {"alpha", Channel::Alpha},
};

constexpr std::pair<Channel, float Color::*> kColorKeys[] = {
    {Channel::Red, &Color::r}, {Channel::Green, &Color::g}, {Channel::Blue, &Color::b}};

/// Turns the keyframes of a written-out motion into its tracks.
class TrackReader {
 public:
  // The ease is read before any track, as it decides the curve of every track that is not stepped.
  TrackReader(Motion& into, Fields& from) : motion(into), fields(from) { fields.Optional("ease", ease); }

  void ReadAll() {
    for (const auto& [name, channel] : kNumberKeys)
      Add(name, channel, [](const Data& key) { return Read<float>(key); });
    for (const auto& [channel, part] : kColorKeys) {
      Add("color", channel, [part = part](const Data& key) { return Read<Color>(key).*part; });
    }
    Add("active", Channel::Active, [](const Data& key) { return key.Bool() ? 1.0f : 0.0f; });
    Add("sprite", Channel::Sprite, [this](const Data& key) {
      // The track's value is the sprite's index in the motion's list, so the two must grow
      // together.
      motion.sprites.push_back(Read<const Sprite*>(key));
      return static_cast<float>(motion.sprites.size() - 1);
    });
  }

 private:
  void Add(std::string_view name, Channel channel, const KeyReader& readKey) {
    const Data* written = fields.Take(name);
    if (!written) return;
    // Only the scale axes are reachable through two names, so this catches 'scale' written beside
    // 'scaleX' or 'scaleY'.
    if (motion.channels & MaskOf(channel)) written->Fail("'scale' already keys both axes");
    const bool stepped = MaskOf(channel) & kSteppedChannels;
    const auto keys = written->IsMap()    ? ReadTimedKeys(*written, readKey)
                      : written->IsList() ? ReadEvenKeys(*written, readKey, stepped)
                                          : std::vector<Curve::Key>{{0, readKey(*written)}};
    if (keys.empty()) written->Fail("there are no keyframes");
    // Timed keys may run past the written 'time'; the longest track sets the length.
    motion.keyedSeconds = std::max(motion.keyedSeconds, keys.back().time);
    motion.channels |= MaskOf(channel);
    // Stepped channels ignore the ease, since a value between two sprite indices or on/off states
    // has no meaning.
    motion.tracks.push_back({channel, stepped ? Curve::Stepped(keys)
                                      : ease  ? Curve::WithEase(keys, *ease)
                                              : Curve::Smooth(keys, motion.loop)});
  }

  static std::vector<Curve::Key> ReadTimedKeys(const Data& written, const KeyReader& readKey) {
    std::vector<Curve::Key> keys;
    for (const auto& [timeText, value] : written.Entries()) {
      const float time = Read<float>(value.WithText(timeText));
      // Equal times are refused too: Curve divides by the time between neighbouring keys.
      if (!keys.empty() && time <= keys.back().time) value.Fail("keyframes must be in order of time");
      keys.push_back({time, readKey(value)});
    }
    return keys;
  }

  /// Frames each get an equal share of the time; other keys reach from its start to its end.
  std::vector<Curve::Key> ReadEvenKeys(const Data& written, const KeyReader& readKey, bool stepped) const {
    if (motion.seconds <= 0) written.Fail("a list of keyframes needs a 'time'");
    // Over 0.4 seconds, four sprites start at 0, 0.1, 0.2 and 0.3, and the last still gets its
    // 0.1; five numbers lie at 0, 0.1, 0.2, 0.3 and 0.4. The minimum of 1 keeps a single number
    // from dividing by zero.
    const auto gaps = std::max<std::ptrdiff_t>(std::ssize(written.Items()) - (stepped ? 0 : 1), 1);
    std::vector<Curve::Key> keys;
    for (const Data& value : written.Items()) {
      keys.push_back({motion.seconds * static_cast<float>(keys.size()) / static_cast<float>(gaps), readKey(value)});
    }
    return keys;
  }

  Motion& motion;
  Fields& fields;
  std::optional<Ease> ease;
};

/// The keys that both a written-out motion and a use of the library may give.
void BindPlayback(Motion& motion, Fields& fields) {
  // ReadMotion runs this on a copy of a library motion, so a setting that the use leaves out keeps
  // the library's value.
  fields.Optional("on", motion.pieces);
  fields.Optional("time", motion.seconds);
  fields.Optional("delay", motion.delay);
  fields.Optional("stagger", motion.stagger);
  fields.Optional("lag", motion.lag);
  fields.Optional("loop", motion.loop);
  fields.Optional("stay", motion.stay);
  fields.Optional("mirror", motion.mirror);
  fields.Optional("optional", motion.optional);
  fields.Optional("snap", motion.snap);
  fields.Expect(motion.seconds >= 0, "'time' cannot be negative");
}

/// The named motions of every file in content/motions/.
class MotionLibrary {
 public:
  MotionLibrary() {
    for (const std::string& path : Content::List("motions")) {
      const Data file = Content::Load(path);
      for (const auto& [name, written] : file.Entries()) {
        // Names are shared by all files, so a second motion of the same name fails even from
        // another file.
        if (!motions.emplace(name, Read<Motion>(written)).second)
          written.Fail("there is another motion '" + name + "'");
      }
    }
  }

  const Motion& Get(const Data& name) const {
    const auto found = motions.find(name.Text());
    if (found == motions.end()) name.Fail("there is no motion '" + name.Text() + "' in content/motions");
    return found->second;
  }

 private:
  std::map<std::string, Motion> motions;
};

/// "flap wing* time=0.4" as the map {motion: flap, on: [wing*], time: 0.4}.
Data ParseUse(const Data& line) {
  Data use = line.WithEntries({});
  Data::List pieces;
  for (const std::string_view word : Split(line.Text(), ' ')) {
    if (word.empty()) continue;
    const size_t equals = word.find('=');
    // The first word is taken as the motion's name whatever it holds; after it, a word with '=' is
    // a setting and one without is a piece. A setting is split at its first '='.
    if (!use.Find("motion")) {
      use = use.With("motion", line.WithText(std::string(word)));
    } else if (equals == std::string_view::npos) {
      pieces.push_back(line.WithText(std::string(word)));
    } else {
      use = use.With(std::string(word.substr(0, equals)), line.WithText(std::string(word.substr(equals + 1))));
    }
  }
  // Without pieces no "on" is written, which leaves the library motion's own pieces in force.
  return pieces.empty() ? use : use.With("on", line.WithItems(std::move(pieces)));
}

}  // namespace

PYRE_CONTENT_CHECK(Motions) { Service<MotionLibrary>(); }

void Motion::Bind(Fields& fields) {
  BindPlayback(*this, fields);
  fields.Optional("amount", keyedAmount);
  // ReadMotion divides by this amount to get the gain.
  fields.Expect(keyedAmount != 0, "'amount' cannot be 0");
  // Must precede the tracks, which only ever raise it. Evenly spread sprites end before the run
  // does, and this start value keeps the last one's share of the time.
  keyedSeconds = seconds;
  TrackReader(*this, fields).ReadAll();
  fields.Expect(!tracks.empty(), "the motion keys nothing");
  seconds = keyedSeconds;
}

float Motion::ValueAt(const Track& track, float time) const {
  // For keys written over 0.5 seconds and used with time=0.25, a time of 0.1 samples the curve at
  // 0.2. A motion without length shows its value at keyedSeconds.
  const float value = track.curve.At(seconds > 0 ? time / seconds * keyedSeconds : keyedSeconds);
  if (MaskOf(track.channel) & kSteppedChannels) return value;
  const float neutral = NeutralOf(track.channel);
  // Gain scales the distance from neutral, not the value: with a neutral of 1, a value of 1.2 and
  // a gain of 2 give 1.4. Stepped values returned above, as scaling would turn a sprite index into
  // another one.
  return neutral + (value - neutral) * gain;
}

Motion ReadMotion(const Data& data) {
  if (data.IsMap()) return Read<Motion>(data);
  Fields use(ParseUse(data));
  Data name;
  use.Required("motion", name);
  Motion motion = Service<MotionLibrary>().Get(name);
  // A missing piece is the fault of the line that uses the motion, not of the library.
  if (motion.pieces.IsScalar()) motion.pieces = data.WithText(motion.pieces.Text());
  BindPlayback(motion, use);
  // An amount of 30 on a motion keyed for 15 gives a gain of 2; without an amount the gain is 1.
  motion.gain = use.Get("amount", motion.keyedAmount) / motion.keyedAmount;
  // Keyframe keys such as 'x' are not read from a use, so writing one there is an error.
  use.RejectUnreadKeys();
  return motion;
}

}  // namespace pyre
