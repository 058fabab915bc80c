/*
 * Reads a clip's motions, events and timing from a template, and steps a playhead through them.
 * Bind works out the length first, since events placed at "end" and the range check depend on it.
 * Playhead then compares elapsed time with the sorted events and the length, and hands out one
 * step per call until nothing more is due.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace pyre {
namespace {

/// Keeps rounding from costing a whole frame when a time is a whole number of frames.
constexpr double kSlack = 1e-5;

Data::List OneOrMany(const Data& data) { return data.IsList() || data.IsNull() ? data.Items() : Data::List{data}; }

bool IsEnd(const Data& time) { return time.Text() == "end"; }

float NaturalLength(const std::vector<Motion>& motions, const Data& events) {
  float length = 0;
  // A motion of 0.5 seconds after a delay of 0.2 needs 0.7. An event at "end" adds nothing, as it
  // depends on the result.
  for (const Motion& motion : motions) length = std::max(length, motion.seconds + (motion.loop ? 0 : motion.delay));
  for (const auto& [name, times] : events.Entries()) {
    for (const Data& time : OneOrMany(times)) length = std::max(length, IsEnd(time) ? 0 : Read<float>(time));
  }
  return length;
}

std::vector<ClipEvent> ReadEvents(const Data& written, float length) {
  std::vector<ClipEvent> events;
  for (const auto& [name, times] : written.Entries()) {
    if (times.IsNull()) times.Fail("the event '" + name + "' has no time");
    for (const Data& time : OneOrMany(times)) {
      events.push_back({IsEnd(time) ? length : Read<float>(time), name});
      if (events.back().time < 0 || events.back().time > length)
        time.Fail("the event '" + name + "' is outside the clip");
    }
  }
  // Next looks only at the first event not yet raised, so they must be in order of time. Events at
  // the same time keep their written order.
  std::ranges::stable_sort(events, {}, &ClipEvent::time);
  return events;
}

}  // namespace

Data Clip::AsFields(const Data& written) {
  return written.IsMap() || written.IsNull() ? written : written.WithEntries({{"play", written}});
}

void Clip::Bind(Fields& fields) {
  for (const Data& motion : OneOrMany(fields.Get<Data>("play"))) motions.push_back(ReadMotion(motion));
  const Data writtenEvents = fields.Get<Data>("events");
  length = fields.Get("length", NaturalLength(motions, writtenEvents));
  events = ReadEvents(writtenEvents, length);

  // A motion that stays can share a loop, but not with events: those are timed to it, and must not come again.
  const auto playsOnce = [this](const Motion& motion) {
    return !motion.loop && motion.seconds > 0 && (!motion.stay || !events.empty());
  };
  loop = fields.Get("loop", std::ranges::any_of(motions, &Motion::loop) && std::ranges::none_of(motions, playsOnce));
  fields.Optional("add", additive);
  mix = fields.Get("mix", std::ranges::any_of(motions, &Motion::snap) ? 0 : mix);
}

Playhead::Step Playhead::Next() {
  if (!clip || finished) return Step::None;
  const double reached = elapsed - passStart + kSlack;
  // Events are tested before the end of the pass, so one that lies exactly at the end is raised
  // before PassEnded.
  if (nextEvent < clip->events.size() && clip->events[nextEvent].time <= reached) {
    ++nextEvent;
    return Step::Event;
  }
  if (reached < clip->length) return Step::None;
  if (loop) {
    // Moving on by one length keeps the remainder: with length 0.5 and 1.2 elapsed, two passes end
    // and the third stands at 0.2.
    passStart += clip->length;
    nextEvent = 0;
  } else {
    finished = true;
  }
  return Step::PassEnded;
}

float Playhead::PassTime() const {
  // The slack can end a pass a moment early, which leaves `passStart` just above `elapsed`; the
  // clamp turns that small negative time into 0.
  return finished ? clip->length : std::clamp(static_cast<float>(elapsed - passStart), 0.0f, clip->length);
}

}  // namespace pyre
