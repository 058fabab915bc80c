#pragma once

#include <array>

#include "engine/animation/Channel.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class SpriteRenderer;
class Tint;
struct Sprite;

/// Where all clips that move one node meet. It writes only what they key, on top of the pose that the node had before,
/// and puts that back when they let go. Anything placed under the node follows it. Reach it as
/// `node->GetOrAdd<Bone>()`.
class Bone final : public Behaviour {
 public:
  enum class Mode {
    Follow,    ///< The clips pose the node.
    Override,  ///< Code does: a head that aims, a piece that flies off. Colours and sprites still play.
  };

  Bone();

  Mode GetMode() const { return mode; }
  /// Going back to `Follow` undoes what code did to the pose.
  void SetMode(Mode newMode);

 private:
  friend class ClipPlayer;
  friend class AnimationSystem;

  struct Value {
    float rest = 0;
    float keyed = 0;
    float shown = 0;
    /// How far the shown value lay from the keyed one when a blend began.
    float jump = 0;
  };

  /// Finds or adds the behaviours that these channels are written to; false when there is no sprite to swap.
  bool Prepare(ChannelMask channels);
  void Key(Channel channel, float value, bool overrides);
  void KeySprite(const Sprite* sprite);
  /// Smooths whatever jump the next pose makes.
  void BlendNextPose(float seconds, TimeBase base);
  /// Writes this frame's keys to the node; false once it is back at rest.
  bool Apply();
  /// Back to rest at once.
  void Release(ChannelMask channels);

  void Enlist();
  void StartBlend();
  void Hold(Channel channel);
  void Show(Channel channel, bool atRest);
  float ReadNode(Channel channel) const;
  void WriteNode(Channel channel, float value);
  ChannelMask Writable() const { return mode == Mode::Override ? ~kPoseChannels : ~0; }
  Value& At(Channel channel) { return values[static_cast<int>(channel)]; }

  std::array<Value, kChannelCount> values;
  ChannelMask keyed = 0;
  /// The channels that are away from their rest value.
  ChannelMask held = 0;
  Mode mode = Mode::Follow;
  bool listed = false;
  float wantedBlend = 0;
  float blendSeconds = 0;
  float blendLeft = 0;
  TimeBase blendBase = TimeBase::Game;
  Ref<Tint> tint;
  Ref<SpriteRenderer> renderer;
  const Sprite* keyedSprite = nullptr;
  const Sprite* restSprite = nullptr;
};

}  // namespace pyre
