#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace pyre {

class Skeleton;
class TrackEntry;

/// Keeps a creature on display alive: whenever it is shown it does its action, and then idles and acts in turn.
class Anim34Lobby : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;

 protected:
  virtual const std::string& Opening() const { return ANI_ACTION; }

 private:
  void SetAnimation(const std::string& name, bool loop);
  void OnCompleted(TrackEntry& entry);

  Ref<Skeleton> skeletonAnimation;
  std::string ANI_ACTION = "action";
  std::string ANI_IDLE = "idle";
  bool isInited = false;
};

/// The same for the pet of the 7-day calendar, which makes an entrance first.
class AnimPet7DayLogin final : public Anim34Lobby {
 public:
  void Bind(Fields& fields) override;

 private:
  const std::string& Opening() const override { return ANI_APPEAR; }

  std::string ANI_APPEAR = "appear";
};

}  // namespace pyre
