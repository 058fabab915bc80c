/*
 * Collects the keys of a frame per channel and turns them into one write to the node. Key gathers
 * values and enlists the bone, and Apply blends them, combines them with the rest pose and
 * releases the channels that nobody keyed. `keyed` lasts one frame, while `held` marks the
 * channels whose rest value has been recorded and must be put back. In Override mode Writable
 * masks out the pose channels, so neither Apply nor Release touches them.
 */
#include "engine/animation/Bone.h"

#include <bit>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/motion/Ease.h"
#include "engine/render/SpriteRenderer.h"

namespace pyre {
namespace {

template <class Visit>
void ForEachChannel(ChannelMask channels, Visit visit) {
  // Clears the lowest set bit each round: mask 5 visits channels 0 and 2. The mask is a copy, so a
  // visitor may change `held` or `keyed` meanwhile.
  for (; channels; channels &= channels - 1) visit(static_cast<Channel>(std::countr_zero(channels)));
}

}  // namespace

PYRE_BEHAVIOUR_AS(Bone, "bone", "");

Bone::Bone() {
  ForEachChannel(kPoseChannels, [this](Channel channel) { At(channel).shown = NeutralOf(channel); });
}

void Bone::SetMode(Mode newMode) {
  if (std::exchange(mode, newMode) == newMode) return;
  if (mode == Mode::Follow) {
    // The mode is already Follow here, so Writable lets the pose channels through and they are put
    // back.
    Release(kPoseChannels);
    return;
  }
  // Records the rest pose before code moves the node. Channels that a clip already holds keep
  // their recorded value.
  ForEachChannel(kPoseChannels, [this](Channel channel) { Hold(channel); });
}

bool Bone::Prepare(ChannelMask channels) {
  if (channels & kColorChannels) tint = &GetNode()->GetOrAdd<Tint>();
  renderer = Get<SpriteRenderer>();
  return renderer || !(channels & MaskOf(Channel::Sprite));
}

void Bone::Key(Channel channel, float value, bool overrides) {
  // Only keys of the same frame combine: X keys of 3 and 2 give 5, scale keys of 2 and 1.5 give 3.
  // With `overrides` the last key stands alone.
  const bool combines = !overrides && keyed & MaskOf(channel);
  At(channel).keyed = combines ? Combine(channel, At(channel).keyed, value) : value;
  keyed |= MaskOf(channel);
  Enlist();
}

void Bone::KeySprite(const Sprite* sprite) {
  keyedSprite = sprite;
  Key(Channel::Sprite, 0, true);
}

void Bone::Enlist() {
  if (!std::exchange(listed, true)) Service<AnimationSystem>().Add(*this);
}

void Bone::BlendNextPose(float seconds, TimeBase base) {
  wantedBlend = seconds;
  blendBase = base;
  // Ends a blend under way. `shown` still has its half-blended value, so the new one starts from
  // what is on screen.
  blendLeft = 0;
}

bool Bone::Apply() {
  // Pose channels without a key aim for neutral, so that a blend can carry them back to rest.
  ForEachChannel(kPoseChannels & ~keyed, [this](Channel channel) { At(channel).keyed = NeutralOf(channel); });
  if (wantedBlend > 0) StartBlend();
  blendLeft = std::max(blendLeft - Time::Delta(blendBase), 0.0f);
  // Runs from 1 down to 0. With X shown at 10 and keyed at 4 the jump is 6, and halfway through
  // the blend the value is 4 + 6 * 0.5 = 7.
  const float jumpLeft = blendLeft > 0 ? Eased(Ease::InOutQuad, blendLeft / blendSeconds) : 0;

  const ChannelMask wanted = std::exchange(keyed, 0);
  // While a blend lasts, held pose channels keep moving even without a key; colours, sprite and
  // active state are released at once.
  const ChannelMask moving = wanted | (blendLeft > 0 ? held & kPoseChannels : 0);
  ForEachChannel(moving & Writable(), [&](Channel channel) {
    Hold(channel);
    Value& value = At(channel);
    value.shown = value.keyed + value.jump * jumpLeft;
    Show(channel, false);
  });
  Release(~moving);
  // Pose channels held in Override mode do not count, so they alone do not keep the bone in the
  // system's list.
  listed = held & Writable();
  return listed;
}

void Bone::StartBlend() {
  blendLeft = blendSeconds = std::exchange(wantedBlend, 0);
  ForEachChannel(kPoseChannels, [this](Channel channel) {
    Value& value = At(channel);
    // Angles wrap around, so a plain difference could send the blend the long way.
    value.jump = channel == Channel::Angle ? DeltaAngle(value.keyed, value.shown) : value.shown - value.keyed;
  });
}

void Bone::Release(ChannelMask channels) {
  keyed &= ~channels;
  ForEachChannel(channels & held & Writable(), [this](Channel channel) {
    held &= ~MaskOf(channel);
    At(channel).shown = NeutralOf(channel);
    At(channel).jump = 0;
    Show(channel, true);
  });
}

void Bone::Hold(Channel channel) {
  // The rest value is read once, before the first write. Reading it again would take the posed
  // value for the rest pose and add the clip on top of itself.
  if (held & MaskOf(channel)) return;
  held |= MaskOf(channel);
  At(channel).rest = ReadNode(channel);
  if (channel == Channel::Sprite) restSprite = renderer->sprite;
}

void Bone::Show(Channel channel, bool atRest) {
  if (channel == Channel::Sprite) {
    if (renderer) renderer->sprite = atRest ? restSprite : keyedSprite;
    return;
  }
  const Value& value = At(channel);
  // X at rest 5 and shown 3 is written as 8; a scale at rest 2 and shown 1.5 as 3.
  WriteNode(channel, atRest ? value.rest : Combine(channel, value.rest, value.shown));
}

float Bone::ReadNode(Channel channel) const {
  const Node& node = *GetNode();
  switch (channel) {
    case Channel::X:
      return node.LocalPosition().x;
    case Channel::Y:
      return node.LocalPosition().y;
    case Channel::Angle:
      return node.LocalAngle();
    case Channel::ScaleX:
      return node.LocalScale().x;
    case Channel::ScaleY:
      return node.LocalScale().y;
    case Channel::Red:
      return tint->color.r;
    case Channel::Green:
      return tint->color.g;
    case Channel::Blue:
      return tint->color.b;
    case Channel::Alpha:
      return tint->color.a;
    case Channel::Active:
      return node.IsActiveSelf() ? 1 : 0;
    case Channel::Sprite:
      break;
  }
  return 0;
}

void Bone::WriteNode(Channel channel, float value) {
  Node& node = *GetNode();
  const auto setTint = [&](float Color::*part) {
    if (tint) tint->color.*part = Clamp01(value);
  };
  switch (channel) {
    case Channel::X:
      return node.SetLocalPosition({value, node.LocalPosition().y});
    case Channel::Y:
      return node.SetLocalPosition({node.LocalPosition().x, value});
    case Channel::Angle:
      return node.SetLocalAngle(value);
    case Channel::ScaleX:
      return node.SetLocalScale({value, node.LocalScale().y});
    case Channel::ScaleY:
      return node.SetLocalScale({node.LocalScale().x, value});
    case Channel::Red:
      return setTint(&Color::r);
    case Channel::Green:
      return setTint(&Color::g);
    case Channel::Blue:
      return setTint(&Color::b);
    case Channel::Alpha:
      return setTint(&Color::a);
    case Channel::Active:
      return node.SetActive(value != 0);
    case Channel::Sprite:
      return;
  }
}

}  // namespace pyre
