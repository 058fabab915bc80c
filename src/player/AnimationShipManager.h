#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class Skeleton;
struct AnimationPetEvent;

/// Plays the five flying clips of a dragon, a pet or a shadow on its node's skeleton.
class AnimationShipManager final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

  void SetAnimation(const std::string& name, bool loop, float timeScale);
  /// The clip of that lean; level flight for `NONE`.
  void Play(TypeAniDragon type);

  void Appear() { MoveUp(); }
  void SkewLeft() { SetAnimation(ANI_LEFT, true, 1); }
  void SkewRight() { SetAnimation(ANI_RIGHT, true, 1); }
  void MoveUp() { SetAnimation(ANI_UP, true, 1); }
  void MoveDown() { SetAnimation(ANI_DOWN, true, 1); }
  void Fly() { SetAnimation(ANI_FLY, true, kFlyTimeScale); }

 private:
  static constexpr float kFlyTimeScale = 1.2f;

  std::string ANI_UP = "up";
  std::string ANI_DOWN = "down";
  std::string ANI_LEFT = "left";
  std::string ANI_RIGHT = "right";
  std::string ANI_FLY = "fly";
  Ref<Skeleton> skeletonAnimation;
};

/// Makes the dragon's shadow lean as the dragon does.
class ShadowPlayer final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnAnimation(const AnimationPetEvent& event);

  Ref<AnimationShipManager> animationShadow;
};

}  // namespace pyre
