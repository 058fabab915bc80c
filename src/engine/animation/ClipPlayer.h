#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class Bone;

/// Base of the behaviours that play clips on the nodes at and under their own. While one is off, its bones are at rest.
class ClipPlayer : public Behaviour {
 public:
  /// The node that a rig hangs its pieces from, and that a motion moves when it names no piece.
  static constexpr const char* kFigure = "figure";

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Back to the state that the template gives it. A pooled object calls it on every player it has.
  virtual void Rebind() = 0;

 protected:
  /// What `T::Bind` makes of a behaviour's fields, read once for all instances of a template.
  template <class T>
  static const T& Shared(Fields& fields);

  /// In `Bind`: finds the pieces that a clip moves. Clips are numbered in the order they are added.
  void AddClip(const Clip& clip, const Fields& fields);
  /// In `KeyBones`: lays a clip over what has been keyed so far.
  void Key(int clip, const Playhead& playhead);
  /// Smooths the change from one clip to another; either may be `kNoClip`.
  void Blend(int fromClip, int toClip);
  void ReleaseBones();

  static constexpr int kNoClip = -1;

 private:
  friend class AnimationSystem;

  /// One motion on one piece.
  struct Binding {
    Ref<Bone> bone;
    const Motion* motion;
    float delay;
    /// -1 on a mirrored twin.
    float side;
    /// The channels that no earlier motion of the clip keys on this bone.
    ChannelMask overrides;
  };

  struct BoundClip {
    const Clip* clip;
    std::vector<Binding> bindings;
  };

  virtual void Advance(float seconds) = 0;
  virtual void KeyBones() = 0;
  /// A backdrop lies under every other player's clips.
  virtual bool IsBackdrop() const { return false; }

  void AddChain(const Motion& motion, Node& piece, float delay, const Fields& fields);
  void AddBinding(const Motion& motion, Node& piece, float delay, const Fields& fields);
  static void Key(const Binding& binding, const Playhead& playhead);

  std::vector<BoundClip> clips;
  TimeBase timeBase = TimeBase::Game;
  bool listed = false;
  /// Until then there is no pose on show to blend from.
  bool hasPosed = false;
};

template <class T>
const T& ClipPlayer::Shared(Fields& fields) {
  struct Entry {
    Data source;
    T value;
  };
  using Cache = std::map<const Data::Map*, std::unique_ptr<Entry>>;

  auto& entry = Service<Cache>()[&fields.Source().Entries()];
  if (!entry) {
    auto made = std::make_unique<Entry>(fields.Source(), T());
    made->value.Bind(fields);
    entry = std::move(made);
  }
  for (const std::string_view key : T::kKeys) fields.Take(key);
  return entry->value;
}

}  // namespace pyre
