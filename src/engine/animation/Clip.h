#pragma once

#include <string>
#include <vector>

#include "engine/animation/Motion.h"

namespace pyre {

struct ClipEvent {
  float time = 0;
  std::string name;
};

/// Motions that play together, and the events on the way. One copy serves every instance of a template.
struct Clip {
  static constexpr float kUsualMix = 0.15f;

  /// A clip may be written as its motions alone; this gives the map that such a value stands for.
  static Data AsFields(const Data& written);

  void Bind(Fields& fields);

  std::vector<Motion> motions;
  /// In order of time.
  std::vector<ClipEvent> events;
  float length = 0;
  bool loop = false;
  /// It adds to what the layers under it key, in place of overriding that.
  bool additive = false;
  /// Seconds over which a jump into this clip is smoothed.
  float mix = kUsualMix;
};

/// How far one playing of a clip has come. It hands out each event and each end of a pass exactly once, in order,
/// however long the step.
class Playhead {
 public:
  enum class Step { None, Event, PassEnded };

  Playhead() = default;
  Playhead(const Clip& played, bool looped) : clip(&played), loop(looped && played.length > 0) {}

  void Advance(float seconds) { elapsed += seconds; }
  /// The next thing that the time so far has passed. Call it until there is none.
  Step Next();
  const ClipEvent& LastEvent() const { return clip->events[nextEvent - 1]; }

  bool IsFinished() const { return finished; }
  /// Seconds into the present pass, and into the whole playing. Both stop at the end of a clip that does not loop.
  float PassTime() const;
  double TotalTime() const { return passStart + PassTime(); }

 private:
  const Clip* clip = nullptr;
  bool loop = false;
  bool finished = false;
  double elapsed = 0;
  double passStart = 0;
  size_t nextEvent = 0;
};

}  // namespace pyre
