/*
 * Runs numbered tracks, each a list whose front entry plays while the rest wait. Advancing moves
 * each front entry's playhead, raises its events and ends of passes, and starts what is queued;
 * keying then lays the front entries over one another from track 0 upwards. Listeners run in the
 * middle of an advance and may replace entries or end the skeleton, so the code holds the entry
 * and checks again after they return. A clip's number is the same in the library's two lists and
 * in the player.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/animation/Bone.h"

namespace pyre {

/// The template's clips, after the empty one.
struct Skeleton::Library {
  static constexpr std::array kKeys = {"clips"};

  void Bind(Fields& fields) {
    Data written;
    fields.Required("clips", written);
    for (const auto& [name, clip] : written.Entries()) {
      names.push_back(name);
      clips.push_back(Read<Clip>(Clip::AsFields(clip)));
    }
  }

  // Both lists start with the empty clip, so it has index 0. They must grow in step, as an index
  // found in one is used in the other.
  std::vector<std::string> names{""};
  std::vector<Clip> clips{Clip()};
};

PYRE_BEHAVIOUR_AS(Skeleton, "skeleton", "");

void Skeleton::Bind(Fields& fields) {
  ClipPlayer::Bind(fields);
  library = &Shared<Library>(fields);
  // The empty clip is added as well, which keeps the player's numbers equal to the library's.
  for (const Clip& clip : library->clips) AddClip(clip, fields);
  if (fields.Optional("start", startClip))
    fields.Expect(HasAnimation(startClip), "there is no clip '" + startClip + "'");
  Rebind();
}

void Skeleton::Rebind() {
  // Releasing first also clears the shown pose, so the Blend calls below do nothing and a reused
  // object starts in its start clip instead of gliding there from its old pose.
  ReleaseBones();
  ClearTracks();
  timeScale = 1;
  if (!startClip.empty()) SetAnimation(0, startClip, true);
}

bool Skeleton::HasAnimation(std::string_view name) const {
  return !name.empty() && std::ranges::find(library->names, name) != library->names.end();
}

float Skeleton::DurationOf(std::string_view name) const { return library->clips[ClipOf(name)].length; }

TrackEntry& Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  // Made first, so that an unknown name throws while the track is still untouched.
  const auto entry = MakeEntry(track, name, loop);
  // Has to come before the assignment, which drops the old entry and everything queued.
  Blend(CurrentClip(track), entry->clip);
  tracks.at(track) = {entry};
  return *entry;
}

TrackEntry& Skeleton::AddAnimation(int track, std::string_view name, bool loop) {
  // GetCurrent also checks the track's range, which the plain index below relies on.
  if (!GetCurrent(track)) return SetAnimation(track, name, loop);
  return *tracks[track].emplace_back(MakeEntry(track, name, loop));
}

void Skeleton::ClearTrack(int track) {
  Blend(CurrentClip(track), kNoClip);
  tracks[track].clear();
}

void Skeleton::ClearTracks() {
  for (int track = 0; track < kTrackCount; ++track) ClearTrack(track);
}

TrackEntry* Skeleton::GetCurrent(int track) const {
  return tracks.at(track).empty() ? nullptr : tracks[track].front().get();
}

Bone& Skeleton::GetBone(std::string_view name) const {
  Node* piece = GetNode()->Find(name);
  if (!piece) throw GameError(Describe() + " has no bone '" + std::string(name) + "'");
  return piece->GetOrAdd<Bone>();
}

std::shared_ptr<TrackEntry> Skeleton::MakeEntry(int track, std::string_view name, bool loop) const {
  auto entry = std::make_shared<TrackEntry>();
  entry->name = name;
  entry->track = track;
  entry->clip = ClipOf(name);
  entry->loop = loop;
  entry->playhead = Playhead(library->clips[entry->clip], loop);
  return entry;
}

int Skeleton::ClipOf(std::string_view name) const {
  const auto found = std::ranges::find(library->names, name);
  if (found == library->names.end()) throw GameError(Describe() + " has no clip '" + std::string(name) + "'");
  return static_cast<int>(found - library->names.begin());
}

int Skeleton::CurrentClip(int track) const { return GetCurrent(track) ? GetCurrent(track)->clip : kNoClip; }

void Skeleton::Advance(float seconds) {
  // Checked before each track, as a listener on an earlier one may have ended this skeleton.
  for (int track = 0; track < kTrackCount && IsLive(); ++track) {
    if (!tracks[track].empty()) AdvanceTrack(track, seconds * timeScale);
  }
}

void Skeleton::AdvanceTrack(int track, float seconds) {
  // A finished entry reports no further end of a pass, so one queued after it stopped is started
  // here.
  if (GetCurrent(track)->playhead.IsFinished()) StartQueued(track);
  // Held, as a listener may replace it.
  const std::shared_ptr<TrackEntry> entry = tracks[track].front();
  // A negative time scale counts as zero: a playhead never runs backwards.
  entry->playhead.Advance(std::max(seconds * entry->timeScale, 0.0f));

  // Holding the entry also keeps its address from being reused, so comparing pointers is enough to
  // notice a replacement.
  const auto isPlaying = [&] { return IsLive() && GetCurrent(track) == entry.get(); };
  while (isPlaying()) {
    const Playhead::Step step = entry->playhead.Next();
    if (step == Playhead::Step::None) return;
    if (step == Playhead::Step::Event) {
      entry->eventRaised(*entry, entry->playhead.LastEvent().name);
      eventRaised(*entry, entry->playhead.LastEvent().name);
      continue;
    }
    entry->completed(*entry);
    completed(*entry);
    // A queued entry takes over at the end of any pass, even from a looping clip. It begins at its
    // start, and the loop ends because the front has changed.
    if (isPlaying()) StartQueued(track);
  }
}

void Skeleton::StartQueued(int track) {
  Track& entries = tracks[track];
  // With nothing queued the entry stays, so a finished clip goes on holding its pose.
  if (entries.size() < 2) return;
  Blend(entries[0]->clip, entries[1]->clip);
  entries.erase(entries.begin());
}

void Skeleton::KeyBones() {
  for (const Track& track : tracks) {
    if (!track.empty()) Key(track.front()->clip, track.front()->playhead);
  }
}

}  // namespace pyre
