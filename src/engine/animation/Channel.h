#pragma once

#include <cstdint>

namespace pyre {

/// One thing about a node that a clip can key.
enum class Channel { X, Y, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Sprite, Active };

constexpr int kChannelCount = static_cast<int>(Channel::Active) + 1;

using ChannelMask = std::uint16_t;

constexpr ChannelMask MaskOf(Channel channel) { return 1 << static_cast<int>(channel); }
constexpr ChannelMask MaskOf(Channel first, Channel last) { return 2 * MaskOf(last) - MaskOf(first); }

/// These are added to the rest pose; scale and colour multiply it; the stepped ones replace it.
constexpr ChannelMask kOffsetChannels = MaskOf(Channel::X, Channel::Angle);
constexpr ChannelMask kPoseChannels = MaskOf(Channel::X, Channel::ScaleY);
constexpr ChannelMask kColorChannels = MaskOf(Channel::Red, Channel::Alpha);
constexpr ChannelMask kSteppedChannels = MaskOf(Channel::Sprite, Channel::Active);

/// The value that leaves the rest pose as it is.
constexpr float NeutralOf(Channel channel) { return MaskOf(channel) & kOffsetChannels ? 0 : 1; }

constexpr float Combine(Channel channel, float under, float over) {
  if (MaskOf(channel) & kSteppedChannels) return over;
  return MaskOf(channel) & kOffsetChannels ? under + over : under * over;
}

}  // namespace pyre
