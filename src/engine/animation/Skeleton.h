#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Signal.h"

namespace pyre {

class Bone;

/// One playing of a clip on a skeleton's track. Use it at once: it goes when it is replaced.
class TrackEntry {
 public:
  /// Empty for the empty clip.
  const std::string& Name() const { return name; }
  int Track() const { return track; }
  bool IsLooping() const { return loop; }

  float timeScale = 1;
  /// At the end of every pass; never once the entry has been replaced.
  Signal<TrackEntry&> completed;
  /// With the event's name.
  Signal<TrackEntry&, const std::string&> eventRaised;

 private:
  friend class Skeleton;

  std::string name;
  int track = 0;
  int clip = 0;
  bool loop = false;
  Playhead playhead;
};

/// Plays named clips on numbered tracks, as code asks. A higher track overrides only what it keys, and a finished clip
/// holds its pose. Listeners may set tracks. The tracks pause while it is off and go on afterwards.
class Skeleton final : public ClipPlayer {
 public:
  static constexpr int kTrackCount = 14;

  void Bind(Fields& fields) override;
  /// Clears the tracks and the time scale, and loops the template's `start` clip. Its own listeners stay.
  void Rebind() override;

  bool HasAnimation(std::string_view name) const;
  float DurationOf(std::string_view name) const;

  /// Replaces what the track plays and has queued. An unknown name throws.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  /// Plays when what is before it on the track has ended a pass.
  TrackEntry& AddAnimation(int track, std::string_view name, bool loop);
  /// A clip that keys nothing, so that what the track moved goes back.
  TrackEntry& SetEmptyAnimation(int track) { return SetAnimation(track, "", false); }
  void ClearTrack(int track);
  void ClearTracks();
  /// Null for a track that was never set or is cleared.
  TrackEntry* GetCurrent(int track) const;

  /// The bone of a node under this one; throws when there is no such node.
  Bone& GetBone(std::string_view name) const;

  float timeScale = 1;
  /// For every entry, after the entry's own listeners.
  Signal<TrackEntry&> completed;
  Signal<TrackEntry&, const std::string&> eventRaised;

 private:
  struct Library;
  /// What plays, and then what is queued.
  using Track = std::vector<std::shared_ptr<TrackEntry>>;

  void Advance(float seconds) override;
  void KeyBones() override;

  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop) const;
  int ClipOf(std::string_view name) const;
  int CurrentClip(int track) const;
  void AdvanceTrack(int track, float seconds);
  void StartQueued(int track);

  const Library* library = nullptr;
  std::array<Track, kTrackCount> tracks;
  std::string startClip;
};

}  // namespace pyre
