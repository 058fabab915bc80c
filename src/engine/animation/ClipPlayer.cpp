/*
 * Ties clips to the bones of one object and poses them. Adding a clip resolves the pieces of its
 * motions once and stores a binding for each motion on each bone; keying later walks those
 * bindings and writes the values for a playhead's time. Bindings point at the clip and its
 * motions, so these must outlive the player and stay in place. Blending and releasing do nothing
 * until a pose has been shown.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Bone.h"
#include "engine/core/Strings.h"

namespace pyre {
namespace {

Data::List PatternsOf(const Motion& motion) {
  return motion.pieces.IsScalar() ? Data::List{motion.pieces} : motion.pieces.Items();
}

std::vector<Node*> FindPieces(const Motion& motion, const Fields& fields) {
  if (motion.pieces.IsNull()) {
    Node* figure = fields.GetNode()->Find(ClipPlayer::kFigure);
    return {figure ? figure : fields.GetNode()};
  }
  std::vector<Node*> pieces;
  for (const Data& pattern : PatternsOf(motion)) {
    // Each pattern is tried alone, so an optional motion that lacks one piece still moves the
    // others.
    try {
      std::ranges::copy(detail::ResolveNodes(pattern, fields), std::back_inserter(pieces));
    } catch (const ContentError&) {
      if (!motion.optional) throw;
    }
  }
  return pieces;
}

// Only the last part of a path is compared, and only if the pattern has a '*' somewhere:
// 'body/tail*' carries on to a child 'tail2', while plain 'tail' never carries on.
bool IsLinkOfChain(const Node& node, const Motion& motion) {
  return std::ranges::any_of(PatternsOf(motion), [&](const Data& pattern) {
    return pattern.Text().find('*') != std::string::npos &&
           MatchesPattern(node.Name(), Split(pattern.Text(), '/').back());
  });
}

}  // namespace

void ClipPlayer::Bind(Fields& fields) {
  if (fields.Get("realTime", false)) timeBase = TimeBase::Real;
}

void ClipPlayer::OnEnable() {
  if (!clips.empty() && !std::exchange(listed, true)) Service<AnimationSystem>().Add(*this);
}

void ClipPlayer::OnDisable() { ReleaseBones(); }

void ClipPlayer::AddClip(const Clip& clip, const Fields& fields) {
  // Comes first, as AddBinding appends to the last clip.
  clips.push_back({&clip, {}});
  for (const Motion& motion : clip.motions) {
    float delay = motion.delay;
    for (Node* piece : FindPieces(motion, fields)) {
      AddChain(motion, *piece, delay, fields);
      // With a delay of 0.1, a stagger of 0.25 and a run of 0.4 seconds, the pieces start at 0.1,
      // 0.2 and 0.3.
      delay += motion.stagger * motion.seconds;
    }
  }
}

void ClipPlayer::AddChain(const Motion& motion, Node& piece, float delay, const Fields& fields) {
  AddBinding(motion, piece, delay, fields);
  if (motion.lag == 0) return;
  for (const auto& child : piece.Children()) {
    if (IsLinkOfChain(*child, motion)) AddChain(motion, *child, delay + motion.lag * motion.seconds, fields);
  }
}

void ClipPlayer::AddBinding(const Motion& motion, Node& piece, float delay, const Fields& fields) {
  Bone& bone = piece.GetOrAdd<Bone>();
  if (!bone.Prepare(motion.channels)) fields.Fail("'" + piece.Name() + "' has no sprite to swap");
  fields.Expect(!(motion.channels & MaskOf(Channel::Active)) || !GetNode()->IsInside(&piece),
                "a clip cannot switch its own player off: key 'alpha' instead");

  BoundClip& bound = clips.back();
  // If one motion keys X and Y on a bone and a later one keys Y and Angle, the later one overrides
  // Angle alone, and its Y joins the first one's instead of replacing it.
  ChannelMask overrides = bound.clip->additive ? 0 : motion.channels;
  for (const Binding& earlier : bound.bindings) {
    if (earlier.bone == &bone) overrides &= ~earlier.motion->channels;
  }
  const bool isTwin = piece.LocalScale().x < 0;
  bound.bindings.push_back({&bone, &motion, delay, motion.mirror && isTwin ? -1.0f : 1.0f, overrides});
}

void ClipPlayer::Key(int clip, const Playhead& playhead) {
  for (const Binding& binding : clips[clip].bindings) {
    if (binding.bone) Key(binding, playhead);
  }
}

void ClipPlayer::Key(const Binding& binding, const Playhead& playhead) {
  const Motion& motion = *binding.motion;
  float time = (motion.stay ? static_cast<float>(playhead.TotalTime()) : playhead.PassTime()) - binding.delay;
  if (motion.loop && motion.seconds > 0) {
    // On its own clock, so that motions of different lengths share a clip without a jump at its wrap.
    const double turns = (playhead.TotalTime() - binding.delay) / motion.seconds;
    // At a total of 1.0 with a delay of 0.1 and a run of 0.4, turns is 2.25 and the time 0.1.
    // Before the delay, floor still gives a positive share, so a looping motion never waits.
    time = static_cast<float>(turns - std::floor(turns)) * motion.seconds;
  }
  const bool isWaiting = time < 0;

  for (const Motion::Track& track : motion.tracks) {
    const Channel channel = track.channel;
    // A still pose or a stepped channel would show too early, so it is left unkeyed; other
    // channels hold their first value through the delay.
    if (isWaiting && (motion.seconds == 0 || MaskOf(channel) & kSteppedChannels)) continue;
    const float value = motion.ValueAt(track, time);
    if (channel == Channel::Sprite) {
      binding.bone->KeySprite(motion.sprites[static_cast<size_t>(value)]);
      continue;
    }
    const bool isSided = channel == Channel::X || channel == Channel::Angle;
    binding.bone->Key(channel, isSided ? value * binding.side : value, binding.overrides & MaskOf(channel));
  }
}

void ClipPlayer::Blend(int fromClip, int toClip) {
  if (!hasPosed) return;
  const bool entersMotions = toClip != kNoClip && !clips[toClip].bindings.empty();
  const float seconds = entersMotions ? clips[toClip].clip->mix : Clip::kUsualMix;
  // Both sides are smoothed, since a bone that only one of the clips moves also jumps at the
  // change.
  for (const int clip : {fromClip, toClip}) {
    if (clip == kNoClip) continue;
    for (const Binding& binding : clips[clip].bindings) {
      if (binding.bone) binding.bone->BlendNextPose(seconds, timeBase);
    }
  }
}

void ClipPlayer::ReleaseBones() {
  // Clearing the flag here makes a second call do nothing, and Blend too, until there is a new
  // pose.
  if (!std::exchange(hasPosed, false)) return;
  for (const BoundClip& bound : clips) {
    for (const Binding& binding : bound.bindings) {
      if (!binding.bone) continue;
      binding.bone->BlendNextPose(0, timeBase);
      binding.bone->Release(binding.motion->channels);
    }
  }
}

}  // namespace pyre
